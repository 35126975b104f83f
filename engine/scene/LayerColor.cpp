/*
 * Builds a layer whose colour lives in the ordinary node properties, with alpha as the node's
 * opacity, so both cascade to children.
 */
#include "engine/scene/LayerColor.h"

#include "engine/scene/Director.h"

namespace engine {

LayerColor* LayerColor::create(const Color4B& color) {
  Size win = Director::getInstance().getWinSize();
  return create(color, win.width, win.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
  LayerColor* layer = new LayerColor();
  return autoreleasedOrNull(layer, layer->initWithColor(color, width, height));
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
  if (!Layer::init()) return false;
  // Has to follow Layer::init, which sets the window size and would overwrite this one.
  setContentSize(Size(width, height));
  setColor(color.rgb());
  setOpacity(color.a);
  return true;
}

}  // namespace engine
