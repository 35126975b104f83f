/*
 * Steps frames by hand and compares call counts, frame numbers or a record of events with what the
 * scheduler should do. Probes write their events to one journal, so the order across several nodes
 * can be read from it, and tests clear it after their setup. Expected frame numbers rest on a step
 * of 1/60 s, which makes 0.5 s thirty frames. Timer callbacks capture test locals by reference, so
 * the loops take their nodes out before those locals go.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "engine/actions/CallFunc.h"
#include "engine/base/WeakRef.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/EnterHookNode.h"
#include "support/HeadlessFixture.h"
#include "support/ProbeNode.h"

using engine::Node;
using engine::REPEAT_FOREVER;
using engine::WeakRef;
using testsupport::EnterHookNode;
using testsupport::Journal;
using testsupport::ProbeNode;

namespace {

class SchedulerTest : public testsupport::HeadlessFixture {
 protected:
  // Without a parent the probe goes straight under the scene. The tree owns it, and the returned
  // pointer is for use while it lives.
  ProbeNode* addProbe(const std::string& name, Node* parent = nullptr) {
    ProbeNode* probe = ProbeNode::create(name, &journal);
    (parent ? parent : scene())->addChild(probe);
    return probe;
  }
  Journal journal;
};

// A node whose member timer counts calls.
class Ticker : public Node {
 public:
  static Ticker* create() { return engine::autoreleasedOrNull(new Ticker(), true); }
  void tick(float) { ++ticks; }
  int ticks = 0;
};

}  // namespace

TEST_F(SchedulerTest, UpdatesRunInRequestOrderAndRequestingAgainChangesNothing) {
  ProbeNode* a = addProbe("a");
  ProbeNode* b = addProbe("b");
  ProbeNode* c = addProbe("c");
  b->scheduleUpdate();
  c->scheduleUpdate();
  a->scheduleUpdate();
  b->scheduleUpdate();
  journal.clear();
  step();
  EXPECT_EQ(journal, (Journal{"b:update", "c:update", "a:update"}));
  journal.clear();
  // Unscheduling gives up the place in the order, so c moves from the middle to the end. The
  // repeated request for b above left b first.
  c->unscheduleUpdate();
  c->scheduleUpdate();
  step();
  EXPECT_EQ(journal, (Journal{"b:update", "a:update", "c:update"}));
}

TEST_F(SchedulerTest, TimersCallTheStatedNumberOfTimes) {
  struct Case {
    float interval;
    // Counts the calls after the first: repeat 2 with a 0.5 s interval calls on frames 30, 60 and
    // 90, and the rest of the 600 frames must add none.
    unsigned repeat;
    // A delay stands in for the first interval and is not added to it: 1.0 s with a 0.5 s interval
    // calls on frames 60, 90 and 120.
    float delay;
    int frames;
    int expectedCalls;
    // Counted from 1, the first step after scheduling. The 0.25 s delay gives 0.25 * 60 = 15.
    int firstCallFrame;
  } cases[] = {
      {0.5f, 0, 0, 120, 1, 30},             // one call after one interval
      {0.5f, 2, 0, 600, 3, 30},             // repeat 2 = three calls in total
      {0.5f, 2, 1.0f, 600, 3, 60},          // the delay comes first, then intervals
      {0, 4, 0, 100, 5, 1},                 // interval 0: every frame
      {0.1f, REPEAT_FOREVER, 0, 60, 10, 6}, // until unscheduled
      {0, 0, 0.25f, 60, 1, 15},             // the one-shot form
  };
  for (const Case& c : cases) {
    Node* node = Node::create();
    scene()->addChild(node);
    int calls = 0;
    int firstCall = -1;
    // Declared outside the loop below because the callback reads it by reference to learn which
    // step it runs in.
    int frame = 0;
    node->schedule([&](float) {
      if (calls++ == 0) firstCall = frame;
    }, c.interval, c.repeat, c.delay, "timer");
    for (frame = 1; frame <= c.frames; ++frame) step();
    EXPECT_EQ(calls, c.expectedCalls) << "interval " << c.interval << " repeat " << c.repeat;
    EXPECT_EQ(firstCall, c.firstCallFrame) << "interval " << c.interval << " repeat " << c.repeat;
    // The callback refers to locals of this pass, so the node has to leave the scene before the
    // next case begins.
    node->removeFromParent();
  }
}

TEST_F(SchedulerTest, AtMostOneCallPerFrameEvenAfterALongFrame) {
  Node* node = Node::create();
  scene()->addChild(node);
  int calls = 0;
  node->schedule([&](float) { ++calls; }, 0.1f, "t");
  // One second holds ten intervals of 0.1 s, yet a single call is made.
  director().mainLoop(1.0f);
  EXPECT_EQ(calls, 1);
  // A normal step is far shorter than 0.1 s, so a second call here could come only from a kept
  // backlog.
  step();
  EXPECT_EQ(calls, 1) << "missed calls are dropped, not caught up";
}

TEST_F(SchedulerTest, ATimerMayUnscheduleOrReplaceItself) {
  Node* node = Node::create();
  scene()->addChild(node);
  Journal calls;
  node->schedule([&](float) {
    calls.push_back("first");
    // The timer removes its own key while its callback is still running. It must not be called in
    // the two later frames.
    node->unschedule("t");
  }, 0, "t");
  node->schedule([&](float) {
    calls.push_back("old");
    // Reusing the key "r" replaces the running timer. The new one waits for the next frame, so
    // three steps give "old" once and "new" twice.
    node->schedule([&](float) { calls.push_back("new"); }, 0, "r");
  }, 0, "r");
  step(3);
  EXPECT_EQ(calls, (Journal{"first", "old", "new", "new"}));
}

TEST_F(SchedulerTest, MemberTimersAreKeyedByTheMember) {
  Ticker* ticker = Ticker::create();
  scene()->addChild(ticker);
  ticker->schedule(&Ticker::tick, 0.5f);
  // Calls then come on frames 15 and 30. Had the 0.5 s timer stayed alone there would be one call,
  // and with both there would be three.
  ticker->schedule(&Ticker::tick, 0.25f);  // replaces
  step(30);
  EXPECT_EQ(ticker->ticks, 2);
  EXPECT_TRUE(ticker->isScheduled(&Ticker::tick));
  ticker->unschedule(&Ticker::tick);
  step(30);
  EXPECT_EQ(ticker->ticks, 2);
  // After the earlier unschedule the same member can be used again. Sixty frames would fit ten
  // calls of a repeating 0.1 s timer, but one is made.
  ticker->scheduleOnce(&Ticker::tick, 0.1f);
  step(60);
  EXPECT_EQ(ticker->ticks, 3);
}

TEST_F(SchedulerTest, PausingANodeStopsOnlyItsOwnWorkAndTimeDoesNotAccrue) {
  ProbeNode* parent = addProbe("parent");
  ProbeNode* child = addProbe("child", parent);
  parent->scheduleUpdate();
  child->scheduleUpdate();
  int timerCalls = 0;
  parent->schedule([&](float) { ++timerCalls; }, 0.5f, "t");
  step(20);
  // The child keeps updating through these 100 frames, since pausing does not reach down the tree.
  parent->pause();
  step(100);
  EXPECT_EQ(parent->updates(), 20);
  EXPECT_EQ(child->updates(), 120);
  EXPECT_EQ(timerCalls, 0);
  parent->resume();
  // 20 + 9 = 29 running frames, one short of the half second.
  step(9);
  EXPECT_EQ(timerCalls, 0);
  step(1);
  EXPECT_EQ(timerCalls, 1) << "20 + 10 frames of running time make half a second";
}

TEST_F(SchedulerTest, UpdateMayRemoveItsNodeItsAncestorOrTheNextNode) {
  Node* group = Node::create();
  scene()->addChild(group);
  ProbeNode* a = addProbe("a", group);
  ProbeNode* b = addProbe("b", group);
  ProbeNode* c = addProbe("c");
  a->scheduleUpdate();
  b->scheduleUpdate();
  c->scheduleUpdate();
  // a leaves the tree while its own callback runs, and takes out c, which still waits for its turn
  // in the same pass.
  a->onUpdate = [&](float) {
    a->removeFromParent();
    c->removeFromParent();
  };
  // a has already left the group, so b alone exits with it.
  b->onUpdate = [&](float) { group->removeFromParent(); };
  journal.clear();
  step();
  // c was removed before its turn, so its update never ran; removed nodes die at the frame's end.
  EXPECT_EQ(journal, (Journal{"a:update", "a:exitStart", "a:onExit", "c:exitStart", "c:onExit", "b:update",
                              "b:exitStart", "b:onExit", "a:destroyed", "c:destroyed", "b:destroyed"}));
}

// Wherever in frame N they are asked for, an update first runs in frame N + 1, a one-frame timer
// fires in frame N + 1 and a 0.5 s timer on the 30th frame after N.
TEST_F(SchedulerTest, UpdatesAndTimersAskedForDuringAFrameCountFromTheNextFrame) {
  struct Started {
    // Zero means that the event has not happened yet.
    uint64_t askedIn = 0, firstUpdate = 0, oneFrameTimer = 0, halfSecondTimer = 0;
  };
  auto startAll = [this](Node* parent, Started& started) {
    started.askedIn = director().getTotalFrames();
    ProbeNode* probe = ProbeNode::create("p", nullptr);
    parent->addChild(probe);
    probe->onUpdate = [this, &started](float) {
      // Updates come every frame, so only the first one is kept. The one-shot timers below need no
      // such check.
      if (!started.firstUpdate) started.firstUpdate = director().getTotalFrames();
    };
    probe->scheduleUpdate();
    probe->scheduleOnce([this, &started](float) { started.oneFrameTimer = director().getTotalFrames(); }, 1.0f / 60,
                        "one frame");
    probe->scheduleOnce([this, &started](float) { started.halfSecondTimer = director().getTotalFrames(); }, 0.5f,
                        "half second");
  };
  using Site = std::function<void(std::function<void(Node*)>)>;
  // Each site arranges for the start function to be called from one place in the frame and passes
  // it the node to work under.
  const std::pair<const char*, Site> sites[] = {
      {"between frames", [this](auto start) { start(scene()); }},
      {"an action's call-back", [this](auto start) { scene()->runAction(engine::CallFunc::create([this, start] { start(scene()); })); }},
      {"an update", [this](auto start) {
         ProbeNode* caller = addProbe("caller");
         caller->onUpdate = [this, caller, start](float) {
           // The caller updates every frame. Without this test it would start new work each time
           // and overwrite the recorded frame.
           if (caller->updates() == 1) start(scene());
         };
         caller->scheduleUpdate();
       }},
      {"a timer", [this](auto start) { scene()->scheduleOnce([this, start](float) { start(scene()); }, 0, "caller"); }},
      {"a scene's onEnter", [this](auto start) {
         engine::Scene* next = engine::Scene::create();
         // The hook passes the new scene itself, as the work has to hang under the scene being
         // entered.
         next->addChild(EnterHookNode::create([next, start] { start(next); }));
         director().replaceScene(next);
       }},
  };
  for (const auto& [where, site] : sites) {
    SCOPED_TRACE(where);
    Started started;
    // Moves the count past zero, because the first site records it at once and zero would read as
    // never asked.
    step(3);
    site([&](Node* parent) { startAll(parent, started); });
    // Leaves room for the 30 frames of the longer timer and for the frames a site needs before it
    // calls back.
    step(40);
    ASSERT_NE(started.askedIn, 0u);
    EXPECT_EQ(started.firstUpdate, started.askedIn + 1);
    EXPECT_EQ(started.oneFrameTimer, started.askedIn + 1);
    EXPECT_EQ(started.halfSecondTimer, started.askedIn + 30);
    // The probes hold references to this pass's record, so they must go before it does. The
    // running scene is asked for anew because one site replaces it.
    director().getRunningScene()->removeAllChildren();
    director().getRunningScene()->stopAllActions();
  }
}
