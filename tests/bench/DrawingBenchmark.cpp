// Drawing one frame of a town-like screen with the software renderer: the scene walk plus the
// painting of its commands into the 800 x 480 picture. The screen: a sky scaled up beyond the
// frame, hills and houses, two layers of 32-pixel tiles over the whole frame, six walking figures
// of ten rotated parts each (one group mirrored), a translucent colour layer, a menu bar of
// buttons, texts in the CJK font and digit strips.

#if KIVOTRA_HAS_DRAWING

#include <benchmark/benchmark.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/label/AtlasLabel.h"
#include "engine/label/SystemFontLabel.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/render/SceneDrawer.h"
#include "engine/render/sdl/SoftwareRenderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace {

using namespace engine;

constexpr int TILE_PX = 32;
constexpr int FIGURES = 6;
constexpr int PARTS_PER_FIGURE = 10;

void addSprite(Node* parent, const char* file, float x, float y, float scale = 1, int z = 0) {
  Sprite* sprite = Sprite::create(file);
  if (!sprite) return;
  sprite->setPosition(x, y);
  sprite->setScale(scale);
  parent->addChild(sprite, z);
}

Scene* buildTown() {
  Scene* scene = Scene::create();
  Node* map = Node::create();
  scene->addChild(map);
  addSprite(map, "map0001_sky_day.png", 400, 300, 2);
  addSprite(map, "map0001_hills.png", 600, 142);
  addSprite(map, "map0001_house1.png", 150, 200, 1, 2);
  addSprite(map, "map0001_house2.png", 560, 210, 1, 2);
  addSprite(map, "map0001_tree.png", 380, 180, 1, 2);
  for (int layer = 0; layer < 2; ++layer) {
    for (int row = 0; row < 480 / TILE_PX; ++row) {
      for (int column = 0; column < 800 / TILE_PX; ++column) {
        if (layer == 1 && row > 3) continue;  // the upper layer holds only the ground strip
        Sprite* tile = Sprite::create("map0001_tiles.png", Rect(static_cast<float>((row + column) % 4 * TILE_PX), 0,
                                                                TILE_PX, TILE_PX));
        tile->setAnchorPoint(Vec2(0, 0));
        tile->setPosition(static_cast<float>(column * TILE_PX), static_cast<float>(row * TILE_PX));
        tile->setOpacity(layer == 0 ? 255 : 200);
        map->addChild(tile, 3 + layer);
      }
    }
  }
  for (int figure = 0; figure < FIGURES; ++figure) {
    Node* body = Node::create();
    body->setPosition(80.0f + figure * 120, 120);
    if (figure % 2) body->setScaleX(-1);
    map->addChild(body, 6);
    for (int part = 0; part < PARTS_PER_FIGURE; ++part) {
      Sprite* piece = Sprite::create(part % 2 ? "w10001.png" : "h00_body.png");
      if (!piece) continue;
      piece->setPosition(static_cast<float>(part % 3 * 10), static_cast<float>(part * 8));
      piece->setRotation(static_cast<float>(part * 17 % 90));
      piece->setScale(0.5f);
      body->addChild(piece);
    }
  }
  scene->addChild(LayerColor::create(Color4B(0, 0, 40, 60)));
  Layer* menu = Layer::create();
  scene->addChild(menu);
  const char* buttons[] = {"u02_bag.png", "u02_craft.png", "u02_hero.png", "u02_mission.png", "u00_worldmap.png",
                           "u00_draw.png"};
  for (int i = 0; i < 6; ++i) addSprite(menu, buttons[i], 60.0f + i * 80, 40, 0.8f);
  addSprite(menu, "u01_gold_bar.png", 600, 450);
  addSprite(menu, "u01_diamond_bar.png", 400, 450);
  const char* texts[] = {"勇者の町", "Lv.12 剣士", "金貨 123456", "任務", "背包", "合成", "英雄", "抽選"};
  for (int i = 0; i < 8; ++i) {
    SystemFontLabel* label = SystemFontLabel::create(texts[i], "Arial-BoldMT", 18);
    label->setPosition(60.0f + i * 90, 90);
    menu->addChild(label);
  }
  for (int i = 0; i < 4; ++i) {
    AtlasLabel* digits = AtlasLabel::create("1234567", "u01_digits.png", 16, 20, '0');
    if (!digits) continue;
    digits->setPosition(620, 450.0f - i * 24);
    menu->addChild(digits);
  }
  return scene;
}

void BM_DrawTownFrame(benchmark::State& state) {
  LogSink previous = setLogSink([](LogLevel, const std::string&) {});
  FileUtils::getInstance().setAssetRoot(KIVOTRA_ASSETS_DIR);
  Director& director = Director::getInstance();
  director.reset();
  director.runWithScene(buildTown());
  AutoreleasePool::getInstance().drain();
  std::unique_ptr<SoftwareRenderer> renderer = SoftwareRenderer::create();
  DrawList list;
  for (auto _ : state) {
    list.clear();
    SceneDrawer::collectDirector(director, list);
    renderer->render(list);
  }
  state.counters["commands"] = static_cast<double>(list.size());
  renderer.reset();
  director.reset();
  setLogSink(previous);
}
BENCHMARK(BM_DrawTownFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

#endif
