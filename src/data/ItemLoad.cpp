/*
 * Fills one ItemBase per row of the item table through a single shared loader, taking the fields
 * common to all goods from SharedRows and the item's own numbers here.
 */
#include "data/ItemLoad.h"

#include "data/SharedRows.h"

ItemLoad::ItemLoad() : TableLoad("item.json", "item.json -> err!") {}

ItemLoad* ItemLoad::getInstance() {
  static ItemLoad instance;
  return &instance;
}

bool ItemLoad::loadJson() { return loadTable(&ItemLoad::readRow); }

void ItemLoad::getDungeon(ItemBase& record, const std::string& text) { SharedRows::parseDungeon(record, text); }

bool ItemLoad::readRow(TableRow& row, ItemBase& record) {
  SharedRows::readGoodsHead(row, record);
  row.readInt("stock", record.stock);
  row.readInt("isUse", record.isUse);
  row.readInt("effect", record.effect);
  row.readInt("value1", record.value1);
  SharedRows::readGoodsTrade(row, record);
  row.readText("dungeon", record.dungeon);
  // Parses the text just read into the same record, so it has to follow the readText above.
  getDungeon(record, record.dungeon);
  return row.ok();
}
