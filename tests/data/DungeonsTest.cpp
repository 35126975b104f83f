/*
 * Checks how a Dungeons object binds one stage and answers questions about its rooms, enemies,
 * boxes and drops. Room maps and box kinds depend on random draws, which the tests queue
 * beforehand. A box roll is remembered, and getDropID without an argument answers for that last
 * roll, so the order of binding, rolling and asking matters.
 */
#include <gtest/gtest.h>

#include <vector>

#include "data/Dungeons.h"
#include "StageTablesFixture.h"

namespace {

using DungeonsTest = StageTablesFixture;

TEST_F(DungeonsTest, BindsTheStageOfChapterStageAndDifficulty) {
  Dungeons dungeons;
  ASSERT_TRUE(dungeons.dungeonsInit(1, 2, 3));
  EXPECT_EQ(dungeons.getSceneID(), 1);
  EXPECT_EQ(dungeons.getStageID(), 2);
  EXPECT_EQ(dungeons.getStageType(), 4);
  EXPECT_EQ(dungeons.getDifficulty(), 3);
  EXPECT_EQ(dungeons.getMaxRoomCount(), 3);
  EXPECT_FLOAT_EQ(dungeons.getZoom(), 1.5f);
  EXPECT_EQ(dungeons.getIsHide(), 1);
  EXPECT_EQ(dungeons.getRewardGold(), 500);
  EXPECT_EQ(dungeons.getRewardExp(), 80);
  EXPECT_EQ((std::vector<int>{dungeons.getRoomType(0), dungeons.getRoomType(1), dungeons.getRoomType(2)}),
            (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(dungeons.getMaxEnemyCount(1), 4);
  EXPECT_EQ(dungeons.getEnemyTypeCount(0), 2);
  EXPECT_EQ(dungeons.getEnemyTypeCount(2), 0);
  EXPECT_EQ(dungeons.getEnemyConfig(0, 1), (SpawnEntry{2, 3, 1}));
  EXPECT_EQ(dungeons.getBossConfig(), (std::array<int, 3>{0, 1, 3}));
  EXPECT_EQ(dungeons.getRareBossConfig(), (std::array<int, 3>{0, 2, 4}));
}

TEST_F(DungeonsTest, StageWithoutLayoutKeepsTheEarlierBinding) {
  Dungeons dungeons;
  // On an object that was never bound, a failed init leaves zero rooms and empty answers.
  EXPECT_FALSE(dungeons.dungeonsInit(9, 9, 9));
  EXPECT_EQ(dungeons.getMaxRoomCount(), 0);
  EXPECT_EQ(dungeons.getRoomMap(0), "");
  ASSERT_TRUE(dungeons.dungeonsInit(1, 2, 3));
  EXPECT_FALSE(dungeons.dungeonsInit(9, 9, 9));
  EXPECT_EQ(dungeons.getSceneID(), 1);
  EXPECT_EQ(dungeons.getStageID(), 2);
  EXPECT_EQ(dungeons.getDifficulty(), 3);
}

TEST_F(DungeonsTest, RoomsOutsideTheStageGiveNothing) {
  Dungeons dungeons;
  ASSERT_TRUE(dungeons.dungeonsInit(1, 2, 3));
  EXPECT_EQ(dungeons.getRoomType(3), 0);
  EXPECT_EQ(dungeons.getMaxEnemyCount(-1), 0);
  // Room 0 has two enemy entries, so index 2 is the first one past the end.
  EXPECT_EQ(dungeons.getEnemyConfig(0, 2), (SpawnEntry{0, 0, 0}));
  EXPECT_EQ(dungeons.getEnemyConfig(5, 0), (SpawnEntry{0, 0, 0}));
  EXPECT_EQ(dungeons.getRoomMap(3), "");
}

TEST_F(DungeonsTest, RoomMapIsPickedByTheNextDrawAmongTheRoomsNames) {
  Dungeons dungeons;
  ASSERT_TRUE(dungeons.dungeonsInit(1, 2, 3));
  // The results match the draw modulo the number of names: for two names 4 gives index 0, while 7
  // and 0xFFFFFFFF give 1. The largest value also shows that the draw is treated as unsigned,
  // since as a signed -1 its remainder would be negative. Room 0 has a single name but still uses
  // up a draw.
  draws({4, 7, 0xFFFFFFFFu, 12345});
  EXPECT_EQ(dungeons.getRoomMap(1), "map0102");
  EXPECT_EQ(dungeons.getRoomMap(1), "map0103");
  EXPECT_EQ(dungeons.getRoomMap(1), "map0103");
  EXPECT_EQ(dungeons.getRoomMap(0), "map0101");
  EXPECT_EQ(random_->pending(), 0u);
}

struct BoxTable {
  int sceneId, stageId, difficulty;
  std::vector<int> firstRollOfKind;  // rolls below entry k give kind k (and at or above the last, no box)
};

// Every roll 0..99 (units digit drawn first) gives the first kind whose threshold is above it.
TEST_F(DungeonsTest, BoxRollOverEveryValue) {
  const BoxTable tables[] = {{1, 2, 3, {40, 70, 90, 100}}, {1, 3, 1, {0, 0, 0, 0}}, {1, 4, 1, {10, 20, 30, 40}}};
  for (const BoxTable& table : tables) {
    Dungeons dungeons;
    ASSERT_TRUE(dungeons.dungeonsInit(table.sceneId, table.stageId, table.difficulty));
    for (int roll = 0; roll < 100; ++roll) {
      int expected = -1;
      // Counts down so that the lowest matching kind is written last and wins: a roll of 45
      // against 40, 70, 90, 100 matches kinds 3, 2 and 1 and ends as 1.
      for (int kind = 3; kind >= 0; --kind) {
        if (roll < table.firstRollOfKind[static_cast<size_t>(kind)]) expected = kind;
      }
      draws({static_cast<uint32_t>(roll % 10), static_cast<uint32_t>(roll / 10)});
      EXPECT_EQ(dungeons.getBoxID(), expected) << "stage " << table.stageId << " roll " << roll;
    }
  }
}

TEST_F(DungeonsTest, BoxRollsOfNamedStages) {
  Dungeons dungeons;
  ASSERT_TRUE(dungeons.dungeonsInit(1, 4, 1));
  // Units come first, so this is 57, above the last threshold of 40; the next pair is 15, which
  // passes 10 but is below 20 and gives kind 1.
  draws({7, 5});
  EXPECT_EQ(dungeons.getBoxID(), -1);
  draws({5, 1});
  EXPECT_EQ(dungeons.getBoxID(), 1);
  EXPECT_EQ(dungeons.getDropID(), 202);
  // A stage without box chances gives no box, also after a box was rolled elsewhere.
  ASSERT_TRUE(dungeons.dungeonsInit(1, 3, 1));
  // Even the lowest roll, 0, is not below a threshold of 0. The miss also replaces the remembered
  // kind, so the drop id falls back to -1 and not to 202.
  draws({0, 0});
  EXPECT_EQ(dungeons.getBoxID(), -1);
  EXPECT_EQ(dungeons.getDropID(), -1);
}

TEST_F(DungeonsTest, DropTableOfEachBoxKind) {
  Dungeons dungeons;
  EXPECT_EQ(dungeons.getDropID(0), -1);
  ASSERT_TRUE(dungeons.dungeonsInit(1, 2, 3));
  // Bound but not yet rolled: there is no box kind to answer for, although asking by kind already
  // works.
  EXPECT_EQ(dungeons.getDropID(), -1);
  EXPECT_EQ(dungeons.getDropID(0), 201);
  EXPECT_EQ(dungeons.getDropID(3), 204);
  EXPECT_EQ(dungeons.getDropID(-1), -1);
  EXPECT_EQ(dungeons.getDropID(4), -1);
  // A roll of 85 is at or above 70 and below 90, so it gives kind 2 and that kind's table, 203.
  draws({5, 8});
  EXPECT_EQ(dungeons.getBoxID(), 2);
  EXPECT_EQ(dungeons.getDropID(), 203);
}

}  // namespace
