/*
 * Drifts a picture left across the window and brings it back on the right, so it is never removed
 * here.
 */
#include "battle/scenery/GuangSprite.h"

#include "data/SharedHelpers.h"
#include "engine/scene/Director.h"

GuangSprite* GuangSprite::createGuangSprite() {
  auto* guang = new GuangSprite();
  return engine::autoreleasedOrNull(guang, guang->guangInit());
}

bool GuangSprite::guangInit() {
  if (!initWithFile(PICTURE)) return false;
  setAnchorPoint(engine::Vec2(0, 0));
  scheduleUpdate();
  return true;
}

void GuangSprite::update(float dt) {
  engine::Vec2 next = getPosition() + getStepVelocity(engine::Vec2(-SPEED, 0), dt);
  const float width = getBoundingBox().size.width;
  // Adding to x keeps the overshoot: window 960, width 200 and x -203 give 957.
  if (next.x + width < 0) next.x += engine::Director::getInstance().getWinSize().width + width;
  setPosition(next);
}
