#pragma once
// The soak run's player: seeded random gestures over the whole screen (taps anywhere, taps on
// the buttons the running scene shows, swipes, held pad moves with a second finger on the
// buttons, short trips to the background), one gesture after another. The soak host asks it for
// each frame's input just before the frame runs.

#include <cstdint>
#include <functional>
#include <random>
#include <vector>

#include "engine/base/Vec2.h"
#include "engine/shell/HeadlessRunner.h"
#include "engine/shell/InputScript.h"

namespace engine {
class Node;
class Widget;
}

class SoakInput {
 public:
  // Shares of the gestures in percent, by kind: taps on a button of the running scene (purely
  // random taps seldom reach the deeper windows), taps on a button on the road to a battle (see
  // SoakRoad), taps anywhere, swipes, pad holds, pauses, trips to the background.
  struct GestureShares {
    int buttonTap, onwardTap, anyTap, swipe, padHold, idle, background;
  };
  static constexpr GestureShares MENU_SHARES = {34, 10, 16, 12, 18, 8, 2};
  // A battle is played mostly with the pad and strokes; its buttons include the pause, and the
  // onward taps are the pause dialog's resume.
  static constexpr GestureShares BATTLE_SHARES = {20, 3, 12, 20, 38, 5, 2};
  static constexpr int total(const GestureShares& s) {
    return s.buttonTap + s.onwardTap + s.anyTap + s.swipe + s.padHold + s.idle + s.background;
  }
  // The battle's movement pad covers the screen's left part.
  static constexpr float PAD_RIGHT_EDGE = 300;

  using ButtonFinder = std::function<std::vector<engine::Vec2>()>;

  explicit SoakInput(uint32_t seed);

  // Sends the touches due in this frame; the finders are asked only when a new gesture is
  // planned: `buttons` for every button shown, `onward` for those on the road to a battle.
  void beforeFrame(engine::ShellHost& host, const ButtonFinder& buttons, const ButtonFinder& onward);
  // Whether the next gestures are planned for a battle.
  void setInBattle(bool inBattle) { inBattle_ = inBattle; }
  // Lifts every finger still down and brings the game back from the background.
  void finish(engine::ShellHost& host);

  // The middle of every button the player could tap now, in drawing order: touch-enabled
  // widgets other than panels and scroll views, shown, on screen and hit at that point.
  static std::vector<engine::Vec2> buttonsOnScreen(engine::Node* root);
  // The middle, in screen points, of every widget under `root` that a tap there reaches (shown
  // with all its parents, touch-enabled, its middle on screen and hitting it) and that `wanted`
  // accepts, in drawing order.
  static void collectTappable(engine::Node* root, const std::function<bool(engine::Widget*)>& wanted,
                              std::vector<engine::Vec2>& out);

 private:
  void planGesture(const ButtonFinder& buttons, const ButtonFinder& onward);
  void planTap(engine::Vec2 point, int finger, uint64_t at);
  void planSwipe(uint64_t at);
  void planPadHold(uint64_t at, const std::vector<engine::Vec2>& buttons);
  void add(uint64_t frame, engine::ScriptEvent::Kind kind, int finger = 0, engine::Vec2 point = {});

  int below(int n) { return static_cast<int>(random_() % static_cast<uint32_t>(n)); }
  float between(float low, float high) { return low + (high - low) * static_cast<float>(random_() % 10001) / 10000.0f; }
  engine::Vec2 anywhere();
  engine::Vec2 pickButton(const std::vector<engine::Vec2>& buttons);

  std::mt19937 random_;
  uint64_t frame_ = 0;
  // The planned gesture, by frame; empty when the next one is due.
  std::vector<engine::ScriptEvent> planned_;
  size_t next_ = 0;
  uint64_t nextGestureFrame_ = 0;
  std::vector<int> fingersDown_;
  bool inBackground_ = false;
  bool inBattle_ = false;
};
