/*
 * Shifts the current location into the previous one, so getDelta covers one event.
 */
#include "engine/touch/Touch.h"

namespace engine {

Touch* Touch::create(int id, const Vec2& location) { return autoreleasedOrNull(new Touch(id, location), true); }

void Touch::moveTo(const Vec2& location) {
  previous_ = location_;
  location_ = location;
}

}  // namespace engine
