#include <gtest/gtest.h>

#if KIVOTRA_HAS_DRAWING

#include <SDL_image.h>

#include <cstring>
#include <filesystem>

#include "engine/platform/FileUtils.h"
#include "engine/render/sdl/SoftwareRenderer.h"
#include "support/AssetRootScope.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "tests/engine/render/TestPictures.h"

using engine::DrawBlend;
using engine::DrawColor;
using engine::DrawCommand;
using engine::DrawList;
using engine::DrawTransform;
using engine::SoftwareRenderer;

namespace {

constexpr DrawColor RED{255, 0, 0, 255};
constexpr DrawColor GREEN{0, 255, 0, 255};
constexpr DrawColor BLUE{0, 0, 255, 255};
constexpr DrawColor WHITE{255, 255, 255, 255};
constexpr DrawColor BLACK{0, 0, 0, 255};

// Renders into a fresh software renderer; pictures come from a temporary asset folder.
class SoftwareRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    renderer_ = SoftwareRenderer::create();
    ASSERT_TRUE(renderer_);
  }

  void writeQuadrants(const std::string& name, DrawColor tl, DrawColor tr, DrawColor bl, DrawColor br, int blockPx = 8) {
    ASSERT_TRUE(rendertest::writeQuadrantPng(assets_.file("images/" + name), tl, tr, bl, br, blockPx));
  }

  static DrawCommand command(DrawCommand::Kind kind, float x, float y, float w, float h, DrawColor color) {
    DrawCommand drawn;
    drawn.kind = kind;
    drawn.transform = DrawTransform::translation(x, y);
    drawn.width = w;
    drawn.height = h;
    drawn.color = color;
    return drawn;
  }
  static DrawCommand image(const std::string& name, float x, float y, float w, float h) {
    DrawCommand drawn = command(DrawCommand::Kind::Image, x, y, w, h, WHITE);
    drawn.text = name;
    return drawn;
  }

  void render(std::initializer_list<DrawCommand> commands, DrawColor background = BLACK) {
    DrawList list;
    list.background = background;
    for (const DrawCommand& drawn : commands) list.add(drawn);
    renderer_->render(list);
  }
  DrawColor at(int x, int y) const { return renderer_->pixelAt(x, y); }
  // Pixels of the rectangle that differ from the colour.
  int countOther(int x0, int y0, int w, int h, DrawColor color) const {
    int other = 0;
    for (int y = y0; y < y0 + h; ++y)
      for (int x = x0; x < x0 + w; ++x) other += at(x, y) == color ? 0 : 1;
    return other;
  }

  testsupport::TempDir assets_;
  testsupport::AssetRootScope root_{assets_.path()};
  std::unique_ptr<SoftwareRenderer> renderer_;
};

void expectNear(DrawColor got, DrawColor want, int tolerance, const char* what) {
  EXPECT_NEAR(got.r, want.r, tolerance) << what;
  EXPECT_NEAR(got.g, want.g, tolerance) << what;
  EXPECT_NEAR(got.b, want.b, tolerance) << what;
}

}  // namespace

TEST_F(SoftwareRendererTest, FillLandsWhereDesignSpaceSaysWithYUp) {
  render({command(DrawCommand::Kind::Fill, 10, 20, 30, 40, RED)}, BLUE);
  EXPECT_EQ(countOther(10, 20, 30, 40, RED), 0);
  EXPECT_EQ(at(9, 30), BLUE);
  EXPECT_EQ(at(25, 60), BLUE);
  EXPECT_EQ(at(25, 19), BLUE);
  // Painting a frame starts over from the background.
  render({}, GREEN);
  EXPECT_EQ(at(25, 40), GREEN);
}

TEST_F(SoftwareRendererTest, ImagesKeepTheirOrientationAndSubRectangle) {
  writeQuadrants("quad.png", RED, GREEN, BLUE, WHITE);
  // Whole picture stretched to 40 x 40: top-left red at the top-left of the box.
  render({image("quad.png", 100, 100, 40, 40)});
  EXPECT_EQ(at(105, 135), RED);
  EXPECT_EQ(at(135, 135), GREEN);
  EXPECT_EQ(at(105, 105), BLUE);
  EXPECT_EQ(at(135, 105), WHITE);

  DrawCommand topRight = image("quad.png", 200, 200, 16, 16);
  topRight.source = {8, 0, 8, 8};
  render({topRight});
  EXPECT_EQ(countOther(200, 200, 16, 16, GREEN), 0);
}

