/*
 * Checks its input, then bends progress by a power.
 */
#include "engine/actions/EaseIn.h"

#include <cmath>

#include "engine/platform/Log.h"

namespace engine {

EaseIn* EaseIn::create(ActionInterval* action, float rate) {
  if (!action) {
    logError("EaseIn: null action");
    return nullptr;
  }
  // Written as a negation so that NaN is refused too.
  if (!(rate > 0) || !std::isfinite(rate)) {
    logError("EaseIn: rate %g is not a positive number", static_cast<double>(rate));
    return nullptr;
  }
  return autoreleasedOrNull(new EaseIn(action, rate), true);
}

// With a rate of 2, progress 0.5 becomes 0.25.
float EaseIn::ease(float progress) const { return std::pow(progress, rate_); }

}  // namespace engine
