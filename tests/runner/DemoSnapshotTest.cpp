/*
 * Plays the input script scripts/demo.txt against two simple scenes without a display and checks
 * the pictures it produces. A tap on the title scene replaces it with the town, while the script's
 * events reach the engine through a DirectorHost driven by a HeadlessRunner. The host's
 * SnapshotWriter draws each shot in software into a temporary folder, and the PNG files are then
 * read back to compare size and pixels. The tests are built only where KIVOTRA_HAS_DRAWING is set.
 */
#include <gtest/gtest.h>

#if KIVOTRA_HAS_DRAWING

#include <SDL_image.h>

#include <set>

#include "engine/render/SnapshotWriter.h"
#include "engine/render/sdl/SoftwareRenderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/shell/DirectorHost.h"
#include "engine/shell/HeadlessRunner.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/touch/TouchListener.h"
#include "support/HeadlessFixture.h"
#include "support/TempDir.h"

using engine::Color4B;
using engine::LayerColor;

namespace {

// Stand-ins for the game's first two screens: a title that goes to a town on a tap.
engine::Scene* makeTown() {
  engine::Scene* town = engine::Scene::create();
  town->addChild(LayerColor::create(Color4B(90, 160, 230, 255)));
  town->addChild(LayerColor::create(Color4B(60, 140, 60, 255), 800, 160));
  for (int house = 0; house < 4; ++house) {
    LayerColor* wall = LayerColor::create(Color4B(170, 110, 60, 255), 120, 100);
    // The walls stand on top of the ground layer, which is 160 high. They start at x = 40, 230,
    // 420 and 610, so the last one ends at 730, inside the 800 wide screen.
    wall->setPosition(40 + house * 190, 160);
    town->addChild(wall);
  }
  return town;
}

engine::Scene* makeTitle() {
  engine::Scene* title = engine::Scene::create();
  title->addChild(LayerColor::create(Color4B(20, 20, 50, 255)));
  LayerColor* logo = LayerColor::create(Color4B(230, 200, 60, 255), 400, 120);
  logo->setPosition(200, 260);
  title->addChild(logo);
  engine::TouchListener* listener = engine::TouchListener::create();
  // Returning true claims the touch, which is what lets onTouchEnded follow.
  listener->onTouchBegan = [](engine::Touch*) { return true; };
  listener->onTouchEnded = [](engine::Touch*) { engine::Director::getInstance().replaceScene(makeTown(), 0.5f); };
  engine::Director::getInstance().getTouchDispatcher().addListenerWithSceneGraphPriority(listener, title);
  return title;
}

struct Picture {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;  // RGBA
};

Picture readPng(const std::string& path) {
  Picture picture;
  SDL_Surface* loaded = IMG_Load(path.c_str());
  // A picture that cannot be loaded comes back as 0 by 0, which the size check in the test then
  // reports.
  if (!loaded) return picture;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  picture.width = rgba->w;
  picture.height = rgba->h;
  for (int row = 0; row < rgba->h; ++row) {
    // Rows are copied one at a time because the pitch, the length of a row in bytes, may be larger
    // than four times the width.
    const auto* line = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(rgba->pixels) + row * rgba->pitch);
    picture.pixels.insert(picture.pixels.end(), line, line + rgba->w);
  }
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(loaded);
  return picture;
}

class DemoSnapshotTest : public testsupport::HeadlessFixture {};

}  // namespace

// The demo script's shot lines, run headless as scripts/run.sh runs them without a display.
TEST_F(DemoSnapshotTest, DemoShotsAreDesignSizedNotBlankAndDifferWhereTheScreenChanged) {
  director().replaceScene(makeTitle());
  testsupport::TempDir shots;
  std::unique_ptr<engine::SoftwareRenderer> renderer = engine::SoftwareRenderer::create();
  ASSERT_TRUE(renderer);
  engine::SnapshotWriter writer(*renderer, shots.path(), engine::DirectorHost::drawScreen);
  engine::DirectorHost host;
  host.setSnapshots(&writer, "");
  engine::InputScriptResult script = engine::loadInputScript(std::string(KIVOTRA_SOURCE_DIR) + "/scripts/demo.txt");
  ASSERT_TRUE(script.events) << script.error;
  auto clock = std::make_shared<engine::ManualClock>(0);
  // The platform and the runner share this clock, so engine time moves with the frames played and
  // not with real time.
  engine::Platform::setClock(clock);
  // The limit of 600 frames is 10 s of simulated time at 1/60 s a frame.
  engine::HeadlessRunner(host, clock, *script.events).run(600);

  const Picture title = readPng(shots.file("title.png"));
  const Picture town = readPng(shots.file("town.png"));
  for (const Picture* picture : {&title, &town}) {
    // The size checks end the test on a mismatch, so the pixel loop below can use one index for
    // both pictures.
    ASSERT_EQ(picture->width, 800);
    ASSERT_EQ(picture->height, 480);
    EXPECT_GE(std::set<uint32_t>(picture->pixels.begin(), picture->pixels.end()).size(), 2u) << "not one flat colour";
  }
  size_t changed = 0;
  for (size_t i = 0; i < title.pixels.size(); ++i) changed += title.pixels[i] != town.pixels[i] ? 1 : 0;
  // Of 800 * 480 = 384000 pixels more than 192000 must differ, so a town covering only part of the
  // title would not pass.
  EXPECT_GT(changed, title.pixels.size() / 2) << "the town replaced the title";
}

#endif
