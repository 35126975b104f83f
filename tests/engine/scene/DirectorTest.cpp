/*
 * Checks how the director changes scenes, orders the work inside a frame, routes touches and
 * converts window coordinates. Tests ask for something, then call step() to run frames of 1/60 s
 * on a controlled clock, so a scene change can be observed before, during and after its fade.
 * Probe nodes write their lifecycle calls into one journal, and comparing the whole list checks
 * order as well as absence of extra calls. WeakRef watches scenes without keeping them alive,
 * which makes the moment of destruction visible.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/actions/CallFunc.h"
#include "engine/base/RefPtr.h"
#include "engine/base/WeakRef.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/touch/TouchListener.h"
#include "support/EnterHookNode.h"
#include "support/HeadlessFixture.h"
#include "support/ProbeNode.h"

using engine::Director;
using engine::Node;
using engine::Scene;
using engine::WeakRef;
using testsupport::EnterHookNode;
using testsupport::Journal;
using testsupport::ProbeNode;

namespace {

// The caller of probeScene() gets no reference of its own: a scene must go to replaceScene() or
// into a RefPtr before the next step, or the pool's drain destroys it.
class DirectorTest : public testsupport::HeadlessFixture {
 protected:
  // A scene holding one probe child named `name`.
  Scene* probeScene(const std::string& name) {
    Scene* s = Scene::create();
    s->addChild(ProbeNode::create(name, &journal));
    return s;
  }
  // Shared by the probes of both scenes in a change, so the order between the leaving and the
  // entering scene can be compared. Tests clear it to drop the setup's entries.
  Journal journal;
};

}  // namespace

TEST_F(DirectorTest, ZeroFadeRunsTheWholeLifecycleInTheNextFrame) {
  director().replaceScene(probeScene("a"));
  step();
  ASSERT_EQ(journal, (Journal{"a:onEnter", "a:didFinish"}));
  journal.clear();
  WeakRef<Scene> first = director().getRunningScene();
  director().replaceScene(probeScene("b"), 0);
  EXPECT_TRUE(journal.empty()) << "nothing happens before the next frame";
  EXPECT_EQ(director().getRunningScene(), first.get());
  step();
  EXPECT_EQ(journal, (Journal{"a:exitStart", "a:onExit", "b:onEnter", "b:didFinish", "a:destroyed"}));
  EXPECT_FALSE(first);
}

TEST_F(DirectorTest, FadeKeepsTheOldSceneUntilItEndsAndPausesIt) {
  director().replaceScene(probeScene("a"));
  step();
  // The cast relies on probeScene() adding the probe as the first and only child.
  auto* oldProbe = static_cast<ProbeNode*>(director().getRunningScene()->getChildren().at(0));
  oldProbe->scheduleUpdate();
  step();
  ASSERT_EQ(oldProbe->updates(), 1);
  WeakRef<Scene> oldScene = director().getRunningScene();
  journal.clear();

  // The step that starts the fade adds no time to it. Here 1 starting step + 30 + 29 leaves the
  // fade one frame short of its 60, and the last single step ends it.
  director().replaceScene(probeScene("b"), 1.0f);
  step();  // the fade starts
  EXPECT_TRUE(director().isInTransition());
  EXPECT_EQ(journal, (Journal{"a:exitStart", "a:onExit", "b:onEnter"}));
  EXPECT_EQ(oldProbe->updates(), 1) << "the old scene is paused during the fade";
  EXPECT_EQ(director().getVisibleScene(), oldScene.get());
  // Half of the 60 frames: the overlay is opaque, which hides the switch of the visible scene from
  // old to new.
  step(30);
  EXPECT_EQ(director().getFadeOverlayOpacity(), 255);
  EXPECT_NE(director().getVisibleScene(), oldScene.get());
  step(29);
  EXPECT_TRUE(oldScene) << "a 1 s fade ends 60 frames after it started";
  journal.clear();
  step();
  EXPECT_FALSE(oldScene);
  EXPECT_FALSE(director().isInTransition());
  EXPECT_EQ(journal, (Journal{"a:destroyed", "b:didFinish"}));
}

TEST_F(DirectorTest, LastRequestWinsBeforeAndDuringAFade) {
  // Held weakly, so that only the director's pending request and the pool could keep the scene
  // alive.
  WeakRef<Scene> skipped = probeScene("skipped");
  director().replaceScene(skipped.get(), 0.5f);
  director().replaceScene(probeScene("a"), 0.5f);
  step();
  EXPECT_FALSE(skipped) << "a request replaced before it started is dropped";
  EXPECT_EQ(journal, (Journal{"a:onEnter", "skipped:destroyed"}));
  // A 0.5 s fade lasts 30 frames, so after 5 it is still running when the next request comes.
  step(5);
  journal.clear();
  director().replaceScene(probeScene("b"), 0.5f);
  step();
  // The running fade ends at once (its old scene goes, "a" finishes entering), then "a" leaves.
  EXPECT_EQ(journal, (Journal{"a:didFinish", "a:exitStart", "a:onExit", "b:onEnter"}));
  step(30);
  EXPECT_EQ(director().getRunningScene()->getChildren().at(0)->getName(), "b");
  EXPECT_FALSE(director().isInTransition());
}

TEST_F(DirectorTest, ARequestFromTheIncomingScenesOnEnterKeepsTheFadeItCameWith) {
  // The incoming scene's own request used to overwrite the fade time of the change under way:
  // the old scene was dropped at once instead of fading out.
  director().replaceScene(probeScene("a"));
  step();
  WeakRef<Scene> a = director().getRunningScene();
  // Holds c for the whole test, independent of the director: the hook hands it over only when b
  // enters, and the last check compares against it.
  engine::RefPtr<Scene> c = probeScene("c");
  Scene* b = Scene::create();
  b->addChild(EnterHookNode::create([&] { director().replaceScene(c.get(), 0); }));
  director().replaceScene(b, 1.0f);
  step();
  EXPECT_EQ(director().getOutgoingScene(), a.get()) << "b fades in over a";
  EXPECT_TRUE(a);
  // One frame is far short of b's 1 s fade, so only c's request can have ended it.
  step();
  EXPECT_FALSE(director().isInTransition()) << "c's request ends that fade and comes without one";
  EXPECT_FALSE(a);
  EXPECT_EQ(director().getRunningScene(), c.get());
}

TEST_F(DirectorTest, RequestingTheRunningSceneBackAfterAnotherKeepsItRunning) {
  director().replaceScene(probeScene("a"));
  step();
  Scene* a = director().getRunningScene();
  auto* probe = static_cast<ProbeNode*>(a->getChildren().at(0));
  probe->scheduleUpdate();
  journal.clear();
  director().replaceScene(probeScene("b"));
  director().replaceScene(a);
  step();
  EXPECT_EQ(director().getRunningScene(), a);
  // No exit or enter entries for a, and its update still runs in that frame. The scene b never
  // entered and goes when the pool drains, after the updates.
  EXPECT_EQ(journal, (Journal{"a:update", "b:destroyed"}));
}

TEST_F(DirectorTest, TouchesAreIgnoredDuringAFadeAndFingersDownAreCancelled) {
  Journal touches;
  auto* listener = engine::TouchListener::create();
  listener->onTouchBegan = [&](engine::Touch*) {
    touches.push_back("began");
    // Returning true claims the touch, without which no cancelled or ended call would follow.
    return true;
  };
  listener->onTouchCancelled = [&](engine::Touch*) { touches.push_back("cancelled"); };
  listener->onTouchEnded = [&](engine::Touch*) { touches.push_back("ended"); };
  // Fixed priority ties the listener to no node, so it outlives the scene change and can hear the
  // tap after the fade.
  director().getTouchDispatcher().addListenerWithFixedPriority(listener, -1);
  touchDown(0, 10, 10);
  director().replaceScene(Scene::create(), 0.5f);
  step();
  // Neither the lifted finger nor the whole tap is reported, as the fade is running. The first
  // touch was already closed by the cancel when the fade started.
  touchUp(0, 10, 10);
  tap(20, 20);
  EXPECT_EQ(touches, (Journal{"began", "cancelled"}));
  step(30);
  tap(20, 20);
  EXPECT_EQ(touches, (Journal{"began", "cancelled", "began", "ended"}));
}

TEST_F(DirectorTest, StoppedAnimationRunsNothing) {
  int calls = 0;
  Node* node = Node::create();
  scene()->addChild(node);
  node->schedule([&](float) { ++calls; }, 0, "every frame");
  director().stopAnimation();
  step(10);
  EXPECT_EQ(calls, 0);
  // 10 frames of 1/60 s are 166666 whole microseconds.
  EXPECT_EQ(clock().nowMicros(), 166666u) << "the clock runs on";
  director().startAnimation();
  step(2);
  // Two calls for two frames: the 10 stopped frames are not made up for.
  EXPECT_EQ(calls, 2);
}

TEST_F(DirectorTest, FramePhasesRunActionsThenUpdatesThenTimersThenDrain) {
  Journal order;
  WeakRef<Node> loose;
  ProbeNode* probe = ProbeNode::create("n", &journal);
  scene()->addChild(probe);
  probe->onUpdate = [&](float) { order.push_back(loose ? "update: alive" : "update: none"); };
  probe->schedule([&](float) { order.push_back(loose ? "timer: alive" : "timer: none"); }, 0, "t");
  probe->scheduleUpdate();
  probe->runAction(engine::CallFunc::create([&] {
    order.push_back("action");
    // Nothing but the pool owns this node, so the weak reference turns empty exactly when the pool
    // drains.
    loose = Node::create();
  }));
  step();
  EXPECT_EQ(order, (Journal{"action", "update: alive", "timer: alive"}));
  EXPECT_FALSE(loose) << "the pool drains after the timers";
}

TEST_F(DirectorTest, UpdatesAndTimersRequestedBeforeOnEnterStartAtOnEnter) {
  ProbeNode* probe = ProbeNode::create("n", &journal);
  probe->scheduleUpdate();
  int timerCalls = 0;
  probe->schedule([&](float) { ++timerCalls; }, 0, "t");
  // The probe has no parent yet, so without this reference the drain of the first step would
  // destroy it. Once the scene owns it, release() gives the reference back.
  probe->retain();
  step(3);
  EXPECT_EQ(probe->updates(), 0);
  EXPECT_EQ(timerCalls, 0);
  scene()->addChild(probe);
  probe->release();
  step(2);
  EXPECT_EQ(probe->updates(), 2);
  EXPECT_EQ(timerCalls, 2);
}

TEST_F(DirectorTest, WindowQueriesGiveTheDesignSize) {
  EXPECT_EQ(director().getWinSize(), engine::Size(800, 480));
  director().getOpenGLView()->setFrameSize(1600, 1200);
  EXPECT_EQ(director().getWinSize(), engine::Size(800, 480));
  EXPECT_EQ(director().getWinSizeInPixels(), engine::Size(1600, 1200));
  // Each axis scales on its own and y turns upwards: x = 800 * 800 / 1600 = 400, y = 480 - 300 *
  // 480 / 1200 = 360.
  engine::Vec2 p = director().getOpenGLView()->convertFrameToDesign({800, 300});
  EXPECT_FLOAT_EQ(p.x, 400);
  EXPECT_FLOAT_EQ(p.y, 360);
  EXPECT_NEAR(director().getAnimationInterval(), 1.0 / 60, 1e-12);
}

// Tests reset the director from inside a frame; the timer list being walked must outlive it.
TEST_F(DirectorTest, ResetFromInsideATimerLeavesTheRunningTimerIntact) {
  Node* node = Node::create();
  scene()->addChild(node);
  WeakRef<Node> watched(node);
  bool laterTimerRan = false;
  node->scheduleOnce([&](float) { director().reset(); }, 0, "reset");
  // Due in the same frame as the reset and scheduled after it, so it is still waiting in the list
  // when the reset runs.
  node->scheduleOnce([&](float) { laterTimerRan = true; }, 0, "later");
  step();
  EXPECT_FALSE(laterTimerRan) << "a reset drops the timers after it";
  EXPECT_FALSE(watched) << "the reset scene is gone once the frame ends";
  EXPECT_EQ(director().getRunningScene(), nullptr);
  // A second frame shows that the later timer was dropped, not just delayed.
  step();
  EXPECT_FALSE(laterTimerRan);
}
