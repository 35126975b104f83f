/*
 * Checks object lifetime under reference counting: a created node starts with one reference owned
 * by the autorelease pool, and draining the pool gives that up. RefPtr and Vector add references
 * of their own, while WeakRef adds none and reads as null once its node is gone. The tests
 * therefore drain or step first, and then watch which owner's release destroys the node.
 */
#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Vector.h"
#include "engine/base/WeakRef.h"
#include "engine/scene/Node.h"
#include "support/HeadlessFixture.h"

using engine::AutoreleasePool;
using engine::Node;
using engine::RefPtr;
using engine::WeakRef;

namespace {

// Auto-releases a new node from its destructor: the drain must keep going until the pool is empty.
class ChainNode : public Node {
 public:
  static ChainNode* create(int depth, int* destroyed) {
    return engine::autoreleasedOrNull(new ChainNode(depth, destroyed), true);
  }
  // Each destruction counts itself and then puts a node one level shallower into the pool, so
  // depth 3 destroys the nodes of depth 3, 2, 1 and 0, four in all.
  ~ChainNode() override {
    ++*destroyed_;
    if (depth_ > 0) create(depth_ - 1, destroyed_);
  }

 private:
  ChainNode(int depth, int* destroyed) : depth_(depth), destroyed_(destroyed) {}
  int depth_;
  int* destroyed_;
};

class RefTest : public testsupport::HeadlessFixture {};

}  // namespace

TEST_F(RefTest, CreatedObjectsLiveUntilTheFrameEndsUnlessRetained) {
  WeakRef<Node> loose = Node::create();
  RefPtr<Node> kept = Node::create();
  // One reference belongs to the pool and one to kept; the step below ends the frame and leaves
  // only the latter.
  EXPECT_EQ(kept->getReferenceCount(), 2u);
  step();
  EXPECT_FALSE(loose);
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->getReferenceCount(), 1u);
  WeakRef<Node> watch = kept.get();
  kept.reset();
  EXPECT_FALSE(watch) << "the last release destroys at once";
}

TEST_F(RefTest, DrainReleasesObjectsAutoreleasedWhileDraining) {
  int destroyed = 0;
  ChainNode::create(3, &destroyed);
  drainPool();
  EXPECT_EQ(destroyed, 4);
  EXPECT_EQ(AutoreleasePool::getInstance().size(), 0u);
}

TEST_F(RefTest, WeakHandleOutlivesItsObjectAndCopies) {
  WeakRef<Node> a;
  {
    RefPtr<Node> node = Node::create();
    a = node.get();
    WeakRef<Node> b = a;
    WeakRef<Node> c;
    c = b;
    EXPECT_EQ(c.get(), node.get());
    // With the pool's reference gone, the RefPtr is the sole owner, so the node dies at the
    // closing brace while a still points to it.
    drainPool();
  }
  EXPECT_EQ(a.get(), nullptr);
  WeakRef<Node> d = a;
  EXPECT_EQ(d.get(), nullptr);
}

TEST_F(RefTest, VectorRetainsInOrderAndReleasesOnErase) {
  engine::Vector<Node*> list;
  Node* a = Node::create();
  Node* b = Node::create();
  Node* c = Node::create();
  WeakRef<Node> watchB = b;
  list.pushBack(a);
  list.pushBack(c);
  list.insert(1, b);
  list.insert(99, a);  // past the end appends
  list.pushBack(nullptr);
  // From here the list alone keeps the nodes alive, so later erasures show up in watchB.
  drainPool();
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(list.at(0), a);
  EXPECT_EQ(list.at(1), b);
  EXPECT_EQ(list.at(2), c);
  EXPECT_EQ(list.at(3), a);
  EXPECT_EQ(list.at(4), nullptr);
  EXPECT_EQ(list.getIndex(c), 2);

  engine::Vector<Node*> copy = list;
  // This leaves b, c, a; erasing index 0 then removes b, and index 42 is out of range and changes
  // nothing.
  EXPECT_TRUE(list.eraseObject(a));  // the first occurrence only
  EXPECT_EQ(list.at(0), b);
  list.erase(0);
  list.erase(42);
  EXPECT_TRUE(watchB) << "still held by the copy";
  copy.clear();
  EXPECT_FALSE(watchB);
  std::vector<Node*> seen(list.begin(), list.end());
  EXPECT_EQ(seen, (std::vector<Node*>{c, a}));
}
