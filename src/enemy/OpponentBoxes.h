#pragma once
// The boxes of a monster or the boss: the display box of one of its armature's bones placed at a
// map position and mirrored by its facing, whole or reduced to its centre half; empty for a
// missing bone or armature.

#include <string>

#include "data/SharedHelpers.h"
#include "engine/armature/Armature.h"
#include "engine/base/Rect.h"

class OpponentBoxes {
 public:
  static engine::Rect whole(const engine::Armature* armature, int facing, const std::string& bone,
                            const engine::Vec2& position) {
    return getBoundingBoxCollisionOfDirection(facing, boneBox(armature, bone), position);
  }
  static engine::Rect centerHalf(const engine::Armature* armature, int facing, const std::string& bone,
                                 const engine::Vec2& position) {
    return getCenterHalfBoundingBoxCollisionOfDirection(facing, boneBox(armature, bone), position);
  }
  // An empty box (a missing bone, or a display the animation hides) touches nothing, though as a
  // point inside another box it would meet it.
  static bool touch(const engine::Rect& a, const engine::Rect& b) {
    return solid(a) && solid(b) && a.intersectsRect(b);
  }

 private:
  static bool solid(const engine::Rect& r) { return r.size.width > 0 && r.size.height > 0; }
  static engine::Rect boneBox(const engine::Armature* armature, const std::string& name) {
    const engine::Bone* bone = armature != nullptr ? armature->getBone(name) : nullptr;
    return bone != nullptr ? bone->getDisplayBox() : engine::Rect();
  }
};
