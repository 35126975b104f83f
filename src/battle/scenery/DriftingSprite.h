#pragma once
// A picture that drifts sideways over the room map and goes when it has left it: the base of
// the fog and the dust. The step per frame is computed once, from the frame time of the frame
// in which the direction is set, so the drift keeps that step whatever later frames last.

#include <string>

#include "engine/base/Vec2.h"
#include "engine/scene/Sprite.h"

class DriftingSprite : public engine::Sprite {
 public:
  static constexpr int DIRECTION_LEFT = 0;
  static constexpr int DIRECTION_RIGHT = 1;

  virtual engine::Vec2 getBornCoord() const { return bornCoord; }
  virtual void setBornCoord(const engine::Vec2& coord) { bornCoord = coord; }

  int getDirection() const { return direction; }
  // Points per frame; (0, 0) until a direction is set.
  const engine::Vec2& getStep() const { return step; }

  // Moves by the step, or goes once the next place lies wholly left of the map (moving left) or
  // right of its unscaled width (moving right).
  void update(float dt) override;

 protected:
  explicit DriftingSprite(float speedValue) : speedPxPerSec(speedValue) {}
  // Loads the picture and starts the per-frame drift.
  bool driftInit(const std::string& file);
  void setMoveDirection(int newDirection, float dt);
  // Width and height of the bounding box, scale included.
  float driftWidth() const { return getBoundingBox().size.width; }
  float driftHeight() const { return getBoundingBox().size.height; }
  // The sprite's own removal step.
  virtual void leaveRoom() = 0;

 private:
  float speedPxPerSec;
  engine::Vec2 bornCoord;
  int direction = DIRECTION_LEFT;
  engine::Vec2 step;
};
