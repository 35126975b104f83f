/*
 * Bends progress by one minus the cosine of a quarter turn.
 */
#include "engine/actions/EaseSineIn.h"

#include <cmath>

#include "engine/platform/Log.h"

namespace engine {

EaseSineIn* EaseSineIn::create(ActionInterval* action) {
  if (!action) {
    logError("EaseSineIn: null action");
    return nullptr;
  }
  return autoreleasedOrNull(new EaseSineIn(action), true);
}

// Progress 0.5 gives about 0.29, and 0 gives 0.
float EaseSineIn::ease(float progress) const { return 1.0f - std::cos(progress * 1.5707963267948966f); }

}  // namespace engine
