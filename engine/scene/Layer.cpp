/*
 * Sets up a node as large as the window is at creation, placed by its lower left corner while
 * turning and scaling about its centre.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Director.h"

namespace engine {

Layer* Layer::create() {
  Layer* layer = new Layer();
  return autoreleasedOrNull(layer, layer->init());
}

bool Layer::init() {
  setIgnoreAnchorPointForPosition(true);
  setAnchorPoint(Vec2(0.5f, 0.5f));
  setContentSize(Director::getInstance().getWinSize());
  setCascadeOpacityEnabled(true);
  setCascadeColorEnabled(true);
  return true;
}

}  // namespace engine
