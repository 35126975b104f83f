#include <gtest/gtest.h>

#if KIVOTRA_HAS_DRAWING

#include <random>
#include <string>
#include <vector>

#include "engine/render/sdl/AlphaRuns.h"
#include "engine/render/sdl/BlendBlit.h"
#include "engine/render/sdl/SdlHandles.h"

using engine::AlphaRuns;
using engine::SurfaceHandle;

namespace {

Uint32* row(SDL_Surface& surface, int y) {
  return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface.pixels) + y * surface.pitch);
}

// A translucent picture laid out as scenery is: stretches of clear, solid and partly transparent
// pixels (every alpha from 1 to 254), in random colours.
SurfaceHandle scenery(int w, int h, std::mt19937& random) {
  SurfaceHandle picture(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  std::uniform_int_distribution<Uint32> any;
  std::uniform_int_distribution<int> stretch(1, 12);
  std::uniform_int_distribution<int> kind(0, 2);
  std::uniform_int_distribution<Uint32> partial(1, 254);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w;) {
      const int look = kind(random);
      for (int end = std::min(w, x + stretch(random)); x < end; ++x) {
        const Uint32 alpha = look == 0 ? 0 : look == 1 ? 255 : partial(random);
        row(*picture, y)[x] = (alpha << 24) | (any(random) & 0xFFFFFF);
      }
    }
  }
  return picture;
}

SurfaceHandle noisyFrame(int w, int h, std::mt19937& random) {
  SurfaceHandle frame(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888));
  std::uniform_int_distribution<Uint32> any;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) row(*frame, y)[x] = any(random);
  return frame;
}

SurfaceHandle copyOf(SDL_Surface& surface) { return SurfaceHandle(SDL_DuplicateSurface(&surface)); }

// Frame pixels whose colour differs (the frame has no alpha, so its fourth byte is not compared).
int differences(SDL_Surface& got, SDL_Surface& want) {
  int count = 0;
  for (int y = 0; y < got.h; ++y)
    for (int x = 0; x < got.w; ++x) count += ((row(got, y)[x] ^ row(want, y)[x]) & 0xFFFFFF) != 0;
  return count;
}

TEST(AlphaRuns, RowsKeepSolidAndPartlyTransparentStretchesAndLeaveOutClearOnes) {
  SurfaceHandle picture(SDL_CreateRGBSurfaceWithFormat(0, 8, 2, 32, SDL_PIXELFORMAT_ARGB8888));
  const Uint32 alphas[2][8] = {{0, 255, 255, 7, 200, 0, 0, 255}, {1, 1, 1, 1, 1, 1, 1, 255}};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 8; ++x) row(*picture, y)[x] = alphas[y][x] << 24 | 0x123456;
  const AlphaRuns runs(*picture);
  const std::vector<AlphaRuns::Run> first(runs.row(0).begin(), runs.row(0).end());
  ASSERT_EQ(first.size(), 3u);
  EXPECT_TRUE(first[0].begin == 1 && first[0].end == 3 && first[0].solid);
  EXPECT_TRUE(first[1].begin == 3 && first[1].end == 5 && !first[1].solid);
  EXPECT_TRUE(first[2].begin == 7 && first[2].end == 8 && first[2].solid);
  ASSERT_EQ(runs.row(1).size(), 2u);
  EXPECT_TRUE(runs.row(1)[0].begin == 0 && runs.row(1)[0].end == 7 && !runs.row(1)[0].solid);
}

