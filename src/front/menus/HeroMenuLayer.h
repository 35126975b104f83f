#pragma once
// The town's folding side menu of character windows. Folded it shows one unfold button;
// unfolded, a fold button, a panel and four buttons for the hero window, the bag, the crafting
// window and the mission window. Opening a window closes the one the menu opened before (if
// still shown) and folds the menu. While a window is open and the menu is unfolded, a
// transparent overlay above the windows folds the menu when tapped; while none is open, a cover
// fades in behind the unfolded menu. Hangs on the window host under MENU_TAG_HERO_MENU; the menu
// bar, the mission window, the crafting window and the world map fold it or slide it away.

#include <array>
#include <cstdint>

#include "engine/base/Vec2.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"
#include "front/common/MenuWindowTag.h"

class GameUI;

// The window the side menu opened last.
enum SideMenuWindow : int32_t {
  SIDE_MENU_HERO_PACK = 0,
  SIDE_MENU_BACKPACK = 1,
  SIDE_MENU_GOODS_BLEND = 2,
  SIDE_MENU_MISSION_INFO = 3,
};

// What each window button opens, by the tag the layout gives the button.
struct SideMenuWindowEntry {
  int buttonTag;
  SideMenuWindow window;
  MenuWindowTag hostTag;
  const char* title;  // for the log
};

inline constexpr std::array<SideMenuWindowEntry, 4> SideMenuWindowEntries = {{
    {4, SIDE_MENU_HERO_PACK, MENU_TAG_HERO_PACK, "hero window"},
    {6, SIDE_MENU_BACKPACK, MENU_TAG_BACKPACK, "bag window"},
    {8, SIDE_MENU_GOODS_BLEND, MENU_TAG_GOODS_BLEND, "crafting window"},
    {10, SIDE_MENU_MISSION_INFO, MENU_TAG_MISSION_INFO, "mission window"},
}};

// The four window buttons by name, with the length of each step of their pop when the menu
// unfolds: later buttons pop more slowly, so they settle one after another.
struct SideMenuWindowButton {
  const char* name;
  float popStepSeconds;
};

inline constexpr std::array<SideMenuWindowButton, 4> SideMenuWindowButtons = {{
    {"Button_2", 0.05f}, {"Button_3", 0.1f}, {"Button_4", 0.15f}, {"Button_5", 0.2f}}};

class HeroMenuLayer : public engine::Layer {
 public:
  static constexpr const char* LAYOUT_FILE = "u02_1.json";
  static constexpr const char* COVER_FILE = "u13_1.json";
  static constexpr const char* OVERLAY_FILE = "u12_1.json";
  static constexpr const char* UNFOLD_BUTTON = "Button_0";
  static constexpr const char* FOLD_BUTTON = "Button_1";
  static constexpr const char* PANEL_IMAGE = "Image_0";
  static constexpr const char* COVER_IMAGE = "Image_0";
  static constexpr const char* OVERLAY_BUTTON = "Button_0";
  static constexpr int UNFOLD_TAG = 0;
  static constexpr int FOLD_TAG = 3;
  static constexpr int OVERLAY_BUTTON_TAG = 0;
  // Tag and z of the layout tree on the side menu.
  static constexpr int LAYOUT_TAG = 0;
  // The overlay's z while it does not catch taps: beneath the host's own content.
  static constexpr int OVERLAY_INACTIVE_Z = -1;
  // How far the fold and unfold buttons shift to trade places; far enough to leave the screen.
  static constexpr float BUTTON_SHIFT = 200;

  // Becomes the live side menu; null when the layer set-up fails.
  static HeroMenuLayer* createHeroMenuLayer();
  // The live side menu, or null (on the world map, in battle).
  static HeroMenuLayer* shareHeroMenuLayer();
  ~HeroMenuLayer() override;

  bool getIsShow() const { return isShow; }
  int32_t getWindowState() const { return windowState; }

  // Folds the menu if it is unfolded; safe in any state.
  void buttonOCurl();
  // Leaving the town: the live side menu's buttons stop taking touches and its unfold button
  // moves out 0.1 s later. Nothing without a live side menu.
  static void overHeroMenu();
  // Closes the window of that SideMenuWindow value if it exists and is shown.
  void setButtonState(int window);

  void setView();
  // The unfold button's entrance and the window buttons' touch switched off.
  void updateButton(float dt);
  void touchEvent(engine::Ref* sender, engine::TouchEventType type);
  // The overlay's button: folds the menu.
  void touchBGEvent(engine::Ref* sender, engine::TouchEventType type);
  void buttonOut(float dt);
  void remove();

 private:
  HeroMenuLayer() = default;
  bool init() override;

  engine::Node* tree() const { return getChildByTag(LAYOUT_TAG); }
  engine::Widget* widget(const char* name) const;
  // Attaches touchEvent, sets the pressed zoom and shows the button.
  void readyButton(engine::Widget* button, bool pressZoom);
  void unfold(engine::Widget* pressed);
  void fold(engine::Widget* pressed);
  void openWindow(const SideMenuWindowEntry& entry);
  // Builds the window of that value; null when it cannot be made.
  engine::Node* createWindow(const SideMenuWindowEntry& entry);
  // The panel and the window buttons go, the cover fades out and the overlay stops catching taps.
  void hideMenuContent();
  void dimBackdrops(GameUI* host);
  // Ends the unfold button's entrance at once, so a tap during it cannot leave the buttons
  // out of their places.
  void settleEntrance();

  bool isShow = false;
  int32_t windowState = SIDE_MENU_HERO_PACK;
  // Where the layout puts the unfold button and the panel; the animations return them there.
  engine::Vec2 unfoldRest_;
  engine::Vec2 panelRest_;

};
