/*
 * Plays one touch mark as an armature animation hung on a node of its own. createSlidingEffect
 * checks the kind, sets up the armature, starts the animation and only then hands the mark to
 * auto-release. For kinds 0 and 3 the animation's end comes back through animationEvent, which
 * takes the mark off its parent.
 */
#include "front/common/SlidingEffect.h"

#include "engine/armature/ArmatureDataCache.h"
#include "engine/base/BlendFunc.h"
#include "engine/platform/Log.h"

SlidingEffect* SlidingEffect::createSlidingEffect(int kind) {
  // The kind indexes the action names unchecked later on, so it is held to 0..3 here: -1 and 4 are
  // both refused.
  if (kind < 0 || kind >= static_cast<int>(SlidingEffectActionName.size())) {
    engine::logError("SlidingEffect: no mark of kind %d", kind);
    return nullptr;
  }
  SlidingEffect* effect = new SlidingEffect();
  if (!effect->slidingEffectInit()) {
    // Not auto-released yet, so the failed mark has to be deleted by hand.
    delete effect;
    return nullptr;
  }
  effect->slidingExtraInit(kind);
  effect->autorelease();
  return effect;
}

bool SlidingEffect::slidingEffectInit() {
  engine::ArmatureDataCache::getInstance().addArmatureFile(ARMATURE_FILE);
  engine::Armature* armature = engine::Armature::create(ARMATURE_NAME);
  if (armature == nullptr) return false;
  // The mark's colour is weighted by its own alpha and the picture beneath by the alpha already
  // there, so over an opaque picture the mark only adds light.
  armature->setBlendFunc({engine::BlendFunc::SRC_ALPHA, engine::BlendFunc::DST_ALPHA});
  armature->setPosition(0, 0);
  addChild(armature);
  armature_ = armature;
  return true;
}

void SlidingEffect::slidingExtraInit(int kind) {
  if (armature_ == nullptr) return;
  armature_->getAnimation()->play(SlidingEffectActionName[kind]);
  if (kind == 0 || kind == 3) {
    armature_->getAnimation()->setMovementEventCallFunc(
        [this](engine::Armature* armature, engine::MovementEventType type, const std::string& name) {
          animationEvent(armature, type, name);
        });
  }
}

void SlidingEffect::animationEvent(engine::Armature* /*armature*/, engine::MovementEventType type,
                                   const std::string& /*name*/) {
  if (type == engine::MovementEventType::COMPLETE) removeSlidingEffect();
}

// Leaving the parent may release the last reference, so nothing may use the mark after this call.
void SlidingEffect::removeSlidingEffect() { removeFromParent(); }
