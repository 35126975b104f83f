#pragma once
// One sweep of the chapter 2 sand storm: a node holding "shali.png" that fades in to the
// level's storm opacity, holds, fades out after 4 s and shakes up and down all the while, as
// the node sweeps across the window at 2400 points per second until it has passed it.

#include "engine/base/Vec2.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

class Duststorm : public engine::Node {
 public:
  static constexpr const char* PICTURE = "shali.png";
  static constexpr float SPEED = 2400;
  static constexpr float FADE_IN_SECONDS = 0.5f;
  static constexpr float HOLD_SECONDS = 3;
  static constexpr float FADE_OUT_SECONDS = 0.5f;
  static constexpr float SHAKE_HEIGHT = 20;
  static constexpr float SHAKE_UP_SECONDS = 0.1f;
  static constexpr float SHAKE_DOWN_SECONDS = 0.2f;
  static constexpr float SHAKE_BACK_SECONDS = 0.1f;

  // Null when the picture cannot be loaded; the storm opacity comes from the weather level.
  static Duststorm* createDuststorm(int level);

  virtual engine::Vec2 getBornCoord() const { return bornCoord; }
  virtual void setBornCoord(const engine::Vec2& coord) { bornCoord = coord; }

  // Sets the direction (0 left, 1 right) and computes the step from this frame's dt.
  void setDuststormMoveDirection(int newDirection, float dt);
  int getDirection() const { return direction; }
  const engine::Vec2& getStep() const { return step; }
  engine::Sprite* getPicture() const { return picture; }
  void removeDuststorm();

  // Moves by the step, or goes once past half a window beyond the left edge (moving left) or
  // the right edge (moving right).
  void update(float dt) override;

 private:
  Duststorm() = default;
  bool duststormInit(int level);

  engine::Sprite* picture = nullptr;  // child of this node
  engine::Vec2 bornCoord;
  int direction = 0;
  engine::Vec2 step;
};
