/*
 * Builds a bone node for each bone of the data and keeps their boxes in step with the animation's
 * timeline. The scheduled update advances the animation, which calls back into updateBoxes, and
 * that runs showBoxes when the pose has changed or a refresh is forced. The bones share their
 * index with the data and the timeline, so their order must not change.
 */
#include "engine/armature/Armature.h"

#include "engine/armature/ArmatureDataCache.h"
#include "engine/platform/Log.h"

namespace engine {

Armature* Armature::create(const std::string& name) {
  ArmatureDataPtr data = ArmatureDataCache::getInstance().getArmatureData(name);
  if (!data) {
    logError("Armature: no loaded armature named \"%s\"", name.c_str());
    return nullptr;
  }
  return create(std::move(data));
}

Armature* Armature::create(ArmatureDataPtr data) {
  Armature* armature = new Armature();
  // The null test comes first because initWithData dereferences the data at once.
  return autoreleasedOrNull(armature, data && armature->initWithData(std::move(data)));
}

bool Armature::initWithData(ArmatureDataPtr data) {
  data_ = data;
  setName(data_->name);
  setCascadeOpacityEnabled(true);
  setCascadeColorEnabled(true);
  animation_ = std::make_unique<ArmatureAnimation>(*this, data_);
  for (size_t i = 0; i < data_->bones.size(); ++i) {
    Bone* bone = Bone::create(this, i, data_->bones[i]);
    if (!bone) return false;
    bones_.pushBack(bone);
    addChild(bone, static_cast<int>(i));
  }
  // Forced, as shownPose_ starts at 0 and an equal serial would skip this first showing. It needs
  // both the animation and the bones in place.
  updateBoxes(true);
  return true;
}

Bone* Armature::getBone(std::string_view name) const {
  if (name.empty()) return nullptr;
  // The game asks its armatures for the same bone frame after frame (a body or block box).
  if (lastFoundBone_ != nullptr && lastFoundBone_->getName() == name) return lastFoundBone_;
  for (Bone* bone : bones_) {
    if (bone->getName() == name) return lastFoundBone_ = bone;
  }
  return nullptr;
}

void Armature::setBlendFunc(const BlendFunc& blend) {
  blend_ = blend;
  // A new blend does not change the pose serial, so without the force the bones would not be shown
  // again.
  updateBoxes(true);
}

void Armature::onEnter() {
  Node::onEnter();
  // Here rather than at creation: a removal with cleanup drops the update, a re-add restores it.
  scheduleUpdate();
}

// Uses the box, not just the content size, since the union may start left of or below the origin.
Rect Armature::getBoundingBox() const { return getNodeToParentTransform().applyToRect(bonesBox_); }

void Armature::update(float dt) { animation_->advance(dt); }

void Armature::showBoxes() {
  const ArmatureTimeline& timeline = animation_->getTimeline();
  shownPose_ = timeline.poseSerial();
  Rect bones;
  bool any = false;
  for (size_t i = 0; i < bones_.size(); ++i) {
    const BoneBox box = timeline.boneBoxAt(i);
    // While blending, the bone draws the in-between box, but the union below takes the animation's
    // own box, so size and collisions do not lag.
    bones_.at(i)->showBox(timeline.isBlending() ? timeline.drawnBoneBoxAt(i) : box);
    if (box.width <= 0 || box.height <= 0) continue;
    const Rect shown(box.x, box.y, box.width, box.height);
    // The first box replaces the empty rectangle rather than joining it, which could pull the
    // origin into the union. Boxes (-20, 0, 40, 60) and (10, 50, 30, 30) give (-20, 0, 60, 80).
    bones = any ? bones.unionWithRect(shown) : shown;
    any = true;
  }
  bonesBox_ = bones;
  setContentSize(bones.size);
}

}  // namespace engine
