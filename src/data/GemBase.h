#pragma once
// One row of "gem.json": a gem and the bonuses it adds from a hero's gem slot.

#include "data/GoodsBase.h"
#include "data/StatBonus.h"

struct GemBase : GoodsBase, StatBonus {
  int stock = 0;
  int useLevel = 0;
};
