/*
 * Loads one fixture row per JSON table and checks that its columns land in the right record
 * fields, including the text columns that are also split into arrays. The fixture writes the
 * tables to a temporary folder and loads them before each of its tests, which then read record 0
 * from the loader singletons. Those singletons outlive a single test, so they are cleared around
 * each use. The DungeonsColumns tests work without the fixture: one calls the column parsers on a
 * hand-made record, the other loads altered copies of the dungeon row.
 */
#include <gtest/gtest.h>

#include "data/BossLoad.h"
#include "data/ChipLoad.h"
#include "data/DataTestSupport.h"
#include "data/DropLoad.h"
#include "data/DungeonsLoad.h"
#include "data/EnemyLoad.h"
#include "data/EquipLoad.h"
#include "data/GemLoad.h"
#include "data/HeroLoad.h"
#include "data/ItemLoad.h"
#include "data/MissionLoad.h"
#include "data/SkillLoad.h"
#include "data/WeaponEffectLoad.h"
#include "data/WorldMapLoad.h"
#include "support/TempDir.h"

namespace {

using Triples = std::vector<std::array<int, 3>>;

// Loads the fixture row of every table from a test folder.
class RecordFields : public ::testing::Test {
 protected:
  // Clearing comes first because rows left by an earlier test would upset the size check. The
  // assertions are fatal, and googletest skips the test body after a fatal failure here, so the
  // tests can dereference at(0) without checking it.
  void SetUp() override {
    datatest::clearAllLoaders();
    for (const datatest::LoaderCase& loader : datatest::allLoaders()) {
      folder_.write(loader.fileName, datatest::tableOf(loader.row));
      ASSERT_TRUE(loader.load()) << loader.fileName;
      ASSERT_EQ(loader.size(), 1u) << loader.fileName;
    }
  }
  // Runs even when SetUp failed, so a partly loaded set of tables does not reach the next test.
  void TearDown() override { datatest::clearAllLoaders(); }

