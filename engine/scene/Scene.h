#pragma once
// Root of a screen's node tree; the director runs one at a time. It covers the whole design area
// and its position names its lower-left corner.

#include "engine/scene/Node.h"

namespace engine {

class Scene : public Node {
 public:
  static Scene* create();

 protected:
  Scene() : Node(DrawKind::Nothing) {}
  bool init() override;
};

}  // namespace engine
