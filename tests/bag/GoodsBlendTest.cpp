// The crafting window: craftable recipes first and marked, the recipe view's breadcrumb walk,
// crafting with enough and too few ingredients or gold, selling a chip, and the jump to the
// stage where an ingredient is found.

#include <gtest/gtest.h>

#include "bag/BagFixture.h"
#include "bag/GoodsBlend.h"
#include "bag/GoodsGrid.h"
#include "data/ChipLoad.h"
#include "data/DataBase.h"
#include "data/GameData.h"
#include "data/Global.h"
#include "data/GoodsType.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/scene/Director.h"
#include "engine/ui/Text.h"
#include "front/menus/HeroMenuLayer.h"
#include "front/worldmap/SelectLevels.h"
#include "front/worldmap/WorldMapScene.h"
#include "support/GameCollections.h"
#include "support/TempDir.h"

namespace {

// Materials and recipes of "chip.json".
constexpr int FEATHER = 5001;
constexpr int SPORE = 5002;
constexpr int JELLY = 5004;
constexpr int THORN = 5007;
constexpr int CLAW = 5010;
constexpr int ROYAL_SPORE = 5011;    // made by ROYAL_RECIPE, sources chapter 1 stages 1..3
// This recipe has two ingredients, so the view fills its second and third places, and the test
// reads the spore count from subLabel_1.
constexpr int SPORE_RECIPE = 5101;   // 5 SPORE + 5 JELLY -> equipment 10004, charge 200
constexpr int WING_RECIPE = 5102;    // 5 FEATHER + 5 wing
constexpr int THORN_RECIPE = 5104;   // 8 THORN + 8 CLAW + 1 ROYAL_SPORE -> equipment 10006
constexpr int ROYAL_RECIPE = 5109;   // 3 FEATHER -> 1 ROYAL_SPORE
// The gold that SPORE_RECIPE takes for one craft; the crafting test computes its starting gold
// from it.
constexpr int CHARGE = 200;

// Drives the crafting window on the bag fixture's host. Chips are named by id, and their place in
// the list is looked up anew when needed, because the window reorders the list.
class GoodsBlendTest : public bagtest::BagFixture {
 protected:
  void SetUp() override {
    BagFixture::SetUp();
    // The bag fixture empties the equipment and item arrays of the save but not the chips. The
    // tests count on list positions, so an empty chip list is a precondition.
    ASSERT_TRUE(GameData::getInstance()->chipList.empty());
  }

  static void holdChip(int id, int count) { GameData::getInstance()->addGoods(GOODS_TYPE_CHIP, id, count); }
  static int held(int id) { return GoodsBlend::getChipNum(GOODS_TYPE_CHIP, id); }
  static int chipAt(size_t index) { return GameData::getInstance()->chipList.at(index)->getID(); }
  // Gives the position in GameData's chip list, or -1 when the chip is not held. The result holds
  // until the window next reorders the list or a sale erases an entry.
  static int indexOf(int id) {
    const auto& chips = GameData::getInstance()->chipList;
    for (size_t i = 0; i < chips.size(); ++i) {
      if (chips.at(i)->getID() == id) return static_cast<int>(i);
    }
    return -1;
  }

