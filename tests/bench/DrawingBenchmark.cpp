// Drawing one frame with the software renderer: the scene walk plus the painting of its
// commands into the 800 x 480 picture.
//  - game_town: the game's own town, reached as the demo reaches it (the title, a tap, the fade).
//  - busy_town: the town map "map0001" with its decor and hidden block layer, eight walking hero
//    armatures (half mirrored), a translucent veil, a menu of buttons, CJK texts and digit strips;
//    the second case adds sixty rotated pictures, which take the slower per-pixel path.

#if KIVOTRA_HAS_DRAWING

#include <benchmark/benchmark.h>

#include "bench/BenchGame.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataCache.h"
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
#include "front/common/GameMap.h"

namespace {

using namespace engine;

constexpr int FIGURES = 8;
// The demo's tap at frame 120 starts the 0.5 s fade; by then the town has faded in.
constexpr uint64_t TOWN_SETTLED_FRAME = 300;
constexpr int ROTATED = 60;

void addSprite(Node* parent, const char* file, float x, float y, float scale = 1, int z = 0) {
  Sprite* sprite = Sprite::create(file);
  if (!sprite) return;
  sprite->setPosition(x, y);
  sprite->setScale(scale);
  parent->addChild(sprite, z);
}

Scene* buildTown(bool withRotated) {
  Scene* scene = Scene::create();
  GameMap* map = GameMap::createGameMap(GameMap::TOWN_MAP_NAME);
  if (!map) return scene;
  map->setPosition(-200, 0);
  scene->addChild(map);
  ArmatureDataCache::getInstance().addArmatureFile("h00_0.ExportJson");
  ArmatureDataCache::getInstance().addArmatureFile("h01_0.ExportJson");
  for (int figure = 0; figure < FIGURES; ++figure) {
    Armature* hero = Armature::create(figure % 2 ? "h01_0" : "h00_0");
    if (!hero) continue;
    hero->setPosition(260.0f + figure * 90, 128);
    if (figure % 2) hero->setScaleX(-1);
    hero->getAnimation()->play("1_move");
    map->addChild(hero, 10);
  }
  for (int i = 0; i < (withRotated ? ROTATED : 0); ++i) {
    Sprite* spark = Sprite::create("w10001.png");
    if (!spark) continue;
    spark->setPosition(100.0f + i % 12 * 50, 200.0f + i / 12 * 40);
    spark->setRotation(static_cast<float>(i * 23 % 360));
    scene->addChild(spark);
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
    AtlasLabel* digits = AtlasLabel::create("1234567", "u01_digits.png", 14, 20, '0');
    if (!digits) continue;
    digits->setPosition(620, 450.0f - i * 24);
    menu->addChild(digits);
  }
  return scene;
}

void measureDrawing(benchmark::State& state) {
  std::unique_ptr<SoftwareRenderer> renderer = SoftwareRenderer::create();
  DrawList list;
  for (auto _ : state) {
    list.clear();
    SceneDrawer::collectDirector(Director::getInstance(), list);
    renderer->render(list);
  }
  state.counters["commands"] = static_cast<double>(list.size());
}

void BM_DrawGameTown(benchmark::State& state) {
  benchsupport::BenchGame game;
  if (!game.started()) return state.SkipWithError("the game did not start");
  game.play(TOWN_SETTLED_FRAME, "120 tap 400 240\n");
  measureDrawing(state);
}
BENCHMARK(BM_DrawGameTown)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_DrawTownFrame(benchmark::State& state, bool withRotated) {
  LogSink previous = setLogSink([](LogLevel, const std::string&) {});
  FileUtils::getInstance().setAssetRoot(KIVOTRA_ASSETS_DIR);
  Director& director = Director::getInstance();
  director.reset();
  director.runWithScene(buildTown(withRotated));
  director.mainLoop(1.0f / 60);
  AutoreleasePool::getInstance().drain();
  measureDrawing(state);
  director.reset();
  ArmatureDataCache::getInstance().removeAll();
  setLogSink(previous);
}
BENCHMARK_CAPTURE(BM_DrawTownFrame, busy_town, false)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_CAPTURE(BM_DrawTownFrame, busy_town_with_rotated_pictures, true)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

#endif
