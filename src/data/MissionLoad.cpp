/*
 * Reads the mission table into MissionBase records through one shared loader, one readInt or
 * readText per key.
 */
#include "data/MissionLoad.h"

MissionLoad::MissionLoad() : TableLoad("mission.json", "mission.json -> err!") {}

MissionLoad* MissionLoad::getInstance() {
  static MissionLoad instance;
  return &instance;
}

bool MissionLoad::loadJson() { return loadTable(&MissionLoad::readRow); }

bool MissionLoad::readRow(TableRow& row, MissionBase& record) {
  row.readInt("missionId", record.missionId);
  row.readText("name", record.name);
  row.readInt("missionType", record.missionType);
  row.readInt("missionNeed", record.missionNeed);
  row.readInt("nextMission", record.nextMission);
  row.readInt("gainExp", record.gainExp);
  row.readInt("gainGold", record.gainGold);
  row.readInt("gainDia", record.gainDia);
  // Kept as raw text here; Mission::getGainItem splits it when a mission is made from the row.
  row.readText("gainItem", record.gainItem);
  return row.ok();
}
