#pragma once
// A full-window grouping node; it cascades opacity and colour to its children by default.

#include "engine/scene/Node.h"

namespace engine {

class Layer : public Node {
 public:
  static Layer* create();

 protected:
  Layer() : Node(DrawKind::Nothing) {}
  explicit Layer(DrawKind kind) : Node(kind) {}
  bool init() override;
};

}  // namespace engine
