#pragma once
// One row of "equip.json": an equipment kind (type 0 and 1 the two heroes' weapons, 10 hats,
// 11 the third slot), its skin number, statistics at level 0 and bonus-effect rule.

#include "data/GoodsBase.h"
#include "data/StatBonus.h"

struct EquipBase : GoodsBase, StatBonus {
  int type = 0;
  int imageId = 0;
  int useLevel = 0;
  int effect = 0;  // 0 none, 1 roll an id in minValue..maxValue, 2+ a fixed effect id
  int minValue = 0;
  int maxValue = 0;
};
