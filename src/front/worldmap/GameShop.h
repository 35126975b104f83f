#pragma once
// The world map's top panel: the chapter's name, the arrows to the previous and next chapter,
// the three difficulty tabs with their lock rules, and the button that opens the prize draws.
// Its three top buttons slide in when the panel appears and out when the map leaves or changes
// chapter. Hangs on the world map's window host under MENU_TAG_GAME_SHOP.

#include <array>

#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"

class GameShop : public engine::Layer {
 public:
  static constexpr const char* LAYOUT = "u05_1.json";
  static constexpr int LAYOUT_TAG = 0;
  static constexpr float BUTTON_SCALE = 0.5f;
  static constexpr int TIPS_Z = 1000;
  // "Button_%d" 0..2 slide; 0..7 are wired; 5, 6, 7 are the tabs normal, hard, hell, each
  // highlighted by "Image_%d" 0, 1, 2 when chosen.
  static constexpr int SLIDING_BUTTONS = 3;
  static constexpr int WIRED_BUTTONS = 8;
  static constexpr int FIRST_TAB_BUTTON = 5;
  static constexpr int TAB_COUNT = 3;
  static constexpr const char* CHAPTER_NAME_FIELD = "textField_0";
  // Button tags.
  static constexpr int TAG_PREVIOUS_CHAPTER = 9;
  static constexpr int TAG_NEXT_CHAPTER = 10;
  static constexpr int TAG_NORMAL = 11;
  static constexpr int TAG_HARD = 13;
  static constexpr int TAG_HELL = 15;
  static constexpr int TAG_PRIZE_DRAW = 3;
  // Buttons kept hidden, the divine-equipment and the shop button: their prompts are never
  // reached.
  static constexpr int TAG_DIVINE_EQUIPMENT = 0;
  static constexpr int TAG_SHOP = 6;
  static constexpr std::array<int, 2> HIDDEN_TAGS = {TAG_DIVINE_EQUIPMENT, TAG_SHOP};
  static constexpr const char* DIVINE_EQUIPMENT_PROMPT = "点神装";
  static constexpr const char* SHOP_PROMPT = "点商店";

  static GameShop* createGameShop();
  static GameShop* shareGameShop();
  ~GameShop() override;

  void setView();
  void updateButton(float dt);
  void buttonOut(float dt);
  void setButtonTouchEvent();
  void setDiff(int index);
  void setLevelDiff(int difficulty);
  void touchEvent(engine::Ref* sender, engine::TouchEventType type);

  // The layout root (child 0), or null.
  engine::Node* getRoot() const { return getChildByTag(LAYOUT_TAG); }

 private:
  GameShop() = default;
  bool init() override;
  void release(engine::Widget* button);
  // The map runs and takes taps (not during a zoom or while the stage panel is open).
  static bool mapAcceptsTaps();
  void chooseLockedDifficulty(int difficulty);

  int buttonCounter = 0;
};
