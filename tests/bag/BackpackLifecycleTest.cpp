// The bag as one live window: closed by its button, its share function empty once it has gone,
// its dialogs gone with it or harmless without it, and every handler safe with no selection.

#include <gtest/gtest.h>

#include "bag/BagFixture.h"
#include "bag/SellDialog.h"
#include "data/GameData.h"
#include "engine/scene/Director.h"
#include "front/common/MenuLayout.h"
#include "front/worldmap/WorldMapScene.h"

namespace {

using bagtest::BagFixture;

constexpr int POTION = 1001;

using BackpackLifecycleTest = BagFixture;

// The tap starts a release animation and the window goes when that ends. The button stops taking
// touches at once, so a second tap cannot start another closing, while the bag still counts as
// open.
TEST_F(BackpackLifecycleTest, TheCloseButtonRemovesTheBagAfterItsReleaseAnimation) {
  Backpack* bag = openBag();
  engine::Widget* close = tagged(bag->getChildByTag(Backpack::WINDOW_TAG), Backpack::CLOSE_TAG);
  tapWidget(close);
  EXPECT_FALSE(close->isTouchEnabled());
  EXPECT_TRUE(host()->isWindowOpen(MENU_TAG_BACKPACK));
  stepSeconds(0.3);
  // A node taken off its parent can live on until the pool is drained, so the share function is
  // asked after that.
  drainPool();
  EXPECT_FALSE(host()->isWindowOpen(MENU_TAG_BACKPACK));
  EXPECT_EQ(Backpack::shareBackpack(), nullptr);
  EXPECT_EQ(soundsPlayed(), 1u);
}

TEST_F(BackpackLifecycleTest, ClosingTheBagRemovesItsDialogs) {
  holdPiece(10001);
  Backpack* bag = openBag();
  tapCell(bag, 0, 0);
  tapAndSettle(tagged(panel(bag), Backpack::EQUIP_INTENSIFY_TAG));
  ASSERT_TRUE(host()->isWindowOpen(MENU_TAG_BACKPACK_INTENSIFY));
  // The sell dialog is opened through the host because the enhancement dialog already covers the
  // panel with its sell button. Two dialogs are now open, and closing the bag must take both.
  host()->openWindow(MENU_TAG_BACKPACK_SELL, [] { return MenuLayout::load(SellDialog::LAYOUT_FILE); });
  bag->closeWindow();
  drainPool();
  EXPECT_FALSE(host()->isWindowOpen(MENU_TAG_BACKPACK_SELL));
  EXPECT_FALSE(host()->isWindowOpen(MENU_TAG_BACKPACK_INTENSIFY));
  EXPECT_EQ(Backpack::shareBackpack(), nullptr);
}

TEST_F(BackpackLifecycleTest, ADialogWhoseBagHasGoneDoesNothing) {
  holdItem(POTION, 5);
  holding(0, 0);
  Backpack* bag = openBag();
  tapCell(bag, 0, 0);
  tapAndSettle(tagged(panel(bag), Backpack::ITEM_SELL_TAG));
  engine::Node* dialog = host()->getChildByTag(MENU_TAG_BACKPACK_SELL);
  ASSERT_NE(dialog, nullptr);
  // The bag leaves without closing itself, as when something else takes it off the host.
  host()->removeChildByTag(MENU_TAG_BACKPACK);
  drainPool();
  ASSERT_EQ(Backpack::shareBackpack(), nullptr);
  // The buttons are still there but have no bag to act on. Gold and stack stay as they are, and
  // even Back leaves the dialog standing.
  for (int tag : {SellDialog::ALL_TAG, SellDialog::SELL_TAG, SellDialog::BACK_TAG}) tapAndSettle(tagged(dialog, tag));
  EXPECT_EQ(GameData::getInstance()->getCurrentGold(), 0);
  EXPECT_EQ(GameData::getInstance()->itemList.at(0)->getNum(), 5);
  EXPECT_EQ(host()->getChildByTag(MENU_TAG_BACKPACK_SELL), dialog);
}

TEST_F(BackpackLifecycleTest, WithNoSelectionTheDialogsFillNothingAndSellNothing) {
  holdItem(POTION, 5);
  holding(0, 0);
  Backpack* bag = openBag();
  ASSERT_EQ(bag->getSelectedIndex(), -1);
  // Opened through the host without a tap on a cell, a state the panels do not lead to, since a
  // panel needs a selection.
  engine::Node* sell = host()->openWindow(MENU_TAG_BACKPACK_SELL, [] { return MenuLayout::load(SellDialog::LAYOUT_FILE); });
  ASSERT_NE(sell, nullptr);
  bag->updateSellButton();
  EXPECT_EQ(label(sell, SellDialog::NAME_LABEL), "");
  for (int tag : {SellDialog::ALL_TAG, SellDialog::PLUS_TAG, SellDialog::SELL_TAG}) {
    // Called directly with the dialog's own buttons, so the tags reach the handler without
    // depending on touch dispatch.
    bag->touchSellEvent(tagged(sell, tag), engine::TouchEventType::ENDED);
  }
  EXPECT_EQ(GameData::getInstance()->getCurrentGold(), 0);
  EXPECT_EQ(GameData::getInstance()->itemList.at(0)->getNum(), 5);
  // Nothing selected means nothing owned, and the count stays at 1 after All and Plus, as the step
  // rules of SellDialog have it for 1 with 0 owned.
  EXPECT_EQ(bag->getSellCount(), 1);

  engine::Node* raise = host()->openWindow(MENU_TAG_BACKPACK_INTENSIFY, [] { return MenuLayout::load(Backpack::INTENSIFY_FILE); });
  ASSERT_NE(raise, nullptr);
  bag->updateIntensifyButton(true);
  bag->touchIntensifyEvent(tagged(raise, Backpack::INTENSIFY_RAISE_TAG), engine::TouchEventType::ENDED);
  // Both prices are 0 without a selection, so a caller has to look at the selection before taking
  // 0 for a free raise. The refused press leaves its trace in the log.
  EXPECT_EQ(bag->intensifyG(), 0);
  EXPECT_EQ(bag->intensifyM(), 0);
  EXPECT_EQ(GameData::getInstance()->getCurrentGold(), 0);
  EXPECT_TRUE(logs_.contains("selection -1"));
}

TEST_F(BackpackLifecycleTest, ClosingOnTheWorldMapShowsItsBackButtonAgain) {
  WorldMapScene* map = WorldMapScene::createScene();
  ASSERT_NE(map, nullptr);
  director().replaceScene(map, 0);
  stepSeconds(3.0);
  // The world map brings its own host, so the bag is opened there and not on the fixture's host().
  // The steps before it let the scene come up first.
  GameUI* mapHost = GameUI::shareGameUI();
  ASSERT_NE(mapHost, nullptr);
  ASSERT_EQ(mapHost->getSceneType(), MENU_SCENE_WORLD_MAP);
  engine::Node* back = map->getChildByTag(WorldMapScene::CANCEL_TAG);
  ASSERT_NE(back, nullptr);
  back->setVisible(false);  // as the side menu hides it when it opens a window
  auto* bag = static_cast<Backpack*>(mapHost->openWindow(MENU_TAG_BACKPACK, [] { return Backpack::createBackpack(); }));
  ASSERT_NE(bag, nullptr);
  bag->closeWindow();
  // closeWindow acts at once: the button is back and the window gone without a further step,
  // unlike the close button with its animation.
  EXPECT_TRUE(back->isVisible());
  EXPECT_FALSE(mapHost->isWindowOpen(MENU_TAG_BACKPACK));
}

}  // namespace
