#pragma once
// A band of light, "guang.png", sliding leftwards across the window at 1500 points per second
// and coming back in at the right edge once it has left at the left. No flow of the game makes
// one.

#include "engine/scene/Sprite.h"

class GuangSprite : public engine::Sprite {
 public:
  static constexpr const char* PICTURE = "guang.png";
  static constexpr float SPEED = 1500;

  // Anchored at its lower-left corner; null when the picture cannot be loaded.
  static GuangSprite* createGuangSprite();

  void update(float dt) override;

 private:
  GuangSprite() = default;
  bool guangInit();
};
