/*
 * Blends the target's colour channel by channel, from the colour read at the start to the one
 * given at creation.
 */
#include "engine/actions/TintTo.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {
namespace {

// Works in float so a falling channel can have a negative difference, then rounds to nearest: 255
// to 0 at 0.5 is 127.5, giving 128.
uint8_t mix(uint8_t from, uint8_t to, float progress) {
  return static_cast<uint8_t>(std::lround(from + (static_cast<float>(to) - from) * progress));
}

}  // namespace

TintTo* TintTo::create(float durationSeconds, uint8_t red, uint8_t green, uint8_t blue) {
  return autoreleasedOrNull(new TintTo(durationSeconds, Color3B(red, green, blue)), true);
}

void TintTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getColor();
}

void TintTo::update(float progress) {
  if (!target_) return;
  target_->setColor(Color3B(mix(start_.r, end_.r, progress), mix(start_.g, end_.g, progress), mix(start_.b, end_.b, progress)));
}

}  // namespace engine
