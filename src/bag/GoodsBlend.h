#pragma once
// The crafting window: the player's chips (materials and recipes) in a grid under four tabs,
// craftable recipes first and marked, a detail panel for the tapped chip, selling through the
// quantity dialog, and the recipe view in which a recipe is crafted, its ingredients drilled
// into through a four-level breadcrumb and the stage that yields an ingredient opened on the
// world map. A menu window of the town and the world map, opened by the side menu and hung on
// the window host under MENU_TAG_GOODS_BLEND; the quantity dialog and the recipe view hang on
// the host above it (MENU_TAG_GOODS_BLEND_SELL, MENU_TAG_GOODS_BLEND_RECIPE). Goods change only
// through GameData, gold only through the currency bar.

#include <array>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Widget.h"

class Chip;
struct GoodsBase;

enum GoodsBlendTab : int {
  GOODS_BLEND_TAB_ALL = 0,
  // Tabs 1..3 show the chips of kind tab - 1.
  GOODS_BLEND_TAB_KIND_0 = 1,
  GOODS_BLEND_TAB_KIND_1 = 2,
  GOODS_BLEND_TAB_KIND_2 = 3,
};

// One level of the recipe breadcrumb: a goods by GoodsType and id, both -1 when unset.
struct BlendNode {
  int type = -1;
  int id = -1;
};

class GoodsBlend : public engine::Layer {
 public:
  static constexpr const char* WINDOW_FILE = "u19_1.json";
  static constexpr const char* PANEL_FILE = "u20_1.json";
  static constexpr const char* RECIPE_FILE = "u21_1.json";
  static constexpr const char* GRID_LIST = "ListView_0";
  static constexpr const char* PLAIN_HIGHLIGHT = "u0191.png";
  static constexpr const char* RECIPE_HIGHLIGHT = "u0288.png";
  static constexpr const char* CRAFTABLE_MARK = "u0289.png";
  // Frames "u%04d.png" of the chips of kind 0 count from the goods frames, the others from here.
  static constexpr int RECIPE_FRAME_BASE = 283;
  static constexpr const char* CRAFT_REFUSED_TIP = "无法合成";
  static constexpr const char* SOURCE_LINE_FORMAT = "%d章%d节";

  // Children of the window.
  static constexpr int SHADE_TAG = 1;
  static constexpr int WINDOW_TAG = 2;
  static constexpr int PANEL_TAG = 3;
  // Children of the panel, the quantity dialog and the recipe view.
  static constexpr int FRAME_PICTURE_TAG = 99;
  static constexpr int ICON_PICTURE_TAG = 100;
  static constexpr int SELL_SHADE_TAG = 101;
  static constexpr int RECIPE_SHADE_TAG = 102;
  static constexpr float PANEL_PICTURE_X = 85;
  static constexpr float PANEL_PICTURE_Y = 325;

  // Tags the layouts give the buttons.
  static constexpr std::array<int, 4> TAB_BUTTON_TAGS = {1, 3, 5, 7};
  static constexpr int CLOSE_TAG = 9;
  static constexpr int FIRST_TAB_MARK = 2;
  static constexpr int PANEL_SELL_TAG = 12;
  static constexpr int PANEL_CRAFT_TAG = 14;
  static constexpr const char* NO_RECIPE_COVER = "Image_1";
  static constexpr int RECIPE_CLOSE_TAG = 0;
  static constexpr int RECIPE_CRAFT_TAG = 44;
  static constexpr std::array<int, 4> BREADCRUMB_TAGS = {8, 12, 16, 20};
  // Ingredient positions A, B and C.
  static constexpr std::array<int, 3> INGREDIENT_TAGS = {30, 36, 39};
  static constexpr int ADD_ONE_TAG = 53;
  static constexpr std::array<int, 3> SOURCE_TAGS = {57, 64, 71};
  static constexpr int LEVELS = 4;

  static constexpr uint8_t SHADE_START_OPACITY = 50;
  static constexpr uint8_t SHADE_OPACITY = 150;
  static constexpr float BUTTON_SCALE = 0.5f;
  static constexpr float RECIPE_BUTTON_SCALE = 1.0f;

