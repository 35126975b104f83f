/*
 * Reads the equipment table row by row: SharedRows takes the column groups named in its calls, and
 * readRow reads the equipment's own keys between them.
 */
#include "data/EquipLoad.h"

#include "data/SharedRows.h"

EquipLoad::EquipLoad() : TableLoad("equip.json", "equip.json -> err!") {}

EquipLoad* EquipLoad::getInstance() {
  static EquipLoad instance;
  return &instance;
}

bool EquipLoad::loadJson() { return loadTable(&EquipLoad::readRow); }

void EquipLoad::getDungeon(EquipBase& record, const std::string& text) { SharedRows::parseDungeon(record, text); }

bool EquipLoad::readRow(TableRow& row, EquipBase& record) {
  SharedRows::readGoodsHead(row, record);
  row.readInt("type", record.type);
  row.readInt("imageId", record.imageId);
  row.readInt("useLevel", record.useLevel);
  SharedRows::readStats(row, record);
  row.readInt("effect", record.effect);
  row.readInt("minValue", record.minValue);
  row.readInt("maxValue", record.maxValue);
  SharedRows::readGoodsTrade(row, record);
  row.readText("dungeon", record.dungeon);
  // Works on the text that the line above stored, so the key has to be read first.
  getDungeon(record, record.dungeon);
  return row.ok();
}
