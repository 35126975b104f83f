// Seeded random runs in which every kind of callback (update, timer, action call-back, touch
// handler, widget, list and page events, armature frame and movement events) does something
// disruptive to the graph: removes its node, an ancestor or any node, moves nodes, stops or
// starts actions and timers, pauses, hides, clones widgets, changes scene. Under the address
// sanitiser any use of a freed object fails the run; after each run every node must be gone
// once its scene has been replaced, so no reference cycle keeps one alive.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureReader.h"
#include "engine/base/RefPtr.h"
#include "engine/base/WeakRef.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/touch/TouchListener.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "support/HeadlessFixture.h"
#include "support/ProbeNode.h"

using namespace engine;

namespace {

// One animation loops and one ends, and both carry named frame events. addArmature() chooses by
// index, 0 for "loop" and 1 for "once".
const char* ARMATURE = R"({"fps": 60, "armatures": [{"name": "a", "bones": [{"name": "b", "box": [0, 0, 10, 10]}],
  "animations": [{"name": "loop", "frames": 5, "loop": true, "events": [{"frame": 1, "name": "e"}, {"frame": 3, "name": "f"}]},
                 {"name": "once", "frames": 3, "loop": false, "events": [{"frame": 2, "name": "g"}]}]}]})";

// All random choices go through pick() and one generator, so a seed stands for one sequence of
// choices. Every callback ends in disrupt(), which may itself create nodes with further callbacks.
// The callbacks hold their node through a WeakRef: a strong reference inside a callback that the
// node owns would form a cycle and keep the node alive for good.
class ReentrancyStressTest : public testsupport::HeadlessFixture {
 protected:
  // Gives 0 to n - 1, so n must be at least 1. pick(2) serves as a coin toss.
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

  // A live node made by this run, else the running scene.
  Node* anyNode() {
    // Entries of dead nodes stay in the list during a run, so a draw may hit an expired one; after
    // five misses the running scene is used. The test for an empty list also keeps pick() from
    // being called with 0.
    for (int tries = 0; tries < 5 && !nodes_.empty(); ++tries) {
      if (Node* node = nodes_[static_cast<size_t>(pick(static_cast<int>(nodes_.size())))].get()) return node;
    }
    return director().getRunningScene();
  }

  bool isAncestorOrSelf(const Node* ancestor, const Node* node) {
    // The walk starts at the node itself, so a node counts as its own ancestor.
    for (const Node* n = node; n; n = n->getParent()) {
      if (n == ancestor) return true;
    }
    return false;
  }

  // self is the node whose callback is running, or null if that node is already gone, so each use
  // of it is guarded. other is drawn freely and may be self, one of its ancestors or the running
  // scene.
  void disrupt(Node* self) {
    ++disruptions_;
    Node* other = anyNode();
    switch (pick(24)) {
      case 0: if (self) self->removeFromParent(); break;
      case 1: if (self && self->getParent()) self->getParent()->removeFromParent(); break;
      case 2: other->removeFromParent(); break;
      case 3: other->removeAllChildren(); break;
      case 4: addNode(other); break;
      case 5: if (self) self->stopAllActions(); break;
      case 6: other->stopAllActions(); break;
      case 7: runSomeAction(other); break;
      case 8: scheduleSomeTimer(other); break;
      case 9: other->pause(); break;
      case 10: other->resume(); break;
      case 11:
        // A second draw makes scene changes rare, about one in 24 * 8 = 192 disruptions, so that
        // trees can grow in between.
        if (pick(8) == 0) {
          Scene* scene = Scene::create();
          addNode(scene);
          director().replaceScene(scene, pick(2) ? 0.0f : 0.1f);
        }
        break;
      case 12: other->unscheduleAllCallbacks(); break;
      case 13: moveElsewhere(other); break;
      case 14: listenOn(other); break;
      case 15: other->setVisible(!other->isVisible()); break;
      case 16: addWidget(other); break;
      case 17:
        for (const WeakRef<ListView>& weak : lists_) {
          if (ListView* list = weak.get()) {
            if (pick(2)) list->removeAllItems(); else list->pushBackDefaultItem();
            // The index is drawn without a look at the item count, so it can lie past the end, as
            // it does right after removeAllItems().
            if (pick(3) == 0) list->removeItem(pick(3));
          }
        }
        break;
      case 18: addArmature(other); break;
      case 19: if (auto* widget = dynamic_cast<Widget*>(other)) widget->setTouchEnabled(!widget->isTouchEnabled()); break;
      case 20:
        if (auto* widget = dynamic_cast<Widget*>(other)) {
          Widget* copy = widget->clone();
          anyNode()->addChild(copy);
          // The copy is tracked as well, so the check at the end of a run covers it. A cloned list
          // does not enter lists_, so case 17 leaves it alone.
          nodes_.emplace_back(copy);
        }
        break;
      case 21:
        if (auto* view = dynamic_cast<ScrollView*>(other)) {
          if (pick(2)) view->scrollToTop(0.1f * static_cast<float>(pick(3)), pick(2)); else view->scrollToBottom(0.1f, pick(2));
        }
        break;
      case 22:
        if (auto* armature = dynamic_cast<Armature*>(other)) {
          if (pick(2)) armature->getAnimation()->pause(); else armature->getAnimation()->resume();
        }
        break;
      case 23:
        if (auto* pages = dynamic_cast<PageView*>(other)) {
          // Pages start out with indices 0 and 1, so a draw of 2 asks for a page that was never
          // added.
          if (pick(2)) pages->scrollToPage(pick(3)); else pages->removePageAtIndex(pick(2));
        }
        break;
    }
  }

