#pragma once
// The transformation's foreground: the transformation light (combat effect 5, variant 0) at the
// window centre, for as long as the layer stays. The battle scene adds it at z 3 under tag 20003
// (GameScene::appendHeroBunshinLayer).

#include "engine/scene/Layer.h"

class HeroBunshinForegroundLayer : public engine::Layer {
 public:
  static constexpr int LIGHT_VARIANT = 0;

  // Null when the effect cannot be made.
  static HeroBunshinForegroundLayer* create();

 private:
  HeroBunshinForegroundLayer() = default;
  bool init() override;
};
