/*
 * Gives the shared table loader its row reader for gems, which leaves the column groups common to
 * goods to SharedRows and reads the rest itself.
 */
#include "data/GemLoad.h"

#include "data/SharedRows.h"

GemLoad::GemLoad() : TableLoad("gem.json", "gem.json -> err!") {}

GemLoad* GemLoad::getInstance() {
  static GemLoad instance;
  return &instance;
}

bool GemLoad::loadJson() { return loadTable(&GemLoad::readRow); }

void GemLoad::getDungeon(GemBase& record, const std::string& text) { SharedRows::parseDungeon(record, text); }

bool GemLoad::readRow(TableRow& row, GemBase& record) {
  SharedRows::readGoodsHead(row, record);
  row.readInt("stock", record.stock);
  SharedRows::readStats(row, record);
  SharedRows::readGoodsTrade(row, record);
  row.readInt("useLevel", record.useLevel);
  row.readText("dungeon", record.dungeon);
  // Parses the text the previous call stored, so it has to stay after it.
  getDungeon(record, record.dungeon);
  return row.ok();
}
