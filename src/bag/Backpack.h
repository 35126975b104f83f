#pragma once
// The bag window: the goods the player owns (equipment pieces, item and gem stacks) as a grid
// under five tabs, a detail panel for the tapped good, selling through the quantity dialog and
// the paid enhancement of an equipment piece in the enhancement dialog. A menu window of the town
// and the world map, opened by the side menu and hung on the window host under
// MENU_TAG_BACKPACK; its two dialogs hang on the host above it (MENU_TAG_BACKPACK_SELL,
// MENU_TAG_BACKPACK_INTENSIFY) and go when the bag closes. It reads and changes the goods only
// through GameData and every gold and diamond change passes the currency bar.

#include <array>
#include <optional>
#include <string>

#include "engine/scene/Layer.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Widget.h"

class Equip;

enum BackpackTab : int {
  BACKPACK_TAB_ALL = 0,
  BACKPACK_TAB_EQUIP = 1,
  BACKPACK_TAB_ITEM = 2,
  BACKPACK_TAB_GEM = 3,
  BACKPACK_TAB_EMPTY = 4,
};

// The kind of good a running index of the all-goods tab names.
enum BackpackIntensifyType : int {
  BACKPACK_INTENSIFY_TYPE_EQUIP = 0,
  BACKPACK_INTENSIFY_TYPE_ITEM = 1,
  BACKPACK_INTENSIFY_TYPE_GEM = 2,
};

// The names of the twelve statistics of Equip and Gem, in the order the window reads them.
inline constexpr std::array<const char*, 12> backpackStatName = {
    "攻击力", "魔法力", "力量", "敏捷", "智力", "幸运", "物理防御", "魔法防御", "物理命中", "魔法命中", "物理回避", "魔法回避"};
inline constexpr const char* BACKPACK_STAT_VALUE_SEPARATOR = ":";
inline constexpr const char* BACKPACK_STAT_GAIN_SEPARATOR = "+";

// The twelve statistics of an Equip or a Gem in the order of backpackStatName.
template <class Good>
std::array<int, 12> backpackStatValues(const Good& good) {
  return {good.getDmg(), good.getMDmg(), good.getPow(), good.getDex(), good.getWis(), good.getLuk(),
          good.getDef(), good.getMDef(), good.getHit(), good.getMHit(), good.getAvd(), good.getMAvd()};
}

class Backpack : public engine::Layer {
 public:
  static constexpr const char* WINDOW_FILE = "u09_1.json";
  static constexpr const char* GRID_FILE = "u09_2.json";
  static constexpr const char* EQUIP_PANEL_FILE = "u10_1.json";
  static constexpr const char* ITEM_PANEL_FILE = "u11_1.json";
  static constexpr const char* GEM_PANEL_FILE = "u16_1.json";
  static constexpr const char* INTENSIFY_FILE = "u15_1.json";
  static constexpr const char* EFFECT_ARMATURE_FILE = "uef01.ExportJson";
  // The star marks' indexes among the effect service's marks.
  static constexpr int BIG_STAR_EFFECT_INDEX = 0;
  static constexpr int SMALL_STAR_EFFECT_INDEX = 1;
  static constexpr const char* GRID_LIST = "ListView_0";
  static constexpr const char* LEVEL_REQUIREMENT_FORMAT = "需求主角等级:%d";

  // Children of the bag, by tag (all at z 0).
  static constexpr int GRID_TAG = 1;
  static constexpr int SHADE_TAG = 2;
  static constexpr int WINDOW_TAG = 3;
  static constexpr int PANEL_TAG = 4;
  // Children of a detail panel and of the dialogs.
  static constexpr int SELL_SHADE_TAG = 101;
  static constexpr int INTENSIFY_SHADE_TAG = 102;
  static constexpr int PANEL_FRAME_TAG = 99;
  static constexpr int PANEL_ICON_TAG = 100;
  static constexpr float PANEL_PICTURE_X = 85;
  static constexpr float PANEL_PICTURE_Y = 325;

