/*
 * Interpolates a node's x and y scale linearly between the scale read at the start and the end
 * values given at creation.
 */
#include "engine/actions/ScaleTo.h"

#include "engine/scene/Node.h"

namespace engine {

ScaleTo* ScaleTo::create(float durationSeconds, float scale) { return create(durationSeconds, scale, scale); }

ScaleTo* ScaleTo::create(float durationSeconds, float scaleX, float scaleY) {
  return autoreleasedOrNull(new ScaleTo(durationSeconds, scaleX, scaleY), true);
}

void ScaleTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // Read now, not at creation, so the change begins from the node's current scale: from 1 to 3,
  // progress 0.5 gives 2.
  startX_ = target->getScaleX();
  startY_ = target->getScaleY();
}

void ScaleTo::update(float progress) {
  if (!target_) return;
  target_->setScaleX(startX_ + (endX_ - startX_) * progress);
  target_->setScaleY(startY_ + (endY_ - startY_) * progress);
}

}  // namespace engine