TEST_F(SoftwareRendererTest, NegativeScaleMirrorsTheImage) {
  writeQuadrants("quad.png", RED, GREEN, BLUE, WHITE);
  // Mirrored in x about the box's own origin, so the box spans x 60..100.
  DrawCommand mirrored = image("quad.png", 0, 0, 40, 40);
  mirrored.transform = DrawTransform::scaling(-1, 1).then(DrawTransform::translation(100, 100));
  render({mirrored});
  EXPECT_EQ(at(65, 135), GREEN);
  EXPECT_EQ(at(95, 135), RED);
  EXPECT_EQ(at(65, 105), WHITE);
  EXPECT_EQ(at(95, 105), BLUE);
}

// Translucent pictures: clear parts leave what is beneath, solid parts replace it, partly
// transparent parts mix; mirrored and scaled draws keep each part where it belongs, and a tint
// still applies.
TEST_F(SoftwareRendererTest, TranslucentPicturesShowWhatIsBeneathTheirClearParts) {
  constexpr DrawColor GREY{100, 100, 100, 255};
  constexpr DrawColor CLEAR{0, 0, 0, 0};
  constexpr DrawColor HALF_GREEN{0, 255, 0, 128};
  constexpr DrawColor GREEN_OVER_GREY{50, 178, 50, 255};
  writeQuadrants("glass.png", CLEAR, RED, HALF_GREEN, BLUE);
  DrawCommand plain = image("glass.png", 100, 100, 16, 16);
  DrawCommand mirrored = image("glass.png", 0, 0, 40, 40);
  mirrored.transform = DrawTransform::scaling(-1, 1).then(DrawTransform::translation(240, 100));
  DrawCommand tinted = image("glass.png", 300, 100, 16, 16);
  tinted.color = DrawColor{255, 255, 255, 128};
  render({command(DrawCommand::Kind::Fill, 0, 0, 800, 480, GREY), plain, mirrored, tinted});
  struct Probe {
    int x, y;
    DrawColor color;
    const char* what;
  };
  const Probe probes[] = {
      {104, 112, GREY, "clear top-left"},          {112, 112, RED, "solid top-right"},
      {104, 104, GREEN_OVER_GREY, "half green"},   {112, 104, BLUE, "solid bottom-right"},
      {210, 130, RED, "mirrored: red on the left"}, {230, 130, GREY, "mirrored: clear on the right"},
      {210, 110, BLUE, "mirrored: blue below red"}, {230, 110, GREEN_OVER_GREY, "mirrored: half green"},
      {304, 112, GREY, "tinted: clear"},           {312, 112, DrawColor{177, 50, 50, 255}, "tinted: half red"},
  };
  for (const Probe& probe : probes) expectNear(at(probe.x, probe.y), probe.color, 2, probe.what);
}

