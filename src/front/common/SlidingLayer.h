#pragma once
// The touch trail of the menu screens: a transparent layer that watches every touch without
// taking it from the screens below and drops a self-removing mark where the finger goes down,
// at most every 200 ms while it moves, and where it lifts. The title screen, the town and the
// world map each put one on top.

#include <cstdint>

#include "engine/base/Vec2.h"
#include "engine/scene/Layer.h"
#include "engine/touch/Touch.h"

class SlidingLayer : public engine::Layer {
 public:
  // Shortest time between two marks of one moving touch, in ms of getCurrentTime().
  static constexpr int32_t MARK_INTERVAL_MS = 200;

  // Null when the layer set-up fails.
  static SlidingLayer* create();

  // A kind-3 mark at the position under a random rotation, added with z 0 and tag 0.
  void appendFallowEffect(const engine::Vec2& position);

  // Claims each touch without swallowing it, so that the buttons below get it too.
  bool onTouchBegan(engine::Touch* touch);
  void onTouchMoved(engine::Touch* touch);
  void onTouchEnded(engine::Touch* touch);
  // Not installed in the listener: a cancelled touch leaves no end mark.
  void onTouchCancelled(engine::Touch* touch) { onTouchEnded(touch); }

 private:
  SlidingLayer() = default;
  bool init() override;

  int32_t lastMarkTime_ = 0;  // ms of getCurrentTime()
  int32_t lastMoveTime_ = 0;  // ms of getCurrentTime()
};
