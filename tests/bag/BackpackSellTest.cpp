// The bag's detail panels and its quantity dialog: what a panel shows, the count steps, and the
// sale, which credits the gold through the currency bar and takes the goods out of the bag and
// the save.

#include <gtest/gtest.h>

#include "bag/BagFixture.h"
#include "bag/GoodsGrid.h"
#include "bag/SellDialog.h"
#include "data/DataBase.h"
#include "data/GameData.h"
#include "data/Global.h"
#include "data/Property.h"
#include "engine/label/BitmapFontLabel.h"

namespace {

using bagtest::BagFixture;

constexpr int POTION = 1001;  // sells for 20, usable
constexpr int STAR_STONE = 1003;  // not usable
constexpr int RUBY = 9001;  // sells for 60, pow 4

// Goes from cell to panel to dialog by taps and then checks the live lists, the database and, for
// gold, the file on disk. A sale has to change them together.
class BackpackSellTest : public BagFixture {
 protected:
  engine::Node* sellDialog() const { return dialog(MENU_TAG_BACKPACK_SELL); }
  // Opens the dialog from the open panel's sell button.
  void openSellDialog(Backpack* bag, int sellTag) { tapAndSettle(tagged(panel(bag), sellTag)); }
  // Needs an open dialog. A press can close it, so the dialog is looked up anew each time.
  void press(int tag) { tapAndSettle(tagged(sellDialog(), tag)); }
  // Looks in the database held in memory, where an item entry is an array with the id first and
  // the count second. It gives 0 for an id without an entry, so a stack saved as empty and one
  // removed look the same here.
  int savedItemCount(int id) const {
    for (const auto& entry : (*DataBase::getInstance())["gamedata"]["itemVector"].GetArray()) {
      if (entry[0].GetInt() == id) return entry[1].GetInt();
    }
    return 0;
  }
  // Equipment entries are objects with named members, unlike those of items. Both ID and markID
  // are compared, as another piece of the same ID may remain.
  bool pieceSaved(int id, int markID) const {
    for (const auto& entry : (*DataBase::getInstance())["gamedata"]["equipVector"].GetArray()) {
      if (entry["ID"].GetInt() == id && entry["markID"].GetInt() == markID) return true;
    }
    return false;
  }
};

TEST_F(BackpackSellTest, TheEquipmentPanelShowsStarsRequirementAndStatistics) {
  holdPiece(10001);  // use level 1: dmg 12, pow 6, hit 4
  holdPiece(10003);  // use level 20
  Backpack* bag = openBag();
  tapCell(bag, 0, 0);
  engine::Node* shownPanel = panel(bag);
  ASSERT_NE(shownPanel, nullptr);
  // The statistics fill the labels from label_4 on without gaps, and those left over are blanked.
  EXPECT_EQ(label(shownPanel, "label_4"), "攻击力+12");
  EXPECT_EQ(label(shownPanel, "label_5"), "力量+6");
  EXPECT_EQ(label(shownPanel, "label_6"), "物理命中+4");
  EXPECT_EQ(label(shownPanel, "label_7"), "");
  EXPECT_EQ(label(shownPanel, "label_9"), "");
  EXPECT_TRUE(shown(shownPanel, "image_3"));
  EXPECT_FALSE(shown(shownPanel, "image_8"));
  EXPECT_FALSE(shown(shownPanel, "image_12"));
  // The requirement has two labels and one of them is visible: label_11 for use level 1, label_12
  // for use level 20 below.
  EXPECT_EQ(label(shownPanel, "label_11"), "需求主角等级:1");
  EXPECT_TRUE(shown(shownPanel, "label_11"));
  EXPECT_FALSE(shown(shownPanel, "label_12"));
  // Replaced in place by the next piece's panel.
  tapCell(bag, 0, 1);
  EXPECT_EQ(label(panel(bag), "label_12"), "需求主角等级:20");
  EXPECT_TRUE(shown(panel(bag), "label_12"));
  EXPECT_FALSE(shown(panel(bag), "label_11"));
}

TEST_F(BackpackSellTest, AnItemThatCannotBeUsedShowsItsMarkAndItsUseButtonTakesNoTouch) {
  holdItem(POTION, 2);
  holdItem(STAR_STONE, 2);
  Backpack* bag = openBag();
  tapTab(bag, BACKPACK_TAB_ITEM);
  // The stone that cannot be used comes first and the potion second, so the test also shows that
  // the mark and the blocked button do not carry over to the next item.
  tapCell(bag, 0, 1);
  EXPECT_TRUE(shown(panel(bag), Backpack::ITEM_UNUSABLE_MARK));
  EXPECT_FALSE(tagged(panel(bag), Backpack::ITEM_USE_TAG)->isTouchEnabled());
  tapCell(bag, 0, 0);
  EXPECT_FALSE(shown(panel(bag), Backpack::ITEM_UNUSABLE_MARK));
  EXPECT_TRUE(tagged(panel(bag), Backpack::ITEM_USE_TAG)->isTouchEnabled());
  const int goldBefore = GameData::getInstance()->getCurrentGold();
  tapAndSettle(tagged(panel(bag), Backpack::ITEM_USE_TAG));
  EXPECT_EQ(GameData::getInstance()->getCurrentGold(), goldBefore);
  EXPECT_EQ(GameData::getInstance()->itemList.at(0)->getNum(), 2);
}

TEST_F(BackpackSellTest, TheGemPanelShowsItsStatisticsAndDescription) {
  holdGem(RUBY, 3);
  Backpack* bag = openBag();
  tapTab(bag, BACKPACK_TAB_GEM);
  tapCell(bag, 0, 0);
  EXPECT_EQ(label(panel(bag), "label_4"), "力量+4");
  EXPECT_EQ(label(panel(bag), "label_5"), "");
  EXPECT_EQ(label(panel(bag), "label_10"), GameData::getInstance()->gemList.at(0)->getDisc());
}

// The three results each start from count; they are not steps applied one after another.
struct CountCase {
  int count;
  int owned;
  int afterMinus;
  int afterPlus;
  int afterAll;
};

class SellDialogCounts : public ::testing::TestWithParam<CountCase> {};

TEST_P(SellDialogCounts, StepWithinOneAndTheOwnedCount) {
  const CountCase& c = GetParam();
  EXPECT_EQ(SellDialog::minus(c.count), c.afterMinus);
  EXPECT_EQ(SellDialog::plus(c.count, c.owned), c.afterPlus);
  EXPECT_EQ(SellDialog::all(c.count, c.owned), c.afterAll);
}

// The count stays between 1 and owned: 1 minus one is still 1, and 5 of 5 plus one is still 5.
// With none owned it keeps to 1. From -1, the value with no sale open, minus and plus do not move,
// while all goes to the owned 3.
INSTANTIATE_TEST_SUITE_P(Steps, SellDialogCounts,
                         ::testing::Values(CountCase{1, 5, 1, 2, 5}, CountCase{3, 5, 2, 4, 5}, CountCase{5, 5, 4, 5, 5},
                                           CountCase{1, 0, 1, 1, 1}, CountCase{-1, 3, -1, -1, 3}));

TEST_F(BackpackSellTest, PartOfAStackSoldLeavesTheDialogOpenWithTheCountClampedAndTheCellUpdated) {
  holdPiece(10001);
  holdItem(POTION, 5);
  holding(1000, 0);
  Backpack* bag = openBag();
  // The piece takes running index 0 in the All tab, so the potion is cell 1 although it is item 0.
  tapCell(bag, 0, 1);
  openSellDialog(bag, Backpack::ITEM_SELL_TAG);
  ASSERT_NE(sellDialog(), nullptr);
  EXPECT_EQ(bag->getSellCount(), 1);
  // Three steps from 1 give a count of 4, worth 4 * 20 = 80. The sale makes 1000 into 1080 and
  // leaves 5 - 4 = 1 potion, so the count of 4 has to come down to 1 as well.
  for (int i = 0; i < 3; ++i) press(SellDialog::PLUS_TAG);
  EXPECT_EQ(label(sellDialog(), "atlasLabel_0"), "4");
  EXPECT_EQ(label(sellDialog(), "label_8"), "80");
  press(SellDialog::SELL_TAG);
  EXPECT_EQ(GameData::getInstance()->getCurrentGold(), 1080);
  EXPECT_EQ(savedOnDisk("currentGold"), 1080);
  EXPECT_EQ(GameData::getInstance()->itemList.at(0)->getNum(), 1);
  EXPECT_EQ(savedItemCount(POTION), 1);
  ASSERT_NE(sellDialog(), nullptr);
  EXPECT_EQ(bag->getSellCount(), 1);
  EXPECT_EQ(label(sellDialog(), "label_3"), "1");
  // Read from the cell in the grid and not from the dialog, because the bag has to update the
  // label beneath it too.
  auto* count = dynamic_cast<engine::BitmapFontLabel*>(cell(bag, 0, 1)->getChildByTag(GoodsGrid::COUNT_LABEL_TAG));
  ASSERT_NE(count, nullptr);
  EXPECT_EQ(count->getString(), "1");
}

// All three potions bring 3 * 20 = 60 and the stack leaves the list. The stone moves from index 1
// to 0, so cells kept from before would name the wrong item; hence the new grid with one cell, and
// no selection.
TEST_F(BackpackSellTest, SellingTheRestClosesDialogAndPanelAndRebuildsTheGrid) {
  holdItem(POTION, 3);
  holdItem(STAR_STONE, 2);
  holding(0, 0);
  Backpack* bag = openBag();
  tapTab(bag, BACKPACK_TAB_ITEM);
  tapCell(bag, 0, 0);
  openSellDialog(bag, Backpack::ITEM_SELL_TAG);
  press(SellDialog::ALL_TAG);
  EXPECT_EQ(label(sellDialog(), "label_8"), "60");
  press(SellDialog::SELL_TAG);
  EXPECT_EQ(GameData::getInstance()->getCurrentGold(), 60);
  EXPECT_EQ(sellDialog(), nullptr);
  EXPECT_EQ(panel(bag), nullptr);
  EXPECT_EQ(bag->getSelectedIndex(), -1);
  // -1 marks that no sale is open, where an open dialog has a count of at least 1.
  EXPECT_EQ(bag->getSellCount(), -1);
  ASSERT_EQ(GameData::getInstance()->itemList.size(), 1u);
  EXPECT_EQ(GameData::getInstance()->itemList.at(0)->getID(), STAR_STONE);
  EXPECT_EQ(savedItemCount(POTION), 0);
  EXPECT_EQ(rowCount(bag), 1);
  EXPECT_NE(cell(bag, 0, 0), nullptr);
  EXPECT_EQ(cell(bag, 0, 1), nullptr);
}

// A worn gem is not in its stack's count; selling the spares must leave the slot its gem.
TEST_F(BackpackSellTest, SellingTheSparesOfAWornGemKeepsItsEmptyStackForTheSlot) {
  holdGem(RUBY, 1);
  holding(0, 0);
  Property* hero = Global::getInstance()->heroProperty1;
  // The worn gem leans on the stack in the gem list. Were the stack dropped when its last spare is
  // sold, the slot would lose its gem, so the stack stays with a count of 0 and merely gets no
  // cell.
  hero->updateGem(0, RUBY);
  hero->updateHeroProperty();
  const int wornPow = hero->getPow();
  Backpack* bag = openBag();
  tapTab(bag, BACKPACK_TAB_GEM);
  tapCell(bag, 0, 0);
  openSellDialog(bag, Backpack::GEM_SELL_TAG);
  press(SellDialog::SELL_TAG);
  EXPECT_EQ(GameData::getInstance()->getCurrentGold(), 60);
  EXPECT_EQ(cellCount(bag), 0);
  ASSERT_NE(hero->getGem(0), nullptr);
  EXPECT_EQ(hero->getGem(0)->getNum(), 0);
  // The statistics are worked out again after the sale, since the old sum would equal wornPow even
  // if the gem had been lost.
  hero->updateHeroProperty();
  EXPECT_EQ(hero->getPow(), wornPow);
  // Takes the gem off again, because the hero is reached through the Global singleton and is not
  // made by this test.
  hero->updateGem(0, -1);
}

TEST_F(BackpackSellTest, AnEquipmentPieceIsSoldWholeForItsUnitPriceOnce) {
  Equip* kept = holdPiece(10001);
  Equip* sold = holdPiece(10003);  // sells for 300
  // Copied before the sale, because the piece leaves the list then and sold is not read
  // afterwards.
  const int soldMark = sold->getMarkID();
  holding(500, 0);
  Backpack* bag = openBag();
  tapCell(bag, 0, 1);
  openSellDialog(bag, Backpack::EQUIP_SELL_TAG);
  EXPECT_EQ(label(sellDialog(), "label_5"), "300");
  press(SellDialog::PLUS_TAG);  // one piece is all there is
  press(SellDialog::SELL_TAG);
  // 500 + 300 = 800. Had Plus moved the count to 2, the sale would have credited 600.
  EXPECT_EQ(GameData::getInstance()->getCurrentGold(), 800);
  EXPECT_EQ(savedOnDisk("currentGold"), 800);
  ASSERT_EQ(GameData::getInstance()->equipList.size(), 1u);
  EXPECT_EQ(GameData::getInstance()->equipList.at(0), kept);
  EXPECT_FALSE(pieceSaved(10003, soldMark));
  EXPECT_EQ(sellDialog(), nullptr);
  EXPECT_EQ(rowCount(bag), 1);
}

// Neither Minus at 1 nor the button without an action closes the dialog or changes the stack. Back
// does close it and brings the item's panel up again with the full count of 2.
TEST_F(BackpackSellTest, MinusAtOneKeepsOneAndBackReopensThePanel) {
  holdItem(POTION, 2);
  Backpack* bag = openBag();
  tapCell(bag, 0, 0);
  openSellDialog(bag, Backpack::ITEM_SELL_TAG);
  press(SellDialog::MINUS_TAG);
  EXPECT_EQ(bag->getSellCount(), 1);
  EXPECT_EQ(label(sellDialog(), "atlasLabel_1"), "2");
  press(SellDialog::NO_ACTION_TAG);
  EXPECT_NE(sellDialog(), nullptr);
  press(SellDialog::BACK_TAG);
  EXPECT_EQ(sellDialog(), nullptr);
  ASSERT_NE(panel(bag), nullptr);
  EXPECT_EQ(label(panel(bag), "label_3"), "2");
  EXPECT_EQ(GameData::getInstance()->itemList.at(0)->getNum(), 2);
}

TEST_F(BackpackSellTest, TheDialogIsModal) {
  holdItem(POTION, 2);
  Backpack* bag = openBag();
  tapCell(bag, 0, 0);
  openSellDialog(bag, Backpack::ITEM_SELL_TAG);
  // The close button of the bag lies beneath the dialog's shade.
  tapAndSettle(tagged(bag->getChildByTag(Backpack::WINDOW_TAG), Backpack::CLOSE_TAG));
  EXPECT_EQ(Backpack::shareBackpack(), bag);
  // The tap goes through the real touch path, so the shade has to swallow it before the bag's
  // button sees it.
  EXPECT_TRUE(bag->getShow());
}

// The soak run changed the tab with a second finger while the first opened the sell dialog: the
// new grid had no selection, and every button of the dialog left open logged and did nothing.
TEST_F(BackpackSellTest, ATabChangedWhileTheDialogOpensClosesItWithThePanel) {
  holdItem(POTION, 2);
  Backpack* bag = openBag();
  tapCell(bag, 0, 0);
  // The second finger goes down on the tab before the dialog exists, so its touch already belongs
  // to the tab button. Lifting it later still changes the tab, although the dialog's shade lies on
  // top by then.
  const engine::Vec2 itemTab =
      centreOf(tagged(bag->getChildByTag(Backpack::WINDOW_TAG), Backpack::TAB_BUTTON_TAGS[BACKPACK_TAB_ITEM]));
  touchDown(1, itemTab.x, itemTab.y);
  step();
  openSellDialog(bag, Backpack::ITEM_SELL_TAG);
  ASSERT_NE(sellDialog(), nullptr);
  touchUp(1, itemTab.x, itemTab.y);
  // Gives the tab button's release animation time to end, after which the tab changes and the new
  // grid starts without a selection. Dialog and panel refer to the old one and must go with it.
  stepSeconds(0.35);
  EXPECT_EQ(bag->getSelectedIndex(), -1);
  EXPECT_EQ(sellDialog(), nullptr);
  EXPECT_EQ(panel(bag), nullptr);
  // Selling works again from the new grid: one potion of two is sold, and the log holds no
  // complaint about the selection.
  tapCell(bag, 0, 0);
  openSellDialog(bag, Backpack::ITEM_SELL_TAG);
  press(SellDialog::SELL_TAG);
  EXPECT_EQ(GameData::getInstance()->itemList.at(0)->getNum(), 1);
  EXPECT_FALSE(logs_.contains("lies outside"));
}

}  // namespace
