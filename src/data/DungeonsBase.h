#pragma once
// One row of "dungeons.json": the layout of one stage at one difficulty, its rooms with their
// maps, types, monster limits and spawn entries, box chances, drop tables and clear rewards.

#include <array>
#include <string>
#include <vector>

#include "data/GoodsGroups.h"

struct DungeonsBase {
  int sceneId = 0;
  int stageId = 0;
  int stageType = 0;
  int difficulty = 0;
  int room = 0;  // number of rooms R
  float zoom = 0.0f;  // map scale; the file holds it in per cent
  int isHide = 0;
  int rewardGold = 0;
  int rewardExp = 0;
  std::string drop;
  std::string isBox;
  std::string roomState;
  std::string roomType;
  std::string enemyTotal;
  std::string enemyArray;
  std::string boss;
  std::string rareBoss;

  std::array<int, 4> dropID{};            // "drop.json" ids of box kinds 0..3
  std::array<int, 4> isBoxProbability{};  // cumulative per-cent thresholds of box kinds 0..3
  std::vector<int> roomMapCount;          // per room
  std::vector<std::vector<std::string>> roomMapArray;
  std::vector<int> roomTypeArray;
  std::vector<int> maxEnemyCountArray;
  std::vector<int> enemyTypeCount;
  std::vector<std::vector<SpawnEntry>> enemyConfigArray;
  std::array<int, 3> bossConfig{};
  std::array<int, 3> rareBossConfig{};
};
