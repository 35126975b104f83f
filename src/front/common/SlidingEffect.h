#pragma once
// One touch mark: a short "uibattle" armature animation under the finger. Kinds 0 and 3 remove
// themselves when their animation completes; kinds 1 and 2 stay until their owner removes
// them. The touch trail drops kind 3; the battle HUD uses all four.

#include <array>
#include <string>

#include "engine/armature/Armature.h"
#include "engine/scene/Node.h"

// The animation of each kind of mark.
inline constexpr std::array<const char*, 4> SlidingEffectActionName = {"release", "draw", "pad", "fallow"};

class SlidingEffect : public engine::Node {
 public:
  static constexpr const char* ARMATURE_FILE = "uibattle.ExportJson";
  static constexpr const char* ARMATURE_NAME = "uibattle";

  // Null (logged) for a kind outside 0..3 or when the armature cannot be made. The caller
  // positions and adds the mark.
  static SlidingEffect* createSlidingEffect(int kind);

  // Loads the armature file, makes the armature with the SRC_ALPHA / DST_ALPHA blend and adds it
  // at the origin; false when the armature cannot be made.
  bool slidingEffectInit();
  // Plays the kind's animation; kinds 0 and 3 also listen for its end.
  void slidingExtraInit(int kind);
  // Removes the mark when its animation completes; other events do nothing.
  void animationEvent(engine::Armature* armature, engine::MovementEventType type, const std::string& name);
  void removeSlidingEffect();

  // The mark's armature, a child of the mark (null before set-up).
  engine::Armature* getArmature() const { return armature_; }

 private:
  SlidingEffect() = default;
  engine::Armature* armature_ = nullptr;
};
