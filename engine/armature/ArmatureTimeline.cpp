#include "engine/armature/ArmatureTimeline.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Log.h"

namespace engine {
namespace {

// Accumulated steps of 1/60 s land a hair below a whole frame; this tolerance keeps frame
// boundaries where a reader of the file expects them.
constexpr double FRAME_EPSILON = 1e-4;
// One advance replays at most this many whole loops; a longer gap (a stalled frame) is cut short.
constexpr int MAX_WRAPS_PER_ADVANCE = 64;

ArmatureEvent movementEvent(MovementEventType type, const std::string& animation) {
  ArmatureEvent event;
  event.isMovement = true;
  event.type = type;
  event.animation = animation;
  return event;
}

int frameAt(double position) { return static_cast<int>(std::floor(position + FRAME_EPSILON)); }

}  // namespace

ArmatureTimeline::ArmatureTimeline(ArmatureDataPtr data) : data_(std::move(data)), tracks_(data_->bones.size()) {}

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
  startPending_ = true;
  complete_ = false;
  ++playSerial_;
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
  startPending_ = false;
  complete_ = false;
  ++playSerial_;
}

const std::string& ArmatureTimeline::currentAnimationName() const {
  static const std::string none;
  return animation_ < 0 ? none : data_->animations[static_cast<size_t>(animation_)].name;
}

int ArmatureTimeline::currentFrame() const {
  if (animation_ < 0) return 0;
  int frames = data_->animations[static_cast<size_t>(animation_)].frames;
  return std::clamp(frameAt(position_), 0, frames - 1);
}

int ArmatureTimeline::currentBlendFrames() const {
  return animation_ < 0 ? 0 : data_->animations[static_cast<size_t>(animation_)].blendFrames;
}

void ArmatureTimeline::gatherEvents(int fromFrame, int toFrame, ArmatureTick& tick) const {
  for (const FrameEventData& event : data_->animations[static_cast<size_t>(animation_)].events) {
    if (event.frame >= fromFrame && event.frame <= toFrame) {
      ArmatureEvent entry;
      entry.bone = event.bone;
      entry.name = event.name;
      entry.originFrame = event.frame;
      tick.events.push_back(std::move(entry));
    }
  }
}

ArmatureTick ArmatureTimeline::advance(float dtSeconds) {
  ArmatureTick tick;
  if (animation_ < 0 || paused_) return tick;
  const AnimationData& animation = data_->animations[static_cast<size_t>(animation_)];
  double step = std::isfinite(dtSeconds) && dtSeconds > 0 ? static_cast<double>(dtSeconds) * data_->fps : 0.0;
  // The blend goes on after a play-once animation ended, so that a short one still arrives.
  if (!blendFrom_.empty()) {
    blendElapsed_ = std::min(blendElapsed_ + step, static_cast<double>(animation.blendFrames));
    if (blendElapsed_ + FRAME_EPSILON >= animation.blendFrames) blendFrom_.clear();
  }
  if (complete_) return tick;
  if (startPending_) {
    startPending_ = false;
    tick.events.push_back(movementEvent(MovementEventType::START, animation.name));
  }
  const double frames = animation.frames;
  double position = position_ + std::min(step, frames * MAX_WRAPS_PER_ADVANCE);
  for (;;) {
    // Compared as doubles first: a position past the end may not fit an int.
    int reached = position + FRAME_EPSILON >= frames ? animation.frames - 1 : frameAt(position);
    if (reached > lastGathered_) {
      gatherEvents(lastGathered_ + 1, reached, tick);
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
  }
  position_ = position;
  int now = currentFrame();
  for (ArmatureEvent& event : tick.events) {
    if (!event.isMovement) event.currentFrame = now;
  }
  return tick;
}

BoneBox ArmatureTimeline::boneBoxAt(size_t boneIndex) const {
  const BoneData& bone = data_->bones[boneIndex];
  const BoneBoxTrack* track = tracks_[boneIndex];
  if (!track) return bone.box;
  int frame = currentFrame();
  BoneBox box = bone.box;
  for (const BoxKey& key : track->keys) {
    if (key.frame > frame) break;
    box = key.box;
  }
  return box;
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
