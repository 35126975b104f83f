#pragma once
// Turns the target to a fixed rotation in degrees (clockwise positive) the short way round.

#include "engine/actions/ActionInterval.h"

namespace engine {

class RotateTo : public ActionInterval {
 public:
  static RotateTo* create(float durationSeconds, float degrees);
  void startWithTarget(Node* target) override;
  void update(float progress) override;

 private:
  RotateTo(float durationSeconds, float degrees) : ActionInterval(durationSeconds), end_(degrees) {}
  float end_;
  float start_ = 0;
  float turn_ = 0;
};

}  // namespace engine
