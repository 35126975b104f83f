/*
 * Moves a sprite by a fixed step per frame and hands it to the subclass's leaveRoom() once it is
 * past the map.
 */
#include "battle/scenery/DriftingSprite.h"

#include "battle/scenery/SceneryGeometry.h"

bool DriftingSprite::driftInit(const std::string& file) {
  if (!initWithFile(file)) return false;
  scheduleUpdate();
  return true;
}

void DriftingSprite::setMoveDirection(int newDirection, float dt) {
  direction = newDirection;
  step = sidewaysStep(direction, speedPxPerSec, dt);
}

void DriftingSprite::update(float /*dt*/) {
  const engine::Vec2 next = getPosition() + step;
  const bool gone = direction == DIRECTION_LEFT ? next.x + driftWidth() < 0 : next.x > roomMapWidth();
  if (gone) {
    leaveRoom();
    // Removal may release the sprite, so nothing touches it afterwards.
    return;
  }
  setPosition(next);
}
