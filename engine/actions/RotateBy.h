#pragma once
// Turns the target by an angle in degrees (clockwise positive) from its rotation at the start.

#include "engine/actions/ActionInterval.h"

namespace engine {

class RotateBy : public ActionInterval {
 public:
  static RotateBy* create(float durationSeconds, float degrees);
  void startWithTarget(Node* target) override;
  void update(float progress) override;

 private:
  RotateBy(float durationSeconds, float degrees) : ActionInterval(durationSeconds), turn_(degrees) {}
  float turn_;
  float start_ = 0;
};

}  // namespace engine
