#pragma once
// The boss death animation "bossdie", laid on the room map by the battle world's boss death
// service; when it completes it removes itself and ends the fight's pause and the white flash.

#include <string>

#include "engine/armature/Armature.h"
#include "engine/scene/Node.h"

class BossDieEffect : public engine::Node {
 public:
  static constexpr const char* ARMATURE_NAME = "bossdie";
  static constexpr const char* ANIMATION = "bossdie";

  // Null when the armature or its animation is not in the loaded content (logged once).
  static BossDieEffect* createBossDieEffect();
  void removeBossDieEffect();
  void animationEvent(engine::Armature* armature, engine::MovementEventType type, const std::string& name);

 private:
  BossDieEffect() = default;
  bool bossDieEffectInit();
};
