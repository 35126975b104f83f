#include "engine/actions/EaseIn.h"

#include <cmath>

#include "engine/platform/Log.h"

namespace engine {

EaseIn* EaseIn::create(ActionInterval* action, float rate) {
  if (!action) {
    logError("EaseIn: null action");
    return nullptr;
  }
  return autoreleasedOrNull(new EaseIn(action, rate), true);
}

float EaseIn::ease(float progress) const { return std::pow(progress, rate_); }

}  // namespace engine
