#include "engine/touch/TouchListener.h"

namespace engine {

TouchListener* TouchListener::create() { return autoreleasedOrNull(new TouchListener(), true); }

}  // namespace engine
