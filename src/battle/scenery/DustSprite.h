#pragma once
// A cloud of dust, "b0211.png", drifting sideways over the map at 120 points per second: the
// battle world's ambient dust of chapter 2.

#include "battle/scenery/DriftingSprite.h"

class DustSprite : public DriftingSprite {
 public:
  static constexpr const char* PICTURE = "b0211.png";
  static constexpr float SPEED = 120;

  // Null when the picture cannot be loaded.
  static DustSprite* createDustSprite();

  // Sets the direction (0 left, 1 right) and computes the step from this frame's dt.
  void setDustMoveDirection(int direction, float dt);
  float getDustWidth() const { return driftWidth(); }
  float getDustHeight() const { return driftHeight(); }
  void removeDust();

 private:
  DustSprite() : DriftingSprite(SPEED) {}
  void leaveRoom() override { removeDust(); }
};
