#pragma once
// Row reading shared by several loaders: the keys every goods row has, the twelve statistics,
// the goods-source list of "dungeon", and the keys the monster and boss tables have in common.

#include <string>

#include "data/GoodsBase.h"
#include "data/OpponentBase.h"
#include "data/StatBonus.h"
#include "data/TableRow.h"

class SharedRows {
 public:
  // "id", "name", "iconId", "grade": the keys every goods row opens with.
  static void readGoodsHead(TableRow& row, GoodsBase& record);
  // "disc", "buy", "sell", "buyType".
  static void readGoodsTrade(TableRow& row, GoodsBase& record);
  // "dmg" .. "mAvd" in table order.
  static void readStats(TableRow& row, StatBonus& stats);
  // Three brace groups {difficulty,chapter,stage}.
  static void parseDungeon(GoodsBase& record, const std::string& text);
  // The 21 keys of a monster or boss row.
  static bool readOpponent(TableRow& row, OpponentBase& record);
};
