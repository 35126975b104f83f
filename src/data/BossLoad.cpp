#include "data/BossLoad.h"

#include "data/SharedRows.h"

// The error text names "boss.json", not the file: it is the text the game has always logged.
BossLoad::BossLoad() : TableLoad("enemyboss.json", "boss.json -> err!") {}

BossLoad* BossLoad::getInstance() {
  static BossLoad instance;
  return &instance;
}

bool BossLoad::loadJson() { return loadTable(&BossLoad::readRow); }

bool BossLoad::readRow(TableRow& row, BossBase& record) { return SharedRows::readOpponent(row, record); }
