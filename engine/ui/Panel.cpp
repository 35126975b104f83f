/*
 * Creates the container widget and moves its anchor to the bottom left corner.
 */
#include "engine/ui/Panel.h"

namespace engine {

Panel* Panel::create() {
  Panel* panel = new Panel();
  return autoreleasedOrNull(panel, panel->init());
}

bool Panel::init() {
  if (!Widget::init()) return false;
  setAnchorPoint(Vec2());
  return true;
}

}  // namespace engine
