#pragma once
// What the rest of a frame paints over for good. Walking a frame's commands from the last back,
// each command first asks which of its rows still show, then adds the pixels it replaces
// outright (solid pixels drawn fully opaque), so that scenery hidden behind later scenery is not
// drawn at all. Kept per frame row as one span of columns: enough for layered backgrounds.

#include <vector>

#include "engine/render/sdl/AlphaRuns.h"

namespace engine {

// Frame rows [begin, end).
struct RowBand {
  int begin, end;
};

class FrameCover {
 public:
  // Nothing covered, for a frame of this many rows.
  void reset(int height);
  // Covers the whole rectangle.
  void addRect(const SDL_Rect& rect);
  // Covers the frame pixels of a copy from the runs' picture that show its solid pixels (`to`
  // of another size than `from` samples as BlendBlit does).
  void addCopy(const AlphaRuns& runs, const SDL_Rect& from, const SDL_Rect& to);
  // Appends the bands of the area's rows that are not wholly covered.
  void visibleBands(const SDL_Rect& area, std::vector<RowBand>& out) const;

 private:
  struct Span {
    int left = 0, right = 0;  // columns [left, right); empty when equal
  };
  void addSpan(int y, int left, int right);

  std::vector<Span> rows_;
  std::vector<int> columns_;  // scratch: the source column of each frame column of a scaled copy
};

}  // namespace engine
