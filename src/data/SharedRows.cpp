/*
 * Copies named columns of a table row into the common parts of goods and opponent records, so the
 * key spellings live in one place. The readers fill a record the caller owns, and only
 * readOpponent hands back the row's ok(); after the other row readers the caller has to ask the
 * row itself.
 */
#include "data/SharedRows.h"

#include "data/BraceScanner.h"

void SharedRows::readGoodsHead(TableRow& row, GoodsBase& record) {
  row.readInt("id", record.id);
  row.readText("name", record.name);
  row.readText("iconId", record.iconId);
  row.readInt("grade", record.grade);
}

void SharedRows::readGoodsTrade(TableRow& row, GoodsBase& record) {
  row.readText("disc", record.disc);
  row.readInt("buy", record.buy);
  row.readInt("sell", record.sell);
  row.readInt("buyType", record.buyType);
}

// Keys and fields are paired by hand in lines of the same form, so a swapped pair would still
// compile and show only as wrong statistics.
void SharedRows::readStats(TableRow& row, StatBonus& stats) {
  row.readInt("dmg", stats.dmg);
  row.readInt("mDmg", stats.mDmg);
  row.readInt("pow", stats.pow);
  row.readInt("dex", stats.dex);
  row.readInt("wis", stats.wis);
  row.readInt("luk", stats.luk);
  row.readInt("def", stats.def);
  row.readInt("mDef", stats.mDef);
  row.readInt("hit", stats.hit);
  row.readInt("mHit", stats.mHit);
  row.readInt("avd", stats.avd);
  row.readInt("mAvd", stats.mAvd);
}

void SharedRows::parseDungeon(GoodsBase& record, const std::string& text) {
  // Group i goes to dungeonArray[i]. The loop is bounded by the array and not by sources, so the
  // two sizes must stay in step.
  auto sources = BraceScanner::readRows<3>(text, 3);
  for (size_t i = 0; i < record.dungeonArray.size(); ++i) record.dungeonArray[i] = sources[i];
}

bool SharedRows::readOpponent(TableRow& row, OpponentBase& record) {
  row.readInt("id", record.id);
  row.readText("name", record.name);
  row.readText("jason", record.jason);
  row.readInt("ele", record.ele);
  row.readInt("eleForce", record.eleForce);
  row.readInt("atkType", record.atkType);
  row.readInt("type", record.type);
  row.readInt("aiLv", record.aiLv);
  row.readInt("initHp", record.initHp);
  row.readInt("hpGrow", record.hpGrow);
  row.readInt("initAtk", record.initAtk);
  row.readInt("atkGrow", record.atkGrow);
  row.readInt("def", record.def);
  row.readInt("mDef", record.mDef);
  row.readInt("hit", record.hit);
  row.readInt("mHit", record.mHit);
  row.readInt("avd", record.avd);
  row.readInt("mAvd", record.mAvd);
  row.readInt("armor", record.armor);
  row.readInt("drop", record.drop);
  row.readInt("gainGold", record.gainGold);
  // No read above is skipped after an earlier failure, so the record may be partly filled when
  // this is false.
  return row.ok();
}
