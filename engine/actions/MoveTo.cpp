/*
 * Blends between the position at the start and a fixed end. Each update sets the position
 * outright, so moves made by others meanwhile are overwritten.
 */
#include "engine/actions/MoveTo.h"

#include "engine/scene/Node.h"

namespace engine {

MoveTo* MoveTo::create(float durationSeconds, const Vec2& position) {
  return autoreleasedOrNull(new MoveTo(durationSeconds, position), true);
}

void MoveTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getPosition();
}

void MoveTo::update(float progress) {
  if (target_) target_->setPosition(start_ + (end_ - start_) * progress);
}

}  // namespace engine
