/*
 * Checks the free helper functions for random ranges, time, element factors, angles, boxes and
 * numbered names, mostly through tables of inputs and expected results. The random and clock tests
 * replace the platform's source with a scripted, seeded or manual one and set it back to null
 * afterwards, because that source is shared by the whole process. The remaining tests are pure
 * calculations without set-up.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "data/SharedHelpers.h"
#include "engine/platform/Platform.h"
#include "support/LogCapture.h"

namespace {

// Installs a new scripted source for every test, so draws left over from one test can't reach the
// next. The fixture keeps its own pointer to push draws and to ask how many are still pending.
class ScriptedDraws : public ::testing::Test {
 protected:
  void SetUp() override { engine::Platform::setRandom(random_); }
  void TearDown() override { engine::Platform::setRandom(nullptr); }
  std::shared_ptr<engine::ScriptedRandom> random_ = std::make_shared<engine::ScriptedRandom>();
};

// The expected values follow low + draw % (high - low + 1): for -5..5 the width is 11, so draw 10
// gives 5 and draw 11 wraps to -5. The range INT_MIN..INT_MAX has a width of 2^32, which does not
// fit in 32 bits.
TEST_F(ScriptedDraws, GetRandomMapsEachDrawIntoTheClosedRange) {
  struct Case {
    int lo, hi;
    uint32_t draw;
    int expected;
  };
  const Case cases[] = {
      {0, 9, 7, 7},   {0, 9, 13, 3},         {0, 9, 0x7FFFFFFF, 7}, {3, 3, 12345, 3},         {-5, 5, 10, 5},
      {-5, 5, 11, -5}, {100, 199, 250, 150}, {INT_MIN, INT_MAX, 5, INT_MIN + 5}, {INT_MAX, INT_MAX, 9, INT_MAX},
  };
  for (const Case& c : cases) {
    random_->push(c.draw);
    EXPECT_EQ(getRandom(c.lo, c.hi), c.expected) << c.lo << ".." << c.hi << " draw " << c.draw;
  }
  // Nothing may be left over: even a range of one value, such as 3..3, uses up its draw, which
  // keeps scripted sequences aligned.
  EXPECT_EQ(random_->pending(), 0u);
}

TEST_F(ScriptedDraws, PercentRollTakesTheUnitsDigitFirst) {
  random_->push(7);
  random_->push(3);
  // The two draws are separate statements because C++ does not fix the order in which the operands
  // of + are evaluated. Draw 7 becomes the units and draw 3 the tens: 7 + 10 * 3 = 37.
  int units = getRandom(0, 9);
  int tens = getRandom(0, 9);
  EXPECT_EQ(units + 10 * tens, 37);
}

TEST_F(ScriptedDraws, BackwardRangeReturnsLowLogsAndDrawsNothing) {
  testsupport::LogCapture logs;
  random_->push(4);
  EXPECT_EQ(getRandom(5, 3), 5);
  EXPECT_EQ(logs.count("getRandom(5, 3)"), 1u);
  // The pushed 4 is still there, so a refused range does not shift the draws of later calls.
  EXPECT_EQ(random_->pending(), 1u);
}

TEST(GetRandom, SeededDrawsCoverEveryValueOfASmallRange) {
  // The fixed seed makes the 1000 draws the same on every run, so full coverage of the ten values
  // does not depend on luck.
  engine::Platform::setRandom(std::make_shared<engine::SeededRandom>(42));
  bool seen[10] = {};
  for (int i = 0; i < 1000; ++i) {
    int value = getRandom(0, 9);
    // These must be assertions that stop the test, since value is used as an array index right
    // after them.
    ASSERT_GE(value, 0);
    ASSERT_LE(value, 9);
    seen[value] = true;
  }
  engine::Platform::setRandom(nullptr);
  for (int value = 0; value < 10; ++value) EXPECT_TRUE(seen[value]) << value;
}

TEST(GetCurrentTime, FollowsThePlatformClockAcrossThe32BitWrap) {
  // The clock starts 500 ms before the millisecond count reaches 2^32; the extra 999 microseconds
  // must be cut off, not rounded up.
  auto clock = std::make_shared<engine::ManualClock>(((uint64_t{1} << 32) - 500) * 1000 + 999);
  engine::Platform::setClock(clock);
  int32_t start = getCurrentTime();
  EXPECT_EQ(static_cast<uint32_t>(start), 0xFFFFFFFFu - 499u);
  clock->advanceMicros(2000 * 1000);
  int32_t now = getCurrentTime();
  engine::Platform::setClock(nullptr);
  // After 2000 ms the low 32 bits hold 1500. Unsigned subtraction wraps, so 1500 - (2^32 - 500)
  // still gives 2000.
  EXPECT_EQ(static_cast<uint32_t>(now) - static_cast<uint32_t>(start), 2000u);
}

// In the cycle 0 over 2, 2 over 1, 1 over 0, the stronger side gets 1 + (attackerForce +
// defenderForce) / 100, so 10 and 5 give 1.15. The weaker side gets 1 - defenderForce / 100, which
// may go negative: force 150 gives -0.5. Elements 3 and 4 are strong against each other. An
// attacker outside 0 to 4 yields 0, while an unknown defender yields 1.
TEST(GetEleRelationship, FactorsOfEveryKindOfPair) {
  struct Case {
    int attacker, attackerForce, defender, defenderForce;
    float expected;
  };
  const Case cases[] = {
      {0, 10, 2, 5, 1.15f},  {0, 10, 1, 5, 0.95f}, {0, 10, 0, 5, 1.0f},  {1, 10, 0, 5, 1.15f},
      {1, 10, 2, 5, 0.95f},  {2, 10, 1, 5, 1.15f}, {2, 10, 0, 5, 0.95f}, {3, 10, 4, 5, 1.15f},
      {4, 10, 3, 5, 1.15f},  {3, 10, 3, 5, 1.0f},  {3, 10, 0, 5, 1.0f},  {0, 10, 7, 5, 1.0f},
      {5, 0, 0, 0, 0.0f},    {-1, 10, 2, 5, 0.0f}, {0, 0, 2, 0, 1.0f},   {2, 30, 0, 150, -0.5f},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(getEleRelationship(c.attacker, c.attackerForce, c.defender, c.defenderForce), c.expected)
        << c.attacker << " vs " << c.defender;
  }
  // The two forces add up to about 4.29e9, more than an int holds. Divided by 100 that is about
  // 4.29e7, which a wrapped sum would miss by far.
  EXPECT_GT(getEleRelationship(0, INT_MAX, 2, INT_MAX), 4.0e7f);
}

TEST(GetStepVelocity, ScalesByTheFrameTime) {
  engine::Vec2 step = getStepVelocity({600.0f, -1200.0f}, 1.0f / 60.0f);
  EXPECT_FLOAT_EQ(step.x, 10.0f);
  EXPECT_FLOAT_EQ(step.y, -20.0f);
}

// Degrees run counterclockwise from the positive x axis, with straight left at +180 and not -180.
// From (100, 500) to (0, -100) the vector is (-100, -600), hence -99.46. Two equal points give 0.
TEST(GetCustomAngle, AngleOfTheVectorFromTheFirstPointToTheSecond) {
  struct Case {
    engine::Vec2 from, to;
    float degrees;
  };
  const Case cases[] = {
      {{10, 10}, {20, 10}, 0.0f},     {{10, 10}, {10, 30}, 90.0f},   {{0, 0}, {-5, 0}, 180.0f},
      {{0, 0}, {0, -3}, -90.0f},      {{100, 500}, {0, -100}, -99.46233f},  {{3, 4}, {3, 4}, 0.0f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(getCustomAngle(c.from, c.to), c.degrees, 1e-3) << c.to.x << ", " << c.to.y;
  }
}

using engine::Rect;

void expectRect(const Rect& actual, const Rect& expected) {
  EXPECT_FLOAT_EQ(actual.origin.x, expected.origin.x);
  EXPECT_FLOAT_EQ(actual.origin.y, expected.origin.y);
  EXPECT_FLOAT_EQ(actual.size.width, expected.size.width);
  EXPECT_FLOAT_EQ(actual.size.height, expected.size.height);
}

// Facing 1 adds the box origin to the position: 100 + 10 = 110. Facing 0 mirrors it and also takes
// off the width: 100 - 10 - 20 = 70, whereas the origin-only variant leaves the width out and
// gives 90. The centre half moves in by a quarter of the size, so 110 becomes 115. Any other
// facing gives an empty rectangle.
TEST(BoundingBoxCollision, PlacesMirrorsAndHalvesByFacing) {
  struct Case {
    int facing;
    Rect whole, centreHalf, originOnly;
  };
  const Rect box{10, 0, 20, 40};
  const engine::Vec2 position{100, 50};
  const Case cases[] = {
      {1, {110, 50, 20, 40}, {115, 60, 10, 20}, {110, 50, 20, 40}},
      {0, {70, 50, 20, 40}, {75, 60, 10, 20}, {90, 50, 20, 40}},
      {2, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}},
      {-1, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.facing);
    expectRect(getBoundingBoxCollisionOfDirection(c.facing, box, position), c.whole);
    expectRect(getCenterHalfBoundingBoxCollisionOfDirection(c.facing, box, position), c.centreHalf);
    expectRect(getBoundingBoxOriginOfDirection(c.facing, box, position), c.originOnly);
  }
  // A box reaching behind the origin mirrors to the other side of the position.
  expectRect(getBoundingBoxCollisionOfDirection(0, {-30, 5, 10, 10}, {0, 0}), {20, 5, 10, 10});
}

// Both width and height must fit, and equal sizes count as fitting. One side too large is enough
// to fail, and the positions play no part.
TEST(CheckRectAIsLessThanRectB, ComparesSizesOnly) {
  EXPECT_TRUE(checkRectAIsLessThanRectB({0, 0, 20, 40}, {500, 500, 20, 40}));
  EXPECT_TRUE(checkRectAIsLessThanRectB({0, 0, 10, 10}, {0, 0, 20, 40}));
  EXPECT_FALSE(checkRectAIsLessThanRectB({0, 0, 21, 10}, {0, 0, 20, 40}));
  EXPECT_FALSE(checkRectAIsLessThanRectB({0, 0, 10, 41}, {0, 0, 20, 40}));
}

}  // namespace

// A name must be the prefix followed by a number in its shortest form, so "00" and "045" are
// refused. With count 45 the highest accepted number is 44, and with count 0 nothing is accepted.
// The twenty-digit case is too large even for 64 bits and must give -1, not a wrapped value.
TEST(NumberedName, ReadsThePlainDecimalNumberBelowTheCount) {
  struct Case {
    const char* name;
    int number;
  };
  const Case cases[] = {
      {"impact1offsetx0", 0},   {"impact1offsetx44", 44}, {"impact1offsetx45", -1}, {"impact1offsetx045", -1},
      {"impact1offsetx00", -1}, {"impact1offsetx4a", -1}, {"impact1offsetx", -1},   {"impact1offsety3", -1},
      {"impact1", -1},          {"impact1offsetx-1", -1}, {"impact1offsetx99999999999999999999", -1},
  };
  for (const Case& c : cases) EXPECT_EQ(numberedName(c.name, "impact1offsetx", 45), c.number) << c.name;
  EXPECT_EQ(numberedName("x0", "x", 0), -1);
}
