/*
 * Fills one ChipBase per row of the chip table: loadJson() hands readRow to the base class loader,
 * and readRow copies the columns and turns the recipe text into ingredient rows. One static
 * instance serves every caller.
 */
#include "data/ChipLoad.h"

#include "data/BraceScanner.h"
#include "data/SharedRows.h"

ChipLoad::ChipLoad() : TableLoad("chip.json", "chip.json -> err!") {}

ChipLoad* ChipLoad::getInstance() {
  static ChipLoad instance;
  return &instance;
}

bool ChipLoad::loadJson() { return loadTable(&ChipLoad::readRow); }

void ChipLoad::getDungeon(ChipBase& record, const std::string& text) { SharedRows::parseDungeon(record, text); }

void ChipLoad::getIsReady(ChipBase& record, const std::string& text) {
  record.isReadyArray.clear();
  record.isReadySize = 0;
  // Tested after the clearing above, so a row that is not a recipe ends with an empty list and
  // size 0 whatever its text holds. For a recipe, {1,1001,2},{2,1002,3} gives size 2 and two rows
  // of three numbers.
  if (record.isMake != 1) return;
  record.isReadySize = BraceScanner::countGroups(text);
  record.isReadyArray = BraceScanner::readRows<3>(text, record.isReadySize);
}

bool ChipLoad::readRow(TableRow& row, ChipBase& record) {
  SharedRows::readGoodsHead(row, record);
  row.readInt("tpye", record.tpye);
  row.readInt("stock", record.stock);
  row.readInt("isMake", record.isMake);
  row.readInt("makeToType", record.makeToType);
  row.readInt("makeToId", record.makeToId);
  row.readText("isReady", record.isReady);
  // Parsed here, before the rest is read, so that the "isMake" test sees this row's own value.
  getIsReady(record, record.isReady);
  SharedRows::readGoodsTrade(row, record);
  row.readText("dungeon", record.dungeon);
  row.readInt("makeCost", record.makeCost);
  getDungeon(record, record.dungeon);
  return row.ok();
}
