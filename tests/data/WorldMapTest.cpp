/*
 * Checks that a stage copies its table row into its getters, splits the reward text into pairs,
 * and is neither made nor altered when no row matches.
 */
#include <gtest/gtest.h>

#include "data/WorldMap.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "StageTablesFixture.h"

namespace {

using WorldMapTest = StageTablesFixture;

TEST_F(WorldMapTest, StageReadsItsRow) {
  engine::RefPtr<WorldMap> stage = WorldMap::create(1, 2, 3);
  ASSERT_TRUE(stage);
  // Draining drops the pool's reference, so the count of 1 below is the RefPtr's own.
  engine::AutoreleasePool::getInstance().drain();
  EXPECT_EQ(stage->getReferenceCount(), 1u);
  EXPECT_EQ(stage->getSceneID(), 1);
  EXPECT_EQ(stage->getStageID(), 2);
  EXPECT_EQ(stage->getDifficulty(), 3);
  EXPECT_EQ(stage->getStageType(), 4);
  EXPECT_EQ(stage->getLevel(), 12);
  EXPECT_EQ(stage->getCapacity(), 900);
  EXPECT_EQ(stage->getType(), 5);
  EXPECT_EQ(stage->getX(), 120);
  EXPECT_EQ(stage->getY(), 210);
  EXPECT_EQ(stage->getName(), "Mossy Gate");
  EXPECT_EQ(stage->getReward(), "{3,5001},{1,9002},{-1,0}");
  // The {-1,0} pair ends the list and is not counted.
  EXPECT_EQ(stage->getRewardCount(), 2);
  EXPECT_EQ(stage->getRewardArray(0, 0), 3);
  EXPECT_EQ(stage->getRewardArray(0, 1), 5001);
  EXPECT_EQ(stage->getRewardArray(1, 1), 9002);
  // Row 2 lies past the counted rewards and column 2 past the pair; both give 0, not the -1 in the
  // text.
  EXPECT_EQ(stage->getRewardArray(2, 0), 0);
  EXPECT_EQ(stage->getRewardArray(0, 2), 0);
  stage->setStarLevel(3);
  EXPECT_EQ(stage->getStarLevel(), 3);
}

TEST_F(WorldMapTest, StageWithoutRowIsNotMade) { EXPECT_EQ(WorldMap::create(1, 9, 1), nullptr); }

TEST_F(WorldMapTest, ABoundStageKeepsItsRowWhenAnInitFindsNone) {
  engine::RefPtr<WorldMap> stage = WorldMap::create(1, 2, 3);
  ASSERT_TRUE(stage);
  // A failed init must leave the earlier values untouched.
  EXPECT_FALSE(stage->init(9, 9, 9));
  EXPECT_EQ(stage->getSceneID(), 1);
  EXPECT_EQ(stage->getName(), "Mossy Gate");
}

}  // namespace
