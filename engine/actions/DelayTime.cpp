/*
 * Creates an action that only lets its duration pass.
 */
#include "engine/actions/DelayTime.h"

namespace engine {

DelayTime* DelayTime::create(float durationSeconds) { return autoreleasedOrNull(new DelayTime(durationSeconds), true); }

}  // namespace engine
