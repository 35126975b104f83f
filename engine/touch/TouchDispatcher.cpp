/*
 * Routes each finger from its began event to the listeners that claim it. touchBegan asks the
 * active listeners in dispatch order and stores the claimers under the finger's id. Later events
 * skip that ordering and go through deliver to the stored claimers alone. listeners_ holds the
 * references while byNode_ indexes the graph listeners by raw pointer, so registering and
 * unregistering must keep the two in step.
 */
#include "engine/touch/TouchDispatcher.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// A handler may start another dispatch; each event has its own stop flag.
class PropagationScope {
 public:
  // Starts the event with a clear flag and restores the outer event's value on exit, so a stop
  // inside a nested dispatch does not end the outer one.
  explicit PropagationScope(bool& flag) : flag_(flag), saved_(flag) { flag_ = false; }
  ~PropagationScope() { flag_ = saved_; }

 private:
  bool& flag_;
  bool saved_;
};

}  // namespace

void TouchDispatcher::registerListener(TouchListener* listener) {
  listener->registered_ = true;
  listeners_.emplace_back(listener);
}

void TouchDispatcher::addListenerWithSceneGraphPriority(TouchListener* listener, Node* node) {
  if (!listener || !node) {
    logError("TouchDispatcher: a graph listener needs a listener and a node");
    return;
  }
  if (listener->registered_) {
    logError("TouchDispatcher: the listener is already registered");
    return;
  }
  listener->node_ = node;
  // Zero keeps dispatchOrder from putting the listener into either fixed-priority list.
  listener->fixedPriority_ = 0;
  byNode_[node].push_back(listener);
  registerListener(listener);
}

void TouchDispatcher::addListenerWithFixedPriority(TouchListener* listener, int priority) {
  if (!listener || priority == 0) {
    logError("TouchDispatcher: a fixed-priority listener needs a listener and a priority other than 0");
    return;
  }
  if (listener->registered_) {
    logError("TouchDispatcher: the listener is already registered");
    return;
  }
  listener->node_ = nullptr;
  listener->fixedPriority_ = priority;
  registerListener(listener);
}

void TouchDispatcher::unregister(TouchListener* listener) {
  listener->registered_ = false;
  if (listener->node_) {
    auto it = byNode_.find(listener->node_);
    if (it != byNode_.end()) {
      auto& list = it->second;
      list.erase(std::remove(list.begin(), list.end(), listener), list.end());
      // Dropping the empty entry lets dispatchOrder skip the scene walk once no graph listener is
      // left.
      if (list.empty()) byNode_.erase(it);
    }
    listener->node_ = nullptr;
  }
  // Last: this may drop the final reference to the listener.
  auto found = std::find(listeners_.begin(), listeners_.end(), listener);
  if (found != listeners_.end()) listeners_.erase(found);
}

void TouchDispatcher::removeListener(TouchListener* listener) {
  if (listener && listener->registered_) unregister(listener);
}

void TouchDispatcher::removeListenersForNode(Node* node) {
  auto it = byNode_.find(node);
  if (it == byNode_.end()) return;
  // A retained copy, since unregister edits this same list and may erase its map entry during the
  // loop.
  std::vector<RefPtr<TouchListener>> doomed(it->second.begin(), it->second.end());
  for (const auto& listener : doomed) unregister(listener.get());
}

void TouchDispatcher::removeAllListeners() {
  std::vector<RefPtr<TouchListener>> doomed(listeners_);
  for (const auto& listener : doomed) unregister(listener.get());
  // The fingers are forgotten without a cancelled event; cancelAllTouches is the call that sends
  // one.
  active_.clear();
}

// Walks the drawing order backwards, which needs the children in ascending z order. With children
// at z -1, 0 and 2, the result is 2, 0, the node itself, then -1. A hidden node leaves out its
// whole subtree.
void TouchDispatcher::collectGraphListeners(Node* node, std::vector<TouchListener*>& out) const {
  if (!node->isVisible()) return;
  const Vector<Node*>& children = node->getChildren();
  size_t i = children.size();
  for (; i > 0 && children.at(i - 1)->getLocalZOrder() >= 0; --i) collectGraphListeners(children.at(i - 1), out);
  auto own = byNode_.find(node);
  if (own != byNode_.end()) out.insert(out.end(), own->second.begin(), own->second.end());
  for (; i > 0; --i) collectGraphListeners(children.at(i - 1), out);
}

