/*
 * Loads the drop tables through the shared table loader, turning each row's text into outcomes of
 * three numbers.
 */
#include "data/DropLoad.h"

#include "data/BraceScanner.h"

DropLoad::DropLoad() : TableLoad("drop.json", "drop.json -> err!") {}

DropLoad* DropLoad::getInstance() {
  static DropLoad instance;
  return &instance;
}

bool DropLoad::loadJson() { return loadTable(&DropLoad::readRow); }

void DropLoad::getDrop(DropBase& record, const std::string& text) {
  record.dropCount = BraceScanner::countGroups(text);
  // One row per brace group: {1,2001,300},{2,1001,1000} gives a count of 2 and two outcomes.
  record.dropArray = BraceScanner::readRows<3>(text, record.dropCount);
}

bool DropLoad::readRow(TableRow& row, DropBase& record) {
  row.readInt("id", record.id);
  row.readText("drop", record.drop);
  getDrop(record, record.drop);
  return row.ok();
}
