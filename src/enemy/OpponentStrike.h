#pragma once
// One strike of a monster or the boss on a hero, made on each "attack_rect" / "attack_rect2"
// frame event: the reach must touch the hero's body, the hit roll must beat the hero's avoidance,
// and the damage is the striker's attack scaled by the element factor, the action factor of its
// state and the hero's defence. The heroes are EnemyLinks::heroes; their statistics are the
// Property of their kind.

#include <string>

#include "data/OpponentProperty.h"
#include "engine/base/Rect.h"

class OpponentStrike {
 public:
  struct Striker {
    int atkType = 0;  // 0 physical, 1 magic
    int hit = 0;
    int mHit = 0;
    int level = 0;
    int ele = 0;
    int eleForce = 0;
    int atk = 0;
    float actionFactor = 0;
    int direction = 0;  // the striker's facing, which the hero's reaction reads
  };
  static constexpr double MIN_HIT_CHANCE = 5;

  template <class Record>
  static Striker of(const OpponentProperty<Record>& property, float actionFactor, int direction) {
    return {property.getAtkType(), property.getHit(), property.getMHit(), property.getCurrentLevel(), property.getEle(),
            property.getEleForce(), property.getAtk(), actionFactor, direction};
  }

  // Hero `which` (0 the lead, 1 the partner) under `reach`, a box in map pixels.
  static void strikeHero(int which, const std::string& event, const engine::Rect& reach, const Striker& striker);
};
