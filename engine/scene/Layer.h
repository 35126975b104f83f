#pragma once
// A full-window grouping node; it cascades opacity and colour to its children by default.

#include "engine/scene/Node.h"

namespace engine {

class Layer : public Node {
 public:
  static Layer* create();

 protected:
  Layer() = default;
  bool init() override;
};

}  // namespace engine
