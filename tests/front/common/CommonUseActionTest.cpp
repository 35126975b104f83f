/*
 * Pins down the timing and scale of the button and window animations by stepping 1/60 s frames and
 * comparing against times worked out by hand. A plain node plays the animated button, and a second
 * node counts the call-backs and notes the button's scale at the first one. Both hang on the
 * scene, and the tests start an action, step to just before and then onto a key moment, and often
 * run on to catch a second call. The wobble animations share one parameterized test.
 */
#include "front/common/CommonUseAction.h"

#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/HeadlessFixture.h"

namespace {

// A window stand-in whose handler counts its calls and notes the frame of the first one.
class CountingTarget : public engine::Node {
 public:
  static CountingTarget* create() { return engine::autoreleasedOrNull(new CountingTarget(), true); }
  void done() {
    // The scale is taken inside the call-back, so a test can tell what it was at that very moment
    // even if the frame changes it afterwards.
    if (calls == 0) firstCallScale = button ? button->getScaleX() : 0;
    ++calls;
  }
  int calls = 0;
  engine::Node* button = nullptr;
  float firstCallScale = 0;
};

class CommonUseActionTest : public testsupport::HeadlessFixture {
 protected:
  CommonUseActionTest() {
    button = engine::Node::create();
    target = CountingTarget::create();
    target->button = button;
    scene()->addChild(button);
    scene()->addChild(target);
  }
  // Steps one frame at a time until the target has been called; returns the frames run, or -1.
  int framesUntilCalled(int limit) {
    // Counts from this call, not from the start of the animation, so frames stepped earlier must
    // be added. Use it before the first call-back: if calls is already above 0, it returns 1 after
    // a single frame.
    for (int frame = 1; frame <= limit; ++frame) {
      step();
      if (target->calls > 0) return frame;
    }
    return -1;
  }
  engine::Node* button;
  CountingTarget* target;
};

// With a rest scale of 0.5 the low point is 0.5 x 0.76 = 0.38 at frame 9. The press then settles
// at 0.5 x 0.88 = 0.44, not at the rest scale, and calls back at frame 15. Frame 14 is checked to
// show it isn't early, and 60 more frames to show it isn't repeated.
TEST_F(CommonUseActionTest, PressShrinksToThreeQuartersThenSettlesAndCallsBackAfterAQuarterSecond) {
  button->setScale(0.5f);
  CommonUseAction::buttonBeganAction(button, target, &CountingTarget::done, false, 0.5f);
  step(9);  // 0.15 s
  EXPECT_FLOAT_EQ(button->getScaleX(), 0.38f);
  EXPECT_FLOAT_EQ(button->getScaleY(), 0.38f);
  EXPECT_EQ(target->calls, 0);
  step(5);
  EXPECT_EQ(target->calls, 0);
  step(1);  // 0.25 s
  EXPECT_EQ(target->calls, 1);
  EXPECT_FLOAT_EQ(target->firstCallScale, 0.44f);
  step(60);
  EXPECT_EQ(target->calls, 1);
}

// The release peaks at 0.5 x 1.24 = 0.62 after 9 frames; 6 more make 15, which is 0.25 s, and the
// button is back at 0.5.
TEST_F(CommonUseActionTest, ReleaseOvershootsAndCallsBackExactlyOnceAtAQuarterSecond) {
  button->setScale(0.5f);
  CommonUseAction::buttonEndedAction(button, target, &CountingTarget::done, false, 0.5f);
  step(9);
  EXPECT_FLOAT_EQ(button->getScaleX(), 0.62f);
  EXPECT_EQ(framesUntilCalled(100), 6);
  EXPECT_FLOAT_EQ(button->getScaleX(), 0.5f);
  step(120);
  EXPECT_EQ(target->calls, 1);
}

// Starts the release with no frame after the press, as in a very quick tap. A press alone would
// end at 0.44, so 0.5 shows that the release decides the final scale, and no action may be left
// running.
TEST_F(CommonUseActionTest, PressFollowedAtOnceByReleaseEndsAtTheRestScale) {
  button->setScale(0.5f);
  CommonUseAction::buttonBeganAction(button, target, nullptr, false, 0.5f);
  CommonUseAction::buttonEndedAction(button, target, nullptr, false, 0.5f);
  step(15);
  EXPECT_FLOAT_EQ(button->getScaleX(), 0.5f);
  EXPECT_FLOAT_EQ(button->getScaleY(), 0.5f);
  EXPECT_EQ(button->getNumberOfRunningActions(), 0u);
}

// One round takes 15 frames, the pause 120, and the next peak comes 9 frames later at 1.0 x 1.24.
// The one action still running at the end is the loop itself.
TEST_F(CommonUseActionTest, RepeatLoopsAfterATwoSecondPauseAndNeverCallsBack) {
  button->setScale(1.0f);
  CommonUseAction::buttonCanceledAction(button, target, &CountingTarget::done, true, 1.0f);
  step(15);
  EXPECT_FLOAT_EQ(button->getScaleX(), 1.0f);
  step(120);  // the pause
  step(9);    // the second round's overshoot
  EXPECT_FLOAT_EQ(button->getScaleX(), 1.24f);
  step(600);
  EXPECT_EQ(target->calls, 0);
  EXPECT_EQ(button->getNumberOfRunningActions(), 1u);
}

TEST_F(CommonUseActionTest, NullTargetOrSelectorRunsTheAnimationWithoutACallBack) {
  // The template argument is spelled out because a null target gives the compiler no type to
  // deduce; the next line has a typed target and needs none.
  CommonUseAction::buttonEndedAction<CountingTarget>(button, nullptr, &CountingTarget::done, false, 1.0f);
  CommonUseAction::buttonEndedAction(button, target, nullptr, false, 1.0f);
  step(60);
  EXPECT_EQ(target->calls, 0);
  EXPECT_FLOAT_EQ(button->getScaleX(), 1.0f);
}

// Wraps a differently named animation behind one function pointer, so the same test body can run
// for both wobbles.
struct WobbleCase {
  const char* name;
  void (*run)(engine::Node*, CountingTarget*);
  int callBackFrame;  // frames of 1/60 s until the call-back
};

// Steps within the first squash: x grows while y shrinks.
constexpr int FIRST_STEP_FRAMES = 4;

class CommonUseActionWobbleTest : public CommonUseActionTest, public ::testing::WithParamInterface<WobbleCase> {};

TEST_P(CommonUseActionWobbleTest, SquashesFirstAndSettlesAtTheRestScaleWhenItCallsBack) {
  const WobbleCase& c = GetParam();
  button->setScale(2.0f);
  c.run(button, target);
  step(FIRST_STEP_FRAMES);
  EXPECT_GT(button->getScaleX(), 2.0f);
  EXPECT_LT(button->getScaleY(), 2.0f);
  // The first 4 frames were stepped before counting began, so they are added back. If the
  // call-back doesn't come, -1 + 4 = 3 matches neither expected frame and the test fails.
  EXPECT_EQ(framesUntilCalled(200) + FIRST_STEP_FRAMES, c.callBackFrame);
  EXPECT_FLOAT_EQ(button->getScaleX(), 2.0f);
  EXPECT_FLOAT_EQ(button->getScaleY(), 2.0f);
}

// A call-back falls on the first frame at or after its time: 0.54 s x 60 = 32.4 gives frame 33,
// and 1.1 s x 60 gives exactly 66. The 2.0 passed as rest scale has to match the scale set in the
// test body.
INSTANTIATE_TEST_SUITE_P(
    Wobbles, CommonUseActionWobbleTest,
    ::testing::Values(
        // 3 x (0.075 + 0.06) + 0.075 + 0.06 = 0.54 s
        WobbleCase{"button",
                   [](engine::Node* n, CountingTarget* t) {
                     CommonUseAction::buttonAction(n, t, &CountingTarget::done, false, 2.0f);
                   },
                   33},
        // 4 x 0.2 + 3 x 0.1 = 1.1 s
        WobbleCase{"tremble",
                   [](engine::Node* n, CountingTarget* t) {
                     CommonUseAction::buttonTrembleAction(n, t, &CountingTarget::done, false, 2.0f);
                   },
                   66}),
    [](const ::testing::TestParamInfo<WobbleCase>& info) { return std::string(info.param.name); });

// The start values, scale 0.1 and opacity 0, apply at once, before any frame. Scaling ends and
// calls back at 9 + 3 = 12 frames, while the fade runs on to 12 + 23 + 1 = 36 frames, so the
// call-back arrives before the window is opaque.
TEST_F(CommonUseActionTest, OpeningWindowSettlesInAFifthOfASecondAndIsOpaqueAtSixTenths) {
  CommonUseAction::openWindowTrembleAction(button, target, &CountingTarget::done, 1.0f);
  EXPECT_FLOAT_EQ(button->getScaleX(), 0.1f);
  EXPECT_EQ(button->getOpacity(), 0);
  step(9);  // just short of the 1.1 overshoot at 0.16 s
  EXPECT_GT(button->getScaleX(), 1.0f);
  EXPECT_LT(button->getScaleX(), 1.1f);
  EXPECT_EQ(framesUntilCalled(100), 3);  // 0.2 s
  EXPECT_FLOAT_EQ(button->getScaleX(), 1.0f);
  EXPECT_LT(button->getOpacity(), 255);
  step(23);
  EXPECT_LT(button->getOpacity(), 255);
  step(1);  // 0.6 s
  EXPECT_EQ(button->getOpacity(), 255);
  EXPECT_EQ(target->calls, 1);
}

// From a rest scale of 0.8 the window swells to 0.8 x 1.05 = 0.84 in 6 frames, holds for 6 and
// shrinks for 6, calling back at frame 18. By then the scale is 0.8 x 0.01 = 0.008.
TEST_F(CommonUseActionTest, ClosingWindowCallsBackAtThreeTenthsTinyAndTransparent) {
  button->setScale(0.8f);
  CommonUseAction::closeWindowTrembleAction(button, target, &CountingTarget::done, 0.8f);
  step(6);
  EXPECT_FLOAT_EQ(button->getScaleX(), 0.84f);
  step(6);  // the pause keeps it swollen
  EXPECT_FLOAT_EQ(button->getScaleX(), 0.84f);
  EXPECT_EQ(framesUntilCalled(100), 6);
  EXPECT_NEAR(target->firstCallScale, 0.008f, 1e-6);
  EXPECT_EQ(button->getOpacity(), 0);
}

// Removal comes at frame 5 of the 18 a close takes. The target stays on the scene, so a late
// call-back would still be counted; the button itself isn't touched again after its removal.
TEST_F(CommonUseActionTest, WindowRemovedMidAnimationNeverCallsBack) {
  CommonUseAction::closeWindowTrembleAction(button, target, &CountingTarget::done, 1.0f);
  step(5);
  button->removeFromParent();
  step(60);
  EXPECT_EQ(target->calls, 0);
}

}  // namespace
