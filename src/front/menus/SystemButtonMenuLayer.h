#pragma once
// The town's menu bar: a row of buttons that rise into place one after another. Two are shown:
// the world-map button, which folds the side menu, slides the town's menus away, fades the town
// to black and opens the world map, and the prize-draw button, which opens the draw window.
// Any other button only says "别乱点" where the finger lifted. Hangs on the window host under
// MENU_TAG_SYSTEM_BUTTON_MENU, added by the town layer once the town has faded in.

#include <array>
#include <cstdint>

#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"
#include "front/common/PreparedScene.h"

class SystemButtonMenuLayer : public engine::Layer {
 public:
  static constexpr const char* LAYOUT_FILE = "u00_1.json";
  static constexpr int BUTTON_COUNT = 7;
  // The layout's buttons are "Button_0" .. "Button_6"; these two of them are shown.
  static constexpr std::array<int, 2> SHOWN_BUTTONS = {3, 5};
  static constexpr int WORLD_MAP_TAG = 6;
  static constexpr int LOTTERY_TAG = 11;
  static constexpr const char* IDLE_PROMPT = "别乱点";
  static constexpr int LAYOUT_TAG = 0;
  static constexpr float REVEAL_INTERVAL_SECONDS = 0.1f;
  static constexpr float LEAVE_FADE_SECONDS = 0.7f;
  static constexpr float WORLD_MAP_FADE_SECONDS = 0.1f;

  // Becomes the live bar; null when the layer set-up fails.
  static SystemButtonMenuLayer* createSystemButtonMenuLayer();
  static SystemButtonMenuLayer* shareSystemButtonMenuLayer();
  ~SystemButtonMenuLayer() override;

  // Loads the layout and starts the reveal: one button every 0.1 s, seven ticks in all.
  void setView();
  void updateButton(float dt);
  void touchEvent(engine::Ref* sender, engine::TouchEventType type);

  // Leaving for the world map, after the world-map button's release animation: the side menu,
  // the currency bar and this bar slide away, the town fades to black, the world map follows.
  // The world map is built at the release; when it cannot be, the town stays as it is with a
  // tip.
  void openGameScene();
  void overSystemButtonMenuLayer();
  void updateButtonOver(float dt);
  void initGameScene();

  int32_t getButtonIndex() const { return buttonIndex; }

 private:
  SystemButtonMenuLayer() = default;
  bool init() override;

  engine::Node* tree() const { return getChildByTag(LAYOUT_TAG); }
  void switchButtonsOff();
  void released(engine::Widget* button);
  bool prepareWorldMap();

  // The next layout button to reveal.
  int32_t buttonIndex = 0;
  // Built when the world-map button is released, entered once the town has faded to black.
  PreparedScene worldMap_;
};
