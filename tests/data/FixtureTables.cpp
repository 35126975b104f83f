/*
 * Builds JSON tables for tests and keeps the game's process-wide data apart from one test to the
 * next. The row builders return a FixtureRow by value, a test adjusts it with set(), and
 * TableFixture::write() joins the rows' json() texts into one array file, which loadAll() then has
 * the loaders read. SaveFixture isolates the save instead: it moves the writable path to its own
 * folder and empties the inventory when it starts and when it ends.
 */
#include "data/FixtureTables.h"

#include <algorithm>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "data/DataBase.h"
#include "data/GameData.h"
#include "data/Global.h"
#include "data/Property.h"
#include "engine/platform/FileUtils.h"

namespace datatest {

namespace {

// Works on a copy, so a caller has to assign the result back, as in row = withInts(row, ...). A
// key already in the row is reset to 0 in its old place.
FixtureRow withInts(FixtureRow row, std::initializer_list<const char*> keys) {
  for (const char* key : keys) row.set(key, 0);
  return row;
}

constexpr std::initializer_list<const char*> kTwelveStats = {"dmg", "mDmg", "pow", "dex", "wis", "luk",
                                                             "def", "mDef", "hit", "mHit", "avd", "mAvd"};

FixtureRow goodsHead(int id) {
  FixtureRow row;
  row.set("id", id).set("name", "goods " + std::to_string(id)).set("iconId", "icon.png").set("grade", 1);
  return row;
}

// Appended last by the equip, gem and item rows. "dungeon" is the text "0", not a number, so it
// reaches the file in quotes.
FixtureRow goodsTail(FixtureRow row) {
  return row.set("disc", "").set("buy", 0).set("sell", 0).set("buyType", 0).set("dungeon", "0");
}

}  // namespace

FixtureRow& FixtureRow::put(const std::string& key, Value value) {
  // Setting a key again replaces its value where it stands, so the JSON holds each key once and in
  // the order first set: heroRow(1).set("ele", 3) overwrites the builder's 0 and adds no second
  // "ele".
  auto it = std::find_if(values_.begin(), values_.end(), [&](const auto& entry) { return entry.first == key; });
  if (it == values_.end()) {
    values_.emplace_back(key, std::move(value));
  } else {
    it->second = std::move(value);
  }
  return *this;
}

std::string FixtureRow::json() const {
  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
  writer.StartObject();
  for (const auto& [key, value] : values_) {
    writer.Key(key.c_str());
    // The stored alternative decides the JSON type: an int64_t 0 is written as 0, a double 0.0 as
    // 0.0 and a string in quotes.
    if (const auto* number = std::get_if<int64_t>(&value)) {
      writer.Int64(*number);
    } else if (const auto* real = std::get_if<double>(&value)) {
      writer.Double(*real);
    } else {
      writer.String(std::get<std::string>(value).c_str());
    }
  }
  writer.EndObject();
  return buffer.GetString();
}

FixtureRow heroRow(int id) {
  FixtureRow row;
  row.set("id", id).set("name", "hero " + std::to_string(id)).set("jason", "h0" + std::to_string(id));
  row = withInts(row, {"ele", "eleForce", "initHp", "hpGrow", "initMp", "initPow", "initDex", "initWis", "initLuk"});
  // The literal 0.0 picks the double overload of set(), so these four growth values stay real
  // numbers in the file; a plain 0 would be stored as an integer.
  row.set("powGrow", 0.0).set("dexGrow", 0.0).set("wisGrow", 0.0).set("lukGrow", 0.0);
  return row.set("wType", 0).set("aType", 0).set("disc", "").set("skill", "");
}

FixtureRow opponentRow(int id) {
  FixtureRow row;
  row.set("id", id).set("name", "opponent " + std::to_string(id)).set("jason", "e" + std::to_string(id));
  return withInts(row, {"ele", "eleForce", "atkType", "type", "aiLv", "initHp", "hpGrow", "initAtk", "atkGrow", "def",
                        "mDef", "hit", "mHit", "avd", "mAvd", "armor", "drop", "gainGold"});
}

FixtureRow skillRow(int id) {
  FixtureRow row;
  row.set("id", id).set("name", "skill " + std::to_string(id)).set("iconId", "s.png").set("type", 0).set("cost", 0);
  row.set("useLevel", 1).set("maxLevel", 10);
  row = withInts(row, {"dmgMod", "modGrow", "maxHp", "maxMp", "dmg", "mDmg", "pow", "dex", "wis", "luk", "def", "mDef",
                       "hit", "mHit", "avd", "mAvd", "crit", "critAdd", "ignore", "armor", "effect", "value1", "value2",
                       "value3"});
  return row.set("disc", "").set("upGrade", 0);
}

FixtureRow equipRow(int id) {
  FixtureRow row;
  row.set("id", id).set("name", "equip " + std::to_string(id)).set("iconId", "e.png").set("type", 0).set("imageId", 0);
  row.set("grade", 1).set("useLevel", 1);
  row = withInts(row, kTwelveStats);
  row.set("effect", 0).set("minValue", 0).set("maxValue", 0);
  return goodsTail(row);
}

FixtureRow weaponEffectRow(int effect) {
  FixtureRow row;
  return row.set("effect", effect).set("valueMin", 1).set("valueMax", 1).set("disc", "+#");
}

FixtureRow gemRow(int id) {
  FixtureRow row = goodsHead(id);
  row.set("stock", 99);
  row = withInts(row, kTwelveStats);
  row = goodsTail(row);
  return row.set("useLevel", 1);
}

FixtureRow itemRow(int id) {
  FixtureRow row = goodsHead(id);
  row.set("stock", 999).set("isUse", 0).set("effect", 0).set("value1", 0);
  return goodsTail(row);
}

FixtureRow missionRow(int missionId) {
  FixtureRow row;
  row.set("missionId", missionId).set("name", "mission " + std::to_string(missionId)).set("missionType", 1);
  row.set("missionNeed", 1).set("nextMission", 0).set("gainExp", 0).set("gainGold", 0).set("gainDia", 0);
  return row.set("gainItem", "0");
}

TableFixture::TableFixture() { clearAllLoaders(); }

TableFixture::TableFixture(const std::string& assetRoot) : root_(assetRoot) { clearAllLoaders(); }

TableFixture::~TableFixture() {
  clearAllLoaders();
  // The game's two heroes would still point into the emptied tables: a bind that finds no
  // record leaves them unbound.
  Global::getInstance()->heroProperty1->heroPropertyInit(0);
  Global::getInstance()->heroProperty2->heroPropertyInit(1);
}

void TableFixture::write(const std::string& fileName, const std::vector<FixtureRow>& rows) const {
  std::string text = "[";
  // The comma goes before each row except the first, so two rows give [{...},{...}] and no rows
  // give [], which is still a valid JSON array.
  for (size_t i = 0; i < rows.size(); ++i) text += (i ? "," : "") + rows[i].json();
  dir_.write(fileName, text + "]");
}

bool TableFixture::loadAll() const {
  // Emptying first keeps rows of an earlier loadAll() from showing through when a test rewrites a
  // table and loads again.
  clearAllLoaders();
  bool ok = true;
  for (const LoaderCase& loader : allLoaders()) {
    bool written = engine::FileUtils::getInstance().isFileExist(dir_.file(loader.fileName));
    // A failed load counts only if the fixture's folder holds that file, so a test may write just
    // the tables it needs. The loop does not stop at a failure; the remaining loaders still run.
    if (!loader.load() && written) ok = false;
  }
  return ok;
}

// The old path has to be read here, in the initializer, because the first statement of the body
// replaces it.
SaveFixture::SaveFixture() : previousWritable_(engine::FileUtils::getInstance().getWritablePath()) {
  engine::FileUtils::getInstance().setWritablePath(dir_.path());
  // Comes after the path change so that the new save is written to the temporary folder and not
  // over the save at the earlier path.
  DataBase::getInstance()->writeRawData();
  GameData::getInstance()->clearVector();
}

SaveFixture::~SaveFixture() {
  GameData::getInstance()->clearVector();
  if (!previousWritable_.empty()) engine::FileUtils::getInstance().setWritablePath(previousWritable_);
}

}  // namespace datatest
