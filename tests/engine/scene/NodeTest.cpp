/*
 * Checks the scene graph's nodes from the outside: sibling order, tags, refused parents, lifetime
 * after removal, enter and exit events, cleanup, cascading colour and coordinate conversion. The
 * tests build small trees from factory-made nodes and hang them under the fixture's scene() when
 * the nodes have to be running. A removed node is not destroyed at once but handed to a pool, so a
 * test about destruction must call step() before it looks at a WeakRef or at the Journal its probe
 * nodes write to.
 */
#include <gtest/gtest.h>

#include "engine/actions/MoveBy.h"
#include "engine/base/WeakRef.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/HeadlessFixture.h"
#include "support/LogCapture.h"
#include "support/ProbeNode.h"

using engine::Node;
using engine::Vec2;
using engine::WeakRef;
using testsupport::Journal;
using testsupport::ProbeNode;

namespace {

class NodeTest : public testsupport::HeadlessFixture {
 protected:
  // Tags come back in the order getChildren() holds the children, so one vector comparison checks
  // a whole sibling order.
  std::vector<int> childTags(Node* parent) {
    std::vector<int> tags;
    for (Node* child : parent->getChildren()) tags.push_back(child->getTag());
    return tags;
  }
};

}  // namespace

TEST_F(NodeTest, ChildrenOrderByZThenInsertionAndReorderGoesLast) {
  Node* parent = Node::create();
  // The arguments after the child are its z order and its tag.
  parent->addChild(Node::create(), 1, 10);
  parent->addChild(Node::create(), -1, 11);
  parent->addChild(Node::create(), 0, 12);
  parent->addChild(Node::create(), 1, 13);
  parent->addChild(Node::create(), 0, 14);
  // Sorted by z, with ties in order of insertion: z -1 gives 11, z 0 gives 12 and 14, z 1 gives 10
  // and 13.
  EXPECT_EQ(childTags(parent), (std::vector<int>{11, 12, 14, 10, 13}));
  // Tag 12 already has z 0, yet setting the same value again moves it behind 14, the last child
  // with that z.
  parent->getChildByTag(12)->setLocalZOrder(0);
  EXPECT_EQ(childTags(parent), (std::vector<int>{11, 14, 12, 10, 13}));
  parent->reorderChild(parent->getChildByTag(13), -5);
  EXPECT_EQ(childTags(parent), (std::vector<int>{13, 11, 14, 12, 10}));
  EXPECT_EQ(parent->getChildByTag(13)->getLocalZOrder(), -5);
}

TEST_F(NodeTest, TagsMayRepeatAndRemovalsOfAbsentChildrenAreNoOps) {
  Node* parent = Node::create();
  Node* first = Node::create();
  Node* second = Node::create();
  parent->addChild(first, 0, 7);
  parent->addChild(second, 0, 7);
  // Two children share tag 7: lookup and removal both take the first match, so one removal
  // uncovers the second child.
  EXPECT_EQ(parent->getChildByTag(7), first);
  parent->removeChildByTag(7);
  EXPECT_EQ(parent->getChildByTag(7), second);
  EXPECT_EQ(parent->getChildByTag(99), nullptr);
  // None of these may fail: a tag nobody has, a child already removed, a null child, a node
  // without a parent, and a parent that is already empty.
  parent->removeChildByTag(99);
  parent->removeChild(first);
  parent->removeChild(nullptr);
  first->removeFromParent();
  parent->removeAllChildren();
  parent->removeAllChildren();
  EXPECT_EQ(parent->getChildrenCount(), 0u);
  EXPECT_EQ(second->getParent(), nullptr);
}

TEST_F(NodeTest, RefusesASecondParentAndCycles) {
  testsupport::LogCapture log;
  Node* a = Node::create();
  Node* b = Node::create();
  Node* c = Node::create();
  a->addChild(b);
  b->addChild(c);
  Node* other = Node::create();
  // Three refusals, one log line each: b already has a parent, a is an ancestor of c and would
  // close a loop, and c cannot hold itself. As a has no parent, only a check for cycles can refuse
  // it.
  other->addChild(b);
  c->addChild(a);
  c->addChild(c);
  EXPECT_EQ(b->getParent(), a);
  EXPECT_EQ(a->getParent(), nullptr);
  EXPECT_EQ(c->getChildrenCount(), 0u);
  EXPECT_EQ(log.count("Node::addChild"), 3u);
}

