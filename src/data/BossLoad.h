#pragma once
// Loads "enemyboss.json", the bosses, once per run into its records (see TableLoad).

#include "data/BossBase.h"
#include "data/TableLoad.h"

class BossLoad : public TableLoad<BossBase> {
 public:
  static BossLoad* getInstance();
  // True when the table is loaded, now or earlier; false when the file is missing or invalid.
  bool loadJson();

 private:
  BossLoad();
  static bool readRow(TableRow& row, BossBase& record);
};
