#pragma once
// A hero introduction screen: a picture with a pulsing hero button that opens a description
// with OK (to the town) and cancel. No flow of the game opens it.

#include <array>

#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"

namespace engine {
class Ref;
}  // namespace engine

class PlayerScene : public engine::Scene {
 public:
  static constexpr int BACKGROUND_TAG = 1;
  static constexpr int HERO_BUTTON_TAG = 2;
  static constexpr int OK_BUTTON_TAG = 3;
  static constexpr int CANCEL_BUTTON_TAG = 4;
  static constexpr int DESCRIPTION_TAG = 5;
  static constexpr int HOST_TAG = 6;
  static constexpr int TRAIL_TAG = 50;
  static constexpr float TOWN_FADE_SECONDS = 0.5f;
  static constexpr const char* BACKGROUND_PICTURE = "player_bg_0.jpg";
  static constexpr const char* DESCRIPTION_PICTURE = "player_bg_1.png";
  static constexpr const char* HERO_BUTTON_PICTURE = "player_hero_button.png";
  static constexpr const char* OK_BUTTON_PICTURE = "player_ok_button.png";
  static constexpr const char* CANCEL_BUTTON_PICTURE = "player_cancel_button.png";
  static constexpr std::array<const char*, 5> PICTURES = {BACKGROUND_PICTURE, DESCRIPTION_PICTURE, HERO_BUTTON_PICTURE,
                                                          OK_BUTTON_PICTURE, CANCEL_BUTTON_PICTURE};

  static engine::Scene* createScene();
  static PlayerScene* create();

  // The handler of the three buttons: press and release animations, and on release the
  // button's own action once its release animation has played.
  void touchEvent(engine::Ref* sender, engine::TouchEventType type);
  void initHeroDescription();
  void heroDescriptionOk();
  void heroDescriptionCancel();
  void initHomeCityScene();

 private:
  PlayerScene() = default;
  bool init() override;
  // A button whose opacity pulses between 150 and 250 forever, handled by touchEvent.
  void addPulsingButton(const char* image, float x, float y, int tag);
};
