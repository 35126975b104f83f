#pragma once
// Loads "mission.json", the missions, once per run into its records (see TableLoad).

#include "data/MissionBase.h"
#include "data/TableLoad.h"

class MissionLoad : public TableLoad<MissionBase> {
 public:
  static MissionLoad* getInstance();
  // True when the table is loaded, now or earlier; false when the file is missing or invalid.
  bool loadJson();

 private:
  MissionLoad();
  static bool readRow(TableRow& row, MissionBase& record);
};
