#pragma once
// Loads "equip.json", the equipment kinds, once per run into its records (see TableLoad).

#include <string>

#include "data/EquipBase.h"
#include "data/TableLoad.h"

class EquipLoad : public TableLoad<EquipBase> {
 public:
  static EquipLoad* getInstance();
  // True when the table is loaded, now or earlier; false when the file is missing or invalid.
  bool loadJson();

  static void getDungeon(EquipBase& record, const std::string& text);

 private:
  EquipLoad();
  static bool readRow(TableRow& row, EquipBase& record);
};
