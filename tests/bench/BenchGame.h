#pragma once
// The game started as the runner starts it, for benchmarks of its screens: quiet log, the
// committed assets, a fresh save folder, a manual clock, the native entry and the launch. The
// destructor puts the director, the armature cache, the game's data, the clock and the log back.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/shell/InputScript.h"
#include "support/TempDir.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace benchsupport {

// A fresh director running a scene of four layers that share `nodes` nodes made by `make(i)`,
// node i in layer i % 4 at z i % 3, with the pool drained.
engine::Scene* runLayeredScene(int nodes, const std::function<engine::Node*(int)>& make);

class BenchGame {
 public:
  BenchGame();
  ~BenchGame();
  BenchGame(const BenchGame&) = delete;
  BenchGame& operator=(const BenchGame&) = delete;

  bool started() const { return started_; }
  // Plays `frames` frames of 1/60 s through the runner, with the script's input ("120 tap 400 240").
  void play(uint64_t frames, const std::string& script = "");
  // The same with parsed events, their frames counted from this call's first frame; the frames
  // played (fewer when a quit event comes first).
  uint64_t play(uint64_t frames, std::vector<engine::ScriptEvent> events);
  // One more frame of 1/60 s.
  void frame();
  // From the start, through the title and the town, onto the world map of a new game, until its
  // chapter zoom and flags are in place: the idle world map the benchmarks compare with.
  void settleOnWorldMap();

 private:
  engine::LogSink previousSink_;
  testsupport::TempDir save_;
  std::shared_ptr<engine::ManualClock> clock_;
  bool started_ = false;
};

}  // namespace benchsupport
