/*
 * Replays simulated fingers through the touch dispatcher and checks who hears each event, and in
 * what order. A test builds a node tree, registers listeners on nodes or at fixed priorities,
 * replays touches and compares a shared journal, filled by the handlers, with the exact sequence
 * expected. What a began handler returns decides whether its listener hears the rest of that
 * touch, so names missing from an expectation matter as much as those present.
 */
#include <gtest/gtest.h>

#include "engine/base/WeakRef.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/touch/Touch.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/touch/TouchListener.h"
#include "support/HeadlessFixture.h"
#include "support/LogCapture.h"
#include "support/ProbeNode.h"

using namespace engine;
using testsupport::Journal;

namespace {

class TouchTest : public testsupport::HeadlessFixture {
 protected:
  // A listener that notes its events as "name:began" etc. and claims when told to.
  TouchListener* listen(const std::string& name, bool claim = true, bool swallow = false) {
    TouchListener* listener = TouchListener::create();
    listener->setSwallowTouches(swallow);
    // Name and claim are captured by value because the handler runs long after this call has
    // returned. Finger 0 on a listener named "low" gives "low:began0".
    listener->onTouchBegan = [this, name, claim](Touch* t) {
      events.push_back(name + ":began" + std::to_string(t->getId()));
      return claim;
    };
    listener->onTouchMoved = [this, name](Touch* t) { events.push_back(name + ":moved" + std::to_string(t->getId())); };
    listener->onTouchEnded = [this, name](Touch* t) { events.push_back(name + ":ended" + std::to_string(t->getId())); };
    listener->onTouchCancelled = [this, name](Touch*) { events.push_back(name + ":cancelled"); };
    return listener;
  }
  TouchListener* listenOn(Node* node, const std::string& name, bool claim = true, bool swallow = false) {
    TouchListener* listener = listen(name, claim, swallow);
    dispatcher().addListenerWithSceneGraphPriority(listener, node);
    return listener;
  }
  // Nodes get no size here, yet their listeners hear the touches below: the dispatcher orders by
  // node and leaves hit testing to the handlers. Among siblings of equal z, the one added later
  // counts as in front.
  Node* addNode(Node* parent, int z = 0) {
    Node* node = Node::create();
    parent->addChild(node, z);
    return node;
  }
  TouchDispatcher& dispatcher() { return director().getTouchDispatcher(); }
  Journal events;
};

}  // namespace

// No listener here claims or swallows, so one touch walks the complete list. Negative fixed
// priorities run first in ascending order (-9, then -1), then the graph from front to back, then
// the positive one. A child at z 0 comes before its parent, while the child at z -1 lies behind
// the parent and comes after it.
TEST_F(TouchTest, TopmostFirstWithFixedPrioritiesAroundTheGraph) {
  Node* layer = addNode(scene());
  Node* below = addNode(layer, -1);
  Node* first = addNode(layer, 0);
  Node* second = addNode(layer, 0);
  Node* top = addNode(layer, 5);
  Node* topChild = addNode(top, 0);
  listenOn(layer, "layer", false);
  listenOn(below, "below", false);
  listenOn(first, "first", false);
  listenOn(second, "second", false);
  listenOn(top, "top", false);
  listenOn(topChild, "topChild", false);
  dispatcher().addListenerWithFixedPriority(listen("fixed+1", false), 1);
  dispatcher().addListenerWithFixedPriority(listen("fixed-1", false), -1);
  dispatcher().addListenerWithFixedPriority(listen("fixed-9", false), -9);
  touchDown(0, 1, 1);
  EXPECT_EQ(events, (Journal{"fixed-9:began0", "fixed-1:began0", "topChild:began0", "top:began0", "second:began0",
                             "first:began0", "layer:began0", "below:began0", "fixed+1:began0"}));
}

