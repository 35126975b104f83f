#pragma once
// The grade banner of the results screen: the armature "battleclear" playing "level1".."level3"
// for grades 1..3 (kinds 0..2), whose end starts the counting on the results screen, or "back",
// the backdrop behind the screen (kind 3).

#include <array>

#include "engine/scene/Node.h"

class BattleClearEffect : public engine::Node {
 public:
  static constexpr const char* ARMATURE_NAME = "battleclear";
  static constexpr std::array<const char*, 4> ANIMATIONS = {"level1", "level2", "level3", "back"};
  static constexpr int BACK = 3;

  // Null for a kind outside 0..3 or when the armature is not loaded (logged).
  static BattleClearEffect* createBattleClearEffect(int kind);

 private:
  BattleClearEffect() = default;
  bool battleClearEffectInit(int kind);
};