  GoodsBlend* openWindow() {
    auto* window = static_cast<GoodsBlend*>(host()->openWindow(MENU_TAG_GOODS_BLEND, [] { return GoodsBlend::createGoodsBlend(); }));
    stepSeconds(0.3);
    return window;
  }
  // A cell is found by its row and by the chip's position in the list. The row is not known
  // beforehand, so rows 0 to 7 are tried in turn, enough for 32 chips at four to a row. Null means
  // that the current tab shows no cell for the chip.
  engine::Widget* cellOf(GoodsBlend* window, int id) {
    const int index = indexOf(id);
    for (int row = 0; row < 8; ++row) {
      if (engine::Widget* icon = GoodsGrid::findIcon(window->gridList(), row, index)) return icon;
    }
    return nullptr;
  }
  // Sends press and release straight to the list handler, so the cell need not be scrolled into
  // view. The wait lets the detail panel come in before the test looks for it.
  void tapChip(GoodsBlend* window, int id) {
    engine::Widget* icon = cellOf(window, id);
    ASSERT_NE(icon, nullptr) << "no cell of chip " << id;
    window->listViewTouchEvent(icon, engine::TouchEventType::BEGAN);
    window->listViewTouchEvent(icon, engine::TouchEventType::ENDED);
    stepSeconds(0.3);
  }
  engine::Node* recipeView() const { return dialog(MENU_TAG_GOODS_BLEND_RECIPE); }
  // Opens the recipe view of a recipe chip from its detail panel.
  void openRecipe(GoodsBlend* window, int id) {
    // The craft button sits on the detail panel, and that panel belongs to the selected chip, so
    // the chip has to be tapped first.
    tapChip(window, id);
    tapAndSettle(tagged(window->getChildByTag(GoodsBlend::PANEL_TAG), GoodsBlend::PANEL_CRAFT_TAG));
    ASSERT_NE(recipeView(), nullptr);
  }
  // The view's buttons answer through their handler; the panels beneath may not take a tap
  // while hidden, so the handler is driven as a tap would.
  void press(GoodsBlend* window, int tag) {
    // The view is fetched from the host at each press, so no pointer to a closed view is kept
    // between presses.
    engine::Widget* button = tagged(recipeView(), tag);
    ASSERT_NE(button, nullptr) << "no button " << tag;
    window->blendChipTouchSellEvent(button, engine::TouchEventType::BEGAN);
    window->blendChipTouchSellEvent(button, engine::TouchEventType::ENDED);
    stepSeconds(0.5);
  }
  // Without a prompt, or with a node of another type under its tag, the placeholder text comes
  // back, so a failed comparison reads clearly and no null pointer is followed.
  std::string promptShown() const {
    auto* text = dynamic_cast<engine::Text*>(host()->getChildByTag(MENU_TAG_PROMPT));
    return text ? text->getString() : "(no prompt)";
  }
  // panel_0 holds the recipe and panel_1 the sources. Both are checked, so a view that showed the
  // two together would not count as a recipe.
  bool recipePanelShown() const { return shown(recipeView(), "panel_0") && !shown(recipeView(), "panel_1"); }
};

// Five spores and five jellies complete SPORE_RECIPE, and three of the five feathers complete
// ROYAL_RECIPE. WING_RECIPE has its feathers but no wing, so it stays behind with the plain
// materials.
TEST_F(GoodsBlendTest, CraftableRecipesComeFirstInTheirOrderAndCarryTheMark) {
  holdChip(FEATHER, 5);
  holdChip(WING_RECIPE, 1);
  holdChip(SPORE, 5);
  holdChip(JELLY, 5);
  holdChip(SPORE_RECIPE, 1);
  holdChip(ROYAL_RECIPE, 1);
  GoodsBlend* window = openWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(GoodsBlend::getIsBlend(GameData::getInstance()->chipList.at(static_cast<size_t>(indexOf(SPORE_RECIPE)))));
  EXPECT_FALSE(GoodsBlend::getIsBlend(GameData::getInstance()->chipList.at(static_cast<size_t>(indexOf(WING_RECIPE)))));
  // The goods were added as feather, wing recipe, spore, jelly, spore recipe, royal recipe. The
  // two craftable ones move to the front, and within both groups the order of adding is kept.
  EXPECT_EQ(chipAt(0), SPORE_RECIPE);
  EXPECT_EQ(chipAt(1), ROYAL_RECIPE);
  EXPECT_EQ(chipAt(2), FEATHER);
  EXPECT_EQ(chipAt(3), WING_RECIPE);
  EXPECT_NE(cellOf(window, SPORE_RECIPE)->getChildByTag(GoodsGrid::MARK_TAG), nullptr);
  EXPECT_EQ(cellOf(window, WING_RECIPE)->getChildByTag(GoodsGrid::MARK_TAG), nullptr);
  EXPECT_EQ(cellOf(window, FEATHER)->getChildByTag(GoodsGrid::MARK_TAG), nullptr);

  // Kind tab 2 (recipes of kind 1) shows only those.
  tapAndSettle(tagged(window->getChildByTag(GoodsBlend::WINDOW_TAG), GoodsBlend::TAB_BUTTON_TAGS[2]));
  EXPECT_EQ(window->getCurrentTab(), 2);
  EXPECT_NE(cellOf(window, SPORE_RECIPE), nullptr);
  EXPECT_EQ(cellOf(window, FEATHER), nullptr);
  // ROYAL_RECIPE is craftable but still absent: the tab filters by kind, whatever can be made.
  EXPECT_EQ(cellOf(window, ROYAL_RECIPE), nullptr);
}

// Two pieces of the same equipment still give 1, and a piece not held gives 0. Chips differ, as
// their count is the size of the stack.
TEST_F(GoodsBlendTest, AnEquipmentIngredientCountsAsOnePiece) {
  holdPiece(30003);
  holdPiece(30003);
  EXPECT_EQ(GoodsBlend::getChipNum(GOODS_TYPE_EQUIP, 30003), 1);
  EXPECT_EQ(GoodsBlend::getChipNum(GOODS_TYPE_EQUIP, 30002), 0);
}

TEST_F(GoodsBlendTest, TheBreadcrumbDrillsIntoTheRecipeOfAnIngredientThenItsSourcesAndLeadsBack) {
  holdChip(THORN_RECIPE, 1);
  holdChip(ROYAL_RECIPE, 1);
  holdChip(THORN, 8);
  holdChip(FEATHER, 1);
  GoodsBlend* window = openWindow();
  openRecipe(window, THORN_RECIPE);
  EXPECT_EQ(window->getRecipeLevel(), 0);
  EXPECT_TRUE(recipePanelShown());
  // The labels read held/needed in ingredient order: eight thorns of eight, no claw of eight, no
  // royal spore of one.
  EXPECT_EQ(label(recipeView(), "subLabel_0"), "8/8");
  EXPECT_EQ(label(recipeView(), "subLabel_1"), "0/8");
  EXPECT_EQ(label(recipeView(), "subLabel_2"), "0/1");
  auto colour = [this](const char* name) { return dynamic_cast<engine::Text*>(engine::Widget::findByName(recipeView(), name))->getTextColor(); };
  // An ingredient held in full is written in white, and one that falls short in red.
  EXPECT_EQ(colour("subLabel_0"), engine::Color3B(255, 255, 255));
  EXPECT_EQ(colour("subLabel_1"), engine::Color3B(255, 0, 0));

  // Position C of three ingredients is the third: the royal spore, which a held recipe makes.
  press(window, GoodsBlend::INGREDIENT_TAGS[2]);
  EXPECT_EQ(window->getRecipeLevel(), 1);
  // The node stores the ingredient that was drilled into, not the recipe that makes it; the recipe
  // appears in the title field below.
  EXPECT_EQ(window->getSelectEquip()[1].type, GOODS_TYPE_CHIP);
  EXPECT_EQ(window->getSelectEquip()[1].id, ROYAL_SPORE);
  EXPECT_TRUE(recipePanelShown());
  EXPECT_EQ(label(recipeView(), "subTextField_0"), "Recipe 9");
  // One feather is held of the three that ROYAL_RECIPE needs.
  EXPECT_EQ(label(recipeView(), "subLabel_0"), "1/3");
  // A breadcrumb above the current level can be tapped to go back. The one of the current level
  // takes no touch.
  EXPECT_TRUE(tagged(recipeView(), GoodsBlend::BREADCRUMB_TAGS[0])->isTouchEnabled());
  EXPECT_FALSE(tagged(recipeView(), GoodsBlend::BREADCRUMB_TAGS[1])->isTouchEnabled());
  // The level images start at image_4, so level 1 shows image_5, while image_6 belongs to level 2,
  // which has not been reached.
  EXPECT_TRUE(shown(recipeView(), "image_5"));
  EXPECT_FALSE(shown(recipeView(), "image_6"));

  // Its one ingredient has no recipe: its sources show instead, each stage with its mark.
  press(window, GoodsBlend::INGREDIENT_TAGS[0]);
  // The level goes up by one even though this node has no recipe and shows its sources.
  EXPECT_EQ(window->getRecipeLevel(), 2);
  EXPECT_EQ(window->getSelectEquip()[2].id, FEATHER);
  EXPECT_FALSE(recipePanelShown());
  // Source k writes to sublabel_2k, so sublabel_4 is the third source, chapter 1 stage 3.
  EXPECT_EQ(label(recipeView(), "sublabel_0"), "1章1节");
  EXPECT_EQ(label(recipeView(), "sublabel_4"), "1章3节");
  // The first source owns the marks 14 to 16; the first of them is shown and the second is not.
  EXPECT_TRUE(shown(recipeView(), "subimage_14"));
  EXPECT_FALSE(shown(recipeView(), "subimage_15"));
  EXPECT_FALSE(shown(recipeView(), "button_1"));

  // Back to the first level; the deeper nodes stay until a drill overwrites them.
  press(window, GoodsBlend::BREADCRUMB_TAGS[0]);
  EXPECT_EQ(window->getRecipeLevel(), 0);
  EXPECT_TRUE(recipePanelShown());
  EXPECT_EQ(window->getSelectEquip()[2].id, FEATHER);
  press(window, GoodsBlend::INGREDIENT_TAGS[0]);
  // Drilling from level 0 again replaces node 1, which held the royal spore, with the thorn.
  EXPECT_EQ(window->getSelectEquip()[1].id, THORN);

  press(window, GoodsBlend::RECIPE_CLOSE_TAG);
  EXPECT_EQ(recipeView(), nullptr);
  // Closing resets the nodes to the id -1, so the next recipe starts with no trace of this walk.
  EXPECT_EQ(window->getSelectEquip()[0].id, -1);
  EXPECT_EQ(window->getSelectEquip()[1].id, -1);
}

// From 12 spores and 10 jellies the craft takes five each, leaving 7 and 5, and 250 gold less the
// charge of 200 leaves 50. The recipe chip itself is not used up.
TEST_F(GoodsBlendTest, CraftingTakesTheIngredientsAndTheChargeAndKeepsTheRecipe) {
  holdChip(SPORE_RECIPE, 1);
  holdChip(SPORE, 12);
  holdChip(JELLY, 10);
  holding(CHARGE + 50, 0);
  GoodsBlend* window = openWindow();
  openRecipe(window, SPORE_RECIPE);
  press(window, GoodsBlend::RECIPE_CRAFT_TAG);
  EXPECT_EQ(held(SPORE), 7);
  EXPECT_EQ(held(JELLY), 5);
  EXPECT_EQ(held(SPORE_RECIPE), 1);
  EXPECT_EQ(GameData::getInstance()->getCurrentGold(), 50);
  // Reads the gold back from the save file, which shows that the craft was stored and not just
  // changed in memory.
  EXPECT_EQ(savedOnDisk("currentGold"), 50);
  EXPECT_EQ(GoodsBlend::getChipNum(GOODS_TYPE_EQUIP, 10004), 1);
  // The open view is refreshed by the craft: the spore label now shows the 7 left against the 5
  // needed.
  EXPECT_EQ(label(recipeView(), "subLabel_1"), "7/5");

  // Gold short of the charge: refused with the tip and nothing taken.
  press(window, GoodsBlend::RECIPE_CRAFT_TAG);
  // Seven spores and five jellies would be enough for another craft, so the 50 gold against a
  // charge of 200 is the sole reason for the refusal.
  EXPECT_EQ(held(SPORE), 7);
  EXPECT_EQ(held(JELLY), 5);
  EXPECT_EQ(GameData::getInstance()->getCurrentGold(), 50);
  // Still the one piece from the first craft.
  EXPECT_EQ(GameData::getInstance()->equipList.size(), 1u);
  EXPECT_EQ(promptShown(), GoodsBlend::CRAFT_REFUSED_TIP);
  EXPECT_TRUE(logs_.contains("not crafted"));
}

// One spore is missing while the jellies and the gold suffice, so the refusal can come from
// nothing else. The jelly count and the gold show that nothing is taken before the check has
// passed for the whole recipe.
TEST_F(GoodsBlendTest, CraftingWithTooFewIngredientsChangesNothingAndSaysSo) {
  holdChip(SPORE_RECIPE, 1);
  holdChip(SPORE, 4);
  holdChip(JELLY, 5);
  holding(1000, 0);
  GoodsBlend* window = openWindow();
  openRecipe(window, SPORE_RECIPE);
  EXPECT_EQ(label(recipeView(), "subLabel_1"), "4/5");
  press(window, GoodsBlend::RECIPE_CRAFT_TAG);
  EXPECT_EQ(promptShown(), GoodsBlend::CRAFT_REFUSED_TIP);
  EXPECT_EQ(held(SPORE), 4);
  EXPECT_EQ(held(JELLY), 5);
  EXPECT_EQ(GameData::getInstance()->getCurrentGold(), 1000);
  EXPECT_TRUE(GameData::getInstance()->equipList.empty());
}

// Crafting changes which recipes can be made, and so the order of the list. A selection kept as a
// bare index would then point at a different chip, so the window has to find it again by the chip.
TEST_F(GoodsBlendTest, ClosingTheRecipeViewFindsTheSelectionByItsChipAfterTheReorder) {
  holdChip(THORN_RECIPE, 1);
  holdChip(THORN, 8);
  holdChip(CLAW, 8);
  holdChip(ROYAL_RECIPE, 1);
  holdChip(FEATHER, 3);
  holding(1000, 0);
  GoodsBlend* window = openWindow();
  // The thorn recipe still lacks its royal spore, while three feathers complete the royal recipe,
  // which therefore leads. The reorder tested below depends on this start.
  ASSERT_EQ(chipAt(0), ROYAL_RECIPE);
  openRecipe(window, ROYAL_RECIPE);
  EXPECT_EQ(window->getSelectedIndex(), 0);
  // The royal spore made completes the thorn recipe, which moves in front on the rebuild.
  press(window, GoodsBlend::RECIPE_CRAFT_TAG);
  EXPECT_EQ(held(ROYAL_SPORE), 1);
  press(window, GoodsBlend::RECIPE_CLOSE_TAG);
  // The craft used up the three feathers, so the royal recipe can no longer be made, while the
  // thorn recipe now has all three ingredients. Index 0 has changed its chip.
  EXPECT_EQ(chipAt(0), THORN_RECIPE);
  EXPECT_EQ(window->getSelectedIndex(), indexOf(ROYAL_RECIPE));
  engine::Node* panel = window->getChildByTag(GoodsBlend::PANEL_TAG);
  ASSERT_NE(panel, nullptr);
  // The detail panel must still describe the royal recipe, and the highlight must sit on its cell
  // and not on the one now at index 0.
  EXPECT_EQ(label(panel, "label_0"), "Recipe 9");
  EXPECT_NE(cellOf(window, ROYAL_RECIPE)->getChildByTag(GoodsGrid::HIGHLIGHT_TAG), nullptr);
  EXPECT_EQ(cellOf(window, THORN_RECIPE)->getChildByTag(GoodsGrid::HIGHLIGHT_TAG), nullptr);
}

// Three feathers bring 30 gold, 10 for each. The spores stay in the list, so the sale removes one
// entry and leaves the window with something to show.
TEST_F(GoodsBlendTest, SellingAWholeStackErasesItAndCreditsTheGold) {
  holdChip(FEATHER, 3);
  holdChip(SPORE, 2);
  holding(0, 0);
  GoodsBlend* window = openWindow();
  tapChip(window, FEATHER);
  tapAndSettle(tagged(window->getChildByTag(GoodsBlend::PANEL_TAG), GoodsBlend::PANEL_SELL_TAG));
  engine::Node* sellDialog = dialog(MENU_TAG_GOODS_BLEND_SELL);
  ASSERT_NE(sellDialog, nullptr);
  tapAndSettle(tagged(sellDialog, 29));  // all
  EXPECT_EQ(window->getSellCount(), 3);
  tapAndSettle(tagged(sellDialog, 23));  // sell
  EXPECT_EQ(GameData::getInstance()->getCurrentGold(), 30);
  // A stack sold down to nothing loses its entry instead of staying with a count of 0.
  EXPECT_EQ(indexOf(FEATHER), -1);
  EXPECT_EQ(dialog(MENU_TAG_GOODS_BLEND_SELL), nullptr);
  EXPECT_EQ(window->getChildByTag(GoodsBlend::PANEL_TAG), nullptr);
  // With the sale done the dialog and the panel are gone, and -1 stands for no sale in progress.
  EXPECT_EQ(window->getSellCount(), -1);
}

// The side menu closes the window for the next one while a dialog may be open; a dialog left on
// the host answered nothing, not even its back button, and covered the screen for good.
TEST_F(GoodsBlendTest, ClosingTheWindowTakesItsSellDialogAndRecipeViewAlong) {
  holdChip(FEATHER, 3);
  holdChip(ROYAL_RECIPE, 1);
  GoodsBlend* window = openWindow();
  tapChip(window, FEATHER);
  tapAndSettle(tagged(window->getChildByTag(GoodsBlend::PANEL_TAG), GoodsBlend::PANEL_SELL_TAG));
  ASSERT_NE(dialog(MENU_TAG_GOODS_BLEND_SELL), nullptr);
  window->closeWindow();
  // Drains the pool so that nodes released by the close are gone before the host is searched.
  drainPool();
  EXPECT_EQ(dialog(MENU_TAG_GOODS_BLEND_SELL), nullptr);

  // The closed window must not be used again, so the pointer is replaced by that of a new one.
  window = openWindow();
  // A fatal failure inside a helper just returns from the helper. This wrapper ends the test as
  // well, so the steps below do not run without a recipe view.
  ASSERT_NO_FATAL_FAILURE(openRecipe(window, ROYAL_RECIPE));
  window->closeWindow();
  drainPool();
  EXPECT_EQ(recipeView(), nullptr);
}

// From the town the jump replaces the running scene. The window pointer must not be used after
// that, and the remaining checks read the new scene and Global.
TEST_F(GoodsBlendTest, AJumpFromTheTownOpensTheWorldMapAtTheSourceStage) {
  holdChip(THORN_RECIPE, 1);
  GoodsBlend* window = openWindow();
  openRecipe(window, THORN_RECIPE);
  press(window, GoodsBlend::INGREDIENT_TAGS[1]);  // the claw: no recipe, found in chapter 3
  ASSERT_FALSE(recipePanelShown());
  // The second source writes to sublabel_2 and answers to SOURCE_TAGS[1]: chapter 3 stage 2.
  EXPECT_EQ(label(recipeView(), "sublabel_2"), "3章2节");
  press(window, GoodsBlend::SOURCE_TAGS[1]);
  stepSeconds(0.5);
  auto* map = dynamic_cast<WorldMapScene*>(director().getRunningScene());
  ASSERT_NE(map, nullptr);
  const Global* global = Global::getInstance();
  // The chosen stage travels to the map through Global, with the chapter in currentSceneID and the
  // stage in currentStageID.
  EXPECT_EQ(global->currentDifficultyMode, 1);
  EXPECT_EQ(global->currentSceneID, 3);
  EXPECT_EQ(global->currentStageID, 2);
  // After the zoom onto the chapter the stage's panel opens by itself.
  EXPECT_EQ(SelectLevels::shareSelectLevels(), nullptr);
  stepSeconds(3.0);
  EXPECT_NE(SelectLevels::shareSelectLevels(), nullptr);
}

// Here the map is already the running scene, so the jump keeps it, moves it to the stage and
// closes the crafting windows.
TEST_F(GoodsBlendTest, AJumpOnTheWorldMapMovesTheMapToTheSourceStageAndClosesTheWindow) {
  holdChip(THORN_RECIPE, 1);
  WorldMapScene* map = WorldMapScene::createScene();
  ASSERT_NE(map, nullptr);
  director().replaceScene(map, 0);
  stepSeconds(3.0);
  // The map brings a window host of its own, which the share function now names. The window has to
  // be opened there, not on the fixture's host.
  GameUI* mapHost = GameUI::shareGameUI();
  ASSERT_EQ(mapHost, map->getHost());
  auto* window = static_cast<GoodsBlend*>(mapHost->openWindow(MENU_TAG_GOODS_BLEND, [] { return GoodsBlend::createGoodsBlend(); }));
  ASSERT_NE(window, nullptr);
  map->getChildByTag(WorldMapScene::CANCEL_TAG)->setVisible(false);
  stepSeconds(0.3);
  tapChip(window, THORN_RECIPE);
  window->blendViewTouchEvent(tagged(window->getChildByTag(GoodsBlend::PANEL_TAG), GoodsBlend::PANEL_CRAFT_TAG),
                              engine::TouchEventType::ENDED);
  engine::Node* view = mapHost->getChildByTag(MENU_TAG_GOODS_BLEND_RECIPE);
  ASSERT_NE(view, nullptr);
  // Hides the fixture's press(), which searches the fixture's host and steps time. This one works
  // on the map's host and lets no time pass, so the checks below see the state right after the
  // handler returns.
  auto press = [&](int tag) {
    window->blendChipTouchSellEvent(tagged(view, tag), engine::TouchEventType::ENDED);
  };
  press(GoodsBlend::INGREDIENT_TAGS[0]);  // the thorn: chapter 3, stages 1..3
  // The third source is stage 3. This press closes the view, so the view pointer must not be used
  // after it.
  press(GoodsBlend::SOURCE_TAGS[2]);
  // Read before time is stepped, while the jump is still under way.
  EXPECT_TRUE(map->getJumpFlag());
  const Global* global = Global::getInstance();
  EXPECT_EQ(global->currentDifficultyMode, 1);
  EXPECT_EQ(global->currentSceneID, 3);
  EXPECT_EQ(global->currentStageID, 3);
  EXPECT_FALSE(mapHost->isWindowOpen(MENU_TAG_GOODS_BLEND_RECIPE));
  EXPECT_FALSE(mapHost->isWindowOpen(MENU_TAG_GOODS_BLEND));
  // Gives the map time to finish its move, after which the stage's panel opens.
  stepSeconds(4.0);
  EXPECT_NE(SelectLevels::shareSelectLevels(), nullptr);
}

// The list stacks the row panels from the top of its inner container, so the cells stand in rows
// of four with a pitch of W + m across and H + m down, the first row at the top.
TEST_F(GoodsBlendTest, RowsStandOneUnderTheOtherFromTheTop) {
  // Five materials and no recipe, so the list keeps this order: four cells fill the first row and
  // the claw, at index 4, starts the second.
  for (int id : {FEATHER, SPORE, JELLY, THORN, CLAW}) holdChip(id, 1);
  GoodsBlend* window = openWindow();
  engine::ListView* list = window->gridList();
  const float margin = list->getItemsMargin();
  // The cell found is the icon; its parent is the frame that the layout places.
  engine::Node* first = cellOf(window, FEATHER)->getParent();
  engine::Node* second = cellOf(window, SPORE)->getParent();
  engine::Node* below = cellOf(window, CLAW)->getParent();
  const engine::Size size = first->getContentSize();
  // Gives the centre of a frame in the coordinates of the list's inner container. Going through
  // world space takes the offset of the row panel into account.
  auto inInner = [list](engine::Node* frame) {
    return list->getInnerContainer()->convertToNodeSpace(
        frame->convertToWorldSpace(engine::Vec2(frame->getContentSize().width / 2, frame->getContentSize().height / 2)));
  };
  const float top = list->getInnerContainerSize().height;
  EXPECT_FLOAT_EQ(inInner(first).x, size.width / 2);
  // y grows upwards, so the centre of the first row lies half a cell height below the top edge,
  // and a lower row has the smaller y.
  EXPECT_FLOAT_EQ(inInner(first).y, top - size.height / 2);
  EXPECT_FLOAT_EQ(inInner(second).x - inInner(first).x, size.width + margin);
  EXPECT_FLOAT_EQ(inInner(first).y - inInner(below).y, size.height + margin);
}

TEST_F(GoodsBlendTest, TheSideMenuOpensTheCraftingWindowAndClosesItForTheNextWindow) {
  HeroMenuLayer* menu = HeroMenuLayer::createHeroMenuLayer();
  host()->addChild(menu, MENU_TAG_HERO_MENU, MENU_TAG_HERO_MENU);
  stepSeconds(1.0);
  auto menuButton = [menu](const char* name) {
    return engine::Widget::findByName(menu->getChildByTag(HeroMenuLayer::LAYOUT_TAG), name);
  };
  // Looks through the side menu's table of button names for the one whose widget has the wanted
  // tag, and returns null if none has it. In this test 8 is the crafting window and 6 the bag.
  auto windowButton = [&](int tag) -> engine::Widget* {
    for (const SideMenuWindowButton& entry : SideMenuWindowButtons) {
      engine::Widget* button = menuButton(entry.name);
      if (button && button->getTag() == tag) return button;
    }
    return nullptr;
  };
  tapAndSettle(menuButton(HeroMenuLayer::UNFOLD_BUTTON));
  tapAndSettle(windowButton(8));
  GoodsBlend* window = GoodsBlend::shareGoodsBlend();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(host()->getChildByTag(MENU_TAG_GOODS_BLEND), window);
  EXPECT_TRUE(window->getShow());
  // The menu is unfolded again before the second window button is tapped.
  tapAndSettle(menuButton(HeroMenuLayer::UNFOLD_BUTTON));
  tapAndSettle(windowButton(6));
  drainPool();
  EXPECT_FALSE(host()->isWindowOpen(MENU_TAG_GOODS_BLEND));
  EXPECT_EQ(GoodsBlend::shareGoodsBlend(), nullptr);
  // The switch closes the crafting window and opens the bag in the same tap.
  EXPECT_NE(Backpack::shareBackpack(), nullptr);
}

// Recipes chained four deep, and a material whose every source names no stage: a table of the
// test's own stands in for "chip.json" while it runs, as the game's own recipes go two deep and
// name only stages that exist.
class GoodsBlendDeepTableTest : public GoodsBlendTest {
 protected:
  static constexpr int TOP = 6001;    // MIDDLE_1 + FAR -> equipment 10004
  static constexpr int MAKES_1 = 6002;  // LOWER -> MIDDLE_1
  static constexpr int MAKES_2 = 6003;  // LOWEST -> LOWER
  static constexpr int MAKES_3 = 6004;  // BOTTOM -> LOWEST
  // The made materials have no rows of their own in the table. They occur as the product of one
  // recipe and the ingredient of the one above it, which is enough to build the chain.
  static constexpr int MIDDLE_1 = 6011;
  static constexpr int LOWER = 6012;
  static constexpr int LOWEST = 6013;
  static constexpr int FAR = 6015;

