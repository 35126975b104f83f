#pragma once
// A skeletal armature on screen: made by name from the loaded armature data, it holds one bone
// node per bone of the data (in data order) and an animation that its per-frame update advances.
// Colour and opacity cascade to the bones and their skins; a blend function says how the skins
// mix with what is beneath.

#include <memory>
#include <string>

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
  // Null for an unknown or empty name.
  Bone* getBone(const std::string& name) const;
  const Vector<Bone*>& getBones() const { return bones_; }
  const ArmatureData& getArmatureData() const { return *data_; }

  // Applies to every skin of the bones.
  void setBlendFunc(const BlendFunc& blend);
  const BlendFunc& getBlendFunc() const { return blend_; }

  void onEnter() override;
  void update(float dt) override;

 private:
  Armature() = default;
  bool initWithData(ArmatureDataPtr data);
  void updateBoxes();

  ArmatureDataPtr data_;  // shared with the data cache: an unload leaves this armature whole
  std::unique_ptr<ArmatureAnimation> animation_;
  Vector<Bone*> bones_;
  BlendFunc blend_;
};

}  // namespace engine
