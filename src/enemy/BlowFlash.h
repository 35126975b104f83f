#pragma once
// The red flash of a hit monster or boss: 300 ms of red climbing back toward white, 300 ms of
// steady red, then white again; a new hit starts it over. The owner sets the tint it answers on
// its armature each frame. Times are getCurrentTime() milliseconds.

#include <cstdint>

#include "engine/base/Color.h"

class BlowFlash {
 public:
  static constexpr int PHASE_MS = 300;
  static constexpr engine::Color3B RED = {255, 150, 150};
  static constexpr engine::Color3B WHITE = {255, 255, 255};
  // Green and blue climb back by this much per frame of the first phase.
  static constexpr int RISE_STEP = 5;

  void start(int32_t now);
  // One frame of a running flash; the tint to show.
  engine::Color3B step(int32_t now);
  bool running() const { return isBlowColor; }
  engine::Color3B color() const { return blowColor; }

 private:
  bool isColorRising = false;
  engine::Color3B blowColor = WHITE;
  int blowFlashCount = 0;  // phases still to run after the current one
  bool isBlowColor = false;
  int32_t blowColorStartTime = 0;
};
