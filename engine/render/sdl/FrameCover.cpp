/*
 * Keeps one covered span per frame row and turns an area into the bands of rows where that span
 * does not reach from edge to edge. A span cannot hold two separate pieces, so the smaller one is
 * forgotten; a hidden row may then be reported as showing, which costs drawing time but loses no
 * pixels. The order of calls matters: reset comes first, and a command asks for its visible bands
 * before adding its own cover.
 */
#include "engine/render/sdl/FrameCover.h"

#include <algorithm>

#include "engine/render/sdl/BlendBlit.h"

namespace engine {

void FrameCover::reset(int height) { rows_.assign(static_cast<size_t>(std::max(height, 0)), Span{}); }

void FrameCover::addSpan(int y, int left, int right) {
  if (y < 0 || static_cast<size_t>(y) >= rows_.size() || left >= right) return;
  Span& span = rows_[static_cast<size_t>(y)];
  // With [0, 300) stored, adding [300, 800) joins to [0, 800), while adding [500, 600) changes
  // nothing because 100 columns are fewer than 300.
  if (left <= span.right && span.left <= right && span.left < span.right) {
    span = Span{std::min(span.left, left), std::max(span.right, right)};
  } else if (right - left > span.right - span.left) {
    // Apart from what is covered: the longer of the two is kept.
    span = Span{left, right};
  }
}

void FrameCover::addRect(const SDL_Rect& rect) {
  for (int y = rect.y; y < rect.y + rect.h; ++y) addSpan(y, rect.x, rect.x + rect.w);
}

void FrameCover::addCopy(const AlphaRuns& runs, const SDL_Rect& from, const SDL_Rect& to) {
  const bool scaled = from.w != to.w || from.h != to.h;
  if (scaled) sampleColumns(from, to, columns_);
  const int fromEnd = from.x + from.w;
  for (int y = 0; y < to.h; ++y) {
    const int sourceY = scaled ? sampleRow(from, to, y) : from.y + y;
    for (const AlphaRuns::Run& run : runs.row(sourceY)) {
      // Stopping here relies on the runs of a row being ordered by their begin.
      if (run.begin >= fromEnd) break;
      if (!run.solid) continue;
      const int begin = std::max(run.begin, from.x);
      const int end = std::min(run.end, fromEnd);
      if (begin >= end) continue;
      if (!scaled) {
        addSpan(to.y + y, begin - from.x + to.x, end - from.x + to.x);
        continue;
      }
      // The binary searches need columns_ in ascending order. If it holds 0, 0, 1, 1, the solid
      // run [1, 2) gives first 2 and last 4, so the two right-hand frame columns are covered.
      const auto first = std::lower_bound(columns_.begin(), columns_.end(), begin);
      const auto last = std::lower_bound(first, columns_.end(), end);
      addSpan(to.y + y, to.x + static_cast<int>(first - columns_.begin()), to.x + static_cast<int>(last - columns_.begin()));
    }
  }
}

void FrameCover::visibleBands(const SDL_Rect& area, std::vector<RowBand>& out) const {
  const int right = area.x + area.w;
  bool open = false;
  for (int y = area.y; y < area.y + area.h; ++y) {
    const bool inside = y >= 0 && static_cast<size_t>(y) < rows_.size();
    const Span span = inside ? rows_[static_cast<size_t>(y)] : Span{};
    const bool covered = span.left <= area.x && right <= span.right && span.left < span.right;
    // A new band starts only after a covered row or at the area's top, so bands already in out
    // from earlier calls are not extended.
    if (!covered && !open) out.push_back(RowBand{y, y + 1});
    if (!covered) out.back().end = y + 1;
    open = !covered;
  }
}

}  // namespace engine
