#pragma once
// Loads "worldmap.json", the world-map stages, once per run into its records (see TableLoad).

#include <string>

#include "data/WorldMapBase.h"
#include "data/TableLoad.h"

class WorldMapLoad : public TableLoad<WorldMapBase> {
 public:
  static WorldMapLoad* getInstance();
  // True when the table is loaded, now or earlier; false when the file is missing or invalid.
  bool loadJson();

  static void getReward(WorldMapBase& record, const std::string& text);

 private:
  WorldMapLoad();
  static bool readRow(TableRow& row, WorldMapBase& record);
};
