#pragma once
// The transformation's full-screen backdrop: two pairs of "guang.png" strips, one drawn plainly
// and one additively over it, scrolling endlessly to the left. The battle scene adds it at z 1
// under tag 20001 for as long as the lead hero is transformed (GameScene::appendHeroBunshinLayer).

#include <array>

#include "engine/scene/Layer.h"

class HeroBunshinBackgroundLayer : public engine::Layer {
 public:
  static constexpr const char* PICTURE = "guang.png";
  // The strips by tag: 101 and 102 plain (z 0), 103 and 104 additive (z 1); the first of each
  // pair starts at x 0, the second one window width to the right.
  static constexpr std::array<int, 4> STRIP_TAGS = {101, 102, 103, 104};
  // Per frame, whatever the frame's time.
  static constexpr float SCROLL_STEP = 25;

  // Null when the picture is missing.
  static HeroBunshinBackgroundLayer* create();
  void update(float dt) override;

 private:
  HeroBunshinBackgroundLayer() = default;
  bool init() override;
};
