#pragma once
// The title armature: it plays the opening, then stands by until the title is tapped, then
// plays the click. Its end handler moves the title scene on (Global::coverScene).

#include <array>
#include <string>

#include "engine/armature/ArmatureTimeline.h"
#include "engine/scene/Node.h"

namespace engine {
class Armature;
}  // namespace engine

// Index = effectType.
inline constexpr std::array<const char*, 3> openingActionName = {"opening", "standby", "click"};

class OpeningEffect : public engine::Node {
 public:
  static constexpr const char* ARMATURE_NAME = "opening";
  static constexpr int TYPE_OPENING = 0;
  static constexpr int TYPE_STANDBY = 1;
  static constexpr int TYPE_CLICK = 2;

  // Plays animation `type` (0, 1 or 2); null when the armature cannot be made or the type has
  // no animation.
  static OpeningEffect* createOpeningEffect(int type);
  ~OpeningEffect() override;

  // Nothing calls it; kept for the title's own use.
  void removeOpeningEffect();
  void animationEvent(engine::Armature* armature, engine::MovementEventType type, const std::string& name);

  int getEffectType() const { return effectType_; }
  engine::Armature* getArmature() const { return armature_; }

 private:
  OpeningEffect() = default;
  bool openingEffectInit(int type);
  bool openingExtraInit(int type);

  engine::Armature* armature_ = nullptr;  // a child of this node
  int effectType_ = TYPE_OPENING;
};
