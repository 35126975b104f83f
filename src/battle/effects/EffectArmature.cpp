/*
 * Checks the cached armature data for the wanted animation before building anything, so a caller
 * gets either an armature that can play it or null. A caller creates first, tests for null, then
 * passes the armature to play, which does not test it.
 */
#include "battle/effects/EffectArmature.h"

#include <algorithm>
#include <set>
#include <utility>

#include "engine/armature/ArmatureDataCache.h"
#include "engine/platform/Log.h"

engine::Armature* EffectArmature::create(const std::string& name, const std::string& animation) {
  // Kept for the whole run and shared by every caller.
  static std::set<std::string> reported;
  const engine::ArmatureDataPtr data = engine::ArmatureDataCache::getInstance().getArmatureData(name);
  // The null test comes first, so missing data never reaches the search.
  const bool hasAnimation =
      data && std::any_of(data->animations.begin(), data->animations.end(),
                          [&](const engine::AnimationData& entry) { return entry.name == animation; });
  if (!hasAnimation) {
    // insert reports true only for a new pair, so one armature lacking two animations is logged
    // twice, once for each.
    if (reported.insert(name + " " + animation).second) {
      engine::logError("battle effect: no armature %s with the animation \"%s\" in the loaded content", name.c_str(),
                       animation.c_str());
    }
    return nullptr;
  }
  return engine::Armature::create(data);
}

void EffectArmature::play(engine::Node* owner, engine::Armature* armature, const std::string& animation,
                          engine::MovementEventCallback onEvent) {
  armature->setPosition(0, 0);
  owner->addChild(armature);
  armature->getAnimation()->play(animation);
  armature->getAnimation()->setMovementEventCallFunc(std::move(onEvent));
}