// Layered drawing leaves out what later solid pixels paint over; the picture must be the one
// that drawing every command in full gives. That one is built a command at a time: each step
// draws the previous step's frame as a picture, then the next command over it.
TEST_F(SoftwareRendererTest, DrawingHiddenByLaterPicturesIsLeftOutWithoutChangingThePicture) {
  constexpr DrawColor CLEAR{0, 0, 0, 0};
  constexpr DrawColor HALF{255, 255, 0, 128};
  constexpr DrawColor FAINT{0, 255, 255, 20};
  writeQuadrants("quad.png", RED, GREEN, BLUE, WHITE);
  // Solid rows, rows with a clear hole, partly transparent rows and a clear row.
  ASSERT_TRUE(rendertest::writeBlocksPng(assets_.file("images/glass.png"), {{RED, GREEN, BLUE, WHITE},
                                                                           {GREEN, GREEN, CLEAR, RED},
                                                                           {HALF, FAINT, HALF, HALF},
                                                                           {CLEAR, CLEAR, CLEAR, CLEAR},
                                                                           {BLUE, BLUE, BLUE, BLUE}},
                                         8));
  const auto at = [](DrawCommand drawn, float x, float y, float w, float h) {
    drawn.transform = DrawTransform::translation(x, y);
    drawn.width = w;
    drawn.height = h;
    return drawn;
  };
  const DrawCommand quad = image("quad.png", 0, 0, 16, 16);
  const DrawCommand glass = image("glass.png", 0, 0, 32, 40);
  std::vector<DrawCommand> commands;
  // Small drawings of every kind on a grid, beneath wide layers of every kind.
  for (int row = 0; row < 6; ++row) {
    for (int column = 0; column < 8; ++column) {
      const float x = 20.0f + static_cast<float>(column) * 100;
      const float y = 10.0f + static_cast<float>(row) * 75;
      switch ((row + column) % 5) {
        case 0: commands.push_back(at(quad, x, y, 40, 40)); break;
        case 1: commands.push_back(at(glass, x, y, 32, 40)); break;
        case 2: commands.push_back(command(DrawCommand::Kind::Fill, x, y, 50, 30, DrawColor{0, 0, 90, 100})); break;
        case 3: {
          DrawCommand turned = at(quad, 0, 0, 40, 40);
          turned.transform = DrawTransform::rotationClockwise(30).then(DrawTransform::translation(x, y));
          commands.push_back(turned);
          break;
        }
        default: {
          DrawCommand mirrored = at(glass, 0, 0, 48, 61);
          mirrored.transform = DrawTransform::scaling(-1, 1).then(DrawTransform::translation(x + 48, y));
          commands.push_back(mirrored);
        }
      }
    }
  }
  commands.push_back(at(glass, 0, 0, 800, 100));  // scaled, with a clear hole
  DrawCommand added = at(glass, 0, 80, 800, 100);
  added.blend = DrawBlend::Additive;
  commands.push_back(added);
  DrawCommand seeThrough = at(quad, 0, 150, 800, 60);
  seeThrough.color.a = 128;
  commands.push_back(seeThrough);
  DrawCommand tinted = at(glass, 0, 200, 800, 100);
  tinted.color = DrawColor{255, 128, 255, 255};
  commands.push_back(tinted);
  DrawCommand clipped = at(glass, 0, 250, 800, 200);
  clipped.clip = engine::DrawClip{true, 0, 260, 800, 50};
  commands.push_back(clipped);
  DrawCommand mirrored = at(glass, 0, 0, 800, 100);
  mirrored.transform = DrawTransform::scaling(-1, 1).then(DrawTransform::translation(800, 40));
  commands.push_back(mirrored);
  commands.push_back(at(quad, 150, 440, 500, 30));  // opaque
  commands.push_back(command(DrawCommand::Kind::Fill, 0, 300, 800, 10, GREEN));
  commands.push_back(command(DrawCommand::Kind::Fill, 0, 0, 800, 480, FAINT));
  commands.push_back(at(glass, 0, 0, 800, 480));  // the whole frame, scaled unevenly

  DrawList all;
  for (const DrawCommand& drawn : commands) all.add(drawn);
  renderer_->render(all);

  std::unique_ptr<SoftwareRenderer> stepper = SoftwareRenderer::create();
  ASSERT_TRUE(stepper);
  for (size_t step = 0; step < commands.size(); ++step) {
    DrawList one;
    if (step > 0) one.add(image("step" + std::to_string(step - 1) + ".png", 0, 0, 800, 480));
    one.add(commands[step]);
    stepper->render(one);
    ASSERT_TRUE(stepper->saveSnapshot(assets_.file("images/step" + std::to_string(step) + ".png")));
  }
  int differing = 0;
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 800; ++x) differing += renderer_->pixelAt(x, y) == stepper->pixelAt(x, y) ? 0 : 1;
  EXPECT_EQ(differing, 0);
}

