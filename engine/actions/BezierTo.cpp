/*
 * Turns absolute curve points into relative ones at each start.
 */
#include "engine/actions/BezierTo.h"

#include "engine/scene/Node.h"

namespace engine {

BezierTo* BezierTo::create(float durationSeconds, const BezierConfig& config) {
  return autoreleasedOrNull(new BezierTo(durationSeconds, config), true);
}

void BezierTo::startWithTarget(Node* target) {
  BezierBy::startWithTarget(target);
  // Needs start_ from the call above; absolute_ stays unchanged so that a restart can convert
  // again.
  config_ = {absolute_.controlPoint1 - start_, absolute_.controlPoint2 - start_, absolute_.endPosition - start_};
}

}  // namespace engine
