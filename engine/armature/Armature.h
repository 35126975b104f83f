#pragma once
// A skeletal armature on screen: made by name from the loaded armature data, it holds one bone
// node per bone of the data (in data order) and an animation that its per-frame update advances.
// Colour and opacity cascade to the bones and their skins; a blend function says how the skins
// mix with what is beneath.
//
// Its content size is that of the union of the bones' current display boxes, kept up to date as
// the animation moves, and its bounding box is that union placed in the parent's space. The
// origin of its space is the figure's feet, which may lie inside the union: keep the anchor at
// (0, 0), the pivot that mirroring by an x scale of -1 expects.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/Bone.h"
#include "engine/base/BlendFunc.h"
#include "engine/base/Vector.h"
#include "engine/scene/Node.h"

namespace engine {

class Armature : public Node {
 public:
  // Null (after a log line) when no loaded armature file holds that name.
  static Armature* create(const std::string& name);
  static Armature* create(ArmatureDataPtr data);

  ArmatureAnimation* getAnimation() { return animation_.get(); }
  const ArmatureAnimation* getAnimation() const { return animation_.get(); }
  // Null for an unknown or empty name. A view, as the game asks by literal names every frame.
  Bone* getBone(std::string_view name) const;
  const Vector<Bone*>& getBones() const { return bones_; }
  const ArmatureData& getArmatureData() const { return *data_; }

  // Applies to every skin of the bones.
  void setBlendFunc(const BlendFunc& blend);
  const BlendFunc& getBlendFunc() const { return blend_; }

  Rect getBoundingBox() const override;

  void onEnter() override;
  void update(float dt) override;

 private:
  friend class ArmatureAnimation;  // refreshes the boxes when it moves or switches

  Armature() = default;
  bool initWithData(ArmatureDataPtr data);
  // Shows the bones' boxes and takes their union, unless the pose is the one last shown. Inline,
  // as every armature asks every frame and the pose mostly stands still.
  void updateBoxes(bool force = false) {
    if (force || animation_->getTimeline().poseSerial() != shownPose_) return showBoxes();
    setContentSize(bonesBox_.size);
  }
  void showBoxes();

  ArmatureDataPtr data_;  // shared with the data cache: an unload leaves this armature whole
  std::unique_ptr<ArmatureAnimation> animation_;
  Vector<Bone*> bones_;
  // The bone of the latest successful lookup by name, one of bones_, which never change.
  mutable Bone* lastFoundBone_ = nullptr;
  BlendFunc blend_;
  Rect bonesBox_;  // in its own space; the zero rectangle while no bone shows anything
  uint64_t shownPose_ = 0;  // the timeline's pose serial when the boxes were last shown
};

}  // namespace engine
