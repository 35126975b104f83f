/*
 * Drives the hit tint by elapsed time, with start arming it and step advancing it once per frame.
 */
#include "enemy/BlowFlash.h"

#include <algorithm>

#include "engine/platform/Log.h"

void BlowFlash::start(int32_t now) {
  blowFlashCount = 1;
  isBlowColor = true;
  blowColorStartTime = now;
  isColorRising = true;
  blowColor = RED;
}

engine::Color3B BlowFlash::step(int32_t now) {
  if (now - blowColorStartTime <= PHASE_MS) {
    if (isColorRising) {
      const int green = blowColor.g + RISE_STEP;
      const int blue = blowColor.b + RISE_STEP;
      // From 150 in steps of 5, 255 is reached on the 21st frame, unless 300 ms pass first.
      if (green > 254) isColorRising = false;
      blowColor.g = static_cast<uint8_t>(std::min(green, 255));
      blowColor.b = static_cast<uint8_t>(std::min(blue, 255));
    }
  } else if (blowFlashCount < 1) {
    engine::log("结束");
    isBlowColor = false;
    blowColor = WHITE;
  } else {
    engine::log("闪一次结束");
    // The count goes from 1 to 0 here, so the next expiry ends the flash.
    --blowFlashCount;
    blowColorStartTime = now;
    isColorRising = false;
    blowColor = RED;
  }
  return blowColor;
}
