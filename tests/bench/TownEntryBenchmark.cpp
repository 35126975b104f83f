// Entering the town from the title, the whole way a player goes: the game starts and reads the
// save, the title's opening plays, a tap, the click, the fade into the town. Counted with the
// save writes it makes and the wall time spent in them. For comparison, the town's data start-up
// alone, once with every change written at once (as outside a frame) and once inside a frame.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "app/NativeEntry.h"
#include "data/DataBase.h"
#include "data/GameData.h"
#include "data/Global.h"
#include "data/TownDataStartup.h"
#include "engine/app/Application.h"
#include "engine/armature/ArmatureDataCache.h"
#include "engine/base/Vec2.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "front/town/HomeCityScene.h"
#include "support/AssetRootScope.h"
#include "support/TempDir.h"

namespace {

constexpr float FRAME_SECONDS = 1.0f / 60;
constexpr uint64_t FRAME_MICROS = 16667;
// The title's opening is over and it stands by for the tap.
constexpr int TITLE_FRAMES = 100;
constexpr int MAX_FRAMES_TO_TOWN = 600;

// A save folder holding a returning player's save, with the log silenced.
class QuietGame {
 public:
  QuietGame() : previousSink_(engine::setLogSink([](engine::LogLevel, const std::string&) {})) {
    engine::FileUtils::getInstance().setWritablePath(folder_.path());
    DataBase::getInstance()->writeRawData();
  }
  ~QuietGame() {
    reset();
    engine::setLogSink(previousSink_);
  }
  void reset() {
    engine::Director::getInstance().reset();
    engine::ArmatureDataCache::getInstance().removeAll();
    GameData::getInstance()->clearVector();
    Global::getInstance()->townEntered = false;
    DataBase::getInstance()->SetNull();
  }

 private:
  testsupport::AssetRootScope assets_{KIVOTRA_ASSETS_DIR};
  testsupport::TempDir folder_;
  engine::LogSink previousSink_;
};

void reportWrites(benchmark::State& state) {
  const engine::FileUtils::WriteStats& stats = engine::FileUtils::writeStats();
  double runs = static_cast<double>(state.iterations());
  state.counters["saveWrites"] = static_cast<double>(stats.writes) / runs;
  state.counters["saveWriteMs"] = stats.seconds * 1000 / runs;
}

bool townIsShown(engine::Director& director) {
  return dynamic_cast<HomeCityScene*>(director.getRunningScene()) != nullptr && !director.isInTransition();
}

void BM_EnterTownFromTitle(benchmark::State& state) {
  QuietGame game;
  engine::Director& director = engine::Director::getInstance();
  engine::FileUtils::resetWriteStats();
  for (auto _ : state) {
    auto clock = std::make_shared<engine::ManualClock>(0);
    engine::Platform::setClock(clock);
    engine::Platform::setRandom(std::make_shared<engine::SeededRandom>(1));
    applicationNativeEntry(nullptr);
    if (!engine::Application::getInstance()->launch()) {
      state.SkipWithError("the game did not start");
      break;
    }
    auto frame = [&] {
      clock->advanceMicros(FRAME_MICROS);
      director.mainLoop(FRAME_SECONDS);
    };
    for (int i = 0; i < TITLE_FRAMES; ++i) frame();
    director.getTouchDispatcher().touchBegan(0, engine::Vec2(400, 240));
    director.getTouchDispatcher().touchEnded(0, engine::Vec2(400, 240));
    int frames = 0;
    while (!townIsShown(director) && frames++ < MAX_FRAMES_TO_TOWN) frame();
    if (!townIsShown(director)) {
      state.SkipWithError("the town was not reached");
      break;
    }
    state.PauseTiming();
    game.reset();
    state.ResumeTiming();
  }
  reportWrites(state);
}
BENCHMARK(BM_EnterTownFromTitle)->Unit(benchmark::kMillisecond);

void BM_TownDataStartupWritingEveryChange(benchmark::State& state) {
  QuietGame game;
  DataBase::getInstance()->initDB();
  engine::FileUtils::resetWriteStats();
  for (auto _ : state) {
    GameData::getInstance()->clearVector();
    TownDataStartup::run();
  }
  reportWrites(state);
}
BENCHMARK(BM_TownDataStartupWritingEveryChange)->Unit(benchmark::kMillisecond);

void BM_TownDataStartupInAFrame(benchmark::State& state) {
  QuietGame game;
  DataBase::getInstance()->initDB();
  engine::Director& director = engine::Director::getInstance();
  engine::Scene* scene = engine::Scene::create();
  director.runWithScene(scene);
  engine::Node* town = engine::Node::create();
  scene->addChild(town);
  engine::FileUtils::resetWriteStats();
  for (auto _ : state) {
    GameData::getInstance()->clearVector();
    town->scheduleOnce([](float) { TownDataStartup::run(); }, 0, "enter");
    director.mainLoop(FRAME_SECONDS);
  }
  reportWrites(state);
}
BENCHMARK(BM_TownDataStartupInAFrame)->Unit(benchmark::kMillisecond);

}  // namespace
