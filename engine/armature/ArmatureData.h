#pragma once
// Plain data of the armatures in a "NAME.ExportJson" file, as the reader validated it. Shared
// (read-only) between the data cache and every live armature made from it.

#include <memory>
#include <string>
#include <vector>

namespace engine {

// A bone's display box in armature space: origin at the feet, y up, facing right. A zero box
// means the bone shows nothing.
struct BoneBox {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
  bool isZero() const { return x == 0 && y == 0 && width == 0 && height == 0; }
  bool operator==(const BoneBox&) const = default;
};

struct BoneData {
  std::string name;
  BoneBox box;
  std::vector<std::string> displays;  // skin image names, by display index
  int display = -1;                   // shown at creation; -1 or past the skins: nothing
};

struct FrameEventData {
  int frame = 0;  // 0 .. frames - 1
  std::string bone;
  std::string name;
};

// From `frame` on (until the next key of the same bone) the bone's box is `box`.
struct BoxKey {
  int frame = 0;
  BoneBox box;
};

struct BoneBoxTrack {
  std::string bone;
  std::vector<BoxKey> keys;  // ascending frames
};

struct AnimationData {
  std::string name;
  int frames = 1;
  bool loop = false;
  int blendFrames = 0;                 // frames over which drawing moves into this animation
  std::vector<FrameEventData> events;  // timeline order (by frame, then file order)
  std::vector<BoneBoxTrack> boxes;

  const BoneBoxTrack* findTrack(const std::string& bone) const;
};

struct ArmatureData {
  std::string name;
  std::string file;  // the file it came from, for messages
  float fps = 60;
  std::vector<BoneData> bones;
  std::vector<AnimationData> animations;

  int findAnimation(const std::string& animation) const;  // index or -1
  int findBone(const std::string& bone) const;            // index or -1
};

using ArmatureDataPtr = std::shared_ptr<const ArmatureData>;

}  // namespace engine