TEST_F(SoftwareRendererTest, PicturesCutByTheFrameEdgeKeepTheirScale) {
  writeQuadrants("quad.png", RED, GREEN, BLUE, WHITE, 10);
  // 200 x 200 (blocks of 100) hanging off the bottom-left corner by 50 each way.
  DrawCommand corner = image("quad.png", -50, -50, 200, 200);
  // Mirrored and hanging off the right edge: x 880 down to 680, so the picture's left half
  // shows at x 780..800 and its right half at x 680..780.
  DrawCommand edge = image("quad.png", 0, 0, 200, 200);
  edge.transform = DrawTransform::scaling(-1, 1).then(DrawTransform::translation(880, 200));
  render({corner, edge});
  struct Probe {
    int x, y;
    DrawColor color;
  };
  const Probe probes[] = {{0, 0, BLUE},      {49, 10, BLUE},     {50, 10, WHITE},   {10, 50, RED},
                          {100, 100, GREEN}, {149, 149, GREEN},  {150, 150, BLACK}, {799, 350, RED},
                          {781, 250, BLUE},  {779, 350, GREEN},  {680, 250, WHITE}, {679, 300, BLACK}};
  for (const Probe& probe : probes) EXPECT_EQ(at(probe.x, probe.y), probe.color) << probe.x << ", " << probe.y;
}

TEST_F(SoftwareRendererTest, ClipsKeepEveryKindOfDrawingInside) {
  writeQuadrants("white.png", WHITE, WHITE, WHITE, WHITE);
  const engine::DrawClip clip{true, 100, 100, 50, 50};
  DrawCommand fill = command(DrawCommand::Kind::Fill, 0, 0, 800, 480, RED);
  fill.clip = clip;
  DrawCommand upright = image("white.png", 120, 0, 10, 480);
  upright.clip = clip;
  DrawCommand turned = image("white.png", 0, 0, 300, 10);
  turned.transform = DrawTransform::rotationClockwise(-45).then(DrawTransform::translation(100, 100));
  turned.clip = clip;
  DrawCommand outside = command(DrawCommand::Kind::Fill, 0, 0, 800, 480, BLUE);
  outside.clip = engine::DrawClip{true, 900, 0, 10, 10};
  render({fill, upright, turned, outside});
  EXPECT_EQ(countOther(0, 0, 800, 100, BLACK), 0);
  EXPECT_EQ(countOther(0, 150, 800, 330, BLACK), 0);
  EXPECT_EQ(countOther(0, 100, 100, 50, BLACK), 0);
  EXPECT_EQ(countOther(150, 100, 650, 50, BLACK), 0);
  EXPECT_EQ(at(110, 140), RED);
  EXPECT_EQ(at(125, 140), WHITE);
  EXPECT_EQ(at(140, 141), WHITE) << "the turned picture shows on the diagonal";
}

// A turned fill goes through SDL's renderer, which leaves its clip on the frame: pictures drawn
// after it outside that clip must not be cut, the renderer's next clipped drawing still is, and
// the next frame is cleared whole.
TEST_F(SoftwareRendererTest, AClipUsedByTurnedDrawingDoesNotCutLaterPictures) {
  writeQuadrants("white.png", WHITE, WHITE, WHITE, WHITE);
  DrawCommand turned = command(DrawCommand::Kind::Fill, 0, 0, 300, 10, RED);
  turned.transform = DrawTransform::rotationClockwise(-45).then(DrawTransform::translation(100, 100));
  turned.clip = engine::DrawClip{true, 100, 100, 50, 50};
  DrawCommand tinted = image("white.png", 500, 300, 20, 20);
  tinted.color = DrawColor{0, 0, 255, 255};
  DrawCommand turnedAgain = turned;
  turnedAgain.transform = DrawTransform::rotationClockwise(-45).then(DrawTransform::translation(300, 100));
  turnedAgain.clip = engine::DrawClip{true, 300, 100, 50, 50};
  render({turned, image("white.png", 400, 300, 20, 20), tinted, turnedAgain});
  EXPECT_EQ(countOther(400, 300, 20, 20, WHITE), 0);
  EXPECT_EQ(countOther(500, 300, 20, 20, BLUE), 0);
  EXPECT_EQ(at(340, 141), RED) << "the second turned fill shows inside its clip";
  EXPECT_EQ(countOther(350, 100, 200, 150, BLACK), 0) << "and nowhere outside it";
  // The next frame is cleared whole.
  render({}, BLUE);
  EXPECT_EQ(countOther(0, 0, 800, 480, BLUE), 0);
}

