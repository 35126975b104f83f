#pragma once
// Keeps every touch that a window's own widgets leave unclaimed from reaching what lies beneath
// the window, for as long as the window is in the scene. The draw windows and the currency bar's
// offer windows grow open from a fraction of their size and shrink away again: their layouts
// alone would let taps beside them through to the town or the world map while they grow and
// shrink.

namespace engine {
class Node;
}  // namespace engine

class WindowTouchCover {
 public:
  WindowTouchCover() = delete;

  // Bound to the window: it goes with the window, and the window's children hear first.
  static void cover(engine::Node* window);
};
