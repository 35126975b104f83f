/*
 * Creates listeners and copies their handlers and switches.
 */
#include "engine/touch/TouchListener.h"

namespace engine {

TouchListener* TouchListener::create() { return autoreleasedOrNull(new TouchListener(), true); }

// Captures are copied with the handlers, so a captured pointer still leads to the same object.
TouchListener* TouchListener::clone() const {
  TouchListener* copy = create();
  copy->onTouchBegan = onTouchBegan;
  copy->onTouchMoved = onTouchMoved;
  copy->onTouchEnded = onTouchEnded;
  copy->onTouchCancelled = onTouchCancelled;
  copy->swallowTouches_ = swallowTouches_;
  copy->enabled_ = enabled_;
  return copy;
}

}  // namespace engine
