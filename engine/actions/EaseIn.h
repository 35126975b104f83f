#pragma once
// Starts slow and speeds up: progress raised to `rate`.

#include "engine/actions/ActionEase.h"

namespace engine {

class EaseIn : public ActionEase {
 public:
  // Null when the action is null or the rate is not a positive number (progress 0 raised to
  // a negative rate is infinite and would fling the node away).
  static EaseIn* create(ActionInterval* action, float rate);

 protected:
  float ease(float progress) const override;

 private:
  EaseIn(ActionInterval* action, float rate) : ActionEase(action), rate_(rate) {}
  float rate_;
};

}  // namespace engine
