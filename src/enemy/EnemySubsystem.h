#pragma once
// Puts the monsters and the combat effects into the battle: the battle world's monster and
// effect factories, and the monsters' links to the battle world's numbers, combo and pick-ups.
// Run once at start-up, before the first room is built.

class EnemySubsystem {
 public:
  static void install();
};
