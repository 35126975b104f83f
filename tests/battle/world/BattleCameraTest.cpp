// The camera steps as pure functions of the view: one frame of each over a table of cases on a
// 2560 x 1792 map seen through the 800 x 480 window.

#include <gtest/gtest.h>

#include <ostream>
#include <vector>
#include <string>

#include "battle/world/BattleCamera.h"

namespace {

enum class Step { FOLLOW, PAN, PAN_BACK };

struct CameraCase {
  const char* name;
  Step step;
  float offsetX, offsetY, zoom;
  engine::Vec2 hero;  // map position
  int facing;
  bool knockedBack;
  engine::Vec2 target;  // the boss or the exit door, for the pans
  float expectedX, expectedY;
};

void PrintTo(const CameraCase& c, std::ostream* out) { *out << c.name; }

class BattleCameraStep : public ::testing::TestWithParam<CameraCase> {};

TEST_P(BattleCameraStep, MovesTheViewOneFrame) {
  const CameraCase& c = GetParam();
  CameraView view;
  view.offsetX = c.offsetX;
  view.offsetY = c.offsetY;
  view.zoom = c.zoom;
  view.map = engine::Size(2560 * c.zoom, 1792 * c.zoom);
  view.window = engine::Size(800, 480);
  switch (c.step) {
    case Step::FOLLOW:
      BattleCamera::followHero(view, CameraSubject{c.hero, c.facing, c.knockedBack});
      break;
    case Step::PAN:
      BattleCamera::panToTarget(view, c.target, c.hero);
      break;
    case Step::PAN_BACK:
      BattleCamera::panBackToHero(view, c.hero, c.target);
      break;
  }
  EXPECT_FLOAT_EQ(view.offsetX, c.expectedX);
  EXPECT_FLOAT_EQ(view.offsetY, c.expectedY);
}

// Heroes stand at screen height 240 (the centre) unless a case is about the vertical; there a
// hero at screen x 200 facing right looks at the centre itself, so the view keeps its x.
const engine::Vec2 NONE;

INSTANTIATE_TEST_SUITE_P(
    Cases, BattleCameraStep,
    ::testing::Values(
        // Look-ahead: at screen x 700 facing right the look point is 900, half the way is 250: 12.
        CameraCase{"FacingRightFarAheadMovesTwelve", Step::FOLLOW, 0, 0, 1, {700, 240}, 1, false, NONE, -12, 0},
        CameraCase{"WithinOneHundredSixtyMovesEight", Step::FOLLOW, 0, 0, 1, {320, 240}, 1, false, NONE, -8, 0},
        CameraCase{"CloseMovesHalfTheRest", Step::FOLLOW, 0, 0, 1, {210, 240}, 1, false, NONE, -5, 0},
        CameraCase{"LookPointBehindTheCentreStays", Step::FOLLOW, 0, 0, 1, {150, 240}, 1, false, NONE, 0, 0},
        CameraCase{"FacingLeftMovesLeft", Step::FOLLOW, -1000, 0, 1, {1100, 240}, 0, false, NONE, -988, 0},
        CameraCase{"LeftEndClampsAtZero", Step::FOLLOW, -5, 0, 1, {105, 240}, 0, false, NONE, 0, 0},
        CameraCase{"RightEndClampsAtMapMinusWindow", Step::FOLLOW, -1755, 0, 1, {2455, 240}, 1, false, NONE, -1760, 0},
        CameraCase{"ZoomScalesTheLimits", Step::FOLLOW, 0, 0, 2, {350, 120}, 1, false, NONE, -24, 0},
        // Knocked back (states 8, 9): the view follows the push against the facing.
        CameraCase{"KnockedFacingRightDoesNotRunAhead", Step::FOLLOW, 0, 0, 1, {700, 240}, 1, true, NONE, 0, 0},
        CameraCase{"KnockedFacingRightFollowsThePushLeft", Step::FOLLOW, -100, 0, 1, {200, 240}, 1, true, NONE, -92, 0},
        CameraCase{"KnockedFacingLeftFollowsThePushRight", Step::FOLLOW, 0, 0, 1, {700, 240}, 0, true, NONE, -8, 0},
        // Vertical: 6 while the half is above 40, else 3; clamped at the bottom and the top.
        CameraCase{"BelowTheCentreMovesDownSix", Step::FOLLOW, 0, -300, 1, {200, 100}, 1, false, NONE, 0, -294},
        CameraCase{"BottomClampsAtZero", Step::FOLLOW, 0, 0, 1, {200, 100}, 1, false, NONE, 0, 0},
        CameraCase{"AboveTheCentreMovesUpSix", Step::FOLLOW, 0, 0, 1, {200, 700}, 1, false, NONE, 0, -6},
        CameraCase{"SlightlyAboveMovesThree", Step::FOLLOW, 0, 0, 1, {200, 300}, 1, false, NONE, 0, -3},
        CameraCase{"TopClampsAtMapMinusWindow", Step::FOLLOW, 0, -1310, 1, {200, 1700}, 1, false, NONE, 0, -1312},
        // Pans to the boss or the exit: 24 a frame, only toward the target's side of the hero.
        CameraCase{"PanRightToATargetAhead", Step::PAN, 0, 0, 1, {400, 240}, 1, false, {1500, 240}, -24, 0},
        CameraCase{"PanLeftToATargetBehind", Step::PAN, -500, 0, 1, {1400, 240}, 1, false, {600, 240}, -476, 0},
        CameraCase{"PanLeftClampsAtZero", Step::PAN, -10, 0, 1, {1400, 240}, 1, false, {100, 240}, 0, 0},
        CameraCase{"TargetAheadButLeftOfCentreStays", Step::PAN, 0, 0, 1, {100, 240}, 1, false, {300, 240}, 0, 0},
        CameraCase{"PanUpToAHighTarget", Step::PAN, 0, 0, 1, {400, 240}, 1, false, {400, 1000}, 0, -24},
        CameraCase{"PanUpClampsAtTheTop", Step::PAN, 0, -1300, 1, {400, 240}, 1, false, {400, 1790}, 0, -1312},
        // Back from the exit door, with the look-ahead away from the door.
        CameraCase{"BackFromADoorOnTheLeft", Step::PAN_BACK, -500, 0, 1, {1500, 240}, 1, false, {100, 240}, -524, 0},
        CameraCase{"BackFromADoorOnTheRight", Step::PAN_BACK, -500, 0, 1, {600, 240}, 1, false, {2000, 240}, -476, 0},
        CameraCase{"BackWithTheHeroInViewStays", Step::PAN_BACK, 0, 0, 1, {500, 240}, 1, false, {2000, 240}, 0, 0}),
    [](const ::testing::TestParamInfo<CameraCase>& info) { return std::string(info.param.name); });

TEST(BattleCamera, ClosesOnTheLookPointAtTwelveThenEightThenHalves) {
  // A hero standing at screen x 700 facing right, z = 1.
  CameraView view;
  view.map = engine::Size(2560, 1792);
  view.window = engine::Size(800, 480);
  const CameraSubject hero{{700, 240}, 1, false};
  std::vector<float> steps;
  float before = view.offsetX;
  for (int frame = 0; frame < 60; ++frame) {
    BattleCamera::followHero(view, hero);
    steps.push_back(before - view.offsetX);
    before = view.offsetX;
  }
  // 12 until the look point is within 160 of the centre (500 - 12k <= 160 after 29 frames), then 8
  // until the half is below 8, then half of what is left.
  EXPECT_FLOAT_EQ(steps.front(), 12);
  EXPECT_FLOAT_EQ(steps[28], 12);
  EXPECT_FLOAT_EQ(steps[29], 8);
  EXPECT_LT(steps.back(), 1);
  EXPECT_GT(steps.back(), 0);
  EXPECT_NEAR(view.offsetX, -500, 0.01);
}

}  // namespace