  // Must be declared before scope_, which is built from its path. Members are destroyed in reverse
  // order, so the scope ends while the folder object still exists.
  testsupport::TempDir folder_;
  datatest::AssetRootScope scope_{folder_.path()};
};

// The fixture rows number these twelve columns 1 to 12, so two swapped columns show up as two
// wrong values. Equip and gem records both pass through here, which means both rows must keep this
// numbering.
void expectStats(const StatBonus& stats) {
  EXPECT_EQ(stats.dmg, 1);
  EXPECT_EQ(stats.mDmg, 2);
  EXPECT_EQ(stats.pow, 3);
  EXPECT_EQ(stats.dex, 4);
  EXPECT_EQ(stats.wis, 5);
  EXPECT_EQ(stats.luk, 6);
  EXPECT_EQ(stats.def, 7);
  EXPECT_EQ(stats.mDef, 8);
  EXPECT_EQ(stats.hit, 9);
  EXPECT_EQ(stats.mHit, 10);
  EXPECT_EQ(stats.avd, 11);
  EXPECT_EQ(stats.mAvd, 12);
}

TEST_F(RecordFields, Hero) {
  const HeroBase& r = *HeroLoad::getInstance()->at(0);
  EXPECT_EQ(r.id, 1);
  EXPECT_EQ(r.name, "Staff");
  EXPECT_EQ(r.jason, "h01_0");
  EXPECT_EQ(r.ele, 3);
  EXPECT_EQ(r.eleForce, 4);
  EXPECT_EQ(r.initHp, 5);
  EXPECT_EQ(r.hpGrow, 6);
  EXPECT_EQ(r.initMp, 7);
  EXPECT_EQ(r.initPow, 8);
  EXPECT_EQ(r.initDex, 9);
  EXPECT_EQ(r.initWis, 10);
  EXPECT_EQ(r.initLuk, 11);
  EXPECT_DOUBLE_EQ(r.powGrow, 1.5);
  EXPECT_DOUBLE_EQ(r.dexGrow, 2.0);
  EXPECT_DOUBLE_EQ(r.wisGrow, 2.25);
  EXPECT_DOUBLE_EQ(r.lukGrow, 0.5);
  EXPECT_EQ(r.wType, 12);
  EXPECT_EQ(r.aType, 1);
  EXPECT_EQ(r.disc, "雷の杖");
  EXPECT_EQ(r.skill, "120001:120002:120003");
  EXPECT_EQ(r.skillIDArray[0], 120001);
  EXPECT_EQ(r.skillIDArray[1], 120002);
  // The text gives three ids for twelve slots. Slots 0 to 2 take them in order, and the last id,
  // 120003, is repeated through slot 11.
  for (size_t i = 2; i < 12; ++i) EXPECT_EQ(r.skillIDArray[i], 120003) << i;
}

// Compares member by member so that a failure names the field that differs. Enemy and boss records
// share it.
void expectOpponent(const OpponentBase& r, const OpponentBase& expected) {
  EXPECT_EQ(r.id, expected.id);
  EXPECT_EQ(r.name, expected.name);
  EXPECT_EQ(r.jason, expected.jason);
  EXPECT_EQ(r.ele, expected.ele);
  EXPECT_EQ(r.eleForce, expected.eleForce);
  EXPECT_EQ(r.atkType, expected.atkType);
  EXPECT_EQ(r.type, expected.type);
  EXPECT_EQ(r.aiLv, expected.aiLv);
  EXPECT_EQ(r.initHp, expected.initHp);
  EXPECT_EQ(r.hpGrow, expected.hpGrow);
  EXPECT_EQ(r.initAtk, expected.initAtk);
  EXPECT_EQ(r.atkGrow, expected.atkGrow);
  EXPECT_EQ(r.def, expected.def);
  EXPECT_EQ(r.mDef, expected.mDef);
  EXPECT_EQ(r.hit, expected.hit);
  EXPECT_EQ(r.mHit, expected.mHit);
  EXPECT_EQ(r.avd, expected.avd);
  EXPECT_EQ(r.mAvd, expected.mAvd);
  EXPECT_EQ(r.armor, expected.armor);
  EXPECT_EQ(r.drop, expected.drop);
  EXPECT_EQ(r.gainGold, expected.gainGold);
}

TEST_F(RecordFields, EnemyAndBoss) {
  // The expected values are matched by position, so their order has to follow OpponentBase.
  expectOpponent(*EnemyLoad::getInstance()->at(0),
                 {17, "Bee LV2", "e07", 1, 2, 1, 1, 3, 400, 50, 60, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
  expectOpponent(*BossLoad::getInstance()->at(0),
                 {0, "King", "eb01", 2, 20, 0, 0, 1, 6000, 4000, 120, 60, 61, 50, 90, 80, 11, 10, 21, 9, 300});
}

TEST_F(RecordFields, Skill) {
  const SkillBase& r = *SkillLoad::getInstance()->at(0);
  EXPECT_EQ(r.id, 110008);
  EXPECT_EQ(r.name, "Iron Body");
  EXPECT_EQ(r.iconId, "sk110008.png");
  EXPECT_EQ(r.type, 1);
  // The fixture numbers these columns upwards from 2, so the order of this list is what the loop
  // checks: cost at index 0 must be 2, pow at index 9 must be 11 and value3 at index 26 must be
  // 28. upGrade carries on with 29 below.
  const int values[] = {r.cost, r.useLevel, r.maxLevel, r.dmgMod, r.modGrow, r.maxHp, r.maxMp, r.dmg,
                        r.mDmg, r.pow,      r.dex,      r.wis,    r.luk,     r.def,   r.mDef,  r.hit,
                        r.mHit, r.avd,      r.mAvd,     r.crit,   r.critAdd, r.ignore, r.armor, r.effect,
                        r.value1, r.value2, r.value3};
  for (int i = 0; i < 27; ++i) EXPECT_EQ(values[i], 2 + i) << "value " << i;
  // The # and $ marks come through loading unchanged; nothing is filled in at this stage.
  EXPECT_EQ(r.disc, "Power +#, agility +$.");
  EXPECT_EQ(r.upGrade, 29);
}

TEST_F(RecordFields, Equip) {
  const EquipBase& r = *EquipLoad::getInstance()->at(0);
  EXPECT_EQ(r.id, 10003);
  EXPECT_EQ(r.name, "Steel Sword");
  EXPECT_EQ(r.iconId, "eq10003.png");
  EXPECT_EQ(r.type, 0);
  EXPECT_EQ(r.imageId, 2);
  EXPECT_EQ(r.grade, 1);
  EXPECT_EQ(r.useLevel, 20);
  expectStats(r);
  EXPECT_EQ(r.effect, 1);
  EXPECT_EQ(r.minValue, 2);
  EXPECT_EQ(r.maxValue, 7);
  EXPECT_EQ(r.disc, "A sword.");
  EXPECT_EQ(r.buy, 1500);
  EXPECT_EQ(r.sell, 300);
  EXPECT_EQ(r.buyType, 1);
  // The source text stays in the record beside the parsed array. Padding repeats the last number,
  // 3, and not the whole group, so the later entries are {3, 3, 3} rather than {1, 2, 3}.
  EXPECT_EQ(r.dungeon, "{1,2,3}");
  // One group given: the other two take its last value.
  EXPECT_EQ(r.dungeonArray, (std::array<GoodsSource, 3>{{{1, 2, 3}, {3, 3, 3}, {3, 3, 3}}}));
}

TEST_F(RecordFields, WeaponEffect) {
  const WeaponEffectBase& r = *WeaponEffectLoad::getInstance()->at(0);
  EXPECT_EQ(r.effect, 8);
  EXPECT_EQ(r.valueMin, 2);
  EXPECT_EQ(r.valueMax, 6);
  EXPECT_EQ(r.disc, "Damage +#");
}

TEST_F(RecordFields, Gem) {
  const GemBase& r = *GemLoad::getInstance()->at(0);
  EXPECT_EQ(r.id, 9004);
  EXPECT_EQ(r.name, "Large Ruby");
  EXPECT_EQ(r.iconId, "gem9004.png");
  EXPECT_EQ(r.grade, 2);
  EXPECT_EQ(r.stock, 99);
  expectStats(r);
  EXPECT_EQ(r.disc, "A gem.");
  EXPECT_EQ(r.buy, 300);
  EXPECT_EQ(r.sell, 60);
  EXPECT_EQ(r.buyType, 0);
  EXPECT_EQ(r.useLevel, 31);
  // Three different groups fill the array completely, so no padding is involved.
  EXPECT_EQ(r.dungeonArray, (std::array<GoodsSource, 3>{{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}}));
}

TEST_F(RecordFields, Item) {
  const ItemBase& r = *ItemLoad::getInstance()->at(0);
  EXPECT_EQ(r.id, 1003);
  EXPECT_EQ(r.name, "Star Stone");
  EXPECT_EQ(r.iconId, "it1003.png");
  EXPECT_EQ(r.grade, 2);
  EXPECT_EQ(r.stock, 99);
  EXPECT_EQ(r.isUse, 0);
  EXPECT_EQ(r.effect, 5);
  EXPECT_EQ(r.value1, 6);
  EXPECT_EQ(r.disc, "A stone.");
  EXPECT_EQ(r.buy, 100);
  EXPECT_EQ(r.sell, 20);
  EXPECT_EQ(r.buyType, 0);
  EXPECT_EQ(r.dungeon, "0");
  // A text of "0" gives three sources equal to a value-initialised GoodsSource.
  EXPECT_EQ(r.dungeonArray, (std::array<GoodsSource, 3>{}));
}

TEST_F(RecordFields, Chip) {
  const ChipBase& r = *ChipLoad::getInstance()->at(0);
  EXPECT_EQ(r.id, 5101);
  EXPECT_EQ(r.name, "Recipe 1");
  EXPECT_EQ(r.iconId, "ch5101.png");
  EXPECT_EQ(r.grade, 2);
  EXPECT_EQ(r.tpye, 1);
  EXPECT_EQ(r.stock, 10);
  EXPECT_EQ(r.isMake, 1);
  EXPECT_EQ(r.makeToType, 0);
  EXPECT_EQ(r.makeToId, 10004);
  EXPECT_EQ(r.isReady, "{2,1003,5},{3,5001,2}");
  // The count is a field of its own and has to agree with the array: two braced groups give 2 and
  // two triples, in text order.
  EXPECT_EQ(r.isReadySize, 2);
  EXPECT_EQ(r.isReadyArray, (Triples{{2, 1003, 5}, {3, 5001, 2}}));
  EXPECT_EQ(r.disc, "A recipe.");
  EXPECT_EQ(r.buy, 1000);
  EXPECT_EQ(r.sell, 200);
  EXPECT_EQ(r.buyType, 0);
  EXPECT_EQ(r.makeCost, 250);
  EXPECT_EQ(r.dungeonArray, (std::array<GoodsSource, 3>{{{2, 1, 3}, {3, 4, 5}, {5, 5, 5}}}));
}

// The parser looks at isMake on the record as well as at the text, so isMake must be set before
// the call. With 0 the two groups are ignored; with 1 a single group gives one triple.
TEST_F(RecordFields, ChipWithoutRecipeParsesNoIngredients) {
  ChipBase material;
  material.isMake = 0;
  ChipLoad::getIsReady(material, "{2,1003,5},{3,5001,2}");
  EXPECT_EQ(material.isReadySize, 0);
  EXPECT_TRUE(material.isReadyArray.empty());
  ChipBase recipe;
  recipe.isMake = 1;
  ChipLoad::getIsReady(recipe, "{3,5001,4}");
  EXPECT_EQ(recipe.isReadyArray, (Triples{{3, 5001, 4}}));
}

TEST_F(RecordFields, Drop) {
  const DropBase& r = *DropLoad::getInstance()->at(0);
  EXPECT_EQ(r.id, 210);
  EXPECT_EQ(r.drop, "{1,9001,100},{2,1001,300}");
  EXPECT_EQ(r.dropCount, 2);
  EXPECT_EQ(r.dropArray, (Triples{{1, 9001, 100}, {2, 1001, 300}}));
  // Empty text is valid input and gives no entries, not one triple of zeros.
  DropBase empty;
  DropLoad::getDrop(empty, "");
  EXPECT_EQ(empty.dropCount, 0);
  EXPECT_TRUE(empty.dropArray.empty());
}

TEST_F(RecordFields, Mission) {
  const MissionBase& r = *MissionLoad::getInstance()->at(0);
  EXPECT_EQ(r.missionId, 3);
  EXPECT_EQ(r.name, "Reach star 4.");
  EXPECT_EQ(r.missionType, 1);
  EXPECT_EQ(r.missionNeed, 4);
  EXPECT_EQ(r.nextMission, 3);
  EXPECT_EQ(r.gainExp, 1000);
  EXPECT_EQ(r.gainGold, 6000);
  EXPECT_EQ(r.gainDia, 30);
  EXPECT_EQ(r.gainItem, "{2,1003,5}");
}

TEST_F(RecordFields, WorldMap) {
  const WorldMapBase& r = *WorldMapLoad::getInstance()->at(0);
  EXPECT_EQ(r.sceneId, 2);
  EXPECT_EQ(r.stageId, 3);
  EXPECT_EQ(r.name, "Bat Cave");
  EXPECT_EQ(r.stageType, 2);
  EXPECT_EQ(r.difficulty, 1);
  EXPECT_EQ(r.level, 16);
  EXPECT_EQ(r.capacity, 1300);
  EXPECT_EQ(r.scaleX, 400);
  EXPECT_EQ(r.scaleY, 160);
  EXPECT_EQ(r.reward, "{3,5001},{1,9002},{-1,0}");
  EXPECT_EQ(r.type, 0);
  // The text has three groups, but {-1,0} stands for no reward and is left out, so the count is 2.
  EXPECT_EQ(r.rewardCount, 2);
  EXPECT_EQ(r.rewardArray, (std::vector<GoodsPair>{{3, 5001}, {1, 9002}}));
  // When the only group is the -1 marker, the list ends up empty.
  WorldMapBase none;
  WorldMapLoad::getReward(none, "{-1,0}");
  EXPECT_EQ(none.rewardCount, 0);
  EXPECT_TRUE(none.rewardArray.empty());
}

TEST_F(RecordFields, Dungeons) {
  const DungeonsBase& r = *DungeonsLoad::getInstance()->at(0);
  EXPECT_EQ(r.sceneId, 1);
  EXPECT_EQ(r.stageId, 2);
  EXPECT_EQ(r.stageType, 1);
  EXPECT_EQ(r.difficulty, 3);
  EXPECT_EQ(r.room, 3);
  EXPECT_FLOAT_EQ(r.zoom, 1.5f);
  EXPECT_EQ(r.isHide, 0);
  EXPECT_EQ(r.rewardGold, 500);
  EXPECT_EQ(r.rewardExp, 300);
  EXPECT_EQ(r.drop, "{210,211,212,213}");
  EXPECT_EQ(r.isBox, "{40,70,90,100}");
  EXPECT_EQ(r.roomState, "[{map0101}],[{map0102},{map0103}],[{map0104}]");
  EXPECT_EQ(r.roomType, "{0,1,2}");
  EXPECT_EQ(r.enemyTotal, "{3,4,1}");
  EXPECT_EQ(r.enemyArray, "[{1,5,1},{2,3,1}],[{3,6,2}],[{-1,0,0}]");
  EXPECT_EQ(r.boss, "{0,1,1}");
  EXPECT_EQ(r.rareBoss, "{0,3,2}");
  EXPECT_EQ(r.dropID, (std::array<int, 4>{210, 211, 212, 213}));
  EXPECT_EQ(r.isBoxProbability, (std::array<int, 4>{40, 70, 90, 100}));
  // Square brackets enclose one room and braces one entry within it. The middle segment names two
  // maps, hence the counts 1, 2, 1, which must match the sizes of the inner lists.
  EXPECT_EQ(r.roomMapCount, (std::vector<int>{1, 2, 1}));
  EXPECT_EQ(r.roomMapArray,
            (std::vector<std::vector<std::string>>{{"map0101"}, {"map0102", "map0103"}, {"map0104"}}));
  EXPECT_EQ(r.roomTypeArray, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(r.maxEnemyCountArray, (std::vector<int>{3, 4, 1}));
  // The third room holds only {-1,0,0}, which counts as no enemy type. Its list is empty but still
  // present, so the room index stays valid across the per-room arrays.
  EXPECT_EQ(r.enemyTypeCount, (std::vector<int>{2, 1, 0}));
  EXPECT_EQ(r.enemyConfigArray, (std::vector<std::vector<SpawnEntry>>{{{1, 5, 1}, {2, 3, 1}}, {{3, 6, 2}}, {}}));
  EXPECT_EQ(r.bossConfig, (std::array<int, 3>{0, 1, 1}));
  EXPECT_EQ(r.rareBossConfig, (std::array<int, 3>{0, 3, 2}));
}

// These parsers take the number of rooms from r.room, so it must be set before each call. The same
// record is reused with smaller counts, which also shows that a parser replaces its earlier
// result: roomMapArray goes from three rooms to one.
TEST(DungeonsColumns, ShortRoomListsAndSegmentsRepeatTheirLastEntry) {
  DungeonsBase r;
  r.room = 3;
  DungeonsLoad::getRoomType(r, "{0,1}");
  EXPECT_EQ(r.roomTypeArray, (std::vector<int>{0, 1, 1}));
  // Padding works on whole segments here: the third room receives a copy of [{b}].
  DungeonsLoad::getRoomMapArray(r, "[{a}],[{b}]");
  EXPECT_EQ(r.roomMapArray, (std::vector<std::vector<std::string>>{{"a"}, {"b"}, {"b"}}));
  EXPECT_EQ(r.roomMapCount, (std::vector<int>{1, 1, 1}));
  r.room = 2;
  // An empty first room keeps its place, so the two entries of the second segment stay at index 1.
  DungeonsLoad::getEnemyConfig(r, "[{-1,0,0}],[{1,2,3},{4,5,6}]");
  EXPECT_EQ(r.enemyTypeCount, (std::vector<int>{0, 2}));
  EXPECT_EQ(r.enemyConfigArray, (std::vector<std::vector<SpawnEntry>>{{}, {{1, 2, 3}, {4, 5, 6}}}));
  r.room = 1;
  // Commas between braces inside one bracket pair do not start a new room, so all three names
  // belong to room 0.
  DungeonsLoad::getRoomMapArray(r, "[{a},{b},{c}]");
  EXPECT_EQ(r.roomMapArray, (std::vector<std::vector<std::string>>{{"a", "b", "c"}}));
  DungeonsLoad::getRoomType(r, "{2}");
  EXPECT_EQ(r.roomTypeArray, (std::vector<int>{2}));
  // Builds one segment with twenty entries, from {0,1,1} to {19,1,1}; the closing bracket is added
  // in the call. The last entry must survive, so a long list is not cut short.
  std::string twenty;
  for (int i = 0; i < 20; ++i) twenty += (i ? ",{" : "[{") + std::to_string(i) + ",1,1}";
  DungeonsLoad::getEnemyConfig(r, twenty + "]");
  // Fatal, because the next check indexes entry 19 directly.
  ASSERT_EQ(r.enemyTypeCount, (std::vector<int>{20}));
  EXPECT_EQ(r.enemyConfigArray[0][19], (SpawnEntry{19, 1, 1}));
}

// The room count sets the length of the per-room lists, so it is bounded: 0, negative numbers and
// anything tried above 100 make loadJson fail, while 100 itself loads.
TEST(DungeonsColumns, RoomCountOutsideItsRangeRefusesTheTable) {
  datatest::clearAllLoaders();
  testsupport::TempDir folder;
  datatest::AssetRootScope scope(folder.path());
  std::string row = datatest::DUNGEONS_ROW;
  for (const char* rooms : {"0", "-3", "101", "2000000000"}) {
    std::string variant = row;
    // Swaps the nine characters of "room": 3 in a fresh copy of the row. The search needs that
    // exact spelling, with one space; if the fixture row changes, find returns npos and replace
    // throws std::out_of_range.
    variant.replace(variant.find("\"room\": 3"), 9, std::string("\"room\": ") + rooms);
    folder.write("dungeons.json", datatest::tableOf(variant));
    EXPECT_FALSE(DungeonsLoad::getInstance()->loadJson()) << rooms;
  }
  std::string largest = row;
  largest.replace(largest.find("\"room\": 3"), 9, "\"room\": 100");
  folder.write("dungeons.json", datatest::tableOf(largest));
  // The same singleton has just refused four tables and must still accept a good one.
  ASSERT_TRUE(DungeonsLoad::getInstance()->loadJson());
  EXPECT_EQ(DungeonsLoad::getInstance()->at(0)->roomMapArray.size(), 100u);
  // The row describes only three rooms, so index 99 holds a copy of the last segment, [{map0104}].
  EXPECT_EQ(DungeonsLoad::getInstance()->at(0)->roomMapArray[99], (std::vector<std::string>{"map0104"}));
  datatest::clearAllLoaders();
}

}  // namespace
