/*
 * Wraps the title armature in a node that picks an animation by type and acts when it completes. A
 * finished opening carries on as standby on the same armature, while a finished click hands
 * control to the title scene.
 */
#include "front/title/OpeningEffect.h"

#include "data/Global.h"
#include "engine/armature/Armature.h"
#include "engine/platform/Log.h"
#include "front/title/CoverScene.h"

OpeningEffect* OpeningEffect::createOpeningEffect(int type) {
  OpeningEffect* effect = new OpeningEffect();
  // The order matters: the second step plays on the armature_ that the first one creates, and is
  // skipped if there is none.
  bool ready = effect->openingEffectInit(type) && effect->openingExtraInit(type);
  return engine::autoreleasedOrNull(effect, ready);
}

OpeningEffect::~OpeningEffect() { removeAllChildren(); }

bool OpeningEffect::openingEffectInit(int type) {
  effectType_ = type;
  armature_ = engine::Armature::create(ARMATURE_NAME);
  if (!armature_) return false;
  armature_->setPosition(0, 0);
  addChild(armature_);
  return true;
}

bool OpeningEffect::openingExtraInit(int type) {
  // The type indexes openingActionName, which has three entries, so 3 or -1 is refused here.
  if (type < 0 || type >= static_cast<int>(openingActionName.size())) {
    engine::logError("OpeningEffect: no title animation for type %d", type);
    return false;
  }
  armature_->getAnimation()->play(openingActionName[type]);
  armature_->getAnimation()->setMovementEventCallFunc(
      [this](engine::Armature* armature, engine::MovementEventType event, const std::string& name) {
        animationEvent(armature, event, name);
      });
  return true;
}

void OpeningEffect::removeOpeningEffect() { removeFromParent(); }

void OpeningEffect::animationEvent(engine::Armature* armature, engine::MovementEventType type,
                                   const std::string& /*name*/) {
  if (type != engine::MovementEventType::COMPLETE) return;
  CoverScene* cover = Global::getInstance()->coverScene;
  if (effectType_ == TYPE_OPENING) {
    // Changed before standby plays, so when standby itself completes neither branch matches and
    // the state stays put.
    effectType_ = TYPE_STANDBY;
    armature->stopAllActions();
    armature->getAnimation()->play(openingActionName[TYPE_STANDBY]);
    if (cover) cover->updateState(CoverScene::STATE_STANDBY);
  } else if (effectType_ == TYPE_CLICK) {
    // Last step on purpose: if the town cannot be entered, the scene removes this effect during
    // the call.
    if (cover) cover->startGameCallback();
  }
}
