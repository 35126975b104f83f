#pragma once
// The soak run's shell host: before each frame it plays the soak player's input, it runs the
// frame under the watchdog, and after it notes what the game shows: the screen (the scene with
// its open windows or battle dialogs), each battle entered with its stage and difficulty, the
// slowest frame, and a game that stops making progress (a scene change that never ends, a screen
// the player cannot leave).

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/shell/DirectorHost.h"
#include "runner/SoakInput.h"
#include "runner/SoakWatchdog.h"

namespace engine {
class Scene;
}

class SoakHost : public engine::DirectorHost {
 public:
  // A scene change (fade included) lasts a few frames; this many means it never ends.
  static constexpr uint64_t SCENE_CHANGE_LIMIT_FRAMES = 600;

  SoakHost(SoakInput& input, SoakWatchdog& watchdog, uint64_t stuckLimitFrames);

  void frame(double dt) override;

  // What the running scene shows, e.g. "town + bag + bag/sell" or "battle + pause".
  static std::string screenName(engine::Scene* scene);
  // The windows and battle dialogs open in the scene, by the names the screen names use.
  static std::vector<std::string> openWindows(engine::Scene* scene);

  uint64_t frames() const { return frames_; }
  // Frames spent on each screen.
  const std::map<std::string, uint64_t>& screens() const { return screens_; }
  // Each window and dialog, by how many times it was opened.
  const std::map<std::string, int>& windowsOpened() const { return windowsOpened_; }
  int battlesEntered() const { return battlesEntered_; }
  // "chapter-stage difficulty" of each battle entered, by count.
  const std::map<std::string, int>& stagesEntered() const { return stagesEntered_; }
  double slowestFrameMs() const { return slowestFrameMs_; }
  uint64_t slowestFrame() const { return slowestFrame_; }
  // The screen that frame ended on.
  const std::string& slowestFrameScreen() const { return slowestFrameScreen_; }
  // Set once the game stopped making progress; the run should end.
  const std::string& fault() const { return fault_; }

 private:
  void observe();

  SoakInput& input_;
  SoakWatchdog& watchdog_;
  uint64_t stuckLimitFrames_;
  uint64_t frames_ = 0;
  std::map<std::string, uint64_t> screens_;
  std::map<std::string, int> windowsOpened_;
  std::vector<std::string> openWindows_;
  std::map<std::string, int> stagesEntered_;
  int battlesEntered_ = 0;
  bool inBattle_ = false;
  std::string screen_;
  uint64_t screenSince_ = 0;
  uint64_t sceneChangeSince_ = 0;
  bool changingScene_ = false;
  double slowestFrameMs_ = 0;
  uint64_t slowestFrame_ = 0;
  std::string slowestFrameScreen_;
  std::string fault_;
};
