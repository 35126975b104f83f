/*
 * Creates a fog bank with a random picture and leaves its drift to the base class; callers can ask
 * it for a random birth height.
 */
#include "battle/scenery/FogSprite.h"

#include "data/SharedHelpers.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Director.h"

FogSprite::FogSprite(int kindValue) : DriftingSprite(SPEEDS[static_cast<size_t>(kindValue)]), kind(kindValue) {}

FogSprite* FogSprite::createFogSprite(int kind) {
  // The constructor indexes SPEEDS with the kind, so a bad kind has to be turned away before it.
  if (kind < 0 || static_cast<size_t>(kind) >= SPEEDS.size()) {
    engine::logWarning("FogSprite: no fog of kind %d", kind);
    return nullptr;
  }
  auto* fog = new FogSprite(kind);
  const char* picture = PICTURES[engine::Platform::nextRandom() & 1u];
  return engine::autoreleasedOrNull(fog, fog->driftInit(picture));
}

float FogSprite::randomBornY() const {
  const float halfHeight = getFogHeight() / 2;
  const float windowHeight = engine::Director::getInstance().getWinSize().height;
  // Fog 201 high in a window of 640 gives the bounds -100 and 539.
  return static_cast<float>(getRandom(static_cast<int>(-halfHeight), static_cast<int>(windowHeight - halfHeight)));
}

void FogSprite::setFogMoveDirection(int direction, float dt) { setMoveDirection(direction, dt); }

void FogSprite::removeFog() { removeFromParent(); }
