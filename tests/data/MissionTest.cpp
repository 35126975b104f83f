/*
 * Checks that a mission copies its table row, including the goods reward parsed from text, and
 * that its finish test and progress text follow the star level of the hero picked by
 * currentHeroIndex. The fixture loads small mission and hero tables, then binds both global
 * heroes, which the missions read through Global. That index is shared state, so it is set to 0
 * before and after each test.
 */
#include <gtest/gtest.h>

#include "data/FixtureTables.h"
#include "data/Global.h"
#include "data/Mission.h"
#include "data/Property.h"
#include "engine/base/RefPtr.h"

namespace {

using datatest::missionRow;

class MissionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Row 1 is a star mission with every reward set, row 2 has another type, and id 4 appears
    // twice to show which row wins. Id 3 is left out on purpose for the failing create.
    tables.write("mission.json",
                 {missionRow(1)
                      .set("name", "reach star 3")
                      .set("missionNeed", 3)
                      .set("nextMission", 1)
                      .set("gainExp", 500)
                      .set("gainGold", 2000)
                      .set("gainDia", 20)
                      .set("gainItem", "{3,5001,2}"),
                  missionRow(2).set("missionType", 2).set("missionNeed", 10), missionRow(4).set("name", "first"),
                  missionRow(4).set("name", "last").set("missionNeed", 5)});
    tables.write("hero.json", {datatest::heroRow(0), datatest::heroRow(1)});
    ASSERT_TRUE(tables.loadAll());
    ASSERT_TRUE(global->heroProperty1->heroPropertyInit(0));
    ASSERT_TRUE(global->heroProperty2->heroPropertyInit(1));
    global->currentHeroIndex = 0;
  }
  void TearDown() override { global->currentHeroIndex = 0; }

  // The missions' hero: kind 0 at a star level and a level.
  static void controlled(Property* hero, int star, int level) {
    hero->initStarLevel(star, 0);
    hero->initLevel(level);
  }

  datatest::TableFixture tables;
  datatest::SaveFixture save;
  Global* global = Global::getInstance();
};

TEST_F(MissionTest, CopiesItsRowAndItsGoodsReward) {
  engine::RefPtr<Mission> mission(Mission::create(1));
  ASSERT_TRUE(mission);
  EXPECT_EQ(mission->missionId, 1);
  EXPECT_EQ(mission->name, "reach star 3");
  EXPECT_EQ(mission->missionType, 1);
  EXPECT_EQ(mission->missionNeed, 3);
  EXPECT_EQ(mission->nextMission, 1);
  EXPECT_EQ(mission->gainExp, 500);
  EXPECT_EQ(mission->gainGold, 2000);
  EXPECT_EQ(mission->gainDia, 20);
  EXPECT_EQ(mission->gainItemArray, (std::array<int, 3>{3, 5001, 2}));

  // Text without a full triple clears all three numbers; nothing of the earlier {3, 5001, 2}
  // remains.
  mission->getGainItem("0");
  EXPECT_EQ(mission->gainItemArray, (std::array<int, 3>{0, 0, 0}));

  engine::RefPtr<Mission> repeated(Mission::create(4));
  ASSERT_TRUE(repeated);
  // With a repeated id the later row wins.
  EXPECT_EQ(repeated->name, "last");
  EXPECT_EQ(repeated->missionNeed, 5);
  EXPECT_EQ(Mission::create(3), nullptr);
}

TEST_F(MissionTest, AStarMissionIsFinishedByTheControlledHerosStarLevel) {
  engine::RefPtr<Mission> mission(Mission::create(1));
  ASSERT_TRUE(mission);
  // Star and level are set apart so that mixing them up shows: comparing the level would print
  // 25/3 here, and would finish the mission below, where the level is 150 but the star only 2.
  controlled(global->heroProperty1, 3, 25);
  controlled(global->heroProperty2, 1, 90);
  EXPECT_TRUE(mission->getMissionFinish());
  // The progress text shows the value the finish test compares: the star level.
  EXPECT_EQ(mission->getMissionNoFinishValue(), "3/3");

  controlled(global->heroProperty1, 2, 150);
  EXPECT_FALSE(mission->getMissionFinish());
  EXPECT_EQ(mission->getMissionNoFinishValue(), "2/3");

  // Index 1 switches the same mission to the second hero, so nothing about the hero is stored in
  // the mission.
  global->currentHeroIndex = 1;
  EXPECT_FALSE(mission->getMissionFinish());
  EXPECT_EQ(mission->getMissionNoFinishValue(), "1/3");
  controlled(global->heroProperty2, 5, 1);
  EXPECT_TRUE(mission->getMissionFinish());

  // An index that names neither hero gives an unfinished mission and empty text.
  global->currentHeroIndex = 2;
  EXPECT_FALSE(mission->getMissionFinish());
  EXPECT_EQ(mission->getMissionNoFinishValue(), "");
}

TEST_F(MissionTest, OtherTypesAreNeverFinished) {
  engine::RefPtr<Mission> mission(Mission::create(2));
  ASSERT_TRUE(mission);
  controlled(global->heroProperty1, 5, 200);
  EXPECT_FALSE(mission->getMissionFinish());
  // The row's need of 10 does not show: a type without a finish test reports 0/0.
  EXPECT_EQ(mission->getMissionNoFinishValue(), "0/0");
}

}  // namespace
