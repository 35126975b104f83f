/*
 * Lays out four picture strips by index in init, then finds them again by tag in update and shifts
 * them left frame by frame. The tag list therefore ties both methods together.
 */
#include "hero/HeroBunshinBackgroundLayer.h"

#include "engine/base/BlendFunc.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

HeroBunshinBackgroundLayer* HeroBunshinBackgroundLayer::create() {
  auto* layer = new HeroBunshinBackgroundLayer();
  return engine::autoreleasedOrNull(layer, layer->init());
}

bool HeroBunshinBackgroundLayer::init() {
  if (!engine::Layer::init()) return false;
  const float width = engine::Director::getInstance().getWinSize().width;
  for (size_t i = 0; i < STRIP_TAGS.size(); ++i) {
    engine::Sprite* strip = engine::Sprite::create(PICTURE);
    if (strip == nullptr) return false;
    const bool additive = i >= 2;
    if (additive) strip->setBlendFunc(engine::BlendFunc::additive());
    strip->setAnchorPoint(engine::Vec2(0, 0));
    strip->setPosition(i % 2 == 0 ? 0 : width, 0);
    addChild(strip, additive ? 1 : 0, STRIP_TAGS[i]);
  }
  scheduleUpdate();
  return true;
}

void HeroBunshinBackgroundLayer::update(float /*dt*/) {
  const float width = engine::Director::getInstance().getWinSize().width;
  for (int tag : STRIP_TAGS) {
    engine::Node* strip = getChildByTag(tag);
    if (strip == nullptr) continue;
    strip->setPositionX(strip->getPositionX() - SCROLL_STEP);
    // In a window 1000 wide, a strip starting at 0 reaches -1000 after 40 frames and moves to
    // 1000, just as its partner arrives at 0.
    if (strip->getPositionX() <= -width) strip->setPosition(width, 0);
  }
}
