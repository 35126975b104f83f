/*
 * Turns a touch phase into a fixed text and prints it when touchLogOn is set; the flag is read on
 * each call, so a change counts from the next phase.
 */
#include "front/common/TouchPhaseLog.h"

#include "data/GameData.h"
#include "engine/platform/Log.h"

const char* touchPhaseLine(engine::TouchEventType type) {
  switch (type) {
    case engine::TouchEventType::BEGAN:
      return "TOUCH_EVENT_BEGAN";
    case engine::TouchEventType::MOVED:
      return "TOUCH_EVENT_MOVED";
    case engine::TouchEventType::ENDED:
      return "TOUCH_EVENT_ENDED";
    case engine::TouchEventType::CANCELED:
      return "TOUCH_EVENT_CANCELED";
  }
  // Reached only by a value outside the four phases.
  return "Touch default";
}

void logTouchPhase(engine::TouchEventType type) {
  if (!GameData::getInstance()->touchLogOn) return;
  engine::log("%s", touchPhaseLine(type));
}
