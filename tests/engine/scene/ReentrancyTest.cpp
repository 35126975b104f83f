// Every kind of callback may remove its own node or an ancestor, replace the scene, stop
// everything, or add busy nodes; under AddressSanitizer any use after free fails the run.

#include <gtest/gtest.h>

#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/base/WeakRef.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/touch/TouchListener.h"
#include "support/HeadlessFixture.h"
#include "support/ProbeNode.h"

using namespace engine;

namespace {

// caseName() uses these values as array indices, so both enums and its name tables must keep the
// same order.
enum class Callback { Update, Timer, ActionCallBack, TouchBegan, TouchEnded };
enum class Deed { RemoveSelf, RemoveGrandparent, ReplaceScene, StopEverything, AddBusyNodes, RemoveAllOfScene };

struct Case {
  Callback callback;
  Deed deed;
};

// Builds names such as Timer_RemoveSelf. GoogleTest accepts letters, digits and underscores here
// and needs each name to be unique.
std::string caseName(const ::testing::TestParamInfo<Case>& info) {
  const char* callbacks[] = {"Update", "Timer", "ActionCallBack", "TouchBegan", "TouchEnded"};
  const char* deeds[] = {"RemoveSelf", "RemoveGrandparent", "ReplaceScene", "StopEverything", "AddBusyNodes",
                         "RemoveAllOfScene"};
  return std::string(callbacks[static_cast<int>(info.param.callback)]) + "_" + deeds[static_cast<int>(info.param.deed)];
}

class ReentrancyTest : public testsupport::HeadlessFixture, public ::testing::WithParamInterface<Case> {
 protected:
  void doDeed(Node* self) {
    ++deeds;
    switch (GetParam().deed) {
      case Deed::RemoveSelf: self->removeFromParent(); break;
      // Relies on the test placing self two levels below the node that is removed.
      case Deed::RemoveGrandparent: self->getParent()->getParent()->removeFromParent(); break;
      case Deed::ReplaceScene: director().replaceScene(Scene::create(), 0); break;
      case Deed::StopEverything:
        // Actions, the update, timers and touch listeners are each stopped by a call of their own;
        // leaving one out would let that kind of callback go on.
        self->stopAllActions();
        self->unscheduleUpdate();
        self->unscheduleAllCallbacks();
        director().getTouchDispatcher().removeListenersForNode(self);
        break;
      case Deed::AddBusyNodes:
        // In the Update and ActionCallBack cases these registrations arrive while updates or
        // actions are being run.
        for (int i = 0; i < 20; ++i) {
          auto* extra = testsupport::ProbeNode::create("extra", nullptr);
          self->addChild(extra);
          extra->scheduleUpdate();
          extra->runAction(RepeatForever::create(MoveBy::create(0.1f, Vec2(1, 0))));
        }
        break;
      case Deed::RemoveAllOfScene: scene()->removeAllChildren(); break;
    }
    // The node must still be usable after the deed, until its callback returns.
    self->setPosition(self->getPosition() + Vec2(1, 1));
  }
  int deeds = 0;
};

}  // namespace

TEST_P(ReentrancyTest, CallbackSurvivesItsOwnDeed) {
  Node* grandparent = Node::create();
  Node* parent = Node::create();
  auto* self = testsupport::ProbeNode::create("self", nullptr);
  auto* neighbour = testsupport::ProbeNode::create("neighbour", nullptr);
  scene()->addChild(grandparent);
  grandparent->addChild(parent);
  parent->addChild(self);
  parent->addChild(neighbour);
  neighbour->scheduleUpdate();
  neighbour->schedule([](float) {}, 0, "tick");
  // A weak reference, so that watching does not prolong the node's life.
  WeakRef<Node> watch = self;
  bool done = false;
  auto once = [this, &done](Node* node) {
    if (done) return;
    // Set before the deed, so that a callback triggered by the deed itself cannot start a second
    // one.
    done = true;
    doDeed(node);
  };

  switch (GetParam().callback) {
    case Callback::Update:
      self->scheduleUpdate();
      self->onUpdate = [&, self](float) { once(self); };
      break;
    case Callback::Timer: self->schedule([&, self](float) { once(self); }, 0, "deed"); break;
    case Callback::ActionCallBack:
      // The move after the callback gives the sequence work left to do when the deed removes its
      // node or stops its actions.
      self->runAction(Sequence::create(CallFunc::create([&, self] { once(self); }), MoveBy::create(1, Vec2(5, 0))));
      break;
    case Callback::TouchBegan:
    case Callback::TouchEnded: {
      TouchListener* listener = TouchListener::create();
      bool onBegan = GetParam().callback == Callback::TouchBegan;
      listener->onTouchBegan = [&, self, onBegan](Touch*) {
        if (onBegan) once(self);
        // The touch is claimed in both cases, so that its end is delivered as well. In the
        // TouchBegan case once() has already run by then and ignores it.
        return true;
      };
      listener->onTouchEnded = [&, self](Touch*) { once(self); };
      director().getTouchDispatcher().addListenerWithSceneGraphPriority(listener, self);
      // A second listener on the neighbour stays registered while the first one's deed changes the
      // tree and the listeners.
      auto* under = TouchListener::create();
      under->onTouchBegan = [](Touch*) { return true; };
      director().getTouchDispatcher().addListenerWithSceneGraphPriority(under, neighbour);
      break;
    }
  }
  // Drops the references left from creation. From here on the tree alone holds the nodes, so watch
  // can expire when a deed removes self.
  drainPool();
  tap(10, 10);
  step(3);
  // The second round shows that touches and frames still work after the deed, and that the deed
  // was not repeated.
  tap(10, 10);
  step(3);
  EXPECT_EQ(deeds, 1);
  // Four of the six deeds take self out of the running scene, directly or with an ancestor or the
  // whole scene; the other two leave it in place.
  bool removed = GetParam().deed != Deed::StopEverything && GetParam().deed != Deed::AddBusyNodes;
  EXPECT_EQ(static_cast<bool>(watch), !removed);
}

INSTANTIATE_TEST_SUITE_P(
    EveryCallbackAndDeed, ReentrancyTest,
    ::testing::ValuesIn([] {
      // Every callback is paired with every deed: 5 * 6 = 30 cases.
      std::vector<Case> cases;
      for (Callback c : {Callback::Update, Callback::Timer, Callback::ActionCallBack, Callback::TouchBegan,
                         Callback::TouchEnded}) {
        for (Deed d : {Deed::RemoveSelf, Deed::RemoveGrandparent, Deed::ReplaceScene, Deed::StopEverything,
                       Deed::AddBusyNodes, Deed::RemoveAllOfScene}) {
          cases.push_back({c, d});
        }
      }
      return cases;
    }()),
    caseName);