  // The base setup runs first, on the game's own table. Then the test's table is put in its place,
  // and the chips are added last so that their records come from it.
  void SetUp() override {
    GoodsBlendTest::SetUp();
    // Builds one JSON record. The id is passed twice, once for "id" and once for the name, so 6004
    // is called "Chip 6004".
    auto row = [](int id, int isMake, int makeToType, int makeToId, const char* isReady, const char* dungeon) {
      return engine::formatString(
          R"({"id": %d, "name": "Chip %d", "iconId": "ch5109.png", "grade": 1, "tpye": 3, "stock": 99, "isMake": %d,)"
          R"( "makeToType": %d, "makeToId": %d, "isReady": "%s", "disc": "", "buy": 0, "sell": 1, "buyType": 0,)"
          R"( "dungeon": "%s", "makeCost": 0})",
          id, id, isMake, makeToType, makeToId, isReady, dungeon);
    };
    const char* stages = "{1,1,1},{1,1,2},{1,1,3}";
    // An ingredient is written {type,id,count}: TOP needs one 6011 and one 6015. FAR makes
    // nothing, and its three sources name no stage that exists.
    table_.write("chip.json", "[" + row(TOP, 1, 0, 10004, "{3,6011,1},{3,6015,1}", stages) + "," +
                                  row(MAKES_1, 1, 3, MIDDLE_1, "{3,6012,1}", stages) + "," +
                                  row(MAKES_2, 1, 3, LOWER, "{3,6013,1}", stages) + "," +
                                  row(MAKES_3, 1, 3, LOWEST, "{3,6014,1}", stages) + "," +
                                  row(FAR, 0, 0, 0, "0", "{1,9,1},{4,1,1},{1,1,6}") + "]");
    engine::FileUtils& files = engine::FileUtils::getInstance();
    // The test's folder goes in ahead of the old ones, so "chip.json" is found there first while
    // other files still come from their usual place. The old list is kept for TearDown.
    searchPaths_ = files.getSearchPaths();
    files.clearSearchPaths();
    files.addSearchPath(table_.path());
    for (const std::string& folder : searchPaths_) files.addSearchPath(folder);
    // The table is held in a singleton, so changing the search paths has no effect until it is
    // cleared and loaded again.
    ChipLoad::getInstance()->clearJson();
    ASSERT_TRUE(ChipLoad::getInstance()->loadJson());
    // The view drills into an ingredient when a held recipe makes it, so all four recipes must be
    // held for the chain to open.
    for (int id : {TOP, MAKES_1, MAKES_2, MAKES_3}) holdChip(id, 1);
  }
  void TearDown() override {
    // No chip may outlive the table its record came from.
    testsupport::dropGameCollections();
    // The paths are restored before the reload, or the test's own table would be read once more.
    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.clearSearchPaths();
    for (const std::string& folder : searchPaths_) files.addSearchPath(folder);
    ChipLoad::getInstance()->clearJson();
    // EXPECT rather than ASSERT: a failed reload is reported, and the base teardown below still
    // runs.
    EXPECT_TRUE(ChipLoad::getInstance()->loadJson());
    GoodsBlendTest::TearDown();
  }

