/*
 * Turns the bone's box on the armature's timeline into this node's position and size, and into one
 * sprite stretched over that box. A new bone or a changed skin fetches the drawn box through
 * refreshDisplay, which ends in showBox, where the sprite is created, retextured, scaled and
 * hidden. When the owner is gone, refreshDisplay passes a zero box, which hides the skin.
 */
#include "engine/armature/Bone.h"

#include "engine/armature/Armature.h"

namespace engine {

Bone* Bone::create(Armature* owner, size_t index, const BoneData& data) {
  Bone* bone = new Bone();
  bone->owner_ = owner;
  bone->index_ = index;
  bone->setName(data.name);
  bone->displays_ = data.displays;
  bone->displayIndex_ = data.display;
  bone->setCascadeOpacityEnabled(true);
  bone->setCascadeColorEnabled(true);
  // Needs the owner, index and skins set above, and an owner whose animation already exists, since
  // its timeline is read here.
  bone->refreshDisplay();
  return autoreleasedOrNull(bone, bone->init());
}

const std::string& Bone::getDisplayImage() const {
  static const std::string none;
  if (displayIndex_ < 0 || static_cast<size_t>(displayIndex_) >= displays_.size()) return none;
  return displays_[static_cast<size_t>(displayIndex_)];
}

void Bone::addDisplay(const std::string& imageName, int index) {
  if (index >= 0 && static_cast<size_t>(index) < displays_.size()) {
    displays_[static_cast<size_t>(index)] = imageName;
  } else {
    displays_.push_back(imageName);
  }
  refreshDisplay();
}

void Bone::changeDisplayWithIndex(int index, bool force) {
  if (index == displayIndex_ && !force) return;
  // An index past the skins is kept, not clamped: with two skins, index 2 shows nothing until
  // addDisplay appends a third.
  displayIndex_ = index < 0 ? NO_DISPLAY : index;
  refreshDisplay();
}

Rect Bone::getDisplayBox() const {
  Armature* owner = owner_.get();
  if (!owner) return Rect();
  BoneBox box = owner->getAnimation()->getTimeline().boneBoxAt(index_);
  return Rect(box.x, box.y, box.width, box.height);
}

void Bone::refreshDisplay() {
  Armature* owner = owner_.get();
  showBox(owner ? owner->getAnimation()->getTimeline().drawnBoneBoxAt(index_) : BoneBox());
}

void Bone::showBox(const BoneBox& drawn) {
  const Rect box(drawn.x, drawn.y, drawn.width, drawn.height);
  setPosition(box.origin);
  setContentSize(box.size);
  const std::string& image = getDisplayImage();
  bool shows = !image.empty() && box.size.width > 0 && box.size.height > 0;
  if (shows && image != skinImage_) {
    skinImage_ = image;
    if (!skin_) {
      skin_ = Sprite::create();
      skin_->setAnchorPoint(Vec2());
      addChild(skin_.get());
    }
    skin_->setTexture(image);
  }
  if (!skin_) return;
  // A texture without the wanted name keeps the sprite hidden; otherwise an earlier skin could
  // stay visible in place of the new one.
  shows = shows && skin_->getTexture() && skin_->getTexture()->getName() == image;
  skin_->setVisible(shows);
  if (!shows) return;
  const Size picture = skin_->getContentSize();
  // A 50 by 100 picture in a 100 by 50 box gets scales 2 and 0.5.
  if (picture.width > 0 && picture.height > 0) skin_->setScale(box.size.width / picture.width, box.size.height / picture.height);
  if (Armature* owner = owner_.get()) skin_->setBlendFunc(owner->getBlendFunc());
}

Sprite* Bone::getSkinSprite() const { return skin_ && skin_->isVisible() ? skin_.get() : nullptr; }

}  // namespace engine
