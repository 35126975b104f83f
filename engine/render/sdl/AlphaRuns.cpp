/*
 * Scans each row once, left to right, into one shared list of runs, and notes in rowStarts_ where
 * each row begins.
 */
#include "engine/render/sdl/AlphaRuns.h"

namespace engine {

AlphaRuns::AlphaRuns(const SDL_Surface& argb) {
  rowStarts_.reserve(static_cast<size_t>(argb.h) + 1);
  for (int y = 0; y < argb.h; ++y) {
    rowStarts_.push_back(runs_.size());
    const auto* pixels = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb.pixels) + y * argb.pitch);
    int x = 0;
    while (x < argb.w) {
      const Uint32 alpha = pixels[x] >> 24;
      if (alpha == 0) {
        ++x;
        continue;
      }
      const bool solid = alpha == 0xFF;
      const int begin = x;
      for (++x; x < argb.w; ++x) {
        const Uint32 next = pixels[x] >> 24;
        // Alphas 255, 255, 128, 0 give a solid run [0, 2) and a partial run [2, 3).
        if (next == 0 || (next == 0xFF) != solid) break;
      }
      runs_.push_back(Run{begin, x, solid});
    }
  }
  // Closes the last row, whose length row() takes from the next start.
  rowStarts_.push_back(runs_.size());
}

}  // namespace engine
