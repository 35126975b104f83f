#pragma once
// Base of every timed action. An action runs on one node (its target) from `startWithTarget`
// until it is done or stopped; the action manager advances it once per frame with `step`.
//
// Time is handed down as seconds: `step` consumes what it needs and returns what is left over
// once the action has finished, so a sequence carries leftover time into its next step and
// nothing drifts over long chains.

#include <cstdint>

#include "engine/base/Ref.h"

namespace engine {

class Node;

class Action : public Ref {
 public:
  static constexpr int INVALID_TAG = -1;

  // Captures start values (absolute actions read where the target is now).
  virtual void startWithTarget(Node* target);
  // Detaches from the target.
  virtual void stop();
  // Advances by dt seconds; returns the part of dt left after finishing (0 while running).
  virtual double step(double dt) = 0;
  virtual bool isDone() const = 0;

  Node* getTarget() const { return target_; }
  void setTag(int tag) { tag_ = tag; }
  int getTag() const { return tag_; }

 protected:
  Action() = default;
  // Changes whenever the action starts or stops. A composite compares it around a child's step:
  // a call-back may have stopped the composite, or stopped it and run it again, and then the
  // step in progress belongs to a finished run and must touch nothing more.
  uint64_t runGeneration() const { return runGeneration_; }
  Node* target_ = nullptr;  // not retained: actions die with their node

 private:
  int tag_ = INVALID_TAG;
  uint64_t runGeneration_ = 0;
};

// Frame times are floats; a chain of them may fall a hair short of a round duration.
inline constexpr double ACTION_TIME_EPSILON = 1e-6;

}  // namespace engine