  // Made, built and recorded as the live window; null when the set-up fails. The side menu
  // hangs it on the host.
  static GoodsBlend* createGoodsBlend();
  // The live window, or null once it has gone (closed, or gone with its scene).
  static GoodsBlend* shareGoodsBlend();
  ~GoodsBlend() override;

  bool getShow() const { return isShown; }
  int getCurrentTab() const { return currentTab; }
  int getSelectedIndex() const { return selectedIndex; }
  int getSellCount() const { return sellCount; }
  int getRecipeLevel() const { return recipeLevel; }
  const std::array<BlendNode, LEVELS>& getSelectEquip() const { return selectequip; }

  // Its children go and it leaves the host; on the world map the back button shows again. The
  // quantity dialog and the recipe view stay.
  void closeWindow();

  // --- window, tabs and grid
  void setView();
  void uiIn();
  void setUiShowState();
  void addEquip();
  void touchEvent(engine::Ref* sender, engine::TouchEventType type);
  void listViewTouchEvent(engine::Ref* sender, engine::TouchEventType type);
  engine::ListView* gridList() const;

  // Whether every ingredient of a recipe chip is held in its count.
  static bool getIsBlend(const Chip* chip);
  // The count held of a goods by GoodsType and id: the first held piece of equipment with a
  // count above 0, the first held stack of a gem, item or chip; 0 when none.
  static int getChipNum(int type, int id);
  // "u%04d.png" of a chip: the goods frame for kind 0, the recipe frame otherwise.
  static std::string chipFramePicture(const Chip* chip);
  // The frame of any goods by GoodsType and id; empty for a type with no frames.
  static std::string goodsFramePicture(int type, int id);

  // --- detail panel
  void blendView();
  void removeBlendView();
  void blendViewTouchEvent(engine::Ref* sender, engine::TouchEventType type);

  // --- quantity dialog
  void sellView();
  void removeSellView();
  void touchSellEvent(engine::Ref* sender, engine::TouchEventType type);

  // --- recipe view
  void blendChipView(int level);
  void removeBlendChipView();
  void blendChipTouchSellEvent(engine::Ref* sender, engine::TouchEventType type);
  // The table record of a goods by GoodsType and id, or null.
  static const GoodsBase* getEquipNode(int type, int id);
  // The recipe shown, drilled and crafted at a level: at level 0 the selected chip, deeper the
  // first held chip whose product is the level's goods; null when there is none.
  Chip* recipeOfLevel(int level) const;
  // Whether a stage of that difficulty, chapter and stage exists to jump to.
  static bool isSourceStage(int difficulty, int chapter, int stage);

 private:
  GoodsBlend() = default;
  bool init() override;

  engine::Node* windowLayout() const { return getChildByTag(WINDOW_TAG); }
  engine::Node* panel() const { return getChildByTag(PANEL_TAG); }
  Chip* selectedChip() const;
  // Grid step 1: the craftable chips moved to the front of the collection, in their order.
  void reorderCraftableFirst();
  // The grid of the current tab from the collection as it stands.
  void fillGrid();
  // The grid rebuilt with the selection following its chip to wherever the reorder put it.
  void rebuildKeepingSelection();
  void sellButtonReleased(engine::Widget* button);
  void sell(engine::Widget* button);
  void drill(int position);
  void craft(engine::Widget* button);
  void jumpToSource(int source);
  // The breadcrumb's marks and buttons to the level, false at a missing button.
  bool showBreadcrumb(engine::Node* view, int level);
  void showAtBreadcrumb(engine::Node* view, int level, int type, int id);
  void fillRecipePanel(engine::Node* view, const Chip* recipe);
  void fillSourcePanel(engine::Node* view, const BlendNode& node);
  void flashCraft(engine::Node* view);

  int currentTab = GOODS_BLEND_TAB_ALL;
  int selectedIndex = -1;
  int selectedRow = 0;
  int selectedTag = 0;
  int sellCount = 1;
  int recipeLevel = 0;
  bool isShown = false;
  std::array<BlendNode, LEVELS> selectequip{};
};
