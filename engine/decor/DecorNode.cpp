/*
 * Turns a decor description into a tree of nodes, each with an optional sprite and armature.
 * createFromFile reads the description and loads all its armature files, then create builds the
 * nodes recursively through initWithDesc. A failed armature or child fails the whole tree.
 */
#include "engine/decor/DecorNode.h"

#include "engine/armature/ArmatureDataCache.h"
#include "engine/decor/DecorReader.h"
#include "engine/platform/Log.h"

namespace engine {

DecorNode* DecorNode::createFromFile(const std::string& file) {
  std::optional<DecorDesc> desc = DecorReader::readFile(file);
  if (!desc) return nullptr;
  // Done before any node is built, as initWithDesc asks for armatures by name and create() loads
  // no files itself.
  for (const std::string& armatureFile : desc->armatureFiles()) {
    if (!ArmatureDataCache::getInstance().addArmatureFile(armatureFile)) {
      logError("%s: armature file \"%s\" could not be loaded", file.c_str(), armatureFile.c_str());
      return nullptr;
    }
  }
  return create(*desc);
}

DecorNode* DecorNode::create(const DecorDesc& desc) {
  DecorNode* node = new DecorNode();
  return autoreleasedOrNull(node, node->initWithDesc(desc));
}

bool DecorNode::initWithDesc(const DecorDesc& desc) {
  setName(desc.name);
  setTag(desc.tag);
  setPosition(desc.x, desc.y);
  setLocalZOrder(desc.z);
  setVisible(desc.visible);
  setScaleX(desc.scaleX);
  setScaleY(desc.scaleY);
  setRotation(desc.rotation);
  // The cast keeps only the low 8 bits, so opacity has to be within 0 to 255 by now; 256 would
  // turn into 0.
  setOpacity(static_cast<uint8_t>(desc.opacity));
  setCascadeOpacityEnabled(true);
  setCascadeColorEnabled(true);
  if (!desc.sprite.empty()) {
    sprite_ = Sprite::create(desc.sprite);  // a missing picture is logged; the node stays
    // The z order of -1 puts the picture behind children whose z is 0 or more.
    if (sprite_) addChild(sprite_.get(), -1);
  }
  if (desc.hasArmature) {
    armature_ = Armature::create(desc.armature.name);
    // Returning false makes autoreleasedOrNull delete this half-built node, and create() then
    // returns null.
    if (!armature_) return false;
    addChild(armature_.get());
    // An index of -1 skips playback, but a requested animation that cannot start fails the node.
    if (desc.armature.play >= 0 && !armature_->getAnimation()->playWithIndex(desc.armature.play)) return false;
  }
  for (const DecorDesc& childDesc : desc.children) {
    DecorNode* child = create(childDesc);
    // The null passes up through each enclosing create(), so one bad descendant leaves no partial
    // tree.
    if (!child) return false;
    addChild(child, childDesc.z);
  }
  return true;
}

}  // namespace engine
