#include <gtest/gtest.h>

#if KIVOTRA_HAS_DRAWING

#include <SDL_image.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "FrontSceneFixture.h"
#include "engine/platform/Platform.h"
#include "engine/render/SnapshotWriter.h"
#include "engine/render/sdl/SoftwareRenderer.h"
#include "engine/shell/DirectorHost.h"
#include "engine/shell/HeadlessRunner.h"
#include "engine/shell/InputScript.h"

namespace {

struct Picture {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;  // RGBA
};

Picture readPng(const std::string& path) {
  Picture picture;
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) return picture;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  picture.width = rgba->w;
  picture.height = rgba->h;
  for (int row = 0; row < rgba->h; ++row) {
    const auto* line = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(rgba->pixels) + row * rgba->pitch);
    picture.pixels.insert(picture.pixels.end(), line, line + rgba->w);
  }
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(loaded);
  return picture;
}

class DemoSnapshotTest : public fronttest::FrontSceneFixture {};

}  // namespace

// The demo script run as scripts/run.sh runs it without a display: the game started through its
// native entry, seed 1, the runner's simulated clock, a snapshot for every shot line.
TEST_F(DemoSnapshotTest, DemoShotsAreDesignSizedNotBlankAndTheTownDiffersFromTheTitle) {
  std::shared_ptr<engine::ManualClock> clock = launchGame();
  ASSERT_TRUE(clock);

  testsupport::TempDir shots;
  std::unique_ptr<engine::SoftwareRenderer> renderer = engine::SoftwareRenderer::create();
  ASSERT_TRUE(renderer);
  engine::SnapshotWriter writer(*renderer, shots.path(), engine::DirectorHost::drawScreen);
  engine::DirectorHost host;
  host.setSnapshots(&writer, "");
  engine::InputScriptResult script = engine::loadInputScript(std::string(KIVOTRA_SOURCE_DIR) + "/scripts/demo.txt");
  ASSERT_TRUE(script.events) << script.error;
  engine::HeadlessRunner(host, clock, *script.events).run(600);

  const Picture title = readPng(shots.file("title.png"));
  const Picture town = readPng(shots.file("town.png"));
  for (const Picture* picture : {&title, &town}) {
    ASSERT_EQ(picture->width, 800);
    ASSERT_EQ(picture->height, 480);
    EXPECT_GE(std::set<uint32_t>(picture->pixels.begin(), picture->pixels.end()).size(), 8u) << "not blank";
  }
  size_t changed = 0;
  for (size_t i = 0; i < title.pixels.size(); ++i) changed += title.pixels[i] != town.pixels[i] ? 1 : 0;
  // The title's logo and tap prompt go and the town's menus come: a good part of the screen.
  EXPECT_GT(changed, title.pixels.size() / 10) << changed << " pixels changed";
}

#endif
