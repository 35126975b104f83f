/*
 * Picks the shorter turn at the start, then blends along it.
 */
#include "engine/actions/RotateTo.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

RotateTo* RotateTo::create(float durationSeconds, float degrees) {
  return autoreleasedOrNull(new RotateTo(durationSeconds, degrees), true);
}

void RotateTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getRotation();
  // From 10 to 350 the difference 340 becomes -20, so the node ends at -10, the same direction as
  // 350.
  turn_ = std::fmod(end_ - start_, 360.0f);
  if (turn_ > 180) turn_ -= 360;
  if (turn_ < -180) turn_ += 360;
}

void RotateTo::update(float progress) {
  if (target_) target_->setRotation(progress >= 1 ? start_ + turn_ : start_ + turn_ * progress);
}

}  // namespace engine
