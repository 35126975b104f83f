/*
 * Sets the rotation to its start value plus a growing share of the turn, so turns made by others
 * meanwhile are overwritten.
 */
#include "engine/actions/RotateBy.h"

#include "engine/scene/Node.h"

namespace engine {

RotateBy* RotateBy::create(float durationSeconds, float degrees) {
  return autoreleasedOrNull(new RotateBy(durationSeconds, degrees), true);
}

void RotateBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getRotation();
}

void RotateBy::update(float progress) {
  if (target_) target_->setRotation(start_ + turn_ * progress);
}

}  // namespace engine
