/*
 * Runs the two night effects on timers that startNightEffects sets going. One timer replays a
 * random star decoration found in the town map, the other adds fireflies to the layer itself,
 * spaced by lastFireflyTime_.
 */
#include "front/town/NightSceneryLayer.h"

#include "data/SharedHelpers.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataCache.h"
#include "engine/decor/DecorNode.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "front/common/GameMap.h"
#include "front/common/SpawnTiming.h"
#include "front/town/Firefly.h"

void NightSceneryLayer::startNightEffects() {
  engine::ArmatureDataCache::getInstance().addArmatureFile(Firefly::ARMATURE_FILE);
  lastFireflyTime_ = 0;
  schedule(&NightSceneryLayer::updateShowStar, STAR_INTERVAL_SECONDS);
  schedule(&NightSceneryLayer::updateFirefly, 0);
}

void NightSceneryLayer::unloadNightArmatures() {
  engine::ArmatureDataCache::getInstance().removeArmatureFile(Firefly::ARMATURE_FILE);
}

void NightSceneryLayer::updateShowStar(float /*dt*/) {
  // The remainder picks the tag: a draw of 7 gives 7 % 3 = 1, so star 10028.
  const uint32_t k = engine::Platform::nextRandom() % STAR_TAGS.size();
  engine::Node* map = getChildByTag(mapTag_);
  engine::Node* decor = map ? map->getChildByTag(GameMap::DECOR_TAG) : nullptr;
  auto* star = decor ? dynamic_cast<engine::DecorNode*>(decor->getChildByTag(STAR_TAGS[k])) : nullptr;
  if (!star) {
    engine::logWarning("NightSceneryLayer: the town map has no star decoration %d", STAR_TAGS[k]);
    return;
  }
  if (!star->isVisible()) star->setVisible(true);
  if (engine::Armature* armature = star->getArmature()) armature->getAnimation()->playWithIndex(0);
}

void NightSceneryLayer::updateFirefly(float dt) { createFireflyLogic(dt); }

void NightSceneryLayer::createFireflyLogic(float dt) {
  // The timer has interval 0, so the spacing of the fireflies comes from this time check alone.
  if (isSpawnDue(lastFireflyTime_, getCurrentTime(), Firefly::SPAWN_INTERVAL_MS)) createFirefly(dt);
}

void NightSceneryLayer::createFirefly(float /*dt*/) {
  if (Firefly* firefly = Firefly::createFirefly()) addChild(firefly, FIREFLY_Z);
  // Kept even when no firefly could be made, so a failed try also waits out the interval.
  lastFireflyTime_ = getCurrentTime();
}
