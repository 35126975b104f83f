#pragma once
// The level-scaled statistics of one monster: its row of "enemy.json", the level its stage gives,
// HP and attack. Made and owned by the monster; the battle world and the HUD read it.

#include "data/EnemyBase.h"
#include "data/OpponentProperty.h"

class EnemyProperty : public OpponentProperty<EnemyBase> {
 public:
  // Binds the first row whose "id" is id. False when the table has none: the caller must not
  // build the monster, and the object stays unbound.
  bool enemyPropertyInit(int id);
  // Level, then maximum HP (full) and attack at that level.
  void enemyPropertyExtraInit(int level) { extraInit(level); }
};
