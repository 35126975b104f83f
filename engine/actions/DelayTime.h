#pragma once
// Waits; used between the steps of a sequence.

#include "engine/actions/ActionInterval.h"

namespace engine {

class DelayTime : public ActionInterval {
 public:
  static DelayTime* create(float durationSeconds);
  void update(float) override {}

 private:
  explicit DelayTime(float durationSeconds) : ActionInterval(durationSeconds) {}
};

}  // namespace engine