TEST_F(NodeTest, RemovedChildStaysValidUntilTheFrameEnds) {
  WeakRef<Node> child = Node::create();
  scene()->addChild(child.get());
  // Draining drops the reference left from creation, so the scene's child list alone keeps the
  // node alive. Otherwise the node could outlast the removal for the wrong reason.
  drainPool();
  child.get()->removeFromParent();
  ASSERT_TRUE(child) << "the parent's reference moves to the pool";
  EXPECT_EQ(child.get()->getParent(), nullptr);
  step();
  EXPECT_FALSE(child);
}

TEST_F(NodeTest, LifecycleReachesDescendantsAndLateChildren) {
  Journal journal;
  ProbeNode* parent = ProbeNode::create("p", &journal);
  parent->addChild(ProbeNode::create("c", &journal));
  scene()->addChild(parent);
  // Children come before their parent in each phase, and the whole subtree has entered before the
  // first didFinish.
  EXPECT_EQ(journal, (Journal{"c:onEnter", "p:onEnter", "c:didFinish", "p:didFinish"}));
  journal.clear();
  parent->addChild(ProbeNode::create("late", &journal));
  // The parent is already running, so a late child gets both events within addChild() itself.
  EXPECT_EQ(journal, (Journal{"late:onEnter", "late:didFinish"}));
  journal.clear();
  parent->removeFromParent();
  // Leaving has two passes too: every node hears exitStart before any hears onExit.
  EXPECT_EQ(journal, (Journal{"c:exitStart", "late:exitStart", "p:exitStart", "c:onExit", "late:onExit", "p:onExit"}));
  journal.clear();
  step();
  // The removal destroyed nothing by itself. The step does, and the parent goes before the
  // children it held.
  EXPECT_EQ(journal, (Journal{"p:destroyed", "c:destroyed", "late:destroyed"}));
}

TEST_F(NodeTest, RemovingASiblingFromOnEnterIsSafe) {
  // The first child's onEnter removes the second child and the parent from the scene.
  class Remover : public Node {
   public:
    static Remover* create() { return engine::autoreleasedOrNull(new Remover(), true); }
    void onEnter() override {
      Node::onEnter();
      // Both removals happen while the parent is still entering its children, so the child list
      // shrinks and the parent leaves the scene in the middle of that walk.
      getParent()->getChildByTag(2)->removeFromParent();
      getParent()->removeFromParent();
    }
  };
  Journal journal;
  Node* parent = Node::create();
  parent->addChild(Remover::create(), 0, 1);
  parent->addChild(ProbeNode::create("second", &journal), 0, 2);
  scene()->addChild(parent);
  EXPECT_EQ(parent->getParent(), nullptr);
  EXPECT_FALSE(parent->isRunning());
  step();
  // The second child was gone before its turn came, so it records neither an enter nor an exit
  // event, just its destruction.
  EXPECT_EQ(journal, (Journal{"second:destroyed"}));
}

TEST_F(NodeTest, CleanupStopsTheWholeSubtreeButPlainRemovalDoesNot) {
  Node* parent = Node::create();
  Node* child = Node::create();
  parent->addChild(child);
  scene()->addChild(parent);
  // All the work sits on the child while the removals are made on the parent, so cleanup has to
  // travel down the tree to stop it.
  child->runAction(engine::MoveBy::create(1, Vec2(10, 0)));
  child->scheduleUpdate();
  child->schedule([](float) {}, 0.1f, "tick");

  // This extra reference holds the parent while it is outside the tree; it is given back once the
  // scene holds the parent again.
  parent->retain();
  parent->removeFromParentAndCleanup(false);
  EXPECT_EQ(child->getNumberOfRunningActions(), 1u);
  EXPECT_TRUE(child->isUpdateScheduled());
  scene()->addChild(parent);
  parent->release();
  // Without an argument removeFromParent() does clean up: action, update and timer all stop. Only
  // the call that passes false keeps them.
  parent->removeFromParent();
  EXPECT_EQ(child->getNumberOfRunningActions(), 0u);
  EXPECT_FALSE(child->isUpdateScheduled());
  EXPECT_FALSE(child->isScheduled("tick"));
}

