/*
 * Holds a single effect, centred from the window size when the layer is built; if the base layer
 * or the effect fails, init returns false and create gives null.
 */
#include "hero/HeroBunshinForegroundLayer.h"

#include "enemy/Effect.h"
#include "engine/scene/Director.h"

HeroBunshinForegroundLayer* HeroBunshinForegroundLayer::create() {
  auto* layer = new HeroBunshinForegroundLayer();
  return engine::autoreleasedOrNull(layer, layer->init());
}

bool HeroBunshinForegroundLayer::init() {
  if (!engine::Layer::init()) return false;
  Effect* light = Effect::createEffect(EFFECT_TRANSFORM, LIGHT_VARIANT);
  if (light == nullptr) return false;
  const engine::Size window = engine::Director::getInstance().getWinSize();
  light->setPosition(window.width / 2, window.height / 2);
  addChild(light);
  return true;
}
