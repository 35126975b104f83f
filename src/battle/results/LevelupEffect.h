#pragma once
// The level-up burst of the results screen: the armature "levelup" playing "levelup" (kind 0)
// or "levelup2" (kind 1); it removes itself when the animation ends.

#include <array>

#include "engine/scene/Node.h"

class LevelupEffect : public engine::Node {
 public:
  static constexpr const char* ARMATURE_NAME = "levelup";
  static constexpr std::array<const char*, 2> ANIMATIONS = {"levelup", "levelup2"};

  // Null for a kind outside 0..1 or when the armature is not loaded (logged).
  static LevelupEffect* createLevelupEffect(int kind);
  void removeLevelupEffect();

 private:
  LevelupEffect() = default;
  bool levelupEffectInit(int kind);
};
