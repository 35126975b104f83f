/*
 * Feeds MoveBy an offset from a cubic curve instead of a straight line.
 */
#include "engine/actions/BezierBy.h"

namespace engine {
namespace {

// The four weights add up to 1: t = 0 gives a, and t = 1 gives d.
float cubic(float a, float b, float c, float d, float t) {
  float u = 1 - t;
  return u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d;
}

}  // namespace

BezierBy* BezierBy::create(float durationSeconds, const BezierConfig& config) {
  return autoreleasedOrNull(new BezierBy(durationSeconds, config), true);
}

Vec2 BezierBy::offsetAt(float progress) const {
  const BezierConfig& c = config_;
  // The first point is 0 because the curve begins at the start position.
  return {cubic(0, c.controlPoint1.x, c.controlPoint2.x, c.endPosition.x, progress),
          cubic(0, c.controlPoint1.y, c.controlPoint2.y, c.endPosition.y, progress)};
}

}  // namespace engine
