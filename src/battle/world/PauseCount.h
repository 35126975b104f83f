#pragma once
// The pause count every object the battle pauses keeps, so that pauses nest: a hit-stop that
// ends under the pause dialog wakes nothing the dialog paused. A pause raises the count; a
// resume lowers it and only the one that brings it to 0 acts; a resume at 0 does nothing.

#include "engine/scene/Node.h"

class PauseCount {
 public:
  // True when this pause is the first: the object stops now.
  bool pause() { return ++count_ == 1; }
  // True when this resume ends the last pause: the object runs again now.
  bool resume() {
    if (count_ == 0) return false;
    return --count_ == 0;
  }
  int get() const { return count_; }

  // Stops or restarts the node and everything under it: its update, timers, actions and
  // animations.
  static void setTreePaused(engine::Node* node, bool paused) {
    paused ? node->pause() : node->resume();
    for (engine::Node* child : node->getChildren()) setTreePaused(child, paused);
  }

 private:
  int count_ = 0;
};
