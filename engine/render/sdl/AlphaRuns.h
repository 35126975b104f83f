#pragma once
// Where the rows of an ARGB picture show: runs of solid pixels (alpha 255) and runs of partly
// transparent ones, with the fully transparent pixels between them left out. Worked out once
// when the pixels are made, so a blit copies solid runs whole, skips the clear parts and blends
// only what is partly transparent, instead of testing and blending every pixel.

#include <SDL.h>

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class AlphaRuns {
 public:
  struct Run {
    int begin, end;  // columns [begin, end)
    bool solid;      // every pixel opaque; otherwise every pixel partly transparent
  };

  AlphaRuns() = default;
  // The surface must be ARGB8888.
  explicit AlphaRuns(const SDL_Surface& argb);

  // The runs of one row, left to right.
  std::span<const Run> row(int y) const {
    const size_t y0 = static_cast<size_t>(y);
    return {runs_.data() + rowStarts_[y0], rowStarts_[y0 + 1] - rowStarts_[y0]};
  }

 private:
  std::vector<Run> runs_;
  std::vector<size_t> rowStarts_;  // one per row and one past the last
};

}  // namespace engine
