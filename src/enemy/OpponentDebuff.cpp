/*
 * Keeps three independent status timers and one tint they share. start() stamps a status, step()
 * is run once a frame to expire it and report what is due, and the owner reports shown marks back
 * through markShown, without which a mark stays due every frame.
 */
#include "enemy/OpponentDebuff.h"

#include <algorithm>

#include "hero/Debuff.h"

bool OpponentDebuff::start(int type, int32_t now) {
  switch (type) {
    case 0:
      isStun = true;
      stunStartTime = now;
      return true;
    case 1:
      isBurn = true;
      burnStartTime = now;
      // Counting from the start delays the first tick: a burn begun at 0 ticks at 1000 at the
      // earliest.
      burnDamageTime = now;
      isTintRising = true;
      tint = BURN_TINT;
      return true;
    case 2:
      isFreeze = true;
      freezeStartTime = now;
      isTintRising = true;
      tint = FREEZE_TINT;
      return true;
    default:
      return false;
  }
}

OpponentDebuff::Step OpponentDebuff::step(int32_t now) {
  Step asked;
  if (isStun && now - stunStartTime > STUN_MS) isStun = false;
  if (isBurn) {
    // Set on the expiry frame too, so that the owner also applies the return to white.
    asked.tinted = true;
    if (now - burnStartTime > BURN_MS) {
      isBurn = false;
      tint = WHITE;
    } else {
      pulse(tint.g, tint.b);
      asked.burnMark = now - burnEffectTime >= BURN_MARK_MS;
      if (now - burnDamageTime >= BURN_TICK_MS) {
        burnDamageTime = now;
        asked.burnTick = true;
      }
    }
  }
  if (isFreeze) {
    asked.tinted = true;
    if (now - freezeStartTime > FREEZE_MS) {
      isFreeze = false;
      tint = WHITE;
    } else {
      pulse(tint.r, tint.g);
      asked.freezeMark = now - freezeEffectTime >= FREEZE_MARK_MS;
    }
  }
  return asked;
}

void OpponentDebuff::markShown(int type, int32_t now) {
  if (type == 1) burnEffectTime = now;
  if (type == 2) freezeEffectTime = now;
}

void OpponentDebuff::showMark(engine::Node& fighter, int type, const engine::Size& body, int32_t now) {
  Debuff* mark = Debuff::createDebuff(type);
  if (mark == nullptr) return;
  mark->placeOnFighter(body);
  fighter.addChild(mark, MARK_Z);
  markShown(type, now);
}

void OpponentDebuff::clear() {
  isStun = isBurn = isFreeze = false;
  tint = WHITE;
}

void OpponentDebuff::pulse(uint8_t& first, uint8_t& second) {
  const int step = isTintRising ? PULSE_STEP : -PULSE_STEP;
  const int next = std::clamp(first + step, PULSE_LOW, 255);
  // The first channel alone turns the swing round: from 150 it climbs by 3 and reaches 255 after
  // 35 frames, then falls back.
  if (next == 255 || next == PULSE_LOW) isTintRising = next == PULSE_LOW;
  first = static_cast<uint8_t>(next);
  second = static_cast<uint8_t>(std::clamp(second + step, PULSE_LOW, 255));
}