TEST_F(SoftwareRendererTest, RotationTurnsTheImageClockwiseAndKeepsTheTint) {
  writeQuadrants("quad.png", RED, GREEN, BLUE, WHITE, 16);
  // A quarter turn clockwise about the box's origin: the box (0..64, 0..64) goes to x 0..64, y -64..0.
  DrawCommand turned = image("quad.png", 0, 0, 64, 64);
  turned.transform = DrawTransform::rotationClockwise(90).then(DrawTransform::translation(300, 300));
  turned.color = DrawColor{255, 255, 0, 255};  // drops blue
  render({turned});
  // The picture's top-left (red) now sits at the top-right, top-right (green) at the bottom-right.
  expectNear(at(350, 290), RED, 2, "red corner");
  expectNear(at(350, 250), GREEN, 2, "green corner");
  expectNear(at(310, 290), BLACK, 2, "blue tinted away by yellow");
  expectNear(at(310, 250), DrawColor{255, 255, 0, 255}, 2, "white tinted yellow");
  // Turned pictures mix by their blend and opacity like upright ones.
  writeQuadrants("white.png", WHITE, WHITE, WHITE, WHITE);
  DrawCommand added = image("white.png", 0, 0, 40, 40);
  added.transform = DrawTransform::rotationClockwise(45).then(DrawTransform::translation(600, 200));
  added.color = DrawColor{0, 0, 200, 128};
  added.blend = DrawBlend::Additive;
  DrawCommand veiled = added;
  veiled.transform = DrawTransform::rotationClockwise(45).then(DrawTransform::translation(700, 200));
  veiled.blend = DrawBlend::Alpha;
  render({command(DrawCommand::Kind::Fill, 500, 100, 300, 200, DrawColor{200, 0, 0, 255}), added, veiled});
  expectNear(at(628, 200), DrawColor{200, 0, 100, 255}, 2, "half blue added to red");
  expectNear(at(728, 200), DrawColor{100, 0, 100, 255}, 2, "half blue over red");
  expectNear(at(590, 200), DrawColor{200, 0, 0, 255}, 0, "outside the turned box");
}

TEST_F(SoftwareRendererTest, TintOpacityAndBlendModesMix) {
  writeQuadrants("white.png", WHITE, WHITE, WHITE, WHITE);
  DrawCommand tinted = image("white.png", 0, 0, 20, 20);
  tinted.color = DrawColor{0, 255, 0, 128};
  DrawCommand additive = command(DrawCommand::Kind::Fill, 100, 0, 20, 20, DrawColor{0, 0, 200, 255});
  additive.blend = DrawBlend::Additive;
  DrawCommand multiply = command(DrawCommand::Kind::Fill, 200, 0, 20, 20, DrawColor{128, 255, 0, 255});
  multiply.blend = DrawBlend::Multiply;
  DrawCommand veil = command(DrawCommand::Kind::Fill, 300, 0, 20, 20, DrawColor{0, 0, 255, 128});
  render({command(DrawCommand::Kind::Fill, 0, 0, 400, 20, DrawColor{200, 0, 0, 255}), tinted, additive, multiply, veil});
  expectNear(at(310, 10), DrawColor{100, 0, 128, 255}, 2, "half blue veil over red");
  expectNear(at(10, 10), DrawColor{100, 128, 0, 255}, 3, "half green over red");
  expectNear(at(110, 10), DrawColor{200, 0, 200, 255}, 3, "blue added to red");
  expectNear(at(210, 10), DrawColor{100, 0, 0, 255}, 3, "red multiplied by half red");
  // Fully transparent commands paint nothing.
  DrawCommand invisible = command(DrawCommand::Kind::Fill, 0, 0, 800, 480, WHITE);
  invisible.color.a = 0;
  render({invisible});
  EXPECT_EQ(at(400, 240), BLACK);
}

TEST_F(SoftwareRendererTest, MissingPictureShowsPlaceholderAndIsLoggedOnce) {
  testsupport::LogCapture log;
  render({image("nothing.png", 10, 10, 100, 60)});
  render({image("nothing.png", 10, 10, 100, 60)});
  EXPECT_EQ(log.count("nothing.png"), 1u);
  // The box is filled and outlined; the rest of the frame is untouched.
  EXPECT_NE(at(60, 40), BLACK);
  EXPECT_NE(at(10, 40), BLACK);
  EXPECT_EQ(at(5, 5), BLACK);
  EXPECT_EQ(at(120, 40), BLACK);
}

