/*
 * Runs the town's startup against small hand-made tables and checks what it leaves in the hero
 * properties, the game data and the save file. Each fixture test points the writable path at a
 * temporary folder, resets the save and data singletons and writes the tables before it calls
 * run(). The longest test then plays a short progression on the same hero objects, compares the
 * JSON on disk and runs startup again to see the progress come back. The remaining tests cover the
 * shown mission, a missing hero row and the committed asset tables.
 */
#include <gtest/gtest.h>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "data/FixtureTables.h"
#include "data/DataBase.h"
#include "data/GameData.h"
#include "data/Global.h"
#include "data/Property.h"
#include "data/TownDataStartup.h"
#include "engine/platform/FileUtils.h"
#include "support/TempDir.h"

namespace {

using datatest::equipRow;
using datatest::FixtureRow;
using datatest::heroRow;
using datatest::itemRow;
using datatest::skillRow;

// Twelve consecutive ids joined by colons: 110001 gives "110001:110002:...:110012". The separator
// goes before every id but the first, so nothing trails.
std::string skillList(int first) {
  std::string text;
  for (int id = first; id < first + 12; ++id) text += (text.empty() ? "" : ":") + std::to_string(id);
  return text;
}

// The numbers here feed the expected statistics further down, so changing a row means working
// those out again.
void writeTables(const datatest::TableFixture& tables) {
  tables.write("hero.json", {heroRow(0)
                                 .set("initHp", 1000)
                                 .set("hpGrow", 50)
                                 .set("initMp", 100)
                                 .set("initPow", 20)
                                 .set("initDex", 10)
                                 .set("initWis", 5)
                                 .set("initLuk", 5)
                                 .set("powGrow", 2.0)
                                 .set("dexGrow", 1.0)
                                 .set("wisGrow", 0.5)
                                 .set("lukGrow", 0.5)
                                 .set("skill", skillList(110001)),
                             heroRow(1)
                                 .set("initHp", 800)
                                 .set("hpGrow", 40)
                                 .set("initMp", 150)
                                 .set("initPow", 5)
                                 .set("initDex", 5)
                                 .set("initWis", 20)
                                 .set("initLuk", 10)
                                 .set("powGrow", 0.5)
                                 .set("dexGrow", 0.5)
                                 .set("wisGrow", 2.0)
                                 .set("lukGrow", 1.0)
                                 .set("skill", skillList(120001))});
  // Ids are pushed in order, twelve per hero, and the edits below pick rows by index: 6 is 110007
  // and 18 is 12 + 6, so 120007. Inserting a row earlier would move the bonuses to other skills.
  std::vector<FixtureRow> skills;
  for (int id = 110001; id <= 110012; ++id) skills.push_back(skillRow(id));
  for (int id = 120001; id <= 120012; ++id) skills.push_back(skillRow(id));
  skills[6].set("dmg", 10).set("pow", 3);      // 110007, passive from level 1
  skills[7].set("useLevel", 3).set("crit", 2);  // 110008, passive from level 3
  skills[18].set("mDmg", 5);                    // 120007, passive from level 1
  tables.write("skill.json", skills);
  // 10001 and 11001 are the weapons the heroes start with. 20001 is not owned at first; the
  // progression test adds it later as the hat.
  tables.write("equip.json", {equipRow(10001).set("dmg", 15).set("pow", 8).set("def", 4).set("hit", 2).set("imageId", 1),
                              equipRow(11001).set("type", 1).set("mDmg", 12).set("wis", 9).set("imageId", 1),
                              equipRow(20001)
                                  .set("type", 10)
                                  .set("dex", 5)
                                  .set("def", 6)
                                  .set("mDef", 3)
                                  .set("avd", 2)
                                  .set("imageId", 4)});
  tables.write("weaponEffect.json", {datatest::weaponEffectRow(2)});
  tables.write("item.json", {itemRow(1001), itemRow(1002), itemRow(1003), itemRow(1010)});
  tables.write("mission.json", {datatest::missionRow(1)});
}

// Filled by position from braced lists of 19 numbers, so reordering or inserting a field silently
// shifts every expectation.
struct Statistics {
  int pow, dex, wis, luk, dmg, mDmg, maxHp, maxMp, capacity, atk, mAtk, crit, critAdd, def, mDef, hit, mHit, avd, mAvd;
};

// Uses EXPECT rather than ASSERT, so one run lists every statistic that differs.
void expectStatistics(const Property& hero, const Statistics& s) {
  EXPECT_EQ(hero.getPow(), s.pow);
  EXPECT_EQ(hero.getDex(), s.dex);
  EXPECT_EQ(hero.getWis(), s.wis);
  EXPECT_EQ(hero.getLuk(), s.luk);
  EXPECT_EQ(hero.getDmg(), s.dmg);
  EXPECT_EQ(hero.getMDmg(), s.mDmg);
  EXPECT_EQ(hero.getMaxHp(), s.maxHp);
  EXPECT_EQ(hero.getMaxMp(), s.maxMp);
  EXPECT_EQ(hero.getCapacity(), s.capacity);
  EXPECT_EQ(hero.getAtk(), s.atk);
  EXPECT_EQ(hero.getMAtk(), s.mAtk);
  EXPECT_EQ(hero.getCrit(), s.crit);
  EXPECT_EQ(hero.getCritAdd(), s.critAdd);
  EXPECT_EQ(hero.getDef(), s.def);
  EXPECT_EQ(hero.getMDef(), s.mDef);
  EXPECT_EQ(hero.getHit(), s.hit);
  EXPECT_EQ(hero.getMHit(), s.mHit);
  EXPECT_EQ(hero.getAvd(), s.avd);
  EXPECT_EQ(hero.getMAvd(), s.mAvd);
}

// Gives the value as JSON without whitespace, so a whole subtree can be compared as one string,
// member order included.
std::string compact(const rapidjson::Value& value) {
  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
  value.Accept(writer);
  return buffer.GetString();
}

// Starts from an empty writable folder, with no save read yet and nothing built.
class TownDataStartupTest : public ::testing::Test {
 protected:
  // The singletons outlive a single test, so what the previous one left in them is cleared before
  // the tables are written.
  void SetUp() override {
    engine::FileUtils::getInstance().setWritablePath(saveDir.path());
    DataBase::getInstance()->SetNull();
    GameData::getInstance()->clearVector();
    writeTables(tables);
  }
  void TearDown() override { GameData::getInstance()->clearVector(); }

