// Frames of the game's idle screens, headless, and the drawing walk of a large plain tree. The
// idle world map is the yardstick: compare the others with it as ratios from the same run, since
// absolute times depend on the machine and the build.
//  - idle_world_map: the world map of a new game, its zoom and flags settled.
//  - idle_title: the title standing by after its opening.
//  - idle_town: the town, faded in after the title's tap, with its walking figures.
//  - draw_walk_plain_nodes: the scene walk (commands only, no painting) over 2,000 plain nodes.
// The frame cases also count "x_real_time": how many times faster than the game's own clock.

#include <benchmark/benchmark.h>

#include "bench/BenchGame.h"
#include "engine/render/DrawList.h"
#include "engine/render/SceneDrawer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace {

using benchsupport::BenchGame;

// The title's opening lasts 1.5 s; the demo's tap at frame 120 starts the town's 0.5 s fade.
constexpr uint64_t TITLE_SETTLED_FRAME = 200;
constexpr uint64_t TOWN_SETTLED_FRAME = 300;
constexpr int PLAIN_NODES = 2000;

void measureFrames(benchmark::State& state, BenchGame& game) {
  for (auto _ : state) game.frame();
  state.counters["x_real_time"] =
      benchmark::Counter(static_cast<double>(state.iterations()) / 60, benchmark::Counter::kIsRate);
}

void BM_IdleWorldMap(benchmark::State& state) {
  BenchGame game;
  if (!game.started()) return state.SkipWithError("the game did not start");
  game.settleOnWorldMap();
  measureFrames(state, game);
}
BENCHMARK(BM_IdleWorldMap)->Unit(benchmark::kMicrosecond);

void BM_IdleTitle(benchmark::State& state) {
  BenchGame game;
  if (!game.started()) return state.SkipWithError("the game did not start");
  game.play(TITLE_SETTLED_FRAME);
  measureFrames(state, game);
}
BENCHMARK(BM_IdleTitle)->Unit(benchmark::kMicrosecond);

void BM_IdleTown(benchmark::State& state) {
  BenchGame game;
  if (!game.started()) return state.SkipWithError("the game did not start");
  game.play(TOWN_SETTLED_FRAME, "120 tap 400 240\n");
  measureFrames(state, game);
}
BENCHMARK(BM_IdleTown)->Unit(benchmark::kMicrosecond);

void BM_DrawWalkPlainNodes(benchmark::State& state) {
  engine::Scene* scene = benchsupport::runLayeredScene(PLAIN_NODES, [](int i) {
    engine::Node* node = engine::Node::create();
    node->setPosition(static_cast<float>(i % 800), static_cast<float>(i % 480));
    return node;
  });
  engine::Director& director = engine::Director::getInstance();
  director.mainLoop(1.0f / 60);
  engine::DrawList list;
  for (auto _ : state) {
    list.clear();
    engine::SceneDrawer::collect(scene, list);
    benchmark::DoNotOptimize(list.size());
  }
  director.reset();
}
BENCHMARK(BM_DrawWalkPlainNodes)->Unit(benchmark::kMicrosecond);

}  // namespace