TEST_F(TouchTest, ClaimersGetTheRestAndASwallowerHidesTheTouchFromThoseBelow) {
  Node* low = addNode(scene(), 0);
  Node* mid = addNode(scene(), 1);
  Node* high = addNode(scene(), 2);
  listenOn(low, "low");
  listenOn(mid, "mid", true, true);
  listenOn(high, "high", false);
  // High hears began first but returns false, so it gets no move or end. Mid claims and swallows,
  // which stops the walk before low.
  touchDown(0, 5, 5);
  touchMove(0, 6, 6);
  touchUp(0, 7, 7);
  EXPECT_EQ(events, (Journal{"high:began0", "mid:began0", "mid:moved0", "mid:ended0"}));
  events.clear();
  low->setLocalZOrder(3);  // now above the swallower, it claims without swallowing
  // The new z counts without registering again: the order is now low (3), high (2), mid (1), and
  // the ends follow it, skipping high.
  touchDown(0, 5, 5);
  touchUp(0, 5, 5);
  EXPECT_EQ(events, (Journal{"low:began0", "high:began0", "mid:began0", "low:ended0", "mid:ended0"}));
}

TEST_F(TouchTest, FingersAreDispatchedSeparatelyWithTheirLocations) {
  Node* node = addNode(scene());
  TouchListener* listener = listenOn(node, "n");
  std::vector<Vec2> seen;
  // Replaced after registration, so the dispatcher has to use the handler that is set at delivery
  // time, not one saved earlier.
  listener->onTouchMoved = [&](Touch* t) {
    seen = {t->getLocation(), t->getPreviousLocation(), t->getStartLocation()};
    events.push_back("moved" + std::to_string(t->getId()));
  };
  touchDown(0, 10, 10);
  touchDown(1, 100, 100);
  touchMove(1, 110, 105);
  EXPECT_EQ(seen, (std::vector<Vec2>{{110, 105}, {100, 100}, {100, 100}}));
  touchMove(1, 120, 125);
  EXPECT_EQ(seen, (std::vector<Vec2>{{120, 125}, {110, 105}, {100, 100}}));
  touchUp(0, 10, 10);
  touchUp(1, 0, 0);
  touchMove(1, 5, 5);  // after the finger is up: nobody hears it
  EXPECT_EQ(events, (Journal{"n:began0", "n:began1", "moved1", "moved1", "n:ended0", "n:ended1"}));
}

TEST_F(TouchTest, PausedHiddenAndRemovedNodesDoNotListen) {
  Node* parent = addNode(scene());
  Node* child = addNode(parent);
  Node* paused = addNode(scene());
  listenOn(child, "child");
  listenOn(paused, "paused");
  // Pausing the listening node and hiding its ancestor both silence a listener but keep its
  // registration, so undoing them is enough to be heard again.
  paused->pause();
  parent->setVisible(false);
  tap(1, 1);
  EXPECT_TRUE(events.empty());
  parent->setVisible(true);
  paused->resume();
  tap(1, 1);
  EXPECT_EQ(events, (Journal{"paused:began0", "child:began0", "paused:ended0", "child:ended0"}));
  events.clear();
  Node* detached = Node::create();
  listenOn(detached, "detached");
  parent->removeFromParent();
  tap(1, 1);
  EXPECT_EQ(events, (Journal{"paused:began0", "paused:ended0"}));
  // The two left belong to paused and detached: a node outside the scene keeps its registration
  // although it is offered no touches.
  EXPECT_EQ(dispatcher().getListenerCount(), 2u) << "cleanup removed the child's listener";
}

