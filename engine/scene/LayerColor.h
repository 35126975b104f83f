#pragma once
// A layer filled with one colour (RGBA): full-window by default, or of a given size. Its
// opacity is the colour's alpha.

#include "engine/scene/Layer.h"

namespace engine {

class LayerColor : public Layer {
 public:
  static LayerColor* create(const Color4B& color);
  static LayerColor* create(const Color4B& color, float width, float height);

 protected:
  LayerColor() : Layer(DrawKind::ColorLayer) {}
  bool initWithColor(const Color4B& color, float width, float height);
};

}  // namespace engine
