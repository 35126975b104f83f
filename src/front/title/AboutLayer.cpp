/*
 * Builds the layer and returns it autoreleased, or null if init fails.
 */
#include "front/title/AboutLayer.h"

AboutLayer* AboutLayer::create() {
  auto* layer = new AboutLayer();
  return engine::autoreleasedOrNull(layer, layer->init());
}
