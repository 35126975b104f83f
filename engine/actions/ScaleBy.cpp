/*
 * Runs as a ScaleTo whose end is worked out at each start.
 */
#include "engine/actions/ScaleBy.h"

namespace engine {

ScaleBy* ScaleBy::create(float durationSeconds, float factor) { return create(durationSeconds, factor, factor); }

ScaleBy* ScaleBy::create(float durationSeconds, float factorX, float factorY) {
  return autoreleasedOrNull(new ScaleBy(durationSeconds, factorX, factorY), true);
}

void ScaleBy::startWithTarget(Node* target) {
  ScaleTo::startWithTarget(target);
  // Replaces the bare factors given to the base: a start of 1.5 and a factor of 2 end at 3.
  endX_ = startX_ * factorX_;
  endY_ = startY_ * factorY_;
}

}  // namespace engine
