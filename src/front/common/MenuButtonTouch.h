#pragma once
// What every menu button handler of the town and the world map shares: the touch-phase debug
// lines, the press and cancel animations at the buttons' rest scale, and the button sound after
// a release. Each window supplies only what its release does.

#include <functional>
#include <string>

#include "engine/ui/Widget.h"

class MenuButtonTouch {
 public:
  MenuButtonTouch() = delete;

  static constexpr const char* BUTTON_SOUND = "80.mp3";
  // The rest scale of the menu buttons; every press, release and cancel animates around it.
  static constexpr float REST_SCALE = 0.5f;

  // The press animation on BEGAN, the cancel animation on CANCELED, nothing more on MOVED; on
  // ENDED `released` runs with the button, then the button sound plays. The phase's debug line
  // is written first while GameData::touchLogOn is set. A sender that is not a widget is
  // ignored. A window whose buttons rest at another scale passes it.
  static void handle(engine::Ref* sender, engine::TouchEventType type, const std::function<void(engine::Widget*)>& released,
                     float restScale = REST_SCALE);

  static void playButtonSound();

  // The release animation at the rest scale without call-back.
  static void playRelease(engine::Widget* button);
};
