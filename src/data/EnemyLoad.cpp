/*
 * Fills the monster table by handing each row to the shared opponent reader; one instance is made
 * on first use.
 */
#include "data/EnemyLoad.h"

#include "data/SharedRows.h"

EnemyLoad::EnemyLoad() : TableLoad("enemy.json", "enemy.json -> err!") {}

EnemyLoad* EnemyLoad::getInstance() {
  static EnemyLoad instance;
  return &instance;
}

bool EnemyLoad::loadJson() { return loadTable(&EnemyLoad::readRow); }

bool EnemyLoad::readRow(TableRow& row, EnemyBase& record) { return SharedRows::readOpponent(row, record); }