// The run copies must give the frame SDL's own alpha blit would: unscaled, and scaled up, down
// and unevenly, from sub-rectangles anywhere in the picture to anywhere in the frame, also when
// drawn a band of rows at a time.
TEST(BlendBlit, GivesTheColoursOfSdlsAlphaBlitUnscaledAndScaled) {
  std::mt19937 random(35);
  SurfaceHandle picture = scenery(96, 64, random);
  const AlphaRuns runs(*picture);
  struct Case {
    SDL_Rect from, to;
  };
  std::vector<Case> cases = {
      {{0, 0, 96, 64}, {0, 0, 96, 64}},      // whole, unscaled, at the frame's corner
      {{13, 7, 40, 30}, {150, 90, 40, 30}},  // a sub-rectangle to the frame's far corner
      {{0, 0, 96, 64}, {10, 5, 190, 115}},   // scaled up, filling the frame
      {{5, 3, 91, 61}, {20, 20, 33, 17}},    // scaled down
      {{10, 10, 7, 50}, {0, 0, 120, 9}},     // stretched one way, squashed the other
      {{95, 63, 1, 1}, {60, 60, 5, 3}},      // one pixel spread
  };
  std::uniform_int_distribution<int> coin(0, 1);
  for (int i = 0; i < 40; ++i) {
    SDL_Rect from{std::uniform_int_distribution<int>(0, 95)(random), std::uniform_int_distribution<int>(0, 63)(random), 0, 0};
    from.w = std::uniform_int_distribution<int>(1, 96 - from.x)(random);
    from.h = std::uniform_int_distribution<int>(1, 64 - from.y)(random);
    SDL_Rect to{std::uniform_int_distribution<int>(0, 199)(random), std::uniform_int_distribution<int>(0, 119)(random),
                from.w, from.h};
    if (coin(random)) {
      to.w = std::uniform_int_distribution<int>(1, 200 - to.x)(random);
      to.h = std::uniform_int_distribution<int>(1, 120 - to.y)(random);
    }
    to.w = std::min(to.w, 200 - to.x);
    to.h = std::min(to.h, 120 - to.y);
    cases.push_back({from, to});
  }
  SDL_SetSurfaceBlendMode(picture.get(), SDL_BLENDMODE_BLEND);
  for (const Case& drawn : cases) {
    SurfaceHandle frame = noisyFrame(200, 120, random);
    SurfaceHandle want = copyOf(*frame);
    SDL_Rect from = drawn.from;
    SDL_Rect to = drawn.to;
    ASSERT_EQ(SDL_BlitScaled(picture.get(), &from, want.get(), &to), 0);
    // Drawn whole, and in two bands of rows split somewhere inside.
    SurfaceHandle inBands = copyOf(*frame);
    engine::blendBlit(*frame, *picture, runs, drawn.from, drawn.to, 0, frame->h);
    const int split = drawn.to.y + drawn.to.h / 2;
    engine::blendBlit(*inBands, *picture, runs, drawn.from, drawn.to, split, frame->h);
    engine::blendBlit(*inBands, *picture, runs, drawn.from, drawn.to, 0, split);
    const std::string what = "from " + std::to_string(drawn.from.x) + "," + std::to_string(drawn.from.y) + " " +
                             std::to_string(drawn.from.w) + "x" + std::to_string(drawn.from.h) + " to " +
                             std::to_string(drawn.to.x) + "," + std::to_string(drawn.to.y) + " " +
                             std::to_string(drawn.to.w) + "x" + std::to_string(drawn.to.h);
    EXPECT_EQ(differences(*frame, *want), 0) << what;
    EXPECT_EQ(differences(*inBands, *want), 0) << what << " in bands";
  }
}

TEST(BlendBlit, RectanglesOutsideThePictureOrTheFrameDrawNothing) {
  std::mt19937 random(1);
  SurfaceHandle picture = scenery(16, 16, random);
  const AlphaRuns runs(*picture);
  SurfaceHandle frame = noisyFrame(32, 32, random);
  SurfaceHandle before = copyOf(*frame);
  const SDL_Rect inPicture{0, 0, 16, 16};
  engine::blendBlit(*frame, *picture, runs, SDL_Rect{8, 8, 16, 16}, SDL_Rect{0, 0, 16, 16}, 0, 32);
  engine::blendBlit(*frame, *picture, runs, inPicture, SDL_Rect{20, 20, 16, 16}, 0, 32);
  engine::blendBlit(*frame, *picture, runs, inPicture, SDL_Rect{-1, 0, 16, 16}, 0, 32);
  engine::blendBlit(*frame, *picture, runs, inPicture, SDL_Rect{0, 0, 0, 16}, 0, 32);
  engine::blendBlit(*frame, *picture, runs, inPicture, SDL_Rect{0, 0, 16, 16}, 16, 32);
  EXPECT_EQ(differences(*frame, *before), 0);
}

}  // namespace

#endif
