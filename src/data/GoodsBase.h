#pragma once
// The keys that the four goods tables ("equip.json", "gem.json", "item.json", "chip.json")
// share, with the three stages parsed from "dungeon" where the goods can be found.

#include <array>
#include <string>

#include "data/GoodsGroups.h"

struct GoodsBase {
  int id = 0;
  std::string name;
  std::string iconId;
  int grade = 0;
  std::string disc;
  int buy = 0;
  int sell = 0;
  int buyType = 0;
  std::string dungeon;

  std::array<GoodsSource, 3> dungeonArray{};
};
