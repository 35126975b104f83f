/*
 * Looks up tracks, animations and bones by exact name with a linear scan that returns the first
 * match.
 */
#include "engine/armature/ArmatureData.h"

namespace engine {

const BoneBoxTrack* AnimationData::findTrack(const std::string& bone) const {
  for (const BoneBoxTrack& track : boxes) {
    if (track.bone == bone) return &track;
  }
  // A found track points into the boxes vector, so it lasts only while that vector is unchanged.
  return nullptr;
}

int ArmatureData::findAnimation(const std::string& animation) const {
  for (size_t i = 0; i < animations.size(); ++i) {
    if (animations[i].name == animation) return static_cast<int>(i);
  }
  return -1;
}

int ArmatureData::findBone(const std::string& bone) const {
  for (size_t i = 0; i < bones.size(); ++i) {
    if (bones[i].name == bone) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace engine
