#pragma once
// What a monster or the boss asks of the subsystems around it that it does not own: the AI
// steps of the monsters' wander and hunt, the battle world's numbers, combo, pick-ups and boss
// death, and the two heroes they strike. Each is installed once per run by the subsystem that
// provides it; a missing one is left out (the monster still loses HP, moves and falls).

#include <functional>
#include <optional>

#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"

class Enemy;

struct EnemyLinks {
  // The AI of the wander and hunt modes and the per-kind hunt: where a completed animation or
  // a frame hands the monster on.
  std::function<void(Enemy&)> case1WaitInit;
  std::function<void(Enemy&)> case1WaitOver;
  std::function<void(Enemy&)> case2WaitOver;
  std::function<void(Enemy&)> case1MoveOver;
  std::function<void(Enemy&)> case2MoveOver;
  std::function<void(Enemy&)> case2AttackOver;
  std::function<void(Enemy&)> attackHitOver;
  // The kind's rule at the end of an attack loop.
  std::function<void(Enemy&)> attackLoopOver;
  // Per frame: the mode rule of the kind, the move step and the attack's dash or charge.
  std::function<void(Enemy&, float dt)> modeStep;
  std::function<void(Enemy&, float dt)> moveStep;
  std::function<void(Enemy&, float dt)> attackStep;
  // The kind's speed while a launch carries it, px/s.
  std::function<float(const Enemy&)> reactionSpeed;
  // The walker's or the flyer's map test of a step to `next`: true when it is free.
  std::function<bool(const Enemy&, const engine::Vec2& next)> stepIsFree;

  // Where the lead hero stands, the point every distance of the AI is measured to; nullopt
  // while there is none.
  std::function<std::optional<engine::Vec2>()> leadPosition;

  // The battle world's services (positions are map points).
  std::function<void(int style, int value, int direction, const engine::Rect& body, const engine::Vec2& position)>
      appendDigitalEffect;
  std::function<void()> updateTotalCombo;
  std::function<void(int type, int sub, const engine::Vec2& position)> appendUIEffect;
  std::function<void(int type, int sub, int gold, const engine::Vec2& position)> appendUIEffect2nd;
  // The boss's death blast: the battle world's pause and flash, once per room.
  std::function<void(const engine::Vec2& position)> appendBossDieEffect;

  // A hero the monsters strike: 0 the lead, 1 the partner.
  struct HeroTarget {
    // The hero's body box at its own position; nullopt while there is no such hero.
    std::function<std::optional<engine::Rect>()> body;
    std::function<void(int atkType, int damage, int direction)> updateHitState;
    std::function<void(int atkType, int damage, int direction)> updateBlastState;
  };
  HeroTarget heroes[2];
};
