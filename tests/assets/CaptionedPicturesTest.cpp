// Pictures that carry a caption in the middle (the exchange windows' offer buttons) keep their
// own name out of that middle: a placeholder name stamped large behind the caption reads in the
// snapshots as the caption drawn twice over itself.

#include <gtest/gtest.h>

#if KIVOTRA_HAS_DRAWING

#include <SDL_image.h>

#include <string>

namespace {

// The offer captions are centred on their button in a box of their font size (36) plus margin.
constexpr int CAPTION_BAND_HEIGHT = 42;
// The outline along the picture's edges is not part of the caption's ground.
constexpr int EDGE = 4;

class CaptionedPicture : public ::testing::TestWithParam<const char*> {};

}  // namespace

TEST_P(CaptionedPicture, MiddleBandUnderTheCaptionIsOneColour) {
  const std::string path = std::string(KIVOTRA_ASSETS_DIR) + "/images/" + GetParam();
  SDL_Surface* loaded = IMG_Load(path.c_str());
  ASSERT_NE(loaded, nullptr) << path;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(rgba, nullptr);
  auto pixel = [&](int x, int y) {
    return *reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4);
  };
  const uint32_t ground = pixel(rgba->w / 2, rgba->h / 2);
  int marked = 0;
  for (int y = (rgba->h - CAPTION_BAND_HEIGHT) / 2; y < (rgba->h + CAPTION_BAND_HEIGHT) / 2; ++y) {
    for (int x = EDGE; x < rgba->w - EDGE; ++x) marked += pixel(x, y) != ground ? 1 : 0;
  }
  SDL_FreeSurface(rgba);
  EXPECT_EQ(marked, 0) << GetParam() << " has marks where its caption goes";
}

INSTANTIATE_TEST_SUITE_P(OfferButtons, CaptionedPicture, ::testing::Values("u07_offer.png", "u08_offer.png"));

#endif
