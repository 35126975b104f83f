#pragma once
// Upright copies of translucent ARGB pictures onto the XRGB frame, blended by their own alpha
// with no tint. They give exactly the colours SDL's own alpha blits give (the unscaled blit and
// the nearest-pixel scaled one each round their own way), but copy solid runs whole and skip
// clear ones, where SDL blends every pixel one by one.

#include "engine/render/sdl/AlphaRuns.h"

namespace engine {

// `from` must lie inside the source and `to` inside the frame; a `to` of another size than
// `from` scales, sampling the source as SDL_BlitScaled does.
void blendBlit(SDL_Surface& frame, const SDL_Surface& source, const AlphaRuns& runs, const SDL_Rect& from,
               const SDL_Rect& to);

}  // namespace engine
