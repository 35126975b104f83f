/*
 * Keeps a tree of nodes: parents hold their children sorted by z, place them through transforms
 * and pass lifecycle events down to them. A child joining a running parent gets onEnter and, once
 * the parent's transition is over, onEnterTransitionDidFinish; on removal the exit hooks run
 * first, then cleanup if asked. Parent links are plain pointers, so they are cleared when a child
 * leaves or its parent dies. Actions, updates, timers and touch listeners are kept by the
 * Director's managers under the node's address, which is why cleanup and the destructor must
 * remove them.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/RefPtr.h"
#include "engine/platform/Log.h"
#include "engine/scene/Director.h"
#include "engine/touch/TouchDispatcher.h"

namespace engine {
namespace {

// Treats 255 as 1.0 and rounds to nearest: 128 * 129 is 16512, or 64.75 after division, and gives
// 65. Multiplying by 255 leaves a value unchanged.
uint8_t multiply(uint8_t a, uint8_t b) { return static_cast<uint8_t>((a * b + 127) / 255); }

}  // namespace

Node* Node::create() {
  Node* node = new Node(DrawKind::Nothing);
  return autoreleasedOrNull(node, node->init());
}

Node::~Node() {
  // A child may outlive this node through another reference, and would otherwise keep a dangling
  // parent pointer.
  for (Node* child : children_) child->parent_ = nullptr;
  Director& director = Director::getInstance();
  director.getScheduler().unscheduleAllForTarget(this);
  director.getActionManager().removeAllActionsFromTarget(this);
  director.getTouchDispatcher().removeListenersForNode(this);
}

// --- Children

bool Node::isAncestorOrSelf(const Node* node) const {
  for (const Node* n = this; n; n = n->parent_) {
    if (n == node) return true;
  }
  return false;
}

void Node::addChild(Node* child) {
  if (child) addChild(child, child->localZOrder_, child->tag_);
}

void Node::addChild(Node* child, int localZOrder) {
  if (child) addChild(child, localZOrder, child->tag_);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
  if (!child) {
    logError("Node::addChild: null child");
    return;
  }
  if (child->parent_) {
    logError("Node::addChild: the child already has a parent");
    return;
  }
  // The child has no parent at this point, so a match means it is this node or the root of its
  // tree. Such a loop would make each walk up the parents endless.
  if (isAncestorOrSelf(child)) {
    logError("Node::addChild: a node cannot be its own descendant");
    return;
  }
  child->localZOrder_ = localZOrder;
  child->tag_ = tag;
  child->parent_ = this;
  // Needs the new z already set, since the insert position is computed from it.
  insertChild(child);
  if (running_) {
    // The hooks may remove the child again; this reference keeps it valid for the checks that
    // follow.
    RefPtr<Node> keepAlive(child);
    child->onEnter();
    // If this node is still waiting for its own call, the child gets it later, from the walk in
    // onEnterTransitionDidFinish.
    if (transitionFinished_ && child->parent_ == this && child->running_) child->onEnterTransitionDidFinish();
  }
}

void Node::insertChild(Node* child) {
  // Children stay sorted by z, then arrival; the newcomer goes after its equals.
  size_t index = children_.size();
  while (index > 0 && children_.at(index - 1)->localZOrder_ > child->localZOrder_) --index;
  children_.insert(index, child);
}

Node* Node::getChildByTag(int tag) const {
  if (tag == INVALID_TAG) return nullptr;
  for (Node* child : children_) {
    // Tags need not be unique; among equals the first in z order is returned.
    if (child->tag_ == tag) return child;
  }
  return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
  for (Node* child : children_) {
    if (child->name_ == name) return child;
  }
  return nullptr;
}

void Node::detachChild(Node* child, bool cleanup) {
  // Until the end of the frame the pool holds the parent's reference, so a node removed from
  // inside its own call-back is still valid when that call-back returns.
  RefPtr<Node> keepAlive(child);
  // Hooks and cleanup run while the child is still attached, so they can use its parent and world
  // position.
  if (child->running_) {
    child->onExitTransitionDidStart();
    child->onExit();
  }
  if (cleanup) child->cleanup();
  // A lifecycle hook may already have moved the child elsewhere.
  if (child->parent_ != this) return;
  child->parent_ = nullptr;
  child->retain();
  children_.eraseObject(child);
  child->autorelease();
}

void Node::removeChild(Node* child, bool cleanup) {
  if (!child || child->parent_ != this) return;
  detachChild(child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
  if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
  if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
  // A hook may detach or move later children of the snapshot; removeChild skips those whose parent
  // is no longer this node.
  for (Node* child : snapshotChildren()) removeChild(child, cleanup);
}

// Taking the child out and inserting it again puts it behind all siblings of equal z, even when
// its z does not change. The local reference keeps it alive while it is out of the list.
void Node::reorderChild(Node* child, int localZOrder) {
  if (!child || child->parent_ != this) return;
  RefPtr<Node> keepAlive(child);
  children_.eraseObject(child);
  child->localZOrder_ = localZOrder;
  insertChild(child);
}

void Node::setLocalZOrder(int localZOrder) {
  // An attached node has to go through its parent, or the sorted order of the children would
  // break.
  if (parent_) {
    parent_->reorderChild(this, localZOrder);
  } else {
    localZOrder_ = localZOrder;
  }
}

// --- Geometry

Vec2 Node::getAnchorPointInPoints() const {
  return {anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height};
}

AffineTransform Node::getNodeToParentTransform() const {
  Vec2 anchor = getAnchorPointInPoints();
  // With the flag set, the position names the unscaled, unrotated lower left corner: position
  // (200, 100) and anchor offset (50, 25) put the anchor at (250, 125).
  Vec2 origin = ignoreAnchorPointForPosition_ ? position_ + anchor : position_;
  // Clockwise rotation in a y-up space.
  float radians = rotation_ * 0.017453292519943295f;
  float cosR = std::cos(radians), sinR = std::sin(radians);
  AffineTransform t;
  t.a = cosR * scaleX_;
  t.b = -sinR * scaleX_;
  t.c = sinR * scaleY_;
  t.d = cosR * scaleY_;
  // The anchor point maps onto the origin.
  t.tx = origin.x - (t.a * anchor.x + t.c * anchor.y);
  t.ty = origin.y - (t.b * anchor.x + t.d * anchor.y);
  return t;
}

AffineTransform Node::getNodeToWorldTransform() const {
  AffineTransform t = getNodeToParentTransform();
  // Goes from the nearest parent outwards, so each step takes the result into the next outer
  // space; the order cannot be swapped. Nothing is cached, so the cost grows with depth.
  for (const Node* p = parent_; p; p = p->parent_) t = t.concat(p->getNodeToParentTransform());
  return t;
}

AffineTransform Node::getWorldToNodeTransform() const { return getNodeToWorldTransform().inverted(); }

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const { return getNodeToWorldTransform().apply(nodePoint); }

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const { return getWorldToNodeTransform().apply(worldPoint); }

// Here the point is measured from the anchor: on a 100 x 50 node with a centred anchor, (0, 0)
// stands for (50, 25).
Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
  return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
  return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

// The result is in the parent's space and covers this node's own content size, not its children.
Rect Node::getBoundingBox() const {
  return getNodeToParentTransform().applyToRect(Rect(0, 0, contentSize_.width, contentSize_.height));
}

// --- Colour and opacity

uint8_t Node::getDisplayedOpacity() const {
  // It is the parent's flag that decides. A parent that does not cascade cuts the chain, so
  // opacities further up have no effect on this node either.
  if (!parent_ || !parent_->cascadeOpacity_) return opacity_;
  return multiply(opacity_, parent_->getDisplayedOpacity());
}

Color3B Node::getDisplayedColor() const {
  if (!parent_ || !parent_->cascadeColor_) return color_;
  Color3B p = parent_->getDisplayedColor();
  return {multiply(color_.r, p.r), multiply(color_.g, p.g), multiply(color_.b, p.b)};
}

// --- Lifecycle. Children are walked on a snapshot, and a hook that detaches this node (or the
// child) ends the walk for it.

void Node::onEnter() {
  // Set before the walk, so a child added by a hook meanwhile is entered by addChild; the running_
  // test below then keeps it from entering twice.
  running_ = true;
  transitionFinished_ = false;
  for (Node* child : snapshotChildren()) {
    if (!running_) break;
    if (child->parent_ == this && !child->running_) child->onEnter();
  }
}

void Node::onEnterTransitionDidFinish() {
  transitionFinished_ = true;
  for (Node* child : snapshotChildren()) {
    if (!running_ || !transitionFinished_) break;
    if (child->parent_ == this && child->running_) child->onEnterTransitionDidFinish();
  }
}

void Node::onExitTransitionDidStart() {
  for (Node* child : snapshotChildren()) {
    if (child->parent_ == this && child->running_) child->onExitTransitionDidStart();
  }
}

void Node::onExit() {
  // Cleared before the walk, so a child that a hook adds now is attached without being entered.
  running_ = false;
  transitionFinished_ = false;
  for (Node* child : snapshotChildren()) {
    // A hook has put this node back into a running tree, so its children must stay running.
    if (running_) break;
    if (child->parent_ == this && child->running_) child->onExit();
  }
}

void Node::cleanup() {
  stopAllActions();
  Director& director = Director::getInstance();
  director.getScheduler().unscheduleAllForTarget(this);
  director.getTouchDispatcher().removeListenersForNode(this);
  // Reaches the whole subtree, whether or not its nodes are running. Parent links and running
  // flags are not touched.
  for (Node* child : snapshotChildren()) child->cleanup();
}

// --- Actions

Action* Node::runAction(Action* action) {
  if (!action) {
    logError("Node::runAction: null action");
    return nullptr;
  }
  // Null tells the caller that the manager did not accept the action.
  return Director::getInstance().getActionManager().addAction(action, this) ? action : nullptr;
}

void Node::stopAllActions() { Director::getInstance().getActionManager().removeAllActionsFromTarget(this); }

void Node::stopAction(Action* action) {
  // The target test keeps one node from stopping an action that runs on another.
  if (action && action->getTarget() == this) Director::getInstance().getActionManager().removeAction(action);
}

void Node::stopActionByTag(int tag) { Director::getInstance().getActionManager().removeActionByTag(tag, this); }

Action* Node::getActionByTag(int tag) const {
  return Director::getInstance().getActionManager().getActionByTag(tag, this);
}

size_t Node::getNumberOfRunningActions() const {
  return Director::getInstance().getActionManager().getNumberOfRunningActionsInTarget(this);
}

// --- Scheduler

void Node::scheduleUpdate() { Director::getInstance().getScheduler().scheduleUpdate(this); }

void Node::unscheduleUpdate() { Director::getInstance().getScheduler().unscheduleUpdate(this); }

bool Node::isUpdateScheduled() const { return Director::getInstance().getScheduler().isUpdateScheduled(this); }

void Node::update(float) {}

void Node::schedule(TimerCallback callback, float intervalSeconds, unsigned repeat, float delaySeconds,
                    const std::string& key) {
  Director::getInstance().getScheduler().schedule(this, std::move(callback), key, intervalSeconds, repeat, delaySeconds);
}

void Node::schedule(TimerCallback callback, float intervalSeconds, const std::string& key) {
  schedule(std::move(callback), intervalSeconds, REPEAT_FOREVER, 0, key);
}

void Node::scheduleOnce(TimerCallback callback, float delaySeconds, const std::string& key) {
  // Interval 0 and repeat 0 leave the delay as the only timing: one call and no repeats.
  schedule(std::move(callback), 0, 0, delaySeconds, key);
}

void Node::unschedule(const std::string& key) { Director::getInstance().getScheduler().unschedule(this, key); }

void Node::unscheduleAllCallbacks() { Director::getInstance().getScheduler().unscheduleAllTimersForTarget(this); }

bool Node::isScheduled(const std::string& key) const {
  return Director::getInstance().getScheduler().isScheduled(this, key);
}

}  // namespace engine
