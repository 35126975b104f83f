#pragma once
// The settings screen's layer, kept beside the title: it adds nothing to the engine's
// layer yet, and no flow of the game opens it.

#include "engine/scene/Layer.h"

class SettingLayer : public engine::Layer {
 public:
  // Null when the layer set-up fails.
  static SettingLayer* create();

 private:
  SettingLayer() = default;
};
