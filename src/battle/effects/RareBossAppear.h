#pragma once
// The hidden-boss announcement: the armature "rarebossappear" playing "appear" at the centre of
// the battle world; its end opens the way to the hidden-boss room and removes it.

#include <string>

#include "engine/armature/Armature.h"
#include "engine/scene/Node.h"

class RareBossAppear : public engine::Node {
 public:
  static constexpr const char* ARMATURE_NAME = "rarebossappear";
  static constexpr const char* ANIMATION = "appear";

  // Null when the armature or its animation is not in the loaded content (logged once).
  static RareBossAppear* createRareBossAppear();
  void removeRareBossAppear();
  void animationEvent(engine::Armature* armature, engine::MovementEventType type, const std::string& name);

 private:
  RareBossAppear() = default;
  bool rareBossAppearInit();
};
