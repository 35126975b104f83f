#pragma once
// The prompt over an exit door or a ladder end: the "movebutton" armature playing the standby
// animation of its kind. The HUD shows one per exit and ladder end while the lead hero touches it.

#include <array>
#include <string>

#include "engine/armature/Armature.h"
#include "engine/base/Rect.h"
#include "engine/scene/Node.h"

// The animation of each kind: 0 exit door, 1 ladder up, 2 ladder down.
inline constexpr std::array<const char*, 3> MoveButtonActionName = {"exit_standby", "ladderu_standby",
                                                                    "ladderd_standby"};

class MoveButtonEffect : public engine::Node {
 public:
  static constexpr const char* ARMATURE_FILE = "movebutton.ExportJson";
  static constexpr const char* ARMATURE_NAME = "movebutton";

  // Null (logged) for a kind outside 0..2 or when the armature cannot be made.
  static MoveButtonEffect* createMoveButtonEffect(int kind);

  int getSubID() const { return subID; }
  // The display box of a bone of the prompt's armature placed at point, facing right.
  engine::Rect getBoundingboxCollision(const std::string& boneName, const engine::Vec2& point) const;
  engine::Armature* getArmature() const { return armature; }

 private:
  MoveButtonEffect() = default;
  bool moveButtonInit(int kind);

  int subID = 0;
  engine::Armature* armature = nullptr;  // child of the prompt
};
