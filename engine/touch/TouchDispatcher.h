#pragma once
// Delivers touches, one finger at a time, to touch listeners.
//
// Order for a touch that begins: fixed-priority listeners with a negative priority (lowest
// first), then graph listeners from the topmost node down (the reverse of drawing order; a
// node's own listeners come after those of its children drawn above it), then positive fixed
// priorities. Every delivery works on a retained snapshot and re-checks each listener before
// calling it, so handlers may add or remove listeners and nodes, or change scenes, freely.

#include <unordered_map>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/base/Vec2.h"
#include "engine/touch/Touch.h"
#include "engine/touch/TouchListener.h"

namespace engine {

class Node;

class TouchDispatcher {
 public:
  TouchDispatcher() = default;
  TouchDispatcher(const TouchDispatcher&) = delete;
  TouchDispatcher& operator=(const TouchDispatcher&) = delete;

  // A listener is registered once; registering it again logs and does nothing.
  void addListenerWithSceneGraphPriority(TouchListener* listener, Node* node);
  // Priority 0 belongs to the graph and is refused.
  void addListenerWithFixedPriority(TouchListener* listener, int priority);
  void removeListener(TouchListener* listener);
  void removeListenersForNode(Node* node);
  void removeAllListeners();
  size_t getListenerCount() const { return listeners_.size(); }

  // The director turns dispatch off while a fade runs; touches arriving then are dropped.
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }
  // Sends cancelled to every claimer of every finger down and forgets the fingers.
  void cancelAllTouches();
  // Called from a handler: the event being delivered goes to no further listener. In "began" a
  // listener that claimed the touch keeps it.
  void stopPropagation() { propagationStopped_ = true; }

  // Input from the shell, in design coordinates.
  void touchBegan(int id, const Vec2& location);
  void touchMoved(int id, const Vec2& location);
  void touchEnded(int id, const Vec2& location);
  void touchCancelled(int id, const Vec2& location);

 private:
  struct ActiveTouch {
    RefPtr<Touch> touch;
    std::vector<RefPtr<TouchListener>> claimers;
  };
  enum class Phase { Moved, Ended, Cancelled };

  void registerListener(TouchListener* listener);
  void unregister(TouchListener* listener);
  std::vector<RefPtr<TouchListener>> dispatchOrder() const;
  void collectGraphListeners(Node* node, std::vector<TouchListener*>& out) const;
  bool isListenerActive(const TouchListener* listener) const;
  void deliver(int id, const Vec2& location, Phase phase);

  std::vector<RefPtr<TouchListener>> listeners_;  // registration order
  std::unordered_map<const Node*, std::vector<TouchListener*>> byNode_;
  std::unordered_map<int, ActiveTouch> active_;
  bool enabled_ = true;
  bool propagationStopped_ = false;  // for the event being delivered
};

}  // namespace engine
