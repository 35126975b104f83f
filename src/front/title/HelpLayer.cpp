/*
 * Creates the layer autoreleased, or returns null when init fails.
 */
#include "front/title/HelpLayer.h"

HelpLayer* HelpLayer::create() {
  auto* layer = new HelpLayer();
  return engine::autoreleasedOrNull(layer, layer->init());
}
