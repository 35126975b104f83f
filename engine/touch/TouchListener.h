#pragma once
// Listens to one touch at a time. `onTouchBegan` answers whether the listener claims the touch;
// the claimer then gets that touch's moved, ended or cancelled events. A swallowing claimer hides
// the touch from every listener after it in the dispatch order.
//
// Bound to a node, it takes the node's place in the scene graph and is active only while the
// node is running, not paused, and visible with all its ancestors; removing the node with
// cleanup removes it. With a fixed priority it is independent of the graph.

#include <functional>

#include "engine/base/Ref.h"

namespace engine {

class Node;
class Touch;

class TouchListener : public Ref {
 public:
  static TouchListener* create();
  // A new, unregistered listener with the same handlers and switches (one object cannot be
  // registered twice, e.g. with a fixed priority and in the graph).
  TouchListener* clone() const;

  std::function<bool(Touch*)> onTouchBegan;
  std::function<void(Touch*)> onTouchMoved;
  std::function<void(Touch*)> onTouchEnded;
  std::function<void(Touch*)> onTouchCancelled;

  void setSwallowTouches(bool swallow) { swallowTouches_ = swallow; }
  bool isSwallowTouches() const { return swallowTouches_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }

  // The node it is bound to (null for fixed-priority listeners and once removed).
  Node* getNode() const { return node_; }
  int getFixedPriority() const { return fixedPriority_; }
  bool isRegistered() const { return registered_; }

 private:
  friend class TouchDispatcher;
  TouchListener() = default;
  bool swallowTouches_ = false;
  bool enabled_ = true;
  Node* node_ = nullptr;  // not retained; cleared when the node goes
  int fixedPriority_ = 0;
  bool registered_ = false;
};

}  // namespace engine
