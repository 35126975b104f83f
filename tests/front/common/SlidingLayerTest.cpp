/*
 * Drives the touch trail and the marks it leaves. Touches go in through the fixture, the layer
 * answers by adding mark nodes as its children, and the tests read those children back. Clock and
 * random numbers are set by the test, so spacing and rotation can be predicted. The marks are also
 * tested alone, kind by kind, for their animation and for whether they remove themselves.
 */
#include "front/common/SlidingLayer.h"

#include <gtest/gtest.h>

#include "engine/base/RefPtr.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/touch/TouchListener.h"
#include "front/FrontFixture.h"
#include "front/common/SlidingEffect.h"

namespace {

class SlidingLayerTest : public fronttest::FrontFixture {
 protected:
  // Runs before SetUp, so the base fixture must have its scene ready by the end of its own
  // construction.
  SlidingLayerTest() {
    trail = SlidingLayer::create();
    scene()->addChild(trail, 60, 60);
  }
  // A child that is not a mark comes back as null instead of being left out, so the sizes count
  // all children and users must check each entry.
  std::vector<SlidingEffect*> marks() const {
    std::vector<SlidingEffect*> found;
    for (engine::Node* child : trail->getChildren()) found.push_back(dynamic_cast<SlidingEffect*>(child));
    return found;
  }
  bool hasMarkAt(float x, float y) const {
    for (SlidingEffect* mark : marks()) {
      if (mark && mark->getPosition() == engine::Vec2(x, y)) return true;
    }
    return false;
  }
  // Not owned here: the scene holds the layer once it has been added.
  SlidingLayer* trail;
};

TEST_F(SlidingLayerTest, TapLeavesAFallowMarkAtTheDownAndAtTheUpUnderRandomRotations) {
  // Queued before the touch because each mark takes its rotation when it is made. The range 0 to
  // 360 has 361 values, so 361 wraps round to 0 while 90 stays as it is.
  random().push(90);   // getRandom(0, 360) -> 90
  random().push(361);  // -> 0
  touchDown(0, 100, 200);
  touchUp(0, 120, 210);
  std::vector<SlidingEffect*> left = marks();
  ASSERT_EQ(left.size(), 2u);
  ASSERT_NE(left[0], nullptr);
  ASSERT_NE(left[1], nullptr);
  EXPECT_EQ(left[0]->getPosition(), engine::Vec2(100, 200));
  EXPECT_EQ(left[1]->getPosition(), engine::Vec2(120, 210));
  EXPECT_FLOAT_EQ(left[0]->getRotation(), 90);
  EXPECT_FLOAT_EQ(left[1]->getRotation(), 0);
  for (SlidingEffect* mark : left) {
    EXPECT_EQ(mark->getTag(), 0);
    EXPECT_EQ(mark->getLocalZOrder(), 0);
    ASSERT_NE(mark->getArmature(), nullptr);
    EXPECT_EQ(mark->getArmature()->getAnimation()->getCurrentMovementID(), "fallow");
  }
}

// From an ordinary clock value, just before the clock's change of sign and just before its wrap.
TEST_F(SlidingLayerTest, MovesMarkAtMostEveryTwoHundredMillisecondsWhateverTheClockReads) {
  // Starting 100 ms before 2^31 and 2^32 puts the first 200 ms wait across each boundary, where a
  // plain comparison of readings would go wrong.
  const uint64_t startsMs[] = {1000, (uint64_t{1} << 31) - 100, (uint64_t{1} << 32) - 100};
  float y = 0;
  for (uint64_t startMs : startsMs) {
    SCOPED_TRACE(startMs);
    // Each run has its own height, since marks of the run before can still be alive and would
    // otherwise match.
    y += 10;
    clock().setMicros(startMs * 1000);
    touchDown(0, 10, y);
    step(11);  // 183 ms
    touchMove(0, 20, y);
    EXPECT_FALSE(hasMarkAt(20, y));
    step(1);  // 200 ms
    // Accepted 200 ms after the touch down, so the move refused at 183 ms did not restart the
    // wait.
    touchMove(0, 30, y);
    EXPECT_TRUE(hasMarkAt(30, y));
    step(6);  // 100 ms after that mark
    touchMove(0, 40, y);
    EXPECT_FALSE(hasMarkAt(40, y));
    step(6);
    // 12 frames after the last mark, again 200 ms, with the refused move in between not counted.
    touchMove(0, 50, y);
    EXPECT_TRUE(hasMarkAt(50, y));
    // Ends the touch so that the next run can begin again with the same id.
    touchUp(0, 50, y);
  }
}

TEST_F(SlidingLayerTest, FallowMarksRemoveThemselvesWhenTheirAnimationEnds) {
  tap(50, 50);
  ASSERT_EQ(marks().size(), 2u);
  step(30);  // "fallow" runs 0.3 s
  EXPECT_TRUE(marks().empty());
}

TEST_F(SlidingLayerTest, CancelledTouchLeavesNoEndMark) {
  touchDown(0, 10, 10);
  touchCancel(0, 10, 10);
  // The one mark is from the touch down; a normal lift would have made it two.
  EXPECT_EQ(marks().size(), 1u);
}

TEST_F(SlidingLayerTest, TouchesReachTheButtonsBelowAsIfTheTrailWereNotThere) {
  engine::Node* button = engine::Node::create();
  scene()->addChild(button, 10);
  int began = 0, ended = 0;
  engine::TouchListener* listener = engine::TouchListener::create();
  // The button swallows touches and lies below the trail, at 10 against 60. Both still get the
  // tap: the button counts it and the trail leaves its two marks.
  listener->setSwallowTouches(true);
  // The result is true on each call, which claims the touch and so brings the ended callback.
  listener->onTouchBegan = [&began](engine::Touch*) { return ++began > 0; };
  listener->onTouchEnded = [&ended](engine::Touch*) { ++ended; };
  director().getTouchDispatcher().addListenerWithSceneGraphPriority(listener, button);
  tap(300, 300);
  EXPECT_EQ(began, 1);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(marks().size(), 2u);
}

// The animation name also becomes the test's name suffix, so it must be unique and hold only
// letters, digits or underscores.
struct KindCase {
  int kind;
  const char* animation;
  bool removesItself;
};

class SlidingEffectKindTest : public fronttest::FrontFixture, public ::testing::WithParamInterface<KindCase> {};

TEST_P(SlidingEffectKindTest, PlaysItsAnimationAndOnlyKindsZeroAndThreeRemoveThemselves) {
  const KindCase& c = GetParam();
  // Held, so that a mark that removed itself can still be asked where it is.
  engine::RefPtr<SlidingEffect> held(SlidingEffect::createSlidingEffect(c.kind));
  SlidingEffect* mark = held.get();
  ASSERT_NE(mark, nullptr);
  scene()->addChild(mark);
  engine::Armature* armature = mark->getArmature();
  ASSERT_NE(armature, nullptr);
  EXPECT_EQ(armature->getParent(), mark);
  EXPECT_EQ(armature->getPosition(), engine::Vec2(0, 0));
  EXPECT_EQ(armature->getBlendFunc(), (engine::BlendFunc{engine::BlendFunc::SRC_ALPHA, engine::BlendFunc::DST_ALPHA}));
  EXPECT_EQ(armature->getAnimation()->getCurrentMovementID(), c.animation);
  step(120);  // longer than every mark animation
  EXPECT_EQ(mark->getParent() == nullptr, c.removesItself);
  if (!c.removesItself) {
    // Kinds that stay have to be taken away by their user, through this call.
    mark->removeSlidingEffect();
    EXPECT_EQ(mark->getParent(), nullptr);
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, SlidingEffectKindTest,
                         ::testing::Values(KindCase{0, "release", true}, KindCase{1, "draw", false},
                                           KindCase{2, "pad", false}, KindCase{3, "fallow", true}),
                         [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.animation); });

using SlidingEffectTest = fronttest::FrontFixture;

TEST_F(SlidingEffectTest, OfAnUnknownKindIsRefused) {
  // Valid kinds run from 0 to 3, so 4 and -1 are the nearest values outside on either side.
  EXPECT_EQ(SlidingEffect::createSlidingEffect(4), nullptr);
  EXPECT_EQ(SlidingEffect::createSlidingEffect(-1), nullptr);
}

}  // namespace
