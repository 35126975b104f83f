/*
 * Checks how a hero progresses and that each change reaches the save file: experience and levels,
 * stars and badge levels, skill points, and the equipment and gem slots. The fixture loads small
 * tables, binds hero 0 to its row and then reads the saved state through heroPropertyExtraInit.
 * Tests change the hero through its update methods, then compare the object with the file parsed
 * again from disk. Slots hold ids only, and the goods themselves are looked up in GameData.
 */
#include <gtest/gtest.h>

#include <rapidjson/document.h>

#include "data/FixtureTables.h"
#include "data/DataBase.h"
#include "data/Equip.h"
#include "data/GameData.h"
#include "data/Gem.h"
#include "data/Property.h"
#include "support/LogCapture.h"

namespace {

using datatest::equipRow;
using datatest::gemRow;
using datatest::heroRow;

// Hero kind 0 bound to a plain record and to "property1" of a new-game save.
class PropertyProgressionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tables.write("hero.json", {heroRow(0).set("initHp", 100), heroRow(1)});
    tables.write("equip.json", {equipRow(10001).set("imageId", 3), equipRow(20001).set("type", 10).set("imageId", 7)});
    tables.write("gem.json", {gemRow(9001)});
    // The order matters: binding needs the loaded hero table, and the extra init needs the binding
    // to know which save record to read.
    ASSERT_TRUE(tables.loadAll());
    ASSERT_TRUE(property.heroPropertyInit(0));
    ASSERT_TRUE(property.heroPropertyExtraInit());
  }
  // The hero's record as the save file holds it now.
  rapidjson::Document savedHero() const {
    rapidjson::Document file;
    file.Parse(save.fileText().c_str());
    rapidjson::Document hero;
    // Copies the record into the result's own allocator, because file and its memory are gone on
    // return. When the file is not an object the result stays null, which callers can test with
    // IsObject.
    if (file.IsObject()) hero.CopyFrom(file["property"]["property1"], hero.GetAllocator());
    return hero;
  }
  void startAt(int level, int exp) {
    property.initLevel(level);
    property.initExp(exp);
  }

  datatest::TableFixture tables;
  datatest::SaveFixture save;
  Property property;
};

// A level needs 100 * level experience, and each level gained gives one skill point. A gain of 350
// from level 1 pays 100 and 200, leaving 50 at level 3. Levels 1 to 199 cost 100 * (1 + ... + 199)
// = 1990000 together, so one point less stops at 199 with 19899. At level 200 the bar stays full
// at 20000.
TEST_F(PropertyProgressionTest, ExperienceGainsAcrossLevels) {
  struct Case {
    const char* what;
    int level, exp, gain;
    int newLevel, newExp, upgradeExp, pointsGained;
  };
  const Case cases[] = {
      {"within the level", 1, 0, 99, 1, 99, 100, 0},
      {"exactly the need", 1, 0, 100, 2, 0, 200, 1},
      {"one level with carry", 1, 90, 30, 2, 20, 200, 1},
      {"two levels in one gain", 1, 0, 350, 3, 50, 300, 2},
      {"into level 200: the rest is dropped", 199, 19750, 1000, 200, 20000, 20000, 1},
      {"at level 200 nothing more", 200, 20000, 5, 200, 20000, 20000, 0},
      {"all of 1 to 200 but one point", 1, 0, 1989999, 199, 19899, 19900, 198},
      {"all of 1 to 200", 1, 0, 1990000, 200, 20000, 20000, 199},
      {"a bar past its need and a gain that the carry would wrap", 1, 5000, 2147483647, 200, 20000, 20000, 199},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one hero, so the points start from 0 each time and the final count equals
    // the points gained.
    property.initCurrentSkillPoints(0);
    startAt(c.level, c.exp);
    // The last case adds 2147483647 to a bar already at 5000, a sum beyond 32 bits, so the
    // addition needs a wider type.
    property.updateExp(c.gain);
    EXPECT_EQ(property.getCurrentLevel(), c.newLevel);
    EXPECT_EQ(property.getCurrentExp(), c.newExp);
    EXPECT_EQ(property.getUpgradeExp(), c.upgradeExp);
    EXPECT_EQ(property.getCurrentSkillPoints(), c.pointsGained);
    rapidjson::Document hero = savedHero();
    ASSERT_TRUE(hero.IsObject());
    EXPECT_EQ(hero["currentExp"].GetInt(), c.newExp);
    EXPECT_EQ(hero["currentSkillPoints"].GetInt(), c.pointsGained);
    EXPECT_EQ(hero["currentLevel"].GetInt(), c.newLevel);
  }
}

