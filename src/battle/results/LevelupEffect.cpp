/*
 * Shows one of two bursts as a node that lives as long as its animation. The factory hands the
 * init result on, so a refused kind or a missing armature gives the caller null instead of an
 * empty node.
 */
#include "battle/results/LevelupEffect.h"

#include <cstddef>

#include "battle/effects/EffectArmature.h"
#include "engine/platform/Log.h"

LevelupEffect* LevelupEffect::createLevelupEffect(int kind) {
  LevelupEffect* effect = new LevelupEffect();
  return engine::autoreleasedOrNull(effect, effect->levelupEffectInit(kind));
}

bool LevelupEffect::levelupEffectInit(int kind) {
  if (kind < 0 || kind >= static_cast<int>(ANIMATIONS.size())) {
    engine::logError("LevelupEffect: no burst of kind %d", kind);
    return false;
  }
  const char* animation = ANIMATIONS[static_cast<size_t>(kind)];
  engine::Armature* armature = EffectArmature::create(ARMATURE_NAME, animation);
  if (armature == nullptr) return false;
  EffectArmature::play(this, armature, animation,
                       [this](engine::Armature* /*played*/, engine::MovementEventType type, const std::string& /*name*/) {
                         // Removal hangs on this event alone, so the caller need not keep or
                         // remove the effect.
                         if (type == engine::MovementEventType::COMPLETE) removeLevelupEffect();
                       });
  return true;
}

void LevelupEffect::removeLevelupEffect() { removeFromParent(); }
