#pragma once
// Loads "gem.json", the gems, once per run into its records (see TableLoad).

#include <string>

#include "data/GemBase.h"
#include "data/TableLoad.h"

class GemLoad : public TableLoad<GemBase> {
 public:
  static GemLoad* getInstance();
  // True when the table is loaded, now or earlier; false when the file is missing or invalid.
  bool loadJson();

  static void getDungeon(GemBase& record, const std::string& text);

 private:
  GemLoad();
  static bool readRow(TableRow& row, GemBase& record);
};
