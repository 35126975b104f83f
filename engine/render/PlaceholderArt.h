#pragma once
// What stands in for a picture the backend cannot load: its box filled in a muted colour, a
// bright outline and the file name, so a missing picture is seen and named instead of hidden.

#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

class PlaceholderArt {
 public:
  // The commands that replace one Image command; empty when the box has no area.
  static std::vector<DrawCommand> replace(const DrawCommand& image);
};

}  // namespace engine
