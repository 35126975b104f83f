#include <gtest/gtest.h>

#if KIVOTRA_HAS_DRAWING

#include <vector>

#include "engine/render/sdl/FrameCover.h"
#include "engine/render/sdl/SdlHandles.h"

using engine::FrameCover;
using engine::RowBand;

namespace {

std::vector<RowBand> bands(const FrameCover& cover, const SDL_Rect& area) {
  std::vector<RowBand> out;
  cover.visibleBands(area, out);
  return out;
}

bool same(const std::vector<RowBand>& got, const std::vector<RowBand>& want) {
  if (got.size() != want.size()) return false;
  for (size_t i = 0; i < got.size(); ++i) {
    if (got[i].begin != want[i].begin || got[i].end != want[i].end) return false;
  }
  return true;
}

// A row is left out only when one covered span holds its whole width: spans that meet or
// overlap join, spans apart keep the longer, and rows off the frame always show.
TEST(FrameCover, RowsShowUnlessOneCoveredSpanHoldsTheirWholeWidth) {
  FrameCover cover;
  cover.reset(10);
  cover.addRect(SDL_Rect{0, 0, 50, 2});   // rows 0-1: 0..50
  cover.addRect(SDL_Rect{50, 0, 50, 1});  // row 0 meets it: 0..100
  cover.addRect(SDL_Rect{60, 1, 10, 1});  // row 1 apart and shorter: still 0..50
  cover.addRect(SDL_Rect{10, 3, 20, 1});  // row 3: 10..30
  cover.addRect(SDL_Rect{40, 3, 40, 1});  // row 3 apart and longer: 40..80
  cover.addRect(SDL_Rect{0, 5, 100, 5});  // rows 5-9
  struct Case {
    SDL_Rect area;
    std::vector<RowBand> shown;
  };
  const Case cases[] = {
      {{0, 0, 100, 10}, {{1, 5}}},          // only row 0 and rows 5-9 are covered across
      {{0, 0, 50, 2}, {}},                  // both rows, within 0..50
      {{60, 1, 10, 1}, {{1, 2}}},           // the shorter span apart was dropped
      {{20, 3, 5, 1}, {{3, 4}}},            // so was the first span of row 3
      {{45, 3, 30, 1}, {}},
      {{0, 8, 100, 4}, {{10, 12}}},         // rows below the frame
      {{0, -2, 10, 3}, {{-2, 0}}},          // rows above it
  };
  for (const Case& test : cases) {
    EXPECT_TRUE(same(bands(cover, test.area), test.shown)) << test.area.x << "," << test.area.y << " " << test.area.w
                                                           << "x" << test.area.h;
  }
}

// A copy covers the frame pixels that show its solid pixels, scaled as the copy samples.
TEST(FrameCover, CopiesCoverWhereTheirSolidPixelsLand) {
  engine::SurfaceHandle picture(SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 32, SDL_PIXELFORMAT_ARGB8888));
  const Uint32 alphas[2][4] = {{255, 255, 255, 255}, {255, 128, 255, 255}};
  for (int y = 0; y < 2; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(picture->pixels) + y * picture->pitch);
    for (int x = 0; x < 4; ++x) row[x] = alphas[y][x] << 24;
  }
  const engine::AlphaRuns runs(*picture);
  FrameCover cover;
  cover.reset(20);
  cover.addCopy(runs, SDL_Rect{0, 0, 4, 2}, SDL_Rect{10, 4, 40, 10});  // ten times as large
  EXPECT_TRUE(same(bands(cover, SDL_Rect{10, 0, 40, 20}), {{0, 4}, {9, 20}}));
  EXPECT_TRUE(same(bands(cover, SDL_Rect{30, 9, 20, 5}), {})) << "right of the partly transparent pixel";
  EXPECT_TRUE(same(bands(cover, SDL_Rect{15, 9, 10, 5}), {{9, 14}}));
}

}  // namespace

#endif
