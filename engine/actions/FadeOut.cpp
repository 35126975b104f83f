/*
 * Creates a fade whose end opacity is fixed at 0.
 */
#include "engine/actions/FadeOut.h"

namespace engine {

FadeOut* FadeOut::create(float durationSeconds) { return autoreleasedOrNull(new FadeOut(durationSeconds), true); }

}  // namespace engine
