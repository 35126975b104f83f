#pragma once
// The playhead of one armature, without any node: which animation plays, where it is, and which
// frame and movement events an advance by dt passed. The armature node owns one and delivers
// what `advance` gathered; tests drive it directly.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/armature/ArmatureData.h"

namespace engine {

enum class MovementEventType { START = 0, COMPLETE = 1, LOOP_COMPLETE = 2 };

// One thing an advance passed: a frame event (bone, name, its frame and where the playhead stood
// after the advance) or a movement event (type and animation name).
struct ArmatureEvent {
  bool isMovement = false;
  MovementEventType type = MovementEventType::START;
  std::string animation;
  std::string bone;
  std::string name;
  int originFrame = 0;
  int currentFrame = 0;
};

// Everything one advance passed, in timeline order: the start (on the first advance after a
// play), each frame event once, a loop complete at each wrap (before the events of the next
// loop), and the complete of a play-once animation last. The order does not depend on dt.
struct ArmatureTick {
  std::vector<ArmatureEvent> events;
};

class ArmatureTimeline {
 public:
  explicit ArmatureTimeline(ArmatureDataPtr data);

  const ArmatureData& data() const { return *data_; }

  // Restart at frame 0 (also when that animation is already playing) with the animation's own
  // loop flag and blend. Unknown names and indices log and leave the playhead as it was.
  bool play(const std::string& animation);
  bool playWithIndex(int index);
  void stop();

  // While paused, advances do nothing: no frames, no events and no catch-up afterwards.
  void pause() { paused_ = true; }
  void resume() { paused_ = false; }
  bool isPaused() const { return paused_; }

  ArmatureTick advance(float dtSeconds) {
    const double step = framesIn(dtSeconds);
    if (advanceQuietly(step)) return {};
    return advanceBy(step);
  }
  // The two halves of `advance`, for the armature's per-frame step. Inline, as every armature
  // advances every frame and most advances only move the playhead on within the loop, reaching
  // no event, no key and no end, so the pose and everything gathered stay as they are: that
  // advance (or none, while paused or stopped) returns true. Otherwise `advanceBy` does the rest.
  double framesIn(float dtSeconds) const {
    return std::isfinite(dtSeconds) && dtSeconds > 0 ? static_cast<double>(dtSeconds) * data_->fps : 0.0;
  }
  bool advanceQuietly(double step) {
    if (animation_ < 0 || paused_) return true;
    const double position = position_ + step;
    if (position + FRAME_EPSILON >= quietUntil_) return false;
    position_ = position;
    frame_ = frameAt(position);
    lastGathered_ = std::max(lastGathered_, frame_);
    return true;
  }
  ArmatureTick advanceBy(double step);

  int currentAnimationIndex() const { return animation_; }
  const std::string& currentAnimationName() const;
  int currentFrame() const;
  bool isComplete() const { return complete_; }
  int currentBlendFrames() const;
  // Grows with every successful play, so a caller can tell that a handler switched animation.
  uint64_t playSerial() const { return playSerial_; }
  // Grows whenever a box the game reads or a drawn box may have changed (a play or stop, a bone
  // reaching another key, a blend step); while it stands still, every box is as it was.
  uint64_t poseSerial() const { return poseSerial_; }

  // The bone's box at the current frame: the animation's latest override at or before it, else
  // the bone's own box. False for an unknown bone. This is the box the game reads (collisions,
  // the armature's size): it follows a newly played animation at once, without blending.
  bool boneBox(const std::string& bone, BoneBox& out) const;
  BoneBox boneBoxAt(size_t boneIndex) const;
  // The box drawn for the bone: during the blend frames of the animation playing, it moves from
  // the drawn pose at the switch to `boneBoxAt`; afterwards it is `boneBoxAt`.
  BoneBox drawnBoneBoxAt(size_t boneIndex) const;
  // While false, every drawn box is the box the game reads.
  bool isBlending() const { return !blendFrom_.empty(); }

 private:
  // Accumulated steps of 1/60 s land a hair below a whole frame; this tolerance keeps frame
  // boundaries where a reader of the file expects them.
  static constexpr double FRAME_EPSILON = 1e-4;
  // The floor, without the library call.
  static int frameAt(double position) {
    const double shifted = position + FRAME_EPSILON;
    const int truncated = static_cast<int>(shifted);
    return shifted < truncated ? truncated - 1 : truncated;
  }
  // Adds this loop's events up to and including toFrame that were not yet passed.
  void gatherEvents(const std::vector<FrameEventData>& events, int toFrame, ArmatureTick& tick);
  void switchTo(int animation);
  // Takes the frame the playhead now stands on and each bone's key there, after it moved or
  // after a switch of animation; a blend step is a new pose too.
  void refreshPose(int frame, bool switched, bool blended);
  // Where the quiet stretch ahead of the playhead ends: the next event, key or loop end.
  void refreshQuiet();

  ArmatureDataPtr data_;
  int animation_ = -1;
  double position_ = 0;  // in frames since the start of the current loop
  int lastGathered_ = -1;
  size_t nextEvent_ = 0;  // the first event of the current loop not yet gathered
  bool startPending_ = false;
  bool complete_ = false;
  bool paused_ = false;
  uint64_t playSerial_ = 0;
  // Per bone (data order): the current animation's box track, or null. Found once per play, as
  // boxes are read for every bone every frame.
  std::vector<const BoneBoxTrack*> tracks_;
  // Kept with the playhead, as every bone's box is read every frame: the current frame, and per
  // bone the index of its track's key in force (-1: the bone's own box).
  int frame_ = 0;
  std::vector<int> keys_;
  int nextKeyFrame_ = 0;  // the nearest key ahead of the current frame on any bone's track
  uint64_t poseSerial_ = 0;
  // Positions below this (in frames, within the current loop) reach nothing new; 0 while a start,
  // a blend or the end is pending, or nothing plays.
  double quietUntil_ = 0;
  std::vector<BoneBox> blendFrom_;  // per bone: the drawn pose when the animation was switched
  double blendElapsed_ = 0;         // frames played since the switch, up to the blend length
};

}  // namespace engine
