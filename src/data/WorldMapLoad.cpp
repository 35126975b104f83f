/*
 * Fills one WorldMapBase per stage row and expands its reward text into pairs. The raw text stays
 * in the record beside the parsed form.
 */
#include "data/WorldMapLoad.h"

#include "data/BraceScanner.h"

WorldMapLoad::WorldMapLoad() : TableLoad("worldmap.json", "worldmap -> err!") {}

WorldMapLoad* WorldMapLoad::getInstance() {
  static WorldMapLoad instance;
  return &instance;
}

bool WorldMapLoad::loadJson() { return loadTable(&WorldMapLoad::readRow); }

// The count is taken first because readRows needs it to know how many pairs to read.
void WorldMapLoad::getReward(WorldMapBase& record, const std::string& text) {
  record.rewardCount = BraceScanner::countEntries(text);
  record.rewardArray = BraceScanner::readRows<2>(text, record.rewardCount);
}

bool WorldMapLoad::readRow(TableRow& row, WorldMapBase& record) {
  row.readInt("sceneId", record.sceneId);
  row.readInt("stageId", record.stageId);
  row.readText("name", record.name);
  row.readInt("stageType", record.stageType);
  row.readInt("difficulty", record.difficulty);
  row.readInt("level", record.level);
  row.readInt("capacity", record.capacity);
  row.readInt("scaleX", record.scaleX);
  row.readInt("scaleY", record.scaleY);
  row.readText("reward", record.reward);
  row.readInt("type", record.type);
  // Runs even after a failed read; the row is then refused below and its record dropped.
  getReward(record, record.reward);
  return row.ok();
}
