/*
 * Plays one looping or fading aura on a fighter and ends it by clock time. Creation starts the
 * clock for the types that have a life, update compares it each frame, and endBuff chooses how the
 * aura goes. The attack-up hold is counted across all nodes in a static, so every path out of life
 * must release it exactly once.
 */
#include "hero/Buff.h"

#include "battle/effects/EffectArmature.h"
#include "battle/world/GameScene.h"
#include "data/Global.h"
#include "data/Property.h"
#include "data/SharedHelpers.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/BlendFunc.h"
#include "engine/platform/Log.h"
#include "front/common/SpawnTiming.h"
#include "hero/Hero.h"

int Buff::attackUpCount = 0;

Buff* Buff::createBuff(int type) {
  if (type < 0 || type >= static_cast<int>(buffActionName.size())) {
    engine::logWarning("Buff: no aura of type %d", type);
    return nullptr;
  }
  Buff* buff = new Buff();
  if (!buff->buffInit(type)) {
    delete buff;
    return nullptr;
  }
  buff->buffExtraInit(type);
  buff->autorelease();
  return buff;
}

// Covers an aura that goes before its life is over, for example together with its parent.
Buff::~Buff() { holdAttackUp(false); }

bool Buff::buffInit(int kind) {
  armature = EffectArmature::create(ARMATURE_NAME, buffActionName[static_cast<size_t>(kind)]);
  if (armature == nullptr) return false;
  armature->setBlendFunc({engine::BlendFunc::SRC_ALPHA, engine::BlendFunc::DST_ALPHA});
  return true;
}

void Buff::buffExtraInit(int kind) {
  type = kind;
  // Type 3 has no entry in the life table, so it gets no clock and no update.
  if (type < static_cast<int>(buffLifeMs.size())) {
    startTime = getCurrentTime();
    setBuffLifeCycle(type);
    scheduleUpdate();
  }
  if (type == BUFF_ATTACK_UP) holdAttackUp(true);
  // Its completion changes nothing: an aura ends by its life alone.
  EffectArmature::play(this, armature, buffActionName[static_cast<size_t>(type)], nullptr);
}

void Buff::setBuffLifeCycle(int kind) {
  if (kind >= 0 && kind < static_cast<int>(buffLifeMs.size())) lifeMs = buffLifeMs[static_cast<size_t>(kind)];
}

void Buff::holdAttackUp(bool hold) {
  // A repeated call must not count twice: endBuff releases the hold and the destructor asks again
  // later.
  if (hold == holdsAttackUp) return;
  holdsAttackUp = hold;
  // With two auras alive the count is 2; when the older one goes it drops to 1 and the flag stays
  // set.
  attackUpCount += hold ? 1 : -1;
  // A replaced aura may go after its successor began, so the flag follows the live count.
  if (Property* sword = Global::getInstance()->heroProperty1) sword->setSkillAtkAdd(attackUpCount > 0);
}

void Buff::update(float /*dt*/) {
  if (isEnded || elapsedMillis(startTime, getCurrentTime()) < static_cast<uint32_t>(lifeMs)) return;
  endBuff();
}

void Buff::endBuff() {
  isEnded = true;
  unscheduleUpdate();
  switch (type) {
    case BUFF_ATTACK_UP:
      holdAttackUp(false);
      removeBuff();
      break;
    case BUFF_FRONT_BUNSHIN:
    case BUFF_BACK_BUNSHIN:
      // The node stays on the fighter during the fade and is removed by the callback. For the back
      // aura the transformation ends as the fade starts, not after it.
      armature->setOpacity(255);
      armature->runAction(engine::Sequence::create(engine::FadeTo::create(END_FADE_SECONDS, 0),
                                                   engine::CallFunc::create(this, [this] { removeBuff(); })));
      if (type == BUFF_BACK_BUNSHIN) removeHeroBunshinLayer();
      break;
    default:
      break;
  }
}

void Buff::removeHeroBunshinLayer() {
  engine::log("Buff::removeHeroBunshinLayer");
  Global* global = Global::getInstance();
  if (global->leadHero != nullptr) global->leadHero->heroResumeNormal();
  if (global->gameScene != nullptr) global->gameScene->removeHeroBunshinLayer();
}

void Buff::removeBuff() { removeFromParent(); }