  // Tags the layouts give the buttons.
  static constexpr std::array<int, 5> TAB_BUTTON_TAGS = {1, 3, 5, 7, 9};
  static constexpr int CLOSE_TAG = 11;
  static constexpr int EQUIP_SELL_TAG = 33;
  static constexpr int EQUIP_INTENSIFY_TAG = 35;
  static constexpr int ITEM_SELL_TAG = 12;
  static constexpr int ITEM_USE_TAG = 14;
  static constexpr int GEM_SELL_TAG = 19;
  static constexpr int INTENSIFY_BACK_TAG = 0;
  static constexpr int INTENSIFY_NO_ACTION_TAG = 1;
  static constexpr int INTENSIFY_RAISE_TAG = 39;
  static constexpr int TAB_BUTTONS = 5;
  // The tab buttons and the close button, "Button_0".."Button_5".
  static constexpr int WINDOW_BUTTONS = 6;
  // "Image_2".."Image_6" mark tabs 0..4.
  static constexpr int FIRST_TAB_MARK = 2;
  static constexpr const char* ITEM_UNUSABLE_MARK = "Image_1";
  // The five small stars in order, then the big one.
  static constexpr std::array<const char*, 5> SMALL_STARS = {"image_3", "image_8", "image_9", "image_10", "image_11"};
  static constexpr const char* BIG_STAR = "image_12";
  static constexpr const char* DIAMOND_ICON = "image_14";
  static constexpr const char* GOLD_ICON = "image_15";
  static constexpr const char* PRICE_LABEL = "label_13";
  static constexpr const char* TOP_LEVEL_MARK = "image_19";
  static constexpr const char* LEVEL_MARK = "image_20";
  static constexpr const char* LEVEL_DIGITS = "atlasLabel_0";
  // Statistic lines of the panels: "label_4".."label_9", then the effect or description.
  static constexpr int FIRST_STAT_LINE = 4;
  static constexpr int STAT_LINES = 6;
  static constexpr const char* DESCRIPTION_LABEL = "label_10";
  static constexpr const char* USE_LEVEL_LABEL = "label_11";
  static constexpr const char* HIGH_USE_LEVEL_LABEL = "label_12";
  // A use level above this is written to the second requirement label.
  static constexpr int HIGH_USE_LEVEL = 5;
  // Preview pairs of the enhancement dialog: "label_0".."label_11".
  static constexpr int PREVIEW_PAIRS = 6;

  static constexpr uint8_t SHADE_START_OPACITY = 100;
  static constexpr uint8_t SHADE_OPACITY = 200;
  static constexpr uint8_t DIALOG_SHADE_OPACITY = 220;
  // Rest scale of every button of the window and its dialogs.
  static constexpr float BUTTON_SCALE = 0.5f;
  // Gold pays a raise while use level × level stays at most this.
  static constexpr int GOLD_RAISE_LIMIT = 180;

  // Made, built and recorded as the live bag; null when the set-up fails. The side menu hangs
  // it on the host.
  static Backpack* createBackpack();
  // The live bag, or null once it has gone (closed, or gone with its scene).
  static Backpack* shareBackpack();
  ~Backpack() override;

  bool getShow() const { return isShown; }
  int getCurrentTab() const { return currentTab; }
  int getSelectedIndex() const { return selectedIndex; }
  int getSellCount() const { return sellCount; }

  // Its own children and dialogs go, then the bag leaves the host; on the world map the back
  // button is shown again. Nothing when the host does not hold the bag.
  void closeWindow();

  // --- window and tabs
  void setView();
  void updateButton();
  void setButtonState();
  void touchEvent(engine::Ref* sender, engine::TouchEventType type);
  void buttonOut() {}

  // --- grid
  void removeEquip();
  void curlSellView();
  void addAll();
  void addEquip();
  void addItem();
  void addGem();
  void listViewTouchEvent(engine::Ref* sender, engine::TouchEventType type);
  void selectedItemEvent(engine::Ref* sender, engine::ListViewEventType type);
  // The kind (BackpackIntensifyType) of a running index of the all-goods tab, or -1.
  int equipType(int runningIndex) const;
  // The grid's list view, or null while the grid layout is missing.
  engine::ListView* gridList() const;

