/*
 * Runs one storm sweep on two levels: the node travels sideways while its child picture fades and
 * shakes. The node's update ends the sweep by position, not by the end of the fade.
 */
#include "battle/scenery/Duststorm.h"

#include "battle/scenery/SceneryGeometry.h"
#include "battle/scenery/WeatherLayer.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Director.h"

Duststorm* Duststorm::createDuststorm(int level) {
  auto* storm = new Duststorm();
  return engine::autoreleasedOrNull(storm, storm->duststormInit(level));
}

bool Duststorm::duststormInit(int level) {
  picture = engine::Sprite::create(PICTURE);
  if (picture == nullptr) return false;
  picture->setPosition(0, 0);
  picture->setOpacity(0);
  const uint8_t opacity = WeatherLayer::levelValues(level).stormOpacity;
  // The fade takes 0.5 + 3 + 0.5 = 4 seconds and runs beside the endless shake as a separate
  // action.
  picture->runAction(engine::Sequence::create(engine::FadeTo::create(FADE_IN_SECONDS, opacity),
                                              engine::DelayTime::create(HOLD_SECONDS),
                                              engine::FadeTo::create(FADE_OUT_SECONDS, 0)));
  // The targets are absolute places inside the node, so the shake must act on the picture; on the
  // node it would fight the sweep. One round takes 0.4 seconds.
  picture->runAction(engine::RepeatForever::create(engine::Sequence::create(
      engine::MoveTo::create(SHAKE_UP_SECONDS, engine::Vec2(0, SHAKE_HEIGHT)),
      engine::MoveTo::create(SHAKE_DOWN_SECONDS, engine::Vec2(0, -SHAKE_HEIGHT)),
      engine::MoveTo::create(SHAKE_BACK_SECONDS, engine::Vec2(0, 0)))));
  addChild(picture);
  scheduleUpdate();
  return true;
}

void Duststorm::setDuststormMoveDirection(int newDirection, float dt) {
  direction = newDirection;
  step = sidewaysStep(direction, SPEED, dt);
}

void Duststorm::update(float /*dt*/) {
  const engine::Vec2 next = getPosition() + step;
  const float windowWidth = engine::Director::getInstance().getWinSize().width;
  // For a window 960 wide the storm goes below x -480 or above x 1440.
  const bool gone = direction == 0 ? next.x < -windowWidth / 2 : next.x > 1.5f * windowWidth;
  if (gone) {
    removeDuststorm();
    return;
  }
  setPosition(next);
}

void Duststorm::removeDuststorm() { removeFromParent(); }