  // Reads the file on disk, not the DataBase in memory, so it shows what was really written. A
  // failed parse leaves a null document, which callers must rule out before indexing.
  rapidjson::Document savedFile() const {
    rapidjson::Document file;
    file.Parse(saveDir.read("myDB.json").c_str());
    return file;
  }

  datatest::TableFixture tables;
  testsupport::TempDir saveDir;
  Global* global = Global::getInstance();
  GameData* data = GameData::getInstance();
};

TEST_F(TownDataStartupTest, FromAnEmptyFolderThroughProgressionAndBackIntoTown) {
  ASSERT_TRUE(TownDataStartup::run());
  // With position 0, rfind can match only at the start, so this is a "starts with" test.
  EXPECT_EQ(saveDir.read("myDB.json").rfind(R"({"gamedata":{"currentDiamond":100,)", 0), 0u);
  EXPECT_EQ(data->missionList.size(), 1u);
  // These references are used again after the second run(), so startup has to refill the same
  // Property objects, not replace them.
  Property& sword = *global->heroProperty1;
  Property& staff = *global->heroProperty2;

  // The very first entry already counts the starting weapons and the passive skills.
  expectStatistics(sword, {33, 11, 5, 5, 125, 100, 1050, 100, 400, 178, 25, 15, 50, 53, 27, 20, 11, 21, 15});
  // For example, wis is 20 + 2.0 growth + 9 from weapon 11001 = 31, and mDmg is 100 + 12 from the
  // weapon + 5 from skill 120007 = 117. Pow is 5 + 0.5, which shows as 5.
  expectStatistics(staff, {5, 5, 31, 11, 100, 117, 840, 150, 391, 25, 157, 15, 50, 26, 47, 17, 44, 27, 53});
  EXPECT_EQ(sword.getCurrentHp(), 1050);
  EXPECT_EQ(sword.getCurrentWeaponImageID(), 1);
  // -1 marks an empty slot, here and in the saved arrays.
  EXPECT_EQ(sword.getCurrentHatImageID(), -1);

  // Experience over two levels: 100 to reach 2, 200 to reach 3, 50 left.
  sword.updateExp(350);
  EXPECT_EQ(sword.getCurrentLevel(), 3);
  EXPECT_EQ(sword.getCurrentExp(), 50);
  EXPECT_EQ(sword.getUpgradeExp(), 300);
  EXPECT_EQ(sword.getCurrentSkillPoints(), 2);

  // A star paid with badges, as the hero window pays it.
  data->addGoods(2, 1003, 30);
  ASSERT_EQ(sword.getCurrentUpgradeBadge(), 10);
  ASSERT_GE(data->getCurrentBadge(), sword.getCurrentUpgradeBadge());
  // The price must be taken before the star goes up, because updateStarLevel raises it from 10 to
  // 20. Of 30 badges, 20 stay.
  data->removeGoods(2, 1003, sword.getCurrentUpgradeBadge());
  sword.updateStarLevel();
  // The statistics are recomputed in this separate step, after the star and again after the hat.
  sword.updateHeroProperty();
  EXPECT_EQ(sword.getCurrentStarLevel(), 2);
  EXPECT_EQ(sword.getCurrentUpgradeBadge(), 20);
  EXPECT_EQ(data->getCurrentBadge(), 20);

  // A new hat, won and worn.
  Equip* hat = data->addEquip(20001);
  ASSERT_NE(hat, nullptr);
  ASSERT_EQ(hat->getMarkID(), 1);
  // Slot 1, the equip id and its mark; the saved arrays below hold 20001 and 1 at index 1.
  sword.updateEquip(1, 20001, 1);
  sword.updateHeroProperty();
  EXPECT_EQ(sword.getCurrentHatImageID(), 4);
  // Level 3, star 2, the hat on; maximum HP waits for the next town entry.
  expectStatistics(sword, {43, 21, 8, 8, 125, 100, 1050, 100, 410, 241, 40, 17, 50, 79, 44, 35, 17, 39, 24});

  // The test itself asks for no save, so the changes above must already have reached the disk.
  rapidjson::Document file = savedFile();
  ASSERT_TRUE(file.IsObject());
  // An exact string also pins the order of the members and the -1 in the unused slots.
  EXPECT_EQ(compact(file["property"]),
            R"({"property1":{"equipIDArray":[10001,20001,-1],"equipMarkIDArray":[0,1,-1],"gemIDArray":[-1,-1,-1],)"
            R"("currentStarLevel":2,"currentBadgeLevel":0,"currentLevel":3,"currentExp":50,"currentSkillPoints":2},)"
            R"("property2":{"equipIDArray":[11001,-1,-1],"equipMarkIDArray":[0,-1,-1],"gemIDArray":[-1,-1,-1],)"
            R"("currentStarLevel":1,"currentBadgeLevel":0,"currentLevel":1,"currentExp":0,"currentSkillPoints":0}})");
  // The badges come last because 1003 was not among the starting items and was appended when won.
  EXPECT_EQ(compact(file["gamedata"]["itemVector"]), "[[1001,5],[1002,5],[1010,5],[1003,20]]");
  // Index 2 is the hat, after the two starting weapons.
  EXPECT_EQ(compact(file["gamedata"]["equipVector"][2]),
            R"({"isVisible":true,"equip_lv":0,"equip_num":1,"ID":20001,"markID":1,"effectID":0,"effectValue":0,"effectDisc":0})");

  // Back in town: everything is read again from the save; maximum HP now counts level and star.
  sword.subHp(500);
  ASSERT_TRUE(TownDataStartup::run());
  // Still two weapons and one hat: a second run must rebuild the list, not append to it.
  EXPECT_EQ(data->equipList.size(), 3u);
  // Only maximum HP differs from the previous check, 1180 instead of 1050, and current HP is
  // filled up to it.
  expectStatistics(sword, {43, 21, 8, 8, 125, 100, 1180, 100, 410, 241, 40, 17, 50, 79, 44, 35, 17, 39, 24});
  EXPECT_EQ(sword.getCurrentHp(), 1180);
  EXPECT_EQ(sword.getCurrentLevel(), 3);
  EXPECT_EQ(sword.getCurrentExp(), 50);
}

TEST_F(TownDataStartupTest, TheShownMissionComesFromTheSaveAtEveryEntry) {
  ASSERT_TRUE(TownDataStartup::run());
  (*DataBase::getInstance())["gamedata"]["showMissionId"].SetInt(0);
  // Deliberately differs from the 0 put into the save data, so the test passes only if run()
  // overwrites it.
  data->showMissionId = 5;
  data->touchLogOn = true;
  ASSERT_TRUE(TownDataStartup::run());
  EXPECT_EQ(data->showMissionId, 0);
  EXPECT_FALSE(data->touchLogOn);
}

TEST_F(TownDataStartupTest, AMissingHeroRecordIsReportedAndLeftNeutral) {
  // Replaces the table from SetUp with one that has no row for hero 1.
  tables.write("hero.json", {heroRow(0).set("skill", skillList(110001))});
  EXPECT_FALSE(TownDataStartup::run());
  // The hero whose row exists is still bound although run() reports failure.
  EXPECT_NE(global->heroProperty1->getRecord(), nullptr);
  EXPECT_EQ(global->heroProperty2->getRecord(), nullptr);
  // Without a record the getters must answer 0, not read through the null pointer.
  EXPECT_EQ(global->heroProperty2->getMaxHp(), 0);
  EXPECT_EQ(global->heroProperty2->getAtk(), 0);
}

// Uses the shipped tables instead of the hand-made ones, so it checks only bounds that survive
// balancing changes.
TEST(TownDataStartupContentTest, TheCommittedTablesBindBothHeroesWithTheirWeapons) {
  datatest::TableFixture committed(KIVOTRA_ASSETS_DIR);
  datatest::SaveFixture save;
  ASSERT_TRUE(TownDataStartup::run());
  for (Property* hero : {Global::getInstance()->heroProperty1, Global::getInstance()->heroProperty2}) {
    EXPECT_NE(hero->getEquip(0), nullptr) << hero->getSaveKey();
    EXPECT_GT(hero->getMaxHp(), 0);
    // 100 is the damage before any bonus: the staff hero above shows exactly 100 with a weapon
    // that adds only mDmg.
    EXPECT_GE(hero->getDmg(), 100);
  }
}

}  // namespace
