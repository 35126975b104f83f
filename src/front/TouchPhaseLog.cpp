/*
 * Logs the phase name of a touch event while GameData's touchLogOn is set; the flag is read on
 * each call, so a change takes effect with the next event.
 */
#include "front/TouchPhaseLog.h"

#include "data/GameData.h"
#include "engine/platform/Log.h"

void logTouchPhase(engine::TouchEventType type) {
  if (!GameData::getInstance()->touchLogOn) return;
  switch (type) {
    case engine::TouchEventType::BEGAN: engine::log("TOUCH_EVENT_BEGAN"); break;
    case engine::TouchEventType::MOVED: engine::log("TOUCH_EVENT_MOVED"); break;
    case engine::TouchEventType::ENDED: engine::log("TOUCH_EVENT_ENDED"); break;
    case engine::TouchEventType::CANCELED: engine::log("TOUCH_EVENT_CANCELED"); break;
    default: engine::log("Touch default"); break;
  }
}
