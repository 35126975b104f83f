/*
 * Checks the small calculations the scenery layers share: copy counts, sideways steps and the
 * room's width.
 */
#include "battle/scenery/SceneryGeometry.h"

#include <gtest/gtest.h>

#include "battle/scenery/SceneryFixture.h"
#include "data/Global.h"

namespace {

using scenerytest::SceneryFixture;

TEST(SceneryCopyCount, CountsEveryIndexBelowTheUnroundedQuotient) {
  struct Case {
    float room, copy;
    int count;
  };
  // 3201 / 800 is just over 4, so index 4 still counts and makes a fifth copy; at exactly 4 it
  // does not.
  const Case cases[] = {{3200, 800, 4}, {3000, 800, 4}, {3201, 800, 5}, {799, 800, 1}, {0, 800, 0}, {3200, 799, 5}};
  for (const Case& c : cases) EXPECT_EQ(sceneryCopyCount(c.room, c.copy, "picture"), c.count) << c.room << " / " << c.copy;
}

TEST(SceneryCopyCount, APictureWithoutWidthIsNeverRepeated) {
  testsupport::LogCapture logs;
  // Zero and negative widths are both refused, with one message each.
  EXPECT_EQ(sceneryCopyCount(3200, 0, "b0121.ExportJson"), 0);
  EXPECT_EQ(sceneryCopyCount(3200, -5, "b0121.ExportJson"), 0);
  EXPECT_EQ(logs.count("b0121.ExportJson has no width"), 2u);
}

TEST(SidewaysStep, LeftForDirectionZeroRightOtherwiseTimesTheFrameTime) {
  // 120 points a second for a thirtieth of a second is 4.
  EXPECT_EQ(sidewaysStep(0, 120, 1.0f / 30), engine::Vec2(-4, 0));
  EXPECT_EQ(sidewaysStep(1, 2400, 0.5f), engine::Vec2(1200, 0));
}

class RoomMapWidthTest : public SceneryFixture {};

TEST_F(RoomMapWidthTest, TilesTimesTileWidthOrZeroWithoutAMap) {
  EXPECT_FLOAT_EQ(roomMapWidth(), ROOM_WIDTH);
  Global::getInstance()->gameMap = nullptr;
  EXPECT_FLOAT_EQ(roomMapWidth(), 0);
}

}  // namespace