TEST_F(TouchTest, HandlersMayRemoveListenersAndNodesWhileDispatching) {
  Node* top = addNode(scene(), 2);
  WeakRef<Node> middle = addNode(scene(), 1);
  Node* bottom = addNode(scene(), 0);
  TouchListener* topListener = listenOn(top, "top", false);
  listenOn(middle.get(), "middle");
  listenOn(bottom, "bottom");
  topListener->onTouchBegan = [&](Touch*) {
    events.push_back("top removes middle");
    middle.get()->removeFromParent();
    // This replaces the function that is still executing, so the dispatcher has to keep it alive
    // until it returns. Top is silent in all later touches.
    topListener->onTouchBegan = nullptr;  // a handler replacing itself
    return false;
  };
  touchDown(0, 1, 1);
  step();
  EXPECT_FALSE(middle);
  touchUp(0, 1, 1);
  EXPECT_EQ(events, (Journal{"top removes middle", "bottom:began0", "bottom:ended0"}));

  // The claimer removes its own node in "ended"; a removed listener gets nothing more.
  events.clear();
  TouchListener* self = listenOn(addNode(scene(), 9), "self");
  self->onTouchEnded = [&](Touch*) {
    self->getNode()->removeFromParent();
    events.push_back("self removed");
  };
  touchDown(0, 1, 1);
  touchUp(0, 1, 1);
  touchDown(0, 1, 1);
  step();
  EXPECT_EQ(events, (Journal{"self:began0", "bottom:began0", "self removed", "bottom:ended0", "bottom:began0"}));
}

TEST_F(TouchTest, FixedPriorityListenersStayUntilRemovedAndZeroIsRefused) {
  testsupport::LogCapture log;
  TouchListener* fixed = listen("fixed");
  dispatcher().addListenerWithFixedPriority(fixed, -1);
  dispatcher().addListenerWithFixedPriority(listen("zero"), 0);
  dispatcher().addListenerWithFixedPriority(fixed, -2);
  // One message is for priority 0, the other for adding fixed a second time; its first
  // registration stands.
  EXPECT_EQ(log.count("TouchDispatcher"), 2u);
  // A fixed listener is tied to no node, so it outlives the scene and still hears the next tap.
  director().replaceScene(Scene::create());
  step();
  tap(1, 1);
  dispatcher().removeListener(fixed);
  tap(1, 1);
  EXPECT_EQ(events, (Journal{"fixed:began0", "fixed:ended0"}));
}

TEST_F(TouchTest, StoppingPropagationEndsTheDeliveryOfThatEvent) {
  Node* low = addNode(scene(), 0);
  Node* high = addNode(scene(), 1);
  listenOn(low, "low");
  TouchListener* stopper = listenOn(high, "high");
  stopper->onTouchBegan = [&](Touch*) {
    events.push_back("high:began");
    // Stopping ends the walk but not the claim: high still gets the end, while low, having heard
    // no began, gets none.
    dispatcher().stopPropagation();
    return true;
  };
  touchDown(0, 1, 1);
  touchUp(0, 1, 1);
  EXPECT_EQ(events, (Journal{"high:began", "high:ended0"})) << "claimed, and nobody below heard it";

  events.clear();
  stopper->onTouchBegan = [&](Touch*) { return true; };
  stopper->onTouchMoved = [&](Touch*) {
    // Both have claimed by now, so low misses just this move and still hears the end.
    events.push_back("high:moved");
    dispatcher().stopPropagation();
  };
  touchDown(0, 1, 1);
  touchMove(0, 2, 2);
  touchUp(0, 2, 2);
  EXPECT_EQ(events, (Journal{"low:began0", "high:moved", "high:ended0", "low:ended0"}));
}

TEST_F(TouchTest, ACloneRegistersAgainWithTheSameHandlers) {
  TouchListener* original = listen("screen", true, true);
  // Adding one listener twice is refused, so listening in two places takes a clone. Removing the
  // original leaves the copy registered, and the single pair of entries comes from it.
  TouchListener* copy = original->clone();
  dispatcher().addListenerWithFixedPriority(original, -128);
  dispatcher().addListenerWithSceneGraphPriority(copy, scene());
  EXPECT_TRUE(copy->isSwallowTouches());
  EXPECT_EQ(copy->getNode(), scene());
  dispatcher().removeListener(original);
  tap(1, 1);
  EXPECT_EQ(events, (Journal{"screen:began0", "screen:ended0"}));
}
