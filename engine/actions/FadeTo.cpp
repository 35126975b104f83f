#include "engine/actions/FadeTo.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {
namespace {

// std::lround without the library call, for the levels a fade passes every frame: a float with
// 0.5 added in double is exact, so truncating it rounds half away from zero as lround does.
long roundLevel(float value) {
  if (!(std::fabs(value) < 1e6f)) return std::lround(value);
  const double level = value;
  return level >= 0 ? static_cast<long>(level + 0.5) : -static_cast<long>(0.5 - level);
}

}  // namespace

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
  target_->setOpacity(static_cast<uint8_t>(roundLevel(value)));
}

}  // namespace engine
