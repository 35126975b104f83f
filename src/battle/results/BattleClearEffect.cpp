/*
 * Plays one results banner or the backdrop and, when a banner has finished, moves the results
 * screen to its first state. The screen is looked up through Global when the animation ends, so a
 * screen that is gone by then is skipped.
 */
#include "battle/results/BattleClearEffect.h"

#include <cstddef>

#include "battle/effects/EffectArmature.h"
#include "battle/results/GameWinLayer.h"
#include "data/Global.h"
#include "engine/platform/Log.h"

BattleClearEffect* BattleClearEffect::createBattleClearEffect(int kind) {
  BattleClearEffect* effect = new BattleClearEffect();
  return engine::autoreleasedOrNull(effect, effect->battleClearEffectInit(kind));
}

bool BattleClearEffect::battleClearEffectInit(int kind) {
  if (kind < 0 || kind > BACK) {
    engine::logError("BattleClearEffect: no banner of kind %d", kind);
    return false;
  }
  const char* animation = ANIMATIONS[static_cast<size_t>(kind)];
  engine::Armature* armature = EffectArmature::create(ARMATURE_NAME, animation);
  if (armature == nullptr) return false;
  EffectArmature::play(this, armature, animation,
                       [kind](engine::Armature* /*played*/, engine::MovementEventType type, const std::string& /*name*/) {
                         // The backdrop must not pass: a second updateState(1) would credit the
                         // stage's rewards again.
                         if (kind == BACK || type != engine::MovementEventType::COMPLETE) return;
                         if (GameWinLayer* results = Global::getInstance()->gameWinLayer) results->updateState(1);
                       });
  return true;
}
