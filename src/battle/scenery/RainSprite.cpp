/*
 * Makes one streak that lives as long as its fall: rainInit draws the start point and the
 * duration, runs the move, and the callback behind the move takes the sprite off its parent.
 */
#include "battle/scenery/RainSprite.h"

#include "data/SharedHelpers.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"

RainSprite* RainSprite::createRainSprite() {
  auto* rain = new RainSprite();
  return engine::autoreleasedOrNull(rain, rain->rainInit());
}

bool RainSprite::rainInit() {
  if (!initWithFile(PICTURE)) return false;
  setOpacity(OPACITY);
  const int startX = getRandom(0, START_X_MAX);
  const int startY = getRandom(START_Y_MIN, START_Y_MAX);
  const engine::Vec2 start(static_cast<float>(startX), static_cast<float>(startY));
  const engine::Vec2 end(start.x - FALL_DRIFT_X, END_Y);
  setPosition(start);
  // The angle counts counter-clockwise and rotation clockwise.
  setRotation(-getCustomAngle(start, end));
  // Dividing by 10.0f keeps the fraction that integer division would drop: a draw of 3 gives 0.3
  // s.
  const float fallSeconds = static_cast<float>(getRandom(FALL_TENTHS_MIN, FALL_TENTHS_MAX)) / 10.0f;
  runAction(engine::Sequence::create(engine::MoveTo::create(fallSeconds, end),
                                     engine::CallFunc::create([this] { removeRain(); })));
  return true;
}

void RainSprite::removeRain() { removeFromParent(); }
