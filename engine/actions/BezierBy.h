#pragma once
// Moves the target along a cubic Bézier curve given relative to its start position; like MoveBy
// it keeps moves made by others while it runs.

#include "engine/actions/MoveBy.h"

namespace engine {

struct BezierConfig {
  Vec2 controlPoint1;
  Vec2 controlPoint2;
  Vec2 endPosition;
};

class BezierBy : public MoveBy {
 public:
  static BezierBy* create(float durationSeconds, const BezierConfig& config);

 protected:
  BezierBy(float durationSeconds, const BezierConfig& config)
      : MoveBy(durationSeconds, config.endPosition), config_(config) {}
  Vec2 offsetAt(float progress) const override;
  BezierConfig config_;  // relative to the start
};

}  // namespace engine
