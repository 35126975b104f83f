#pragma once
// The touch-debug lines of the menu buttons: each phase a button's handler hears is printed
// while GameData::touchLogOn is set.

#include "engine/ui/Widget.h"

// "TOUCH_EVENT_BEGAN", "TOUCH_EVENT_MOVED", "TOUCH_EVENT_ENDED", "TOUCH_EVENT_CANCELED", or
// "Touch default" for any other value.
const char* touchPhaseLine(engine::TouchEventType type);

// The phase's line; nothing while the flag is clear.
void logTouchPhase(engine::TouchEventType type);
