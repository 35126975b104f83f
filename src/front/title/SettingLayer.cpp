/*
 * Makes an autoreleased layer, or gives null if init fails.
 */
#include "front/title/SettingLayer.h"

SettingLayer* SettingLayer::create() {
  auto* layer = new SettingLayer();
  return engine::autoreleasedOrNull(layer, layer->init());
}
