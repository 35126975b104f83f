/*
 * Turns each row of the stage table into a DungeonsBase. readRow takes the plain keys first, then
 * hands the text columns to the small parsers, which write their arrays into the same record. The
 * room-wise parsers take their size from record.room, so that number has to be read and
 * range-checked before they run. loadJson passes readRow to the inherited loadTable, and one
 * shared instance serves the callers.
 */
#include "data/DungeonsLoad.h"

#include "data/BraceScanner.h"
#include "engine/platform/Log.h"

namespace {

// A room list is one brace group of R values, one per room.
std::vector<int> readRoomList(const DungeonsBase& record, const std::string& text) {
  return BraceScanner::readGroups(text, 1, record.room);
}

}  // namespace

DungeonsLoad::DungeonsLoad() : TableLoad("dungeons.json", "dungeons -> err!") {}

DungeonsLoad* DungeonsLoad::getInstance() {
  static DungeonsLoad instance;
  return &instance;
}

bool DungeonsLoad::loadJson() { return loadTable(&DungeonsLoad::readRow); }

void DungeonsLoad::getDropID(DungeonsBase& record, const std::string& text) {
  record.dropID = BraceScanner::readGroup<4>(text);
}

void DungeonsLoad::getIsBoxProbability(DungeonsBase& record, const std::string& text) {
  record.isBoxProbability = BraceScanner::readGroup<4>(text);
}

// Clears both lists first, so that a repeated call replaces the rooms instead of appending to
// them. Names and count are pushed together, which keeps the lists parallel: a room with three map
// names adds one vector of three and the count 3.
void DungeonsLoad::getRoomMapArray(DungeonsBase& record, const std::string& text) {
  record.roomMapArray.clear();
  record.roomMapCount.clear();
  for (const std::string& content : BraceScanner::readRoomSegments(text, record.room)) {
    record.roomMapArray.push_back(BraceScanner::readBracedNames(content));
    record.roomMapCount.push_back(static_cast<int>(record.roomMapArray.back().size()));
  }
}

void DungeonsLoad::getRoomType(DungeonsBase& record, const std::string& text) {
  record.roomTypeArray = readRoomList(record, text);
}

void DungeonsLoad::getMaxEnemyCount(DungeonsBase& record, const std::string& text) {
  record.maxEnemyCountArray = readRoomList(record, text);
}

// The entries are counted before they are read because readRows needs the number of rows. Count
// and rows go in under the same room index: a room with two entries pushes 2 and a list of two
// rows, three values each.
void DungeonsLoad::getEnemyConfig(DungeonsBase& record, const std::string& text) {
  record.enemyConfigArray.clear();
  record.enemyTypeCount.clear();
  for (const std::string& content : BraceScanner::readRoomSegments(text, record.room)) {
    int entries = BraceScanner::countEntries(content);
    record.enemyTypeCount.push_back(entries);
    record.enemyConfigArray.push_back(BraceScanner::readRows<3>(content, entries));
  }
}

void DungeonsLoad::getBossConfig(DungeonsBase& record, const std::string& text) {
  record.bossConfig = BraceScanner::readGroup<3>(text);
}

void DungeonsLoad::getRareBossConfig(DungeonsBase& record, const std::string& text) {
  record.rareBossConfig = BraceScanner::readGroup<3>(text);
}

bool DungeonsLoad::readRow(TableRow& row, DungeonsBase& record) {
  int zoomPercent = 0;
  row.readInt("sceneId", record.sceneId);
  row.readInt("stageId", record.stageId);
  row.readInt("stageType", record.stageType);
  row.readInt("difficulty", record.difficulty);
  row.readInt("room", record.room);
  // Read into a local because the file has whole per cents while the record keeps a float factor.
  row.readInt("zoom", zoomPercent);
  row.readInt("isHide", record.isHide);
  row.readInt("rewardGold", record.rewardGold);
  row.readInt("rewardExp", record.rewardExp);
  row.readText("drop", record.drop);
  row.readText("isBox", record.isBox);
  row.readText("roomState", record.roomState);
  row.readText("roomType", record.roomType);
  row.readText("enemyTotal", record.enemyTotal);
  row.readText("enemyArray", record.enemyArray);
  row.readText("boss", record.boss);
  row.readText("rareBoss", record.rareBoss);
  // Every room query indexes by room, so a stage must have at least one; the upper bound keeps a
  // mistyped count from allocating without end.
  if (row.ok() && (record.room < 1 || record.room > MAX_ROOMS)) {
    row.fail(engine::formatString("key \"room\" is %d, outside 1..%d", record.room, MAX_ROOMS));
  }
  // Leaves before the parsers, so a refused room count is not used to size a list.
  if (!row.ok()) return false;
  // The float divisor keeps the fraction: 150 becomes 1.5, where an integer division would give 1.
  record.zoom = static_cast<float>(zoomPercent) / 100.0f;
  getDropID(record, record.drop);
  getIsBoxProbability(record, record.isBox);
  getRoomMapArray(record, record.roomState);
  getRoomType(record, record.roomType);
  getMaxEnemyCount(record, record.enemyTotal);
  getEnemyConfig(record, record.enemyArray);
  getBossConfig(record, record.boss);
  getRareBossConfig(record, record.rareBoss);
  return true;
}