  void moveElsewhere(Node* node) {
    // The running scene must stay where it is, and a node without a parent has nowhere to be moved
    // from.
    if (node == director().getRunningScene() || !node->getParent()) return;
    // Between the removal and the new addChild() no parent holds the node, so this reference does.
    RefPtr<Node> keep(node);
    node->removeFromParentAndCleanup(pick(2));
    Node* to = anyNode();
    // anyNode() may return the node itself or one of its descendants, and adding it there would
    // make a cycle. If the test fails, the node stays out of the tree.
    if (!node->getParent() && !isAncestorOrSelf(node, to)) to->addChild(node);
  }

  void track(Node* node) { nodes_.emplace_back(node); }

  void addNode(Node* parent) {
    auto* node = testsupport::ProbeNode::create("n", nullptr);
    // Z orders from -2 to 2 place new nodes before, among and behind their siblings.
    parent->addChild(node, pick(5) - 2);
    track(node);
    WeakRef<Node> weak(node);
    node->onUpdate = [this, weak](float) {
      // Updates come every frame, so just one in ten disrupts; otherwise they would drown out the
      // other callbacks.
      if (pick(10) == 0) disrupt(weak.get());
    };
    if (pick(2)) node->scheduleUpdate();
    if (pick(2)) runSomeAction(node);
    if (pick(2)) scheduleSomeTimer(node);
    if (pick(2)) listenOn(node);
  }

  void runSomeAction(Node* node) {
    WeakRef<Node> weak(node);
    auto call = [this, weak] { disrupt(weak.get()); };
    // Either duration can be 0, so RepeatForever below may be given a sequence that takes no time
    // at all.
    FiniteTimeAction* steps = Sequence::create(MoveBy::create(0.05f * static_cast<float>(pick(3)), Vec2(1, 0)),
                                               CallFunc::create(call), DelayTime::create(0.02f * static_cast<float>(pick(3))));
    switch (pick(4)) {
      case 0: node->runAction(steps); break;
      case 1: node->runAction(RepeatForever::create(steps)); break;
      case 2: node->runAction(Repeat::create(steps, 1 + static_cast<unsigned>(pick(3)))); break;
      // Two callbacks for the same node run side by side here, so one may remove the node or stop
      // its actions while the other is still due.
      case 3: node->runAction(Spawn::create(steps, Sequence::create(DelayTime::create(0.01f), CallFunc::create(call)))); break;
    }
  }

  void scheduleSomeTimer(Node* node) {
    WeakRef<Node> weak(node);
    // Intervals are 0, 0.03 or 0.06, and there are just three keys, so scheduling often meets a
    // key the node already uses.
    node->schedule([this, weak](float) { disrupt(weak.get()); }, 0.03f * static_cast<float>(pick(3)),
                   pick(2) ? REPEAT_FOREVER : 2u, 0.0f, "timer" + std::to_string(pick(3)));
  }

  void listenOn(Node* node) {
    WeakRef<Node> weak(node);
    auto* listener = TouchListener::create();
    listener->setSwallowTouches(pick(2));
    listener->onTouchBegan = [this, weak](Touch*) {
      disrupt(weak.get());
      // The answer is drawn after the disruption, so a listener may claim a touch although its
      // node has just been removed.
      return pick(2) == 0;
    };
    listener->onTouchMoved = [this, weak](Touch*) { disrupt(weak.get()); };
    listener->onTouchEnded = [this, weak](Touch*) { disrupt(weak.get()); };
    director().getTouchDispatcher().addListenerWithSceneGraphPriority(listener, node);
  }

  void hook(Widget* widget) {
    WeakRef<Node> weak(widget);
    widget->addTouchEventListener([this, weak](Ref*, TouchEventType) { disrupt(weak.get()); });
  }

  // A 100 x 100 button over the touches' place.
  Button* makeButton() {
    Button* button = Button::create();
    button->setContentSize(Size(100, 100));
    hook(button);
    return button;
  }

