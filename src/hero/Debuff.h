#pragma once
// A status mark armature ("debuff") on a fighter: the stun stars (type 0), which go 5 s after
// they began, or one burn flame (1) or ice mark (2), which goes when its animation ends. The
// fighter that carries the status adds it (Hero::createHeroDebuff).

#include <array>
#include <cstdint>
#include <string>

#include "engine/armature/Armature.h"
#include "engine/base/Size.h"
#include "engine/scene/Node.h"

enum DebuffType {
  DEBUFF_STUN = 0,
  DEBUFF_BURN = 1,
  DEBUFF_FREEZE = 2,
};

class Debuff : public engine::Node {
 public:
  static constexpr const char* ARMATURE_NAME = "debuff";
  static constexpr std::array<const char*, 3> debuffActionName = {"stun", "burn", "freeze"};
  static constexpr int32_t STUN_LIFE_MS = 5000;

  // Null (logged) for a type outside 0..2 or when the armature is not in the loaded content.
  static Debuff* createDebuff(int type);
  void removeDebuff();
  // Places the mark on a fighter whose block box is `body` in size: the stun stars above its
  // head, a flame somewhere on its body, an ice mark turned at random at its middle.
  void placeOnFighter(const engine::Size& body);

  int getType() const { return type; }
  int32_t getLifeMs() const { return lifeMs; }
  engine::Armature* getArmature() const { return armature; }

  void update(float dt) override;

 private:
  Debuff() = default;
  bool debuffInit(int type);
  void debuffExtraInit(int type);
  void animationEvent(engine::Armature* armature, engine::MovementEventType event, const std::string& name);

  engine::Armature* armature = nullptr;  // the only child
  int type = -1;
  int32_t startTime = 0;  // getCurrentTime() ms
  int32_t lifeMs = 0;     // 0: ends with its animation
};
