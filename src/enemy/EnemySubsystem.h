#pragma once
// Puts the monsters and the combat effects into the battle: the battle world's monster and
// effect factories, the monsters' AI, and their links to the battle world's numbers, combo and
// pick-ups and to the lead hero they hunt. Run once at start-up, before the first room is built.

#include <optional>

#include "engine/base/Vec2.h"

class EnemySubsystem {
 public:
  static void install();
  // Where Global::leadHero stands; nullopt without one. Apart because the hero's headers and
  // the monster's cannot share a file.
  static std::optional<engine::Vec2> leadHeroPosition();
};
