#pragma once
// One node of a decor tree ("mapAABB.json") on screen: a plain node with the file's tag,
// position, z, scale, rotation, opacity and visibility, an optional picture, and an optional
// armature component the game finds by the node's tag and plays by index.

#include <string>

#include "engine/armature/Armature.h"
#include "engine/base/RefPtr.h"
#include "engine/decor/DecorDesc.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace engine {

class DecorNode : public Node {
 public:
  // Reads the file, loads every armature file its components name into the armature data
  // cache, and builds the tree. Null (logged) when the file or one of its armatures fails.
  static DecorNode* createFromFile(const std::string& file);
  static DecorNode* create(const DecorDesc& desc);

  // Null when the file gave this node no armature.
  Armature* getArmature() const { return armature_.get(); }
  // Null when the file gave this node no picture.
  Sprite* getSprite() const { return sprite_.get(); }

 private:
  DecorNode() = default;
  bool initWithDesc(const DecorDesc& desc);

  RefPtr<Armature> armature_;  // children, held: an outside removal leaves them valid
  RefPtr<Sprite> sprite_;
};

}  // namespace engine
