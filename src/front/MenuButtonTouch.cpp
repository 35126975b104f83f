/*
 * Turns a widget's touch event into button feedback: a press shrinks it, a cancel springs it back,
 * and a release runs the given handler and then the sound. The animations started here carry no
 * target or selector, so nothing is called when they end.
 */
#include "front/MenuButtonTouch.h"

#include "data/GameData.h"
#include "engine/audio/AudioEngine.h"
#include "engine/platform/Log.h"
#include "front/CommonUseAction.h"

void MenuButtonTouch::handle(engine::Ref* sender, engine::TouchEventType type,
                             const std::function<void(engine::Widget*)>& released) {
  // A null sender, or one that is not a Widget, gives null here, and the event is dropped before
  // it is logged.
  auto* button = dynamic_cast<engine::Widget*>(sender);
  if (button == nullptr) return;
  if (touchLogOn()) logPhase(type);
  switch (type) {
    case engine::TouchEventType::BEGAN:
      CommonUseAction::buttonBeganAction<engine::Node>(button, nullptr, nullptr, false, REST_SCALE);
      break;
    case engine::TouchEventType::MOVED:
      break;
    case engine::TouchEventType::ENDED:
      // An empty handler is skipped but the sound still plays. The release animation is not
      // started here: playRelease does that when called.
      if (released) released(button);
      playButtonSound();
      break;
    case engine::TouchEventType::CANCELED:
      CommonUseAction::buttonCanceledAction<engine::Node>(button, nullptr, nullptr, false, REST_SCALE);
      break;
  }
}

const char* MenuButtonTouch::phaseLine(engine::TouchEventType type) {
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
  // Reached only by a value other than the four cases above.
  return "Touch default";
}

void MenuButtonTouch::logPhase(engine::TouchEventType type) { engine::log("%s", phaseLine(type)); }

bool MenuButtonTouch::touchLogOn() { return GameData::getInstance()->touchLogOn; }

void MenuButtonTouch::playButtonSound() { engine::AudioEngine::getInstance().playEffect(BUTTON_SOUND); }

void MenuButtonTouch::playRelease(engine::Widget* button) {
  CommonUseAction::buttonEndedAction<engine::Node>(button, nullptr, nullptr, false, REST_SCALE);
}
