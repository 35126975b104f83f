#pragma once
// Cubic Bézier move whose control points and end are absolute positions in the parent's space.

#include "engine/actions/BezierBy.h"

namespace engine {

class BezierTo : public BezierBy {
 public:
  static BezierTo* create(float durationSeconds, const BezierConfig& config);
  void startWithTarget(Node* target) override;

 private:
  BezierTo(float durationSeconds, const BezierConfig& config) : BezierBy(durationSeconds, config), absolute_(config) {}
  BezierConfig absolute_;
};

}  // namespace engine