  // --- detail panels
  void addSellView();
  void addItemSellView();
  void addGemSellView();
  void sellViewTouchEvent(engine::Ref* sender, engine::TouchEventType type);
  void itemSellViewTouchEvent(engine::Ref* sender, engine::TouchEventType type);
  void gemSellViewTouchEvent(engine::Ref* sender, engine::TouchEventType type);
  void updateEquipLv(engine::Node* panel);
  void updateEquipAttribute(engine::Node* panel);
  void updateGemAttribute(engine::Node* panel);

  // --- quantity dialog
  void updateSellButton();
  void touchSellEvent(engine::Ref* sender, engine::TouchEventType type);

  // --- enhancement
  void updateIntensifyButton(bool withEffect);
  void touchIntensifyEvent(engine::Ref* sender, engine::TouchEventType type);
  // 1 when the next raise of the selected piece costs gold, 0 for diamonds.
  int intensifyGorM() const;
  // The diamond and the gold price of the next raise of the selected piece; 0 without one.
  int intensifyG() const;
  int intensifyM() const;
  void updateEquipIntensifyAttribute(engine::Node* dialog);
  void updateDataIntensifyAttribute();

  // The rules of a raise from level `level`, for a piece of that use level and sell price.
  static bool raisePaidInGold(int useLevel, int level);
  static int raiseGoldPrice(int sellPrice, int level);
  static int raiseDiamondPrice(int useLevel, int level);

 private:
  Backpack() = default;
  bool init() override;

  // The selected good, read from its list: the kind, found from the tab (or, in the all-goods
  // tab, from the running index), and the list element at selectedIndex. Empty, with nothing
  // read, when the kind is none of the three or the index lies outside its list.
  struct SelectedGood {
    int kind = -1;
    int id = 0;
    int markID = 0;
    std::string name;
    std::string iconId;
    int grade = 0;
    int count = 0;
    int sellPrice = 0;
  };
  std::optional<SelectedGood> selectedGood() const;
  int selectedKind() const;
  // The selected equipment piece when selectedIndex names one, else null.
  Equip* selectedEquip() const;

  engine::Node* windowLayout() const { return getChildByTag(WINDOW_TAG); }
  // The first buttonCount "Button_%d" wired and shown but for the current tab's, and the current
  // tab's mark alone shown; false at the first widget missing.
  bool readyTabs(int buttonCount);
  // A fresh grid of the goods of the kinds asked for, in the all-goods order.
  void fillGrid(bool pieces, bool items, bool gems, bool logRows);
  engine::Node* panel() const { return getChildByTag(PANEL_TAG); }
  // The grid of the current tab, built again from GameData.
  void buildCurrentTab();
  // The sell and enhancement dialogs off the host, when open.
  void removeDialogs();
  // A fresh grid layout with its list set up; null when the layout does not load.
  engine::ListView* freshGrid();
  // Opens the detail panel of the selected good's kind.
  void openSelectedPanel();
  // The detail panel's layout in place of the open one (or sliding in when none is open), with
  // the good's pictures, name and count; null when the layout does not load.
  engine::Node* openPanel(const char* file, const SelectedGood& good);
  void panelTouch(engine::Ref* sender, engine::TouchEventType type);
  void openSellDialog();
  void openIntensifyDialog();
  void fillStatLines(engine::Node* panel, const std::array<int, 12>& values, const std::string& description);
  void sell(engine::Widget* button);
  void raise();
  void playStarEffect(engine::Node* dialog, const char* starName, int effectIndex, float yOffset);

  int currentTab = BACKPACK_TAB_ALL;
  int selectedIndex = -1;
  int selectedRow = 0;
  int selectedTag = 0;
  int sellCount = 1;
  bool isShown = false;
};
