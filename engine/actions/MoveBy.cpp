/*
 * Adds a growing offset to a start position that follows outside moves.
 */
#include "engine/actions/MoveBy.h"

#include "engine/scene/Node.h"

namespace engine {

MoveBy* MoveBy::create(float durationSeconds, const Vec2& offset) {
  return autoreleasedOrNull(new MoveBy(durationSeconds, offset), true);
}

void MoveBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = previous_ = target->getPosition();
}

void MoveBy::update(float progress) {
  if (!target_) return;
  // If the node was left at 10 and is now at 13, the start shifts by 3.
  start_ += target_->getPosition() - previous_;
  previous_ = start_ + offsetAt(progress);
  target_->setPosition(previous_);
}

}  // namespace engine
