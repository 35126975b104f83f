#pragma once
// Drives a host frame by frame on a simulated clock (each frame exactly 1/60 s), feeding it the
// scripted input of each frame before the frame runs. The script's waits and until blocks watch
// the log while the runner runs.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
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
  // Runs until frameLimit frames have run, a quit event or a wait that ran out; returns the
  // frames run.
  uint64_t run(uint64_t frameLimit);
  // Why the run stopped early ("line N: ..."), empty when nothing failed.
  const std::string& failure() const { return failure_; }

 private:
  void dispatch(const ScriptEvent& event, uint64_t frame);
  // Plays the events due in this frame; false once the script has failed.
  bool playDueEvents(uint64_t frame);
  void startWatch(size_t eventIndex, uint64_t frame);
  void noteLogLine(const std::string& text);

  ShellHost& host_;
  std::shared_ptr<ManualClock> clock_;
  std::vector<ScriptEvent> events_;
  size_t nextEvent_ = 0;
  // Frames added to the written frame numbers: how long the waits and blocks so far have held
  // (less than nothing when a block was left before its end line's frame).
  int64_t shift_ = 0;
  bool quit_ = false;
  std::string failure_;
  // Taps whose release is due on a later frame: (frame, x, y).
  struct PendingUp {
    uint64_t frame;
    float x, y;
  };
  std::vector<PendingUp> pendingUps_;
  // The wait or until block watching the log, and whether its text has been logged.
  struct Watch {
    size_t eventIndex;
    uint64_t sinceFrame;
    bool seen;
  };
  std::optional<Watch> watch_;
  // The fingers the script's down lines hold, by touch id, where they are.
  struct Point {
    float x, y;
  };
  std::map<int, Point> fingersDown_;
  // The lines logged in the frame being run, so a wait reached in it also sees what came before.
  std::vector<std::string> linesThisFrame_;
};

}  // namespace engine
