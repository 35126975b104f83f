#pragma once
// The hit-stop of a critical hit: while its armature "at_slow" plays "Animation1" the lead hero
// and the live monsters stand still (the boss and the partner keep moving); its end wakes them
// and removes the node. The battle world adds it (GameLayer::createAtSlow). Pauses nest, so a
// second hit-stop started meanwhile keeps everything still until both have ended.

#include <string>

#include "engine/armature/Armature.h"
#include "engine/scene/Node.h"

class AtSlow : public engine::Node {
 public:
  static constexpr const char* ARMATURE_NAME = "at_slow";
  static constexpr const char* ANIMATION = "Animation1";

  // The hit-stop already running; null (logged) when the armature is not in the loaded content.
  static AtSlow* createAtSlow();
  void setPause();
  void setResume();
  void removeAtSlow();
  bool getIsPausing() const { return isPausing; }

 private:
  AtSlow() = default;
  bool atSlowInit();
  void atSlowExtraInit();
  void animationEvent(engine::Armature* armature, engine::MovementEventType type, const std::string& name);

  engine::Armature* armature = nullptr;  // the only child
  bool isPausing = false;
};
