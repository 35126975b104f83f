/*
 * Turns the touch phases of a menu button into animation, action and sound. handle() starts the
 * press and cancel animations itself, but on a release it only runs the window's call-back and
 * then the sound. The release animation is therefore up to that call-back, through playRelease or
 * a buttonEndedAction call of its own.
 */
#include "front/common/MenuButtonTouch.h"

#include "data/Global.h"
#include "front/common/CommonUseAction.h"
#include "front/common/TouchPhaseLog.h"

void MenuButtonTouch::handle(engine::Ref* sender, engine::TouchEventType type,
                             const std::function<void(engine::Widget*)>& released, float restScale) {
  auto* button = dynamic_cast<engine::Widget*>(sender);
  if (button == nullptr) return;
  logTouchPhase(type);
  switch (type) {
    case engine::TouchEventType::BEGAN:
      CommonUseAction::buttonBeganAction<engine::Node>(button, nullptr, nullptr, false, restScale);
      break;
    case engine::TouchEventType::MOVED:
      break;
    case engine::TouchEventType::ENDED:
      // The button is not used again after the call-back, and the sound plays even when the
      // call-back is empty.
      if (released) released(button);
      playButtonSound();
      break;
    case engine::TouchEventType::CANCELED:
      CommonUseAction::buttonCanceledAction<engine::Node>(button, nullptr, nullptr, false, restScale);
      break;
  }
}

void MenuButtonTouch::playButtonSound() { Global::getInstance()->playEffect(BUTTON_SOUND); }

void MenuButtonTouch::playRelease(engine::Widget* button) {
  CommonUseAction::buttonEndedAction<engine::Node>(button, nullptr, nullptr, false, REST_SCALE);
}