// A negative gain is refused and logged; it cannot take experience or levels away.
TEST_F(PropertyProgressionTest, ANegativeGainChangesNothing) {
  startAt(3, 40);
  testsupport::LogCapture log;
  property.updateExp(-50);
  EXPECT_EQ(property.getCurrentExp(), 40);
  EXPECT_EQ(property.getCurrentLevel(), 3);
  EXPECT_TRUE(log.contains("updateExp(-50)"));
}

TEST_F(PropertyProgressionTest, LevelUpFlagFollowsTheBar) {
  startAt(1, 0);
  property.setCurrentExp(99);
  EXPECT_FALSE(property.isLevelup());
  // Level 1 needs 100, so 99 leaves the flag down and 100 raises it. Setting the bar does not
  // change the level; updateLevel does that and takes the need off the bar.
  property.setCurrentExp(100);
  EXPECT_TRUE(property.isLevelup());
  EXPECT_EQ(savedHero()["currentExp"].GetInt(), 100);
  property.updateLevel();
  EXPECT_FALSE(property.isLevelup());
  EXPECT_EQ(property.getCurrentLevel(), 2);
  EXPECT_EQ(property.getCurrentExp(), 0);
  EXPECT_EQ(savedHero()["currentLevel"].GetInt(), 2);

  startAt(200, 0);
  property.setCurrentExp(20000);
  property.updateLevel();
  EXPECT_TRUE(property.isLevelup());  // nothing clears it at the top level
  EXPECT_EQ(property.getCurrentLevel(), 200);
}

TEST_F(PropertyProgressionTest, StarPricesAndTheBadgeLevelsAfterStarFive) {
  // Indexed by star - 1, so star 4 costs 80. The price falls back to 50 at star 5, where badges
  // buy badge levels.
  const int prices[] = {10, 20, 50, 80, 50};
  for (int star = 1; star <= 5; ++star) {
    property.initStarLevel(star, 0);
    EXPECT_EQ(property.getCurrentUpgradeBadge(), prices[star - 1]) << star;
  }
  property.initStarLevel(4, 0);
  property.updateStarLevel();
  EXPECT_EQ(property.getCurrentStarLevel(), 5);
  EXPECT_EQ(property.getCurrentUpgradeBadge(), 50);
  EXPECT_FALSE(property.isMaxStarLevel());
  EXPECT_EQ(savedHero()["currentStarLevel"].GetInt(), 5);
  EXPECT_EQ(savedHero()["currentBadgeLevel"].GetInt(), 0);

  // At star 5 the update raises the badge level and leaves the star alone. isMaxStarLevel turns
  // true only now, with badge level 1, not on reaching star 5.
  property.updateStarLevel();
  EXPECT_EQ(property.getCurrentStarLevel(), 5);
  EXPECT_TRUE(property.isMaxStarLevel());
  EXPECT_EQ(property.getCurrentUpgradeBadge(), 50);
  EXPECT_EQ(savedHero()["currentBadgeLevel"].GetInt(), 1);
  EXPECT_EQ(property.getMaxStarLevel(), 5);
}

TEST_F(PropertyProgressionTest, SkillPointsStayWithinTheirRange) {
  struct Case {
    int start, delta, result;
  };
  // The range is 0 to 999, with both ends reachable: 998 + 5 is held at 999, 2 - 5 at 0, and 2 - 2
  // lands exactly on 0.
  const Case cases[] = {{999, 1, 999}, {998, 5, 999}, {2, -5, 0}, {2, -2, 0}, {7, 0, 7}, {10, -3, 7}};
  for (const Case& c : cases) {
    property.initCurrentSkillPoints(c.start);
    property.updateCurrentSkillPoints(c.delta);
    EXPECT_EQ(property.getCurrentSkillPoints(), c.result) << c.start << " " << c.delta;
    EXPECT_EQ(savedHero()["currentSkillPoints"].GetInt(), c.result);
  }
}

