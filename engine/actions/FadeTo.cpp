#include "engine/actions/FadeTo.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

FadeTo* FadeTo::create(float durationSeconds, uint8_t opacity) {
  return autoreleasedOrNull(new FadeTo(durationSeconds, opacity), true);
}

void FadeTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getOpacity();
}

void FadeTo::update(float progress) {
  if (!target_) return;
  float value = start_ + (static_cast<float>(end_) - start_) * progress;
  target_->setOpacity(static_cast<uint8_t>(std::lround(value)));
}

}  // namespace engine
