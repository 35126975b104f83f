#pragma once
// A second kind of monster that nothing in the game makes: a node carrying the armature "e01"
// that neither moves nor reacts to its armature's events, and whose boxes can be drawn as
// outlines for debugging.

#include <array>

#include "engine/armature/Armature.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

class NewEnemy : public engine::Node {
 public:
  static constexpr const char* ARMATURE_NAME = "e01";
  static constexpr std::array<const char*, 3> debugBoxBones = {"block", "ignore", "hit"};
  static constexpr engine::DrawColor DEBUG_BOX_COLOR = {0, 255, 0, 255};

  // Null (logged) when the armature is not in the loaded content.
  static NewEnemy* create();

  // One outline per box bone, in design space, named after its bone; none for a missing bone.
  void debugDraw(engine::DrawList& list) const;

  engine::Armature* getArmature() const { return armature; }

 private:
  NewEnemy() = default;
  bool newEnemyInit();

  engine::Armature* armature = nullptr;  // the only child
};