  void addWidget(Node* parent) {
    Widget* widget = nullptr;
    switch (pick(3)) {
      case 0: widget = makeButton(); break;
      case 1: {
        ListView* list = ListView::create();
        list->setItemModel(makeButton());
        for (int i = 0; i < 3; ++i) list->pushBackDefaultItem();
        // The hook set by makeButton() refers to the model, not to the items made from it, so each
        // item gets one that points at itself. Items that disrupt() adds later are not hooked
        // here.
        for (Widget* item : list->getItems()) hook(item);
        WeakRef<Node> weak(list);
        // The type of the event parameter selects the overload: list events here, scroll events on
        // the next line.
        list->addEventListener([this, weak](Ref*, ListViewEventType) { disrupt(weak.get()); });
        list->addEventListener([this, weak](Ref*, ScrollViewEventType) { disrupt(weak.get()); });
        lists_.emplace_back(list);
        widget = list;
        break;
      }
      case 2: {
        PageView* pages = PageView::create();
        for (int i = 0; i < 2; ++i) pages->addPage(makeButton());
        WeakRef<Node> weak(pages);
        pages->addEventListener([this, weak](Ref*, PageViewEventType) { disrupt(weak.get()); });
        widget = pages;
        break;
      }
    }
    // Scrolling widgets are larger than a button and shifted, so that in an unmoved parent the
    // touches, sent between (0, 0) and (45, 36), fall inside them and not on a corner.
    if (dynamic_cast<ScrollView*>(widget)) {
      widget->setContentSize(Size(200, 200));
      widget->setPosition(-50, -50);
    }
    parent->addChild(widget, pick(3));
    track(widget);
  }

  void addArmature(Node* parent) {
    // The data is parsed on first use and then shared by all armatures of all seeds.
    if (!armatureData_) armatureData_ = ArmatureReader::readText(ARMATURE, "a.ExportJson")->front();
    Armature* armature = Armature::create(armatureData_);
    parent->addChild(armature);
    track(armature);
    WeakRef<Node> weak(armature);
    armature->getAnimation()->playWithIndex(pick(2));
    armature->getAnimation()->setFrameEventCallFunc([this, weak](Bone*, const std::string&, int, int) {
      disrupt(weak.get());
      // The weak reference is read again because disrupt() may have changed what is alive.
      // Restarting from here replaces the animation while one of its own frame events is being
      // delivered.
      if (auto* self = static_cast<Armature*>(weak.get()); self && pick(4) == 0) self->getAnimation()->playWithIndex(pick(2));
    });
    armature->getAnimation()->setMovementEventCallFunc([this, weak](Armature* self, MovementEventType, const std::string&) {
      disrupt(weak.get());
      if (pick(3) == 0) self->getAnimation()->playWithIndex(pick(2));
    });
  }

  std::mt19937 rng_;
  // Weak entries, so that the list keeps nothing alive and can show at the end of a run which
  // nodes are left.
  std::vector<WeakRef<Node>> nodes_;
  std::vector<WeakRef<ListView>> lists_;
  ArmatureDataPtr armatureData_;
  long disruptions_ = 0;
};

}  // namespace

TEST_F(ReentrancyStressTest, DisruptiveCallbacksFreeNothingInUseAndLeaveNoNodeBehind) {
  for (unsigned seed = 1; seed <= 150; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    rng_.seed(seed);
    nodes_.clear();
    lists_.clear();
    for (int i = 0; i < 20; ++i) addNode(anyNode());
    for (int i = 0; i < 6; ++i) addWidget(anyNode());
    for (int i = 0; i < 3; ++i) addArmature(anyNode());
    for (int frame = 0; frame < 300; ++frame) {
      if (pick(3) == 0) {
        const int id = pick(2);
        // The finger is lifted only half the time, so touches stay down across frames and a later
        // round may press the same id again.
        touchDown(id, 0, 0);
        // Moves run from far to near: with k = 3 they go to (45, 36), (30, 24) and (15, 12).
        for (int k = pick(4); k > 0; --k) touchMove(id, 15.0f * static_cast<float>(k), 12.0f * static_cast<float>(k));
        if (pick(2)) touchUp(id, 1, 1);
      }
      step();
      if (pick(20) == 0) {
        for (int i = 0; i < 5; ++i) addNode(anyNode());
      }
    }
    // Both fingers are lifted whether or not they are down, so no touch reaches into the next
    // seed.
    touchUp(0, 1, 1);
    touchUp(1, 1, 1);
    director().replaceScene(Scene::create());
    // The scene change and the release of the old nodes take effect as frames run, so the count
    // must wait for them.
    step(2);
    size_t alive = 0;
    for (const WeakRef<Node>& node : nodes_) alive += node.get() != nullptr;
    ASSERT_EQ(alive, 0u) << "nodes outlived their scene";
  }
  // Without this the test would also pass if the callbacks hardly ever ran. The bound is about 67
  // disruptions per seed.
  EXPECT_GT(disruptions_, 10000);
}
