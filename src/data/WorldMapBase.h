#pragma once
// One row of "worldmap.json": a stage flag on a chapter picture with its name and shown rewards.

#include <string>
#include <vector>

#include "data/GoodsGroups.h"

struct WorldMapBase {
  int sceneId = 0;
  int stageId = 0;
  std::string name;
  int stageType = 0;
  int difficulty = 0;
  int level = 0;
  int capacity = 0;
  int scaleX = 0;
  int scaleY = 0;
  std::string reward;
  int type = 0;  // flag animation 0..7

  int rewardCount = 0;
  std::vector<GoodsPair> rewardArray;
};
