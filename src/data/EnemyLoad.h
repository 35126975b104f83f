#pragma once
// Loads "enemy.json", the monsters, once per run into its records (see TableLoad).

#include "data/EnemyBase.h"
#include "data/TableLoad.h"

class EnemyLoad : public TableLoad<EnemyBase> {
 public:
  static EnemyLoad* getInstance();
  // True when the table is loaded, now or earlier; false when the file is missing or invalid.
  bool loadJson();

 private:
  EnemyLoad();
  static bool readRow(TableRow& row, EnemyBase& record);
};