  // A member, so that the folder exists for as long as the search paths name it, from SetUp to
  // TearDown.
  testsupport::TempDir table_;
  std::vector<std::string> searchPaths_;
};

// Walks the chain down to the last level, where the shown recipe still has an ingredient that
// could be drilled into, and checks that one more drill changes nothing.
TEST_F(GoodsBlendDeepTableTest, ADrillFromTheLastLevelIsIgnored) {
  GoodsBlend* window = openWindow();
  openRecipe(window, TOP);
  press(window, GoodsBlend::INGREDIENT_TAGS[1]);  // two ingredients: B is the first
  for (const int made : {MIDDLE_1, LOWER, LOWEST}) {
    // MIDDLE_1 was reached by the press before the loop. The recipes below it have a single
    // ingredient, which stands in the first place, so tag 0 leads on to levels 2 and 3.
    if (made != MIDDLE_1) press(window, GoodsBlend::INGREDIENT_TAGS[0]);
    EXPECT_EQ(window->getSelectEquip()[static_cast<size_t>(window->getRecipeLevel())].id, made);
  }
  ASSERT_EQ(window->getRecipeLevel(), GoodsBlend::LEVELS - 1);
  EXPECT_EQ(label(recipeView(), "subTextField_0"), "Chip 6004");
  // Going deeper would need a node at index 4, past the last one. The level, the node and the
  // title must therefore stay as they were.
  press(window, GoodsBlend::INGREDIENT_TAGS[0]);
  EXPECT_EQ(window->getRecipeLevel(), GoodsBlend::LEVELS - 1);
  EXPECT_EQ(window->getSelectEquip()[3].id, LOWEST);
  EXPECT_EQ(label(recipeView(), "subTextField_0"), "Chip 6004");
}

TEST_F(GoodsBlendDeepTableTest, SourcesNamingNoStageOfferNoJump) {
  GoodsBlend* window = openWindow();
  openRecipe(window, TOP);
  // With two ingredients the third place holds the second of them, FAR, which no recipe makes, so
  // the view shows its sources.
  press(window, GoodsBlend::INGREDIENT_TAGS[2]);
  ASSERT_FALSE(recipePanelShown());
  // Kept for comparison, since a jump from the town would replace the running scene.
  engine::Scene* running = director().getRunningScene();
  for (const int tag : GoodsBlend::SOURCE_TAGS) {
    SCOPED_TRACE(tag);
    // The button takes no touch, yet press() calls the handler directly. The handler must
    // therefore refuse the jump by itself and leave the scene, the view and the window in place.
    EXPECT_FALSE(tagged(recipeView(), tag)->isTouchEnabled());
    press(window, tag);
    EXPECT_EQ(director().getRunningScene(), running);
    EXPECT_NE(recipeView(), nullptr);
    EXPECT_TRUE(window->getShow());
  }
}

}  // namespace
