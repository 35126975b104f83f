#pragma once
// Puts the monsters, the combat effects and the hero attack objects into the battle: the battle
// world's monster, effect and attack-object factories, the monsters' AI, their links to the battle
// world's numbers, combo and pick-ups, to the lead hero they hunt and to both heroes they strike,
// and the attack objects' links to the room's monsters, lead hero, effects and hit-stop. Run once
// at start-up, before the first room is built.

#include <optional>

#include "engine/base/Vec2.h"
#include "enemy/Bullet.h"
#include "enemy/EnemyLinks.h"

class Hero;

class EnemySubsystem {
 public:
  static void install();
  // Where Global::leadHero stands; nullopt without one.
  static std::optional<engine::Vec2> leadHeroPosition();
  // The attack objects' links to the battle world of the running room.
  static BulletLinks bulletLinks();

 private:
  static void addLeadHeroLinks(BulletLinks& links);
  // The battle world's boss factory and AI start, the boss's death blast, and the attack
  // objects' boss target (Global::boss while it lives).
  static void addBossLinks(EnemyLinks& links);
  static void addBossTarget(BulletLinks& links);
  // The strikes' link to the hero the function finds (Global::leadHero or partnerHero).
  static EnemyLinks::HeroTarget heroTarget(Hero* (*hero)());
};