TEST_F(NodeTest, OpacityAndColourCascadeOnlyWhereEnabled) {
  // With cascading on, the child shows its own value times the parent's over 255: opacity 128 *
  // 128 / 255 is 64, and white under {128, 0, 255} becomes that colour. With it off, the child
  // shows its own 128 and white.
  struct Case {
    bool cascade;
    uint8_t expectedOpacity;
    engine::Color3B expectedColor;
  } cases[] = {{true, 64, {128, 0, 255}}, {false, 128, {255, 255, 255}}};
  for (const Case& c : cases) {
    Node* parent = Node::create();
    Node* child = Node::create();
    Node* grandchild = Node::create();
    parent->addChild(child);
    child->addChild(grandchild);
    parent->setCascadeOpacityEnabled(c.cascade);
    parent->setCascadeColorEnabled(c.cascade);
    parent->setOpacity(128);
    parent->setColor({128, 0, 255});
    child->setOpacity(128);
    EXPECT_EQ(child->getDisplayedOpacity(), c.expectedOpacity);
    EXPECT_EQ(child->getDisplayedColor(), c.expectedColor);
    EXPECT_EQ(child->getOpacity(), 128);
    // The child does not cascade: the grandchild shows its own values.
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 255);
  }
  EXPECT_TRUE(engine::Layer::create()->isCascadeOpacityEnabled());
  EXPECT_FALSE(Node::create()->isCascadeOpacityEnabled());
}

TEST_F(NodeTest, TransformsAnchorsScaleAndClockwiseRotation) {
  Node* parent = Node::create();
  parent->setPosition(100, 50);
  parent->setScale(2);
  Node* child = Node::create();
  child->setContentSize({20, 10});
  child->setAnchorPoint({0.5f, 0.5f});
  child->setPosition(10, 10);
  parent->addChild(child);

  // The anchor sits on the position; the content's lower-left is half a size away.
  EXPECT_EQ(child->getBoundingBox(), engine::Rect(0, 5, 20, 10));
  // The child's corner is (0, 5) in the parent; doubled and moved by (100, 50) it lands on (100,
  // 60).
  Vec2 world = child->convertToWorldSpace(Vec2(0, 0));
  EXPECT_NEAR(world.x, 100, 1e-4);
  EXPECT_NEAR(world.y, 60, 1e-4);
  // The way back: (120, 70) is (10, 10) in the parent, which is the anchor, and the anchor lies at
  // (10, 5) in the child's content.
  Vec2 local = child->convertToNodeSpace(Vec2(120, 70));
  EXPECT_NEAR(local.x, 10, 1e-4);
  EXPECT_NEAR(local.y, 5, 1e-4);
  EXPECT_NEAR(child->convertToWorldSpaceAR(Vec2()).x, 120, 1e-4);

  child->setRotation(90);  // clockwise: the content's right side now points down
  // This round trip gives 10 for any rotation; it shows that the two conversions undo each other.
  // The direction of the turn is checked next.
  Vec2 right = child->convertToNodeSpaceAR(child->convertToWorldSpaceAR(Vec2(10, 0)));
  EXPECT_NEAR(right.x, 10, 1e-4);
  // Ten points right of the anchor turn into ten points below it: (10, 10) + (0, -10) = (10, 0).
  Vec2 rightInParent = child->getNodeToParentTransform().apply(child->getAnchorPointInPoints() + Vec2(10, 0));
  EXPECT_NEAR(rightInParent.x, 10, 1e-4);
  EXPECT_NEAR(rightInParent.y, 0, 1e-4);
  // A quarter turn swaps the sides of the box, from 20 x 10 to 10 x 20.
  engine::Rect box = child->getBoundingBox();
  EXPECT_NEAR(box.size.width, 10, 1e-4);
  EXPECT_NEAR(box.size.height, 20, 1e-4);

  child->setRotation(0);
  child->setScaleX(-1);  // a mirror keeps the box where it was
  EXPECT_NEAR(child->getBoundingBox().getMinX(), 0, 1e-4);
  EXPECT_NEAR(child->getBoundingBox().getMaxX(), 20, 1e-4);
}

TEST_F(NodeTest, ScenesAndLayersArePlacedByTheirLowerLeftCorner) {
  engine::Layer* layer = engine::Layer::create();
  layer->setPosition(30, 40);
  layer->setScale(0.5f);  // scales about the centre
  EXPECT_EQ(layer->getContentSize(), engine::Size(800, 480));
  // The centre of an 800 x 480 layer is (400, 240). Scaling leaves it in place and the position
  // adds (30, 40), which gives (430, 280).
  Vec2 centre = layer->convertToWorldSpace(Vec2(400, 240));
  EXPECT_NEAR(centre.x, 430, 1e-3);
  EXPECT_NEAR(centre.y, 280, 1e-3);
}
