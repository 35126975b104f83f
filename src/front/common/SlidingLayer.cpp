/*
 * Listens to touches across the screen and leaves marks along their path. init() installs a
 * listener bound to this layer, whose three call-backs all end in appendFallowEffect.
 * lastMarkTime_ links them: the touch-down sets it, and each move compares the clock with it
 * before dropping another mark.
 */
#include "front/common/SlidingLayer.h"

#include "data/SharedHelpers.h"
#include "engine/armature/ArmatureDataCache.h"
#include "engine/scene/Director.h"
#include "engine/touch/TouchListener.h"
#include "front/common/SlidingEffect.h"
#include "front/common/SpawnTiming.h"

namespace {

constexpr int FALLOW_KIND = 3;

}  // namespace

SlidingLayer* SlidingLayer::create() {
  SlidingLayer* layer = new SlidingLayer();
  return engine::autoreleasedOrNull(layer, layer->init());
}

bool SlidingLayer::init() {
  if (!Layer::init()) return false;
  // Each mark's own set-up names this file too; naming it here moves the loading ahead of the
  // first touch.
  engine::ArmatureDataCache::getInstance().addArmatureFile(SlidingEffect::ARMATURE_FILE);
  engine::TouchListener* listener = engine::TouchListener::create();
  // Without this the layer would keep the touches it claims from the buttons below.
  listener->setSwallowTouches(false);
  listener->onTouchBegan = [this](engine::Touch* touch) { return onTouchBegan(touch); };
  listener->onTouchMoved = [this](engine::Touch* touch) { onTouchMoved(touch); };
  listener->onTouchEnded = [this](engine::Touch* touch) { onTouchEnded(touch); };
  engine::Director::getInstance().getTouchDispatcher().addListenerWithSceneGraphPriority(listener, this);
  return true;
}

void SlidingLayer::appendFallowEffect(const engine::Vec2& position) {
  SlidingEffect* mark = SlidingEffect::createSlidingEffect(FALLOW_KIND);
  if (mark == nullptr) return;
  mark->setPosition(position);
  // The mark turns by whole degrees, so marks in a row do not all look the same.
  mark->setRotation(static_cast<float>(getRandom(0, 360)));
  addChild(mark, 0, 0);
}

bool SlidingLayer::onTouchBegan(engine::Touch* touch) {
  appendFallowEffect(touch->getLocation());
  lastMarkTime_ = getCurrentTime();
  // Claiming the touch is what brings its later moves and its end to this layer.
  return true;
}

void SlidingLayer::onTouchMoved(engine::Touch* touch) {
  lastMoveTime_ = getCurrentTime();
  // With the last mark at 1000, a move at 1150 is passed over and one at 1200 drops a mark. The
  // interval is cast because the elapsed time is unsigned.
  if (elapsedMillis(lastMarkTime_, lastMoveTime_) < static_cast<uint32_t>(MARK_INTERVAL_MS)) return;
  appendFallowEffect(touch->getLocation());
  lastMarkTime_ = getCurrentTime();
}

// The lift leaves its mark however short the time since the last one.
void SlidingLayer::onTouchEnded(engine::Touch* touch) { appendFallowEffect(touch->getLocation()); }
