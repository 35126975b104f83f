#pragma once
// Loads "item.json", the items, once per run into its records (see TableLoad).

#include <string>

#include "data/ItemBase.h"
#include "data/TableLoad.h"

class ItemLoad : public TableLoad<ItemBase> {
 public:
  static ItemLoad* getInstance();
  // True when the table is loaded, now or earlier; false when the file is missing or invalid.
  bool loadJson();

  static void getDungeon(ItemBase& record, const std::string& text);

 private:
  ItemLoad();
  static bool readRow(TableRow& row, ItemBase& record);
};
