#pragma once
// One row of "item.json": 1003 is the star-up stone, 1004..1009 the battle items.

#include "data/GoodsBase.h"

struct ItemBase : GoodsBase {
  int stock = 0;
  int isUse = 0;
  int effect = 0;
  int value1 = 0;
};
