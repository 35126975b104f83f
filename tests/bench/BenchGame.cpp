/*
 * Runs the application headless for the benchmarks, on a manual clock. Construction sets the asset
 * and save paths, installs the clock and launches the app; frames then come from a scripted run or
 * one at a time, both driving the same director. These services are shared by the whole process,
 * so destruction resets them for the next game and two games must not overlap.
 */
#include "bench/BenchGame.h"

#include "app/NativeEntry.h"
#include "data/DataBase.h"
#include "data/GameData.h"
#include "data/Global.h"
#include "engine/app/Application.h"
#include "engine/armature/ArmatureDataCache.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/shell/DirectorHost.h"
#include "engine/shell/HeadlessRunner.h"
#include "engine/shell/InputScript.h"
#include "front/worldmap/WorldMapScene.h"

namespace benchsupport {

engine::Scene* runLayeredScene(int nodes, const std::function<engine::Node*(int)>& make) {
  engine::Director& director = engine::Director::getInstance();
  director.reset();
  engine::Scene* scene = engine::Scene::create();
  director.runWithScene(scene);
  engine::Layer* layers[4];
  for (engine::Layer*& layer : layers) {
    layer = engine::Layer::create();
    scene->addChild(layer);
  }
  // Node 7, for example, goes to layer 3 with z-order 1.
  for (int i = 0; i < nodes; ++i) layers[i % 4]->addChild(make(i), i % 3);
  engine::AutoreleasePool::getInstance().drain();
  return scene;
}

BenchGame::BenchGame()
    : previousSink_(engine::setLogSink([](engine::LogLevel, const std::string&) {})),
      clock_(std::make_shared<engine::ManualClock>(0)) {
  engine::FileUtils::getInstance().setAssetRoot(KIVOTRA_ASSETS_DIR);
  engine::FileUtils::getInstance().setWritablePath(save_.path());
  engine::Platform::setClock(clock_);
  engine::Director::getInstance().reset();
  applicationNativeEntry(nullptr);
  started_ = engine::Application::getInstance() && engine::Application::getInstance()->launch();
}

// The log sink goes back last, so messages from the teardown stay silenced too.
BenchGame::~BenchGame() {
  engine::Director::getInstance().reset();
  engine::ArmatureDataCache::getInstance().removeAll();
  // The next game in this process starts as a fresh one: no goods, no town entered, no save read.
  GameData::getInstance()->clearVector();
  Global::getInstance()->townEntered = false;
  DataBase::getInstance()->SetNull();
  engine::Platform::setClock(nullptr);
  engine::setLogSink(previousSink_);
}

// A script that does not parse plays as no events; the frames still run.
void BenchGame::play(uint64_t frames, const std::string& script) {
  engine::InputScriptResult parsed = engine::parseInputScript(script);
  play(frames, parsed.events ? std::move(*parsed.events) : std::vector<engine::ScriptEvent>{});
}

// Event frames count from the start of this call. The result is the number of frames run, which a
// quit event can keep below the limit.
uint64_t BenchGame::play(uint64_t frames, std::vector<engine::ScriptEvent> events) {
  engine::DirectorHost host;
  return engine::HeadlessRunner(host, clock_, std::move(events)).run(frames);
}

void BenchGame::settleOnWorldMap() {
  // The demo's tap at frame 120 starts the town's 0.5 s fade; the world map's zoom and flags
  // are in place after 3.2 s.
  constexpr uint64_t TOWN_SETTLED_FRAME = 300;
  constexpr uint64_t WORLD_MAP_SETTLED_FRAMES = 200;
  play(TOWN_SETTLED_FRAME, "120 tap 400 240\n");
  engine::Director::getInstance().replaceScene(WorldMapScene::createScene());
  play(WORLD_MAP_SETTLED_FRAMES);
}

void BenchGame::frame() {
  // Integer division gives 16666 microseconds, so 60 frames move the clock by 999960, slightly
  // under the director's second.
  clock_->advanceMicros(1000000 / 60);
  engine::Director::getInstance().mainLoop(1.0f / 60);
}

}  // namespace benchsupport
