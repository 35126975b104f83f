// The generated pictures show what they are: a figure is see-through around its body, so a hero
// reads as a hero and not as the box of its bone, and a ladder or platform tile lets the room
// behind it show. They are palette pictures, which keeps the repository small.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#if KIVOTRA_HAS_DRAWING
#include <SDL_image.h>
#endif

namespace fs = std::filesystem;

namespace {

const fs::path kAssets = KIVOTRA_ASSETS_DIR;

// Colour type of a PNG: the byte after the bit depth in its header chunk.
constexpr std::streamoff PNG_COLOUR_TYPE_OFFSET = 25;
constexpr int PNG_PALETTE = 3;

int pngColourType(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  in.seekg(PNG_COLOUR_TYPE_OFFSET);
  char type = 0;
  return in.get(type) ? static_cast<unsigned char>(type) : -1;
}

}  // namespace

TEST(PlaceholderPictures, EveryPngIsAPalettePicture) {
  std::vector<std::string> others;
  int seen = 0;
  for (const char* folder : {"images", "maps", "fonts"}) {
    for (const auto& entry : fs::directory_iterator(kAssets / folder)) {
      if (entry.path().extension() != ".png") continue;
      ++seen;
      if (pngColourType(entry.path()) != PNG_PALETTE) others.push_back(entry.path().filename().string());
    }
  }
  EXPECT_GT(seen, 0);
  std::string list;
  for (const std::string& name : others) list += " " + name;
  EXPECT_TRUE(others.empty()) << "not palette pictures:" << list;
}

#if KIVOTRA_HAS_DRAWING

namespace {

// A point of a picture, as fractions of its width and height from the top-left corner, and
// whether something is drawn there.
struct DrawnPoint {
  const char* file;
  double x;
  double y;
  bool drawn;
};

void PrintTo(const DrawnPoint& point, std::ostream* out) {
  *out << point.file << " at (" << point.x << ", " << point.y << ")";
}

class PlaceholderFigure : public ::testing::TestWithParam<DrawnPoint> {};

}  // namespace

TEST_P(PlaceholderFigure, IsDrawnOnlyWhereTheThingIs) {
  const DrawnPoint& point = GetParam();
  const fs::path path = kAssets / (std::string(point.file).find("_tiles") != std::string::npos ? "maps" : "images") /
                        point.file;
  SDL_Surface* loaded = IMG_Load(path.string().c_str());
  ASSERT_NE(loaded, nullptr) << path;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(rgba, nullptr);
  const int x = static_cast<int>(point.x * rgba->w);
  const int y = static_cast<int>(point.y * rgba->h);
  const uint8_t alpha = static_cast<const uint8_t*>(rgba->pixels)[y * rgba->pitch + x * 4 + 3];
  SDL_FreeSurface(rgba);
  EXPECT_EQ(alpha != 0, point.drawn);
}

// Tiles are 32 px: stage tiles floor, earth, platform, ladder; town tiles grass, earth, stone, ladder.
INSTANTIATE_TEST_SUITE_P(
    FiguresAndTiles, PlaceholderFigure,
    ::testing::Values(DrawnPoint{"h00_body.png", 0.02, 0.02, false}, DrawnPoint{"h00_body.png", 0.5, 0.5, true},
                      DrawnPoint{"h01_body.png", 0.98, 0.02, false}, DrawnPoint{"h01_body.png", 0.5, 0.6, true},
                      DrawnPoint{"e00_body.png", 0.02, 0.05, false}, DrawnPoint{"e00_body.png", 0.5, 0.8, true},
                      DrawnPoint{"e01_body.png", 0.02, 0.02, false}, DrawnPoint{"e01_body.png", 0.4, 0.5, true},
                      DrawnPoint{"w10001.png", 0.98, 0.05, false}, DrawnPoint{"w10001.png", 0.6, 0.5, true},
                      DrawnPoint{"map0101_tiles.png", 16 / 512.0, 16 / 32.0, true},
                      DrawnPoint{"map0101_tiles.png", 80 / 512.0, 28 / 32.0, false},
                      DrawnPoint{"map0101_tiles.png", 112 / 512.0, 12 / 32.0, false},
                      DrawnPoint{"map0101_tiles.png", 102 / 512.0, 12 / 32.0, true},
                      DrawnPoint{"map0001_tiles.png", 112 / 128.0, 12 / 32.0, false}));

#endif
