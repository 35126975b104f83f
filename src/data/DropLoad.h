#pragma once
// Loads "drop.json", the drop tables, once per run into its records (see TableLoad).

#include <string>

#include "data/DropBase.h"
#include "data/TableLoad.h"

class DropLoad : public TableLoad<DropBase> {
 public:
  static DropLoad* getInstance();
  // True when the table is loaded, now or earlier; false when the file is missing or invalid.
  bool loadJson();

  static void getDrop(DropBase& record, const std::string& text);

 private:
  DropLoad();
  static bool readRow(TableRow& row, DropBase& record);
};
