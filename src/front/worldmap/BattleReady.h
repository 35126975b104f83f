#pragma once
// The last screen before a battle, opened over the world map by the stage panel's "next"
// button behind a short fade to black: the stage's name and the six battle items with the
// counts the bag holds, every held one preselected and each toggled by a tap; start leads to
// the battle, cancel back to the stage panel. Hangs on the window host under
// MENU_TAG_BATTLE_READY; while it is open the stage panel is raised and offers its hero swap.

#include <array>

#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/ui/Widget.h"

class BattleReady : public engine::Layer {
 public:
  static constexpr const char* LAYOUT = "u26_1.json";
  static constexpr int LAYOUT_TAG = 2;
  static constexpr int LAYOUT_Z = 2;
  static constexpr int FIRST_BATTLE_ITEM = 1004;
  static constexpr int BATTLE_ITEM_COUNT = 6;
  // Where the raised stage panel stands while the screen is open.
  static constexpr float RAISED_PANEL_Y = 284;
  // Button tags.
  static constexpr int TAG_START = 52;
  static constexpr int TAG_CANCEL = 53;
  static constexpr int TAG_PAGE_0 = 2;
  static constexpr int TAG_PAGE_1 = 4;
  static constexpr std::array<int, BATTLE_ITEM_COUNT> ITEM_TAGS = {14, 20, 26, 32, 38, 44};
  // Widgets: start and cancel, the page tabs, the item buttons, the marks and counts by slot.
  static constexpr std::array<const char*, 2> START_AND_CANCEL = {"Button_1", "Button_2"};
  static constexpr std::array<const char*, 2> PAGE_TABS = {"button_0", "button_1"};
  static constexpr std::array<const char*, 2> PAGE_HIGHLIGHTS = {"image_1", "image_2"};
  static constexpr const char* ITEM_PAGE = "panel_0";
  static constexpr const char* ITEM_BUTTON_FORMAT = "button_%d";
  static constexpr int FIRST_ITEM_BUTTON = 2;
  static constexpr const char* MARK_FORMAT = "subImage_%d";
  static constexpr const char* COUNT_FORMAT = "subAtlasLabel_%d";
  static constexpr const char* STAGE_NAME_LABEL = "label_6";
  // Slot i's mark is "subImage_%d" with this.
  static constexpr int markNumber(int slot) { return 8 + 3 * slot; }
  // Fades of the black layer on the window host, in seconds.
  static constexpr float OPEN_FADE_SECONDS = 0.6f;
  static constexpr float START_FADE_SECONDS = 0.4f;
  static constexpr float CANCEL_FADE_SECONDS = 1.0f;

  static BattleReady* createBattleReady();
  static BattleReady* shareBattleReady();
  ~BattleReady() override;

  void setView();
  void uiIn();
  void setItem();
  void setItem(int id);
  void setButtonState();
  void updateButton();
  void touchEvent(engine::Ref* sender, engine::TouchEventType type);
  void deductItem();
  void uiOut();
  void initGameScene();
  void uiCancel();
  void cancel();
  bool getShow() const { return isShow; }
  void closeWindow();

  int getPageIndex() const { return pageIndex; }
  engine::Node* getRoot() const { return getChildByTag(LAYOUT_TAG); }

  // The selection by slot (item 1004 + slot): 1 chosen, 0 not. Set again at every opening.
  static inline std::array<int, BATTLE_ITEM_COUNT> itemNum = {};

 private:
  BattleReady() = default;
  bool init() override;
  // The host's first black layer, on which start and cancel fade; null when absent.
  static engine::LayerColor* blackLayer();
  void setStagePanelRaised(bool raised);
  // Whether a touch at that world point lands on the raised stage panel's hero-swap button.
  static bool onHeroSwap(const engine::Vec2& point);
  void pressAnimation(engine::Widget* button, bool cancelled);
  void showCount(int slot, int count);

  bool isShow = false;
  int pageIndex = 0;
};