TEST_F(PropertyProgressionTest, SlotsAreSavedAndFoundAmongOwnedGoods) {
  GameData* data = GameData::getInstance();
  Equip* hat = data->addEquip(20001);
  ASSERT_NE(hat, nullptr);
  EXPECT_EQ(property.getCurrentWeaponImageID(), -1);  // the starting weapon is not in the list
  // A piece is identified by its id together with its mark id, so both are stored in the slot.
  property.updateEquip(1, 20001, hat->getMarkID());
  property.updateGem(2, 9001);
  rapidjson::Document hero = savedHero();
  EXPECT_EQ(hero["equipIDArray"][1].GetInt(), 20001);
  EXPECT_EQ(hero["equipMarkIDArray"][1].GetInt(), 1);
  EXPECT_EQ(hero["equipIDArray"][0].GetInt(), 10001);
  EXPECT_EQ(hero["gemIDArray"][2].GetInt(), 9001);
  EXPECT_EQ(property.getEquip(1), hat);
  EXPECT_EQ(property.getCurrentHatImageID(), 7);
  // The slot already has the gem id, yet the getter answers null until a stack is owned: a filled
  // slot does not promise a usable object.
  EXPECT_EQ(property.getGem(2), nullptr);  // no stack of 9001 is owned yet
  data->addGoods(1, 9001, 1);
  EXPECT_NE(property.getGem(2), nullptr);

  // After the removal the lookup gives null, not the old piece, and the test no longer reads
  // through hat.
  data->removeEquip(20001, hat->getMarkID());
  EXPECT_EQ(property.getEquip(1), nullptr);
  EXPECT_EQ(property.getCurrentHatImageID(), -1);

  property.updateEquip(1, -1, -1);
  EXPECT_EQ(savedHero()["equipIDArray"][1].GetInt(), -1);
  testsupport::LogCapture log;
  property.updateEquip(3, 20001, 1);
  property.updateGem(-1, 9001);
  // Slots 3 and -1 are out of range; each refused call logs once.
  EXPECT_EQ(log.count("nothing changed"), 2u);
  EXPECT_EQ(property.getEquip(3), nullptr);
}

TEST_F(PropertyProgressionTest, BindingReadsTheWholeSaveRecord) {
  rapidjson::Value& hero = (*DataBase::getInstance())["property"]["property1"];
  // The edits go into the document in memory, and the second extra init must pick them up from
  // there without a new binding.
  hero["gemIDArray"][1].SetInt(9001);
  hero["currentStarLevel"].SetInt(3);
  hero["currentBadgeLevel"].SetInt(0);
  hero["currentLevel"].SetInt(12);
  hero["currentExp"].SetInt(345);
  hero["currentSkillPoints"].SetInt(11);
  ASSERT_TRUE(property.heroPropertyExtraInit());
  EXPECT_EQ(property.getCurrentStarLevel(), 3);
  // Derived from the loaded values, not stored: star 3 costs 50, and level 12 needs 100 * 12 =
  // 1200 experience.
  EXPECT_EQ(property.getCurrentUpgradeBadge(), 50);
  EXPECT_EQ(property.getCurrentLevel(), 12);
  EXPECT_EQ(property.getCurrentExp(), 345);
  EXPECT_EQ(property.getUpgradeExp(), 1200);
  EXPECT_EQ(property.getCurrentSkillPoints(), 11);
  EXPECT_EQ(property.getMaxHp(), 100);
  EXPECT_EQ(savedHero()["currentLevel"].GetInt(), 12);  // saved through the skill points

  Property second;
  ASSERT_TRUE(second.heroPropertyInit(1));
  ASSERT_TRUE(second.heroPropertyExtraInit());
  EXPECT_EQ(second.getCurrentLevel(), 1);  // "property2" is its own record
}

}  // namespace
