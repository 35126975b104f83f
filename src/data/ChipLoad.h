#pragma once
// Loads "chip.json", the chips and their recipes, once per run into its records (see TableLoad).

#include <string>

#include "data/ChipBase.h"
#include "data/TableLoad.h"

class ChipLoad : public TableLoad<ChipBase> {
 public:
  static ChipLoad* getInstance();
  // True when the table is loaded, now or earlier; false when the file is missing or invalid.
  bool loadJson();

  static void getDungeon(ChipBase& record, const std::string& text);
  // The recipe's ingredients; left empty for a row whose "isMake" is not 1.
  static void getIsReady(ChipBase& record, const std::string& text);

 private:
  ChipLoad();
  static bool readRow(TableRow& row, ChipBase& record);
};
