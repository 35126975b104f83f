#pragma once
// Upright copies of translucent ARGB pictures onto the XRGB frame, blended by their own alpha
// with no tint. They give exactly the colours SDL's own alpha blits give (the unscaled blit and
// the nearest-pixel scaled one each round their own way), but copy solid runs whole and skip
// clear ones, where SDL blends every pixel one by one.

#include <vector>

#include "engine/render/sdl/AlphaRuns.h"

namespace engine {

// `from` must lie inside the source and `to` inside the frame; a `to` of another size than
// `from` scales, sampling the source as SDL_BlitScaled does. Only the frame rows [firstRow,
// endRow) of `to` are drawn, each as the whole copy would draw it.
void blendBlit(SDL_Surface& frame, const SDL_Surface& source, const AlphaRuns& runs, const SDL_Rect& from,
               const SDL_Rect& to, int firstRow, int endRow);

// The nearest-pixel sampling of a scaled copy: the source column shown by each frame column of
// `to`, and the source row shown by its row `y` (counted from to.y).
void sampleColumns(const SDL_Rect& from, const SDL_Rect& to, std::vector<int>& columns);
int sampleRow(const SDL_Rect& from, const SDL_Rect& to, int y);

}  // namespace engine
