#pragma once
// Drives a host frame by frame on a simulated clock (each frame exactly 1/60 s), feeding it the
// scripted input of each frame before the frame runs.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Platform.h"
#include "engine/shell/InputScript.h"

namespace engine {

// What the runner drives: the director and application object in the real runner, a recorder
// in tests.
class ShellHost {
 public:
  virtual ~ShellHost() = default;
  virtual void touchDown(int id, float x, float y) = 0;
  virtual void touchMove(int id, float x, float y) = 0;
  virtual void touchUp(int id, float x, float y) = 0;
  virtual void enterBackground() = 0;
  virtual void enterForeground() = 0;
  virtual void shot(const std::string& name) = 0;
  virtual void frame(double dt) = 0;
};

class HeadlessRunner {
 public:
  static constexpr double FRAME_SECONDS = 1.0 / 60.0;

  HeadlessRunner(ShellHost& host, std::shared_ptr<ManualClock> clock, std::vector<ScriptEvent> events);
  // Runs until frameLimit frames have run or a quit event; returns the frames run.
  uint64_t run(uint64_t frameLimit);

 private:
  void dispatch(const ScriptEvent& event);

  ShellHost& host_;
  std::shared_ptr<ManualClock> clock_;
  std::vector<ScriptEvent> events_;
  size_t nextEvent_ = 0;
  bool quit_ = false;
  // Taps whose release is due on a later frame: (frame, x, y).
  struct PendingUp {
    uint64_t frame;
    float x, y;
  };
  std::vector<PendingUp> pendingUps_;
};

}  // namespace engine