TEST_F(SoftwareRendererTest, OutlineDrawsEdgesAndItsName) {
  DrawCommand box = command(DrawCommand::Kind::Outline, 100, 100, 200, 100, GREEN);
  render({box});
  EXPECT_EQ(at(100, 150), GREEN);
  EXPECT_EQ(at(200, 100), GREEN);
  EXPECT_EQ(countOther(110, 110, 180, 80, BLACK), 0);
  box.text = "block";
  render({box});
  EXPECT_GT(countOther(101, 180, 60, 19, BLACK), 10) << "the name is written in the top-left corner";
  EXPECT_EQ(countOther(200, 110, 90, 50, BLACK), 0);
}

TEST_F(SoftwareRendererTest, TextIsDrawnInsideItsBoxByAlignment) {
  DrawCommand text = command(DrawCommand::Kind::Text, 100, 100, 400, 100, WHITE);
  text.text = "Kivotra 勇者";
  text.style.fontName = "Arial-BoldMT";
  text.style.fontSize = 32;
  text.style.alignH = engine::TextAlignH::Left;
  render({text});
  EXPECT_GT(countOther(100, 100, 200, 100, BLACK), 50);
  EXPECT_EQ(countOther(350, 100, 150, 100, BLACK), 0) << "left-aligned text stays on the left";
  EXPECT_EQ(countOther(0, 0, 100, 480, BLACK), 0);
  text.style.alignH = engine::TextAlignH::Right;
  text.color = RED;
  render({text});
  EXPECT_EQ(countOther(100, 100, 150, 100, BLACK), 0);
  EXPECT_GT(countOther(300, 100, 200, 100, BLACK), 50);
}

TEST_F(SoftwareRendererTest, TheMappedFontHasChineseGlyphs) {
  const engine::FontChoice choice = engine::FontMapping().resolve("Arial-BoldMT");
  ASSERT_FALSE(choice.path.empty());
  ASSERT_EQ(TTF_Init(), 0);
  TTF_Font* font = TTF_OpenFont(choice.path.c_str(), 20);
  ASSERT_TRUE(font) << choice.path;
  EXPECT_TRUE(TTF_GlyphIsProvided32(font, 0x52C7)) << choice.path << " lacks CJK glyphs";
  TTF_CloseFont(font);
  TTF_Quit();
}

TEST_F(SoftwareRendererTest, SnapshotIsADesignSizePngOfTheFrame) {
  render({command(DrawCommand::Kind::Fill, 0, 0, 400, 480, RED)}, BLUE);
  const std::string path = assets_.file("shots/deeper/frame.png");
  ASSERT_TRUE(renderer_->saveSnapshot(path));
  SDL_Surface* loaded = IMG_Load(path.c_str());
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->w, 800);
  EXPECT_EQ(loaded->h, 480);
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
  const auto* pixels = static_cast<const uint8_t*>(rgba->pixels);
  EXPECT_EQ(pixels[0], 255);                      // left half red
  EXPECT_EQ(pixels[799 * 4 + 2], 255);            // right half blue
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(loaded);

  testsupport::LogCapture log;
  assets_.write("blocker", "a file where a folder should be");
  EXPECT_FALSE(renderer_->saveSnapshot(assets_.file("blocker/frame.png")));
  EXPECT_TRUE(log.contains("snapshot"));
}

TEST(TextCache, TextsNotDrawnForAWhileAreFreed) {
  engine::TextCache texts{engine::FontMapping()};
  const engine::TextStyle style;
  ASSERT_TRUE(texts.get("kept", style, 0));
  ASSERT_TRUE(texts.get("dropped", style, 0));
  EXPECT_EQ(texts.get("kept", style, 0), texts.get("kept", style, 0)) << "rendered once";
  for (uint64_t frame = 0; frame < engine::TextCache::UNUSED_FRAMES_KEPT; ++frame) {
    texts.endFrame();
    texts.get("kept", style, 0);
  }
  EXPECT_EQ(texts.size(), 2u);
  texts.endFrame();
  EXPECT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts.get("", style, 0), nullptr);
}

#endif
