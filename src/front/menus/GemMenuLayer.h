#pragma once
// The currency bar at the top of the town and the world map: the player's diamonds and gold,
// each with a button. It is the one path of every gold and diamond change made in a menu
// window: updateDiamondWindow and updateGoldWinodw change GameData (saved at once) and show the
// new amount, so the digits always match GameData. The gold button opens the diamond-to-gold
// exchange, the diamond button says where diamonds are won. Hangs on the window host under
// MENU_TAG_GEM_MENU; the windows of the bag, crafting, hero, draw and mission subsystems find it
// through shareGemMenuLayer().

#include <array>

#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"

class GemMenuLayer : public engine::Layer {
 public:
  static constexpr const char* LAYOUT_FILE = "u01_1.json";
  static constexpr const char* DIAMOND_BUTTON = "Button_0";
  static constexpr const char* GOLD_BUTTON = "Button_1";
  static constexpr int DIAMOND_BUTTON_TAG = 0;
  static constexpr int GOLD_BUTTON_TAG = 3;
  static constexpr const char* DIAMOND_LABEL = "atlasLabel_0";
  static constexpr const char* GOLD_LABEL = "atlasLabel_1";
  static constexpr const char* DIAMOND_PROMPT = "挑战冒险关卡获得";
  static constexpr float DIAMOND_PROMPT_X = 250;
  static constexpr float DIAMOND_PROMPT_Y = 350;
  // Tag and z of the layout tree on the bar.
  static constexpr int LAYOUT_TAG = 0;

  // The bar, made the current bar; null when the layer set-up fails.
  static GemMenuLayer* createGemMenuLayer();
  // The current bar, or null when none is alive.
  static GemMenuLayer* shareGemMenuLayer();
  ~GemMenuLayer() override;

  // Loads the layout, shows the amounts held and starts the buttons' entrance 0.1 s later.
  void setView();
  // Adds delta (negative to charge) within 0..999999999, saves, and shows the amount held.
  void updateDiamondWindow(int delta);
  void updateGoldWinodw(int delta);

  void touchEvent(engine::Ref* sender, engine::TouchEventType type);
  void initDiamondWindow();
  // Opens the exchange window unless it is open already.
  void initGoldWindow();

  // The buttons rise into place, overshooting and settling.
  void updateButton(float dt);
  // Leaving the town for the world map: the diamond button stops taking touches and the bar
  // slides away 0.1 s later.
  void overGemMenu();
  void updateButtonOver(float dt);
  // The buttons' own exit, scheduled by the world map when its top controls leave.
  void buttonOut(float dt);

 private:
  GemMenuLayer() = default;
  bool init() override;
  // The tree with LAYOUT_TAG, or null when the layout did not load.
  engine::Node* layout() const { return getChildByTag(LAYOUT_TAG); }
  void showAmount(const char* labelName, int amount);
  // Attaches the handler, turns the pressed zoom off and shows the button; null when missing.
  engine::Widget* readyButton(const char* name);

};

inline constexpr std::array<const char*, 2> GemMenuButtons = {GemMenuLayer::DIAMOND_BUTTON, GemMenuLayer::GOLD_BUTTON};
