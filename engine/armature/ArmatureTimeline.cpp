#include "engine/armature/ArmatureTimeline.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/platform/Log.h"

namespace engine {
namespace {

// One advance replays at most this many whole loops; a longer gap (a stalled frame) is cut short.
constexpr int MAX_WRAPS_PER_ADVANCE = 64;

ArmatureEvent movementEvent(MovementEventType type, const std::string& animation) {
  ArmatureEvent event;
  event.isMovement = true;
  event.type = type;
  event.animation = animation;
  return event;
}

}  // namespace

ArmatureTimeline::ArmatureTimeline(ArmatureDataPtr data)
    : data_(std::move(data)), tracks_(data_->bones.size()), keys_(data_->bones.size(), -1) {}

bool ArmatureTimeline::play(const std::string& animation) {
  int index = data_->findAnimation(animation);
  if (index < 0) {
    logError("armature %s: unknown animation \"%s\"", data_->name.c_str(), animation.c_str());
    return false;
  }
  return playWithIndex(index);
}

bool ArmatureTimeline::playWithIndex(int index) {
  if (index < 0 || static_cast<size_t>(index) >= data_->animations.size()) {
    logError("armature %s: no animation at index %d", data_->name.c_str(), index);
    return false;
  }
  // Taken before the switch: the blend starts from whatever is drawn now, itself perhaps halfway
  // through an earlier blend.
  std::vector<BoneBox> from;
  if (data_->animations[static_cast<size_t>(index)].blendFrames > 0) {
    from.resize(data_->bones.size());
    for (size_t i = 0; i < from.size(); ++i) from[i] = drawnBoneBoxAt(i);
  }
  blendFrom_ = std::move(from);
  blendElapsed_ = 0;
  switchTo(index);
  position_ = 0;
  lastGathered_ = -1;
  nextEvent_ = 0;
  startPending_ = true;
  complete_ = false;
  ++playSerial_;
  refreshPose(0, true, false);
  refreshQuiet();
  return true;
}

void ArmatureTimeline::switchTo(int animation) {
  animation_ = animation;
  for (size_t i = 0; i < tracks_.size(); ++i) {
    tracks_[i] = animation < 0 ? nullptr : data_->animations[static_cast<size_t>(animation)].findTrack(data_->bones[i].name);
  }
}

void ArmatureTimeline::stop() {
  switchTo(-1);
  blendFrom_.clear();
  position_ = 0;
  lastGathered_ = -1;
  nextEvent_ = 0;
  startPending_ = false;
  complete_ = false;
  ++playSerial_;
  refreshPose(0, true, false);
  refreshQuiet();
}

void ArmatureTimeline::refreshPose(int frame, bool switched, bool blended) {
  const int previous = frame_;
  frame_ = frame;
  bool changed = switched || blended;
  // Keys ascend: moving on, a bone's key can only move on, and none does before the nearest next
  // key; after a switch or a wrap each bone's track is walked again from its start.
  const bool fromStart = switched || frame_ < previous;
  if (fromStart || frame_ >= nextKeyFrame_) {
    nextKeyFrame_ = std::numeric_limits<int>::max();
    for (size_t i = 0; i < keys_.size(); ++i) {
      const BoneBoxTrack* track = tracks_[i];
      int key = fromStart ? -1 : keys_[i];
      if (track) {
        const int last = static_cast<int>(track->keys.size()) - 1;
        while (key < last && track->keys[static_cast<size_t>(key + 1)].frame <= frame_) ++key;
        if (key < last) nextKeyFrame_ = std::min(nextKeyFrame_, track->keys[static_cast<size_t>(key + 1)].frame);
      }
      changed = changed || key != keys_[i];
      keys_[i] = key;
    }
  }
  if (changed) ++poseSerial_;
}

const std::string& ArmatureTimeline::currentAnimationName() const {
  static const std::string none;
  return animation_ < 0 ? none : data_->animations[static_cast<size_t>(animation_)].name;
}

int ArmatureTimeline::currentFrame() const { return frame_; }

int ArmatureTimeline::currentBlendFrames() const {
  return animation_ < 0 ? 0 : data_->animations[static_cast<size_t>(animation_)].blendFrames;
}

void ArmatureTimeline::gatherEvents(const std::vector<FrameEventData>& events, int toFrame, ArmatureTick& tick) {
  // Events are in timeline order, so those of this loop not yet passed start at nextEvent_.
  for (; nextEvent_ < events.size() && events[nextEvent_].frame <= toFrame; ++nextEvent_) {
    const FrameEventData& event = events[nextEvent_];
    ArmatureEvent entry;
    entry.bone = event.bone;
    entry.name = event.name;
    entry.originFrame = event.frame;
    tick.events.push_back(std::move(entry));
  }
}

void ArmatureTimeline::refreshQuiet() {
  quietUntil_ = 0;
  if (animation_ < 0 || complete_ || startPending_ || !blendFrom_.empty()) return;
  const AnimationData& animation = data_->animations[static_cast<size_t>(animation_)];
  int until = std::min(animation.frames, nextKeyFrame_);
  if (nextEvent_ < animation.events.size()) until = std::min(until, animation.events[nextEvent_].frame);
  quietUntil_ = until;
}

ArmatureTick ArmatureTimeline::advanceBy(double step) {
  ArmatureTick tick;
  const AnimationData& animation = data_->animations[static_cast<size_t>(animation_)];
  // The blend goes on after a play-once animation ended, so that a short one still arrives.
  const bool blended = !blendFrom_.empty();
  if (blended) {
    blendElapsed_ = std::min(blendElapsed_ + step, static_cast<double>(animation.blendFrames));
    if (blendElapsed_ + FRAME_EPSILON >= animation.blendFrames) blendFrom_.clear();
  }
  if (complete_) {
    if (blended) ++poseSerial_;
    return tick;
  }
  if (startPending_) {
    startPending_ = false;
    tick.events.push_back(movementEvent(MovementEventType::START, animation.name));
  }
  const double frames = animation.frames;
  double position = position_ + std::min(step, frames * MAX_WRAPS_PER_ADVANCE);
  // The frame the playhead stands on afterwards: within the loop, as the position never goes
  // below 0 and leaves the loop before the end (or stops on the last frame).
  int reached = 0;
  for (;;) {
    // Compared as doubles first: a position past the end may not fit an int.
    reached = position + FRAME_EPSILON >= frames ? animation.frames - 1 : frameAt(position);
    if (reached > lastGathered_) {
      gatherEvents(animation.events, reached, tick);
      lastGathered_ = reached;
    }
    if (position + FRAME_EPSILON < frames) break;
    if (!animation.loop) {
      complete_ = true;
      position = frames - 1;
      tick.events.push_back(movementEvent(MovementEventType::COMPLETE, animation.name));
      break;
    }
    tick.events.push_back(movementEvent(MovementEventType::LOOP_COMPLETE, animation.name));
    position = std::max(0.0, position - frames);
    lastGathered_ = -1;
    nextEvent_ = 0;
  }
  position_ = position;
  refreshPose(reached, false, blended);
  refreshQuiet();
  for (ArmatureEvent& event : tick.events) {
    if (!event.isMovement) event.currentFrame = reached;
  }
  return tick;
}

BoneBox ArmatureTimeline::boneBoxAt(size_t boneIndex) const {
  const int key = keys_[boneIndex];
  return key < 0 ? data_->bones[boneIndex].box : tracks_[boneIndex]->keys[static_cast<size_t>(key)].box;
}

BoneBox ArmatureTimeline::drawnBoneBoxAt(size_t boneIndex) const {
  const BoneBox target = boneBoxAt(boneIndex);
  if (blendFrom_.empty()) return target;
  const BoneBox& from = blendFrom_[boneIndex];
  // A bone that showed nothing at the switch, or shows nothing now, has no pose to move between.
  if (from.width <= 0 || from.height <= 0 || target.width <= 0 || target.height <= 0) return target;
  const float t = static_cast<float>(blendElapsed_ / currentBlendFrames());
  auto mix = [t](float a, float b) { return a + (b - a) * t; };
  return {mix(from.x, target.x), mix(from.y, target.y), mix(from.width, target.width), mix(from.height, target.height)};
}

bool ArmatureTimeline::boneBox(const std::string& bone, BoneBox& out) const {
  int index = data_->findBone(bone);
  if (index < 0) return false;
  out = boneBoxAt(static_cast<size_t>(index));
  return true;
}

}  // namespace engine
