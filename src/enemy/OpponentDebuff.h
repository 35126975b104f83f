#pragma once
// The stun, burn and freeze of a monster or the boss: the flags with their start times, the
// times of the last status mark and burn tick, and the pulsing tint. A stun lasts 5 s; a burn
// 10 s, with a new flame every 500 ms and a tick every second; a freeze 15 s, with a new ice mark
// every second. The owner applies the ticks this answers and shows the marks through showMark.
// Times are getCurrentTime() milliseconds.

#include <cstdint>

#include "engine/base/Color.h"
#include "engine/base/Size.h"
#include "engine/scene/Node.h"

class OpponentDebuff {
 public:
  static constexpr int32_t STUN_MS = 5000;
  static constexpr int32_t BURN_MS = 10000;
  static constexpr int32_t FREEZE_MS = 15000;
  static constexpr int32_t BURN_MARK_MS = 500;
  static constexpr int32_t FREEZE_MARK_MS = 1000;
  static constexpr int32_t BURN_TICK_MS = 1000;
  // A burn tick takes this share of the current HP, percent.
  static constexpr int BURN_TICK_PERCENT = 5;
  // The pulsing channels swing between PULSE_LOW and 255 by PULSE_STEP a frame.
  static constexpr int PULSE_LOW = 150;
  static constexpr int PULSE_STEP = 3;
  static constexpr engine::Color3B WHITE = {255, 255, 255};
  static constexpr engine::Color3B BURN_TINT = {255, 150, 150};
  static constexpr engine::Color3B FREEZE_TINT = {150, 150, 255};
  static constexpr int MARK_Z = 3;

  // What one frame asks of the owner.
  struct Step {
    bool burnMark = false;
    bool freezeMark = false;
    bool burnTick = false;
    bool tinted = false;  // color() changed: set it on the armature
  };

  // Starts status type 0 stun, 1 burn or 2 freeze; false for any other type.
  bool start(int type, int32_t now);
  Step step(int32_t now);
  // The owner showed a mark of the type at now.
  void markShown(int type, int32_t now);
  // A status mark of the type on the fighter, whose block box is `body` in size.
  void showMark(engine::Node& fighter, int type, const engine::Size& body, int32_t now);
  void clear();

  bool any() const { return isStun || isBurn || isFreeze; }
  bool getStun() const { return isStun; }
  bool getBurn() const { return isBurn; }
  bool getFreeze() const { return isFreeze; }
  engine::Color3B color() const { return tint; }

 private:
  void pulse(uint8_t& first, uint8_t& second);

  bool isStun = false;
  bool isBurn = false;
  bool isFreeze = false;
  int32_t stunStartTime = 0;
  int32_t burnStartTime = 0;
  int32_t freezeStartTime = 0;
  int32_t burnEffectTime = 0;
  int32_t freezeEffectTime = 0;
  int32_t burnDamageTime = 0;
  bool isTintRising = true;
  engine::Color3B tint = WHITE;
};
