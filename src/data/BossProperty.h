#pragma once
// The level-scaled statistics of one boss: its row of "enemyboss.json", the level its stage gives,
// HP and attack. Made and owned by the boss; the battle world and the HUD read it.

#include "data/BossBase.h"
#include "data/OpponentProperty.h"

class BossProperty : public OpponentProperty<BossBase> {
 public:
  // Binds the first row whose "id" is id. False when the table has none: the caller must not
  // build the boss, and the object stays unbound.
  bool bossPropertyInit(int id);
  // Level, then maximum HP (full) and attack at that level.
  void bossPropertyExtraInit(int level) { extraInit(level); }
};
