#pragma once
// One row of "chip.json": a crafting material or, with "isMake" 1, a recipe whose ingredients
// are parsed from "isReady".

#include <vector>

#include "data/GoodsBase.h"

struct ChipBase : GoodsBase {
  int tpye = 0;  // the chip kind; the table spells the key this way
  int stock = 0;
  int isMake = 0;
  int makeToType = 0;
  int makeToId = 0;
  std::string isReady;
  int makeCost = 0;

  // Empty unless isMake is 1.
  std::vector<ChipIngredient> isReadyArray;
  int isReadySize = 0;
};
