#pragma once
// One row of "mission.json". Missions are chained by position in the table, not by id.

#include <string>

struct MissionBase {
  int missionId = 0;
  std::string name;
  int missionType = 0;
  int missionNeed = 0;
  int nextMission = 0;  // 0-based position of the next mission, 0 for none
  int gainExp = 0;
  int gainGold = 0;
  int gainDia = 0;
  std::string gainItem;  // {GoodsType,id,count} or "0"
};
