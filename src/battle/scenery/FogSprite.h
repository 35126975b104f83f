#pragma once
// A bank of fog, "b0111.png" or "b0112.png" by a random bit, drifting sideways at 120 points
// per second: the battle world's ambient fog of chapter 1 on the map, and the weather's fog.

#include <array>

#include "battle/scenery/DriftingSprite.h"

class FogSprite : public DriftingSprite {
 public:
  static constexpr std::array<const char*, 2> PICTURES = {"b0111.png", "b0112.png"};
  // Points per second of the two kinds of fog; both drift alike.
  static constexpr std::array<float, 2> SPEEDS = {120, 120};

  // kind 0 or 1 picks the speed. Null when the picture cannot be loaded or the kind is unknown.
  static FogSprite* createFogSprite(int kind);

  // Sets the direction (0 left, 1 right) and computes the step from this frame's dt.
  void setFogMoveDirection(int direction, float dt);
  float getFogWidth() const { return driftWidth(); }
  float getFogHeight() const { return driftHeight(); }
  // A birth height from -half its height to the window height less half its height, both ends
  // truncated toward zero: the fog may stand half below or half above the window.
  float randomBornY() const;
  int getKind() const { return kind; }
  void removeFog();

 private:
  explicit FogSprite(int kindValue);
  void leaveRoom() override { removeFog(); }

  int kind;
};
