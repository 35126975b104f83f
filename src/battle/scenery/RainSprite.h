#pragma once
// One rain streak, "rain.png": it falls from a random point above the window to 100 points
// left of it below the window in 0.2 to 0.5 s, pointing along its fall, and removes itself.

#include "engine/base/Vec2.h"
#include "engine/scene/Sprite.h"

class RainSprite : public engine::Sprite {
 public:
  static constexpr const char* PICTURE = "rain.png";
  static constexpr uint8_t OPACITY = 100;
  // Start x 0..900 and y 480..580; the fall ends 100 points left and at y -100.
  static constexpr int START_X_MAX = 900;
  static constexpr int START_Y_MIN = 480;
  static constexpr int START_Y_MAX = 580;
  static constexpr float FALL_DRIFT_X = 100;
  static constexpr float END_Y = -100;
  // Fall time getRandom(2, 5) tenths of a second.
  static constexpr int FALL_TENTHS_MIN = 2;
  static constexpr int FALL_TENTHS_MAX = 5;

  // Null when the picture cannot be loaded.
  static RainSprite* createRainSprite();

  // The birth point is kept but nothing reads it.
  virtual engine::Vec2 getBornCoord() const { return bornCoord; }
  virtual void setBornCoord(const engine::Vec2& coord) { bornCoord = coord; }

  void removeRain();

 private:
  RainSprite() = default;
  bool rainInit();

  engine::Vec2 bornCoord;
};
