/*
 * Plays one armature animation and hands control back to the battle world when it finishes. The
 * factory builds the node, init attaches the armature with a callback, and the COMPLETE event
 * takes the node off the map and then lets the world lift the pause.
 */
#include "battle/effects/BossDieEffect.h"

#include "battle/effects/EffectArmature.h"
#include "battle/world/GameLayer.h"
#include "data/Global.h"

BossDieEffect* BossDieEffect::createBossDieEffect() {
  BossDieEffect* effect = new BossDieEffect();
  return engine::autoreleasedOrNull(effect, effect->bossDieEffectInit());
}

bool BossDieEffect::bossDieEffectInit() {
  engine::Armature* armature = EffectArmature::create(ARMATURE_NAME, ANIMATION);
  // Failing here makes the factory return null, which the caller must handle by ending the pause
  // itself.
  if (armature == nullptr) return false;
  EffectArmature::play(this, armature, ANIMATION,
                       [this](engine::Armature* played, engine::MovementEventType type, const std::string& name) {
                         animationEvent(played, type, name);
                       });
  return true;
}

void BossDieEffect::animationEvent(engine::Armature* /*armature*/, engine::MovementEventType type,
                                   const std::string& /*name*/) {
  if (type != engine::MovementEventType::COMPLETE) return;
  // Leaving the parent may release this node, so what follows uses only the global world pointer
  // and no member.
  removeBossDieEffect();
  if (GameLayer* world = Global::getInstance()->gameLayer) world->removeBossDieColorEffect();
}

void BossDieEffect::removeBossDieEffect() { removeFromParent(); }
