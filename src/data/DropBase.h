#pragma once
// One row of "drop.json": the outcomes of a drop table with rising per-mille thresholds.

#include <string>
#include <vector>

#include "data/GoodsGroups.h"

struct DropBase {
  int id = 0;
  std::string drop;

  int dropCount = 0;
  std::vector<DropConfig> dropArray;
};
