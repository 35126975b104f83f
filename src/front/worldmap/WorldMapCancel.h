#pragma once
// The world map's back button: while the stage panel is shown it closes the panel and gives the
// map its taps back; otherwise it leads to the town behind a 1.0 s fade of the chapter picture
// and a 0.9 s scene fade. The town is built first: when it cannot be, the map stays as it is
// with a tip. Child CANCEL_TAG of the world-map scene.

#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"
#include "front/common/PreparedScene.h"

class WorldMapCancel : public engine::Layer {
 public:
  static constexpr const char* LAYOUT = "u03_1.json";
  static constexpr int LAYOUT_TAG = 0;
  static constexpr const char* BACK_BUTTON = "Button_0";
  static constexpr float BUTTON_SCALE = 0.5f;
  static constexpr float PICTURE_FADE_SECONDS = 1.0f;
  static constexpr float TOWN_FADE_SECONDS = 0.9f;

  static WorldMapCancel* createWorldMapCancel();
  static WorldMapCancel* shareWorldMapCancel();
  ~WorldMapCancel() override;

  void setView();
  void updateButton(float dt);
  void buttonOut(float dt);
  void touchEvent(engine::Ref* sender, engine::TouchEventType type);
  void cancelHomeCity();

  engine::Node* getRoot() const { return getChildByTag(LAYOUT_TAG); }

 private:
  WorldMapCancel() = default;
  bool init() override;
  void closeStagePanel();
  void leaveForTown(engine::Widget* button);
  bool prepareTown();

  int buttonCounter = 0;
  // Built when the leave starts, entered once the chapter picture has faded out.
  PreparedScene town_;
};
