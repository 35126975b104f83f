/*
 * Creates a fade whose end opacity is fixed at 255.
 */
#include "engine/actions/FadeIn.h"

namespace engine {

FadeIn* FadeIn::create(float durationSeconds) { return autoreleasedOrNull(new FadeIn(durationSeconds), true); }

}  // namespace engine
