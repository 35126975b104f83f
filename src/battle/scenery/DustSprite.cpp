/*
 * Creates the dust from its picture and passes direction and removal on to the shared drift code.
 */
#include "battle/scenery/DustSprite.h"

DustSprite* DustSprite::createDustSprite() {
  auto* dust = new DustSprite();
  return engine::autoreleasedOrNull(dust, dust->driftInit(PICTURE));
}

void DustSprite::setDustMoveDirection(int direction, float dt) { setMoveDirection(direction, dt); }

void DustSprite::removeDust() { removeFromParent(); }
