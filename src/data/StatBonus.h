#pragma once
// The twelve statistics, in table order, that an equipment row, a gem row and a skill row all
// carry: an equipment piece's values at level 0, a gem's bonuses, a passive skill's bonuses.

struct StatBonus {
  int dmg = 0;
  int mDmg = 0;
  int pow = 0;
  int dex = 0;
  int wis = 0;
  int luk = 0;
  int def = 0;
  int mDef = 0;
  int hit = 0;
  int mHit = 0;
  int avd = 0;
  int mAvd = 0;
};
