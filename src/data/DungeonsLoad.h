#pragma once
// Loads "dungeons.json", the stage layouts, once per run into its records (see TableLoad).

#include <string>

#include "data/DungeonsBase.h"
#include "data/TableLoad.h"

class DungeonsLoad : public TableLoad<DungeonsBase> {
 public:
  static DungeonsLoad* getInstance();
  // True when the table is loaded, now or earlier; false when the file is missing or invalid.
  bool loadJson();

  // Parsers of the room and group columns, run in this order after the keys are read.
  static void getDropID(DungeonsBase& record, const std::string& text);
  static void getIsBoxProbability(DungeonsBase& record, const std::string& text);
  static void getRoomMapArray(DungeonsBase& record, const std::string& text);
  static void getRoomType(DungeonsBase& record, const std::string& text);
  static void getMaxEnemyCount(DungeonsBase& record, const std::string& text);
  static void getEnemyConfig(DungeonsBase& record, const std::string& text);
  static void getBossConfig(DungeonsBase& record, const std::string& text);
  static void getRareBossConfig(DungeonsBase& record, const std::string& text);

  // Most rooms a stage may have; a larger "room" count refuses the table.
  static constexpr int MAX_ROOMS = 100;

 private:
  DungeonsLoad();
  static bool readRow(TableRow& row, DungeonsBase& record);
};
