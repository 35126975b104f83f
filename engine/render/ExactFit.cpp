#include "engine/render/ExactFit.h"

#include <algorithm>

namespace engine {

ExactFit::ExactFit(int windowWidthPx, int windowHeightPx)
    // A window minimised to nothing keeps a usable scale instead of dividing by zero.
    : scaleX_(static_cast<float>(std::max(windowWidthPx, 1)) / DESIGN_WIDTH),
      scaleY_(static_cast<float>(std::max(windowHeightPx, 1)) / DESIGN_HEIGHT) {}

void ExactFit::windowToDesign(int px, int py, float& x, float& y) const {
  x = (static_cast<float>(px) + 0.5f) / scaleX_;
  y = DESIGN_HEIGHT - (static_cast<float>(py) + 0.5f) / scaleY_;
}

}  // namespace engine
