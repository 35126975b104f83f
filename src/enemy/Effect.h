#pragma once
// One-shot animation of the battle's hits and movements: plays one animation of one of the five
// effect armatures "ef01".."ef05" and, all but the transformation light, removes itself when it
// is done. The battle world's effect services, the monsters and the transformation layer make
// them; the maker only places the node and adds it to a parent.

#include <array>

#include "engine/armature/Armature.h"
#include "battle/effects/CombatEffect.h"

// Names the armature "ef%02d"; the variant picks its animation.
enum EFFECT_ID {
  EFFECT_HIT = 1,
  EFFECT_CIRCLE = 2,
  EFFECT_BURST = 3,
  EFFECT_SPEED_LINE = 4,
  EFFECT_TRANSFORM = 5,
};

// Animations by variant, one table per effect.
inline constexpr std::array<const char*, 4> effect01ActionName = {"normal", "critical", "normal2", "critical2"};
inline constexpr std::array<const char*, 1> effect02ActionName = {"circle"};
inline constexpr std::array<const char*, 2> effect03ActionName = {"ef03", "ef03_2"};
inline constexpr std::array<const char*, 3> effect04ActionName = {"horizontal", "vertical", "central"};
inline constexpr std::array<const char*, 1> effect05ActionName = {"ef05"};

class Effect : public CombatEffect {
 public:
  // The hit spark's sizes: variant 0 draws from the first six, variant 1 from the last six.
  static constexpr std::array<float, 12> EFFECT01_SCALES = {2.0f, 2.1f, 2.2f, 2.3f, 2.4f, 2.5f,
                                                            3.0f, 3.1f, 3.2f, 3.3f, 3.4f, 3.5f};
  static constexpr float CIRCLE_SCALE = 0.5f;
  // The speed line's fade in, hold and fade out, seconds.
  static constexpr float SPEED_LINE_FADE_SECONDS = 0.1f;
  static constexpr float SPEED_LINE_HOLD_SECONDS = 0.5f;
  static constexpr float SPEED_LINE_TILT_DEGREES = 8.0f;

  // Null (logged) for an unknown id or variant, or when the armature file is not loaded.
  static Effect* createEffect(EFFECT_ID id, int variant);
  // Animation name of a variant; null when the effect has no such variant.
  static const char* actionName(int id, int variant);

  // Mode 0 turns the node to a random whole angle of 0..360 degrees.
  void setEffect01RotationMode(int mode) override;
  // Mirrors by direction (0 left, 1 right); type 1 tilts toward the facing, type 2 away.
  void setEffect04RotationMode(int type, int direction) override;
  void removeEffect();

  engine::Armature* getArmature() const { return armature; }

 private:
  Effect() = default;
  bool effectInit(EFFECT_ID id);
  void extraInit(EFFECT_ID id, int variant);
  void animationEvent(engine::Armature* armature, engine::MovementEventType type, const std::string& name);
  void removeOnCompletion();

  engine::Armature* armature = nullptr;  // child of this node
};