std::vector<RefPtr<TouchListener>> TouchDispatcher::dispatchOrder() const {
  std::vector<TouchListener*> before, after, graph;
  for (const auto& listener : listeners_) {
    if (listener->fixedPriority_ < 0) before.push_back(listener.get());
    if (listener->fixedPriority_ > 0) after.push_back(listener.get());
  }
  auto byPriority = [](const TouchListener* a, const TouchListener* b) { return a->fixedPriority_ < b->fixedPriority_; };
  // The stable sort keeps listeners of equal priority in registration order.
  std::stable_sort(before.begin(), before.end(), byPriority);
  std::stable_sort(after.begin(), after.end(), byPriority);
  if (Scene* scene = Director::getInstance().getRunningScene(); scene && !byNode_.empty()) {
    collectGraphListeners(scene, graph);
  }
  std::vector<RefPtr<TouchListener>> order;
  order.reserve(before.size() + graph.size() + after.size());
  for (auto* list : {&before, &graph, &after}) order.insert(order.end(), list->begin(), list->end());
  return order;
}

// Asked just before each began handler, because an earlier handler may have changed the scene, the
// node or the switches since the snapshot. The climb to the root also rejects nodes that hang in a
// scene other than the running one.
bool TouchDispatcher::isListenerActive(const TouchListener* listener) const {
  if (!listener->registered_ || !listener->enabled_) return false;
  const Node* node = listener->node_;
  if (!node) return listener->fixedPriority_ != 0;
  if (!node->isRunning() || node->isPaused()) return false;
  const Node* root = node;
  for (const Node* n = node; n; n = n->getParent()) {
    if (!n->isVisible()) return false;
    root = n;
  }
  return root == Director::getInstance().getRunningScene();
}

void TouchDispatcher::touchBegan(int id, const Vec2& location) {
  if (!enabled_) return;
  // A second began for a finger still down first cancels the old touch, so its claimers see an end
  // before the id is used again.
  if (active_.count(id)) deliver(id, location, Phase::Cancelled);
  RefPtr<Touch> touch(Touch::create(id, location));
  std::vector<RefPtr<TouchListener>> claimers;
  PropagationScope scope(propagationStopped_);
  for (const RefPtr<TouchListener>& listener : dispatchOrder()) {
    // enabled_ is read again on every pass, since a handler may turn dispatch off.
    if (!enabled_ || propagationStopped_) break;
    if (!listener->onTouchBegan || !isListenerActive(listener.get())) continue;
    // The listener does not retain its node, so this keeps the node alive if the handler removes
    // it.
    RefPtr<Node> keepNode(listener->node_);
    auto began = listener->onTouchBegan;  // the handler may reassign its own slot
    bool claimed = began(touch.get());
    // A listener that was removed during its own handler does not become a claimer, even if it
    // answered true.
    if (!claimed || !listener->registered_) continue;
    claimers.push_back(listener);
    if (listener->swallowTouches_) break;
  }
  if (!claimers.empty()) active_[id] = ActiveTouch{touch, std::move(claimers)};
}

// Sends a later event to the claimers; an id without claimers is ignored. Only registration is
// checked here, so a claimer that is disabled or hidden after claiming still gets the finger's
// remaining events.
void TouchDispatcher::deliver(int id, const Vec2& location, Phase phase) {
  auto it = active_.find(id);
  if (it == active_.end()) return;
  // Touch and claimers are copied because a handler may change active_ and so invalidate the
  // iterator.
  RefPtr<Touch> touch = it->second.touch;
  std::vector<RefPtr<TouchListener>> claimers = it->second.claimers;
  // Forgotten before the handlers run, so one of them may start a new touch with this id.
  if (phase != Phase::Moved) active_.erase(it);
  touch->moveTo(location);
  PropagationScope scope(propagationStopped_);
  for (const RefPtr<TouchListener>& listener : claimers) {
    if (propagationStopped_) break;
    if (!listener->registered_) continue;
    const auto& handler = phase == Phase::Moved   ? listener->onTouchMoved
                          : phase == Phase::Ended ? listener->onTouchEnded
                                                  : listener->onTouchCancelled;
    if (!handler) continue;
    RefPtr<Node> keepNode(listener->node_);
    auto call = handler;  // the handler may reassign its own slot
    call(touch.get());
  }
}

void TouchDispatcher::touchMoved(int id, const Vec2& location) {
  if (enabled_) deliver(id, location, Phase::Moved);
}

void TouchDispatcher::touchEnded(int id, const Vec2& location) {
  if (enabled_) deliver(id, location, Phase::Ended);
}

void TouchDispatcher::touchCancelled(int id, const Vec2& location) {
  if (enabled_) deliver(id, location, Phase::Cancelled);
}

// Calls deliver directly, so it also works while dispatch is disabled. The ids are copied because
// deliver erases entries, and sorted so that the order does not depend on the hash map.
void TouchDispatcher::cancelAllTouches() {
  std::vector<int> ids;
  for (const auto& entry : active_) ids.push_back(entry.first);
  std::sort(ids.begin(), ids.end());
  for (int id : ids) {
    auto it = active_.find(id);
    // Looked up again, as an earlier cancelled handler may have ended this finger. Passing the
    // finger's own location makes its delta zero.
    if (it != active_.end()) deliver(id, it->second.touch->getLocation(), Phase::Cancelled);
  }
}

}  // namespace engine
