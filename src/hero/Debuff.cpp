/*
 * Shows a status mark on a fighter and removes it by one of two routes. Stun runs on a clock read
 * in update, while burn and freeze wait for the completion event of their animation. Both routes
 * finish in removeDebuff.
 */
#include "hero/Debuff.h"

#include "battle/effects/EffectArmature.h"
#include "data/SharedHelpers.h"
#include "engine/base/BlendFunc.h"
#include "engine/platform/Log.h"
#include "front/common/SpawnTiming.h"

Debuff* Debuff::createDebuff(int type) {
  if (type < 0 || type >= static_cast<int>(debuffActionName.size())) {
    engine::logWarning("Debuff: no status mark of type %d", type);
    return nullptr;
  }
  Debuff* mark = new Debuff();
  if (!mark->debuffInit(type)) {
    delete mark;
    return nullptr;
  }
  mark->debuffExtraInit(type);
  mark->autorelease();
  return mark;
}

bool Debuff::debuffInit(int kind) {
  armature = EffectArmature::create(ARMATURE_NAME, debuffActionName[static_cast<size_t>(kind)]);
  if (armature == nullptr) return false;
  armature->setBlendFunc({engine::BlendFunc::SRC_ALPHA, engine::BlendFunc::DST_ALPHA});
  return true;
}

void Debuff::debuffExtraInit(int kind) {
  type = kind;
  EffectArmature::play(this, armature, debuffActionName[static_cast<size_t>(type)],
                       [this](engine::Armature* played, engine::MovementEventType event, const std::string& name) {
                         animationEvent(played, event, name);
                       });
  // Only stun gets a clock; for the other types update is never scheduled and lifeMs stays 0.
  if (type == DEBUFF_STUN) {
    startTime = getCurrentTime();
    lifeMs = STUN_LIFE_MS;
    scheduleUpdate();
  }
}

void Debuff::update(float /*dt*/) {
  if (elapsedMillis(startTime, getCurrentTime()) >= static_cast<uint32_t>(lifeMs)) removeDebuff();
}

void Debuff::animationEvent(engine::Armature* /*armature*/, engine::MovementEventType event,
                            const std::string& /*name*/) {
  // Stun ignores completion, since its animation may finish before the 5000 ms are over.
  if (event == engine::MovementEventType::COMPLETE && type != DEBUFF_STUN) removeDebuff();
}

void Debuff::removeDebuff() {
  unscheduleUpdate();
  removeFromParent();
}

void Debuff::placeOnFighter(const engine::Size& body) {
  const int w = static_cast<int>(body.width);
  const int h = static_cast<int>(body.height);
  if (type == DEBUFF_STUN) {
    setPosition(0, static_cast<float>(h));
  } else if (type == DEBUFF_BURN) {
    // The fighter's origin is the middle of its foot line, so x spreads to both sides and y only
    // upwards. A body 81 wide gives x between -40 and 40, because the integer halves round toward
    // zero.
    const int x = getRandom(-w / 2, w / 2);
    setPosition(static_cast<float>(x), static_cast<float>(getRandom(0, h)));
  } else {
    // Anything that is neither stun nor burn lands here, at half height and with a random turn in
    // degrees.
    setPosition(0, static_cast<float>(h) / 2);
    setRotation(static_cast<float>(getRandom(0, 360)));
  }
}
