// The bag's goods grid: which goods each tab lists, the running index that tags each cell, the
// count labels, the highlight of the tapped cell and the panel it opens.

#include <gtest/gtest.h>

#include <vector>

#include "bag/BagFixture.h"
#include "bag/GoodsGrid.h"
#include "data/GameData.h"
#include "engine/label/BitmapFontLabel.h"

namespace {

using bagtest::BagFixture;

// The first three ids belong to items and go through holdItem; RUBY is a gem and goes through
// holdGem. Items and gems are kept in separate lists, so an id has to match the helper it is
// handed to.
constexpr int POTION = 1001;
constexpr int ETHER = 1002;
constexpr int FEATHER = 1010;
constexpr int RUBY = 9001;

// Reads the grid back from the node tree, so a test sees the cells that were really built. A cell
// is addressed by its row and its running index, the tag of its frame.
class BackpackGridTest : public BagFixture {
 protected:
  // The running indexes of the cells, row by row.
  static std::vector<int> cellTags(Backpack* bag) {
    std::vector<int> tags;
    for (int row = 0; row < rowCount(bag); ++row) {
      // Row panels are children of the list's inner container and carry their row number as tag.
      // The result is used unchecked, so the numbers from 0 up to rowCount have to be present
      // without a gap.
      engine::Node* rowPanel = grid(bag)->getInnerContainer()->getChildByTag(row);
      for (engine::Node* frame : rowPanel->getChildren()) tags.push_back(frame->getTag());
    }
    return tags;
  }
  // Gives "(none)" for an icon without a count label, which keeps that case apart from a label
  // holding an empty string. The icon itself must not be null.
  static std::string countShown(engine::Node* icon) {
    auto* label = dynamic_cast<engine::BitmapFontLabel*>(icon->getChildByTag(GoodsGrid::COUNT_LABEL_TAG));
    return label ? label->getString() : "(none)";
  }
  static int highlights(Backpack* bag) {
    int marks = 0;
    for (int tag : cellTags(bag)) {
      for (int row = 0; row < rowCount(bag); ++row) {
        // cellTags drops the row of a tag, and a hidden piece makes tag / 4 unreliable, so the tag
        // is tried in each row. A pair that names no cell gives null and adds nothing.
        if (engine::Widget* icon = cell(bag, row, tag)) marks += icon->getChildByTag(GoodsGrid::HIGHLIGHT_TAG) ? 1 : 0;
      }
    }
    return marks;
  }
};

TEST_F(BackpackGridTest, AnEmptyBagShowsNoRowsAndNoItems) {
  Backpack* bag = openBag();
  ASSERT_NE(grid(bag), nullptr);
  EXPECT_EQ(rowCount(bag), 0);
  EXPECT_TRUE(grid(bag)->getItems().empty());
  // -1 stands for no selection; 0 would already name the first of the goods.
  EXPECT_EQ(bag->getSelectedIndex(), -1);
}

// The three pieces take tags 0 to 2, POTION 3 and ETHER 4. With four cells to a row, tag 4 falls
// into row 4 / 4 = 1, alone.
TEST_F(BackpackGridTest, FiveGoodsMakeARowOfFourAndARowOfOneWithOneListItemEach) {
  for (int id : {10001, 10002, 10003}) holdPiece(id);
  holdItem(POTION, 5);
  holdItem(ETHER, 7);
  Backpack* bag = openBag();
  EXPECT_EQ(rowCount(bag), 2);
  EXPECT_EQ(grid(bag)->getItems().size(), 2u);
  EXPECT_EQ(cellTags(bag), (std::vector<int>{0, 1, 2, 3, 4}));
  ASSERT_NE(cell(bag, 1, 4), nullptr);
  // Pieces carry no count; stacks do.
  EXPECT_EQ(countShown(cell(bag, 0, 0)), "(none)");
  EXPECT_EQ(countShown(cell(bag, 0, 3)), "5");
  EXPECT_EQ(countShown(cell(bag, 1, 4)), "7");
  // The icon's local z-order holds its row number, here 1. Together with the tag it tells a touch
  // on the icon which cell is meant.
  EXPECT_EQ(cell(bag, 1, 4)->getLocalZOrder(), 1);
}

// Piece 1 is hidden, so the All tab shows tags 0, 2 and 3: the tag is the place in the goods
// lists, not on the screen. Numbering the visible cells instead would make a tap on the second
// cell pick the hidden piece. The equipment tab drops the potion and keeps 0 and 2.
TEST_F(BackpackGridTest, AHiddenPieceTakesNoCellButCountsInTheRunningIndex) {
  for (int id : {10001, 10002, 10003}) holdPiece(id);
  GameData::getInstance()->equipList.at(1)->setVisible(false);
  holdItem(POTION, 2);
  Backpack* bag = openBag();
  EXPECT_EQ(cellTags(bag), (std::vector<int>{0, 2, 3}));
  tapTab(bag, BACKPACK_TAB_EQUIP);
  EXPECT_EQ(cellTags(bag), (std::vector<int>{0, 2}));
}

// The expected cells of one tab. counts runs parallel to tags, with "(none)" for a piece.
struct TabCase {
  int tab;
  std::vector<int> tags;
  std::vector<std::string> counts;
};

// Takes the parameter through WithParamInterface because the fixture is already a gtest Test;
// TestWithParam would bring in a second Test base.
class BackpackTabs : public BackpackGridTest, public ::testing::WithParamInterface<TabCase> {};

TEST_P(BackpackTabs, EachTabListsItsKindAndMarksItselfAsCurrent) {
  holdPiece(10001);
  holdPiece(10002);
  holdItem(POTION, 5);
  holdItem(ETHER, 7);
  holdGem(RUBY, 3);
  Backpack* bag = openBag();
  // The All case taps nothing, so it also checks that a new bag opens on that tab.
  if (GetParam().tab != BACKPACK_TAB_ALL) tapTab(bag, GetParam().tab);
  EXPECT_EQ(bag->getCurrentTab(), GetParam().tab);
  EXPECT_EQ(cellTags(bag), GetParam().tags);
  std::vector<std::string> counts;
  for (size_t i = 0; i < GetParam().tags.size(); ++i) {
    // i / 4 is the row because nothing is hidden here and the cells stand without gaps: i = 4
    // gives row 1, the ruby's cell in the All tab.
    counts.push_back(countShown(cell(bag, static_cast<int>(i) / 4, GetParam().tags[i])));
  }
  EXPECT_EQ(counts, GetParam().counts);
  engine::Node* window = bag->getChildByTag(Backpack::WINDOW_TAG);
  for (int tab = 0; tab < Backpack::TAB_BUTTONS; ++tab) {
    // The current tab has its button hidden and an image shown in its place. The image numbers run
    // two ahead: tab 0 pairs Button_0 with Image_2.
    EXPECT_EQ(shown(window, "Button_" + std::to_string(tab)), tab != GetParam().tab) << tab;
    EXPECT_EQ(shown(window, "Image_" + std::to_string(tab + 2)), tab == GetParam().tab) << tab;
  }
  EXPECT_EQ(panel(bag), nullptr);
}

// The running index starts again at 0 in each tab: POTION is 2 under All but 0 under items.
INSTANTIATE_TEST_SUITE_P(
    Kinds, BackpackTabs,
    ::testing::Values(TabCase{BACKPACK_TAB_ALL, {0, 1, 2, 3, 4}, {"(none)", "(none)", "5", "7", "3"}},
                      TabCase{BACKPACK_TAB_EQUIP, {0, 1}, {"(none)", "(none)"}},
                      TabCase{BACKPACK_TAB_ITEM, {0, 1}, {"5", "7"}}, TabCase{BACKPACK_TAB_GEM, {0}, {"3"}},
                      TabCase{BACKPACK_TAB_EMPTY, {}, {}}));

TEST_F(BackpackGridTest, AStackOfThreeDigitsHasItsCountFurtherIn) {
  auto* list = engine::ListView::create();
  list->setItemsMargin(8);
  // Builds the grid without a bag, with counts on both sides of the change from two digits to
  // three: 99 puts the label 14 from the right edge, 100 puts it 21 from it.
  GoodsGrid::build(list, {{true, 0, "it1001.png", 99, true}, {true, 0, "it1002.png", 100, true}}, nullptr);
  engine::Widget* two = GoodsGrid::findIcon(list, 0, 0);
  engine::Widget* three = GoodsGrid::findIcon(list, 0, 1);
  ASSERT_NE(two, nullptr);
  ASSERT_NE(three, nullptr);
  const float width = two->getContentSize().width;
  EXPECT_FLOAT_EQ(two->getChildByTag(GoodsGrid::COUNT_LABEL_TAG)->getPositionX(), width - 14);
  EXPECT_FLOAT_EQ(three->getChildByTag(GoodsGrid::COUNT_LABEL_TAG)->getPositionX(), width - 21);
  EXPECT_FLOAT_EQ(three->getChildByTag(GoodsGrid::COUNT_LABEL_TAG)->getPositionY(), 14);
}

TEST_F(BackpackGridTest, TheHighlightFollowsTheTappedCell) {
  holdPiece(10001);
  holdPiece(10002);
  Backpack* bag = openBag();
  tapCell(bag, 0, 0);
  EXPECT_NE(cell(bag, 0, 0)->getChildByTag(GoodsGrid::HIGHLIGHT_TAG), nullptr);
  tapCell(bag, 0, 1);
  EXPECT_EQ(cell(bag, 0, 0)->getChildByTag(GoodsGrid::HIGHLIGHT_TAG), nullptr);
  EXPECT_NE(cell(bag, 0, 1)->getChildByTag(GoodsGrid::HIGHLIGHT_TAG), nullptr);
  // A second tap on the selected cell must neither stack another highlight on it nor clear the
  // selection, yet it still plays its sound, which makes three.
  tapCell(bag, 0, 1);
  EXPECT_EQ(highlights(bag), 1);
  EXPECT_EQ(bag->getSelectedIndex(), 1);
  EXPECT_EQ(soundsPlayed(), 3u);
}

TEST_F(BackpackGridTest, AnItemCellOfTheAllTabOpensThatItemsPanel) {
  for (int id : {10001, 10002, 10003}) holdPiece(id);
  holdItem(POTION, 5);
  holdItem(ETHER, 6);
  holdItem(FEATHER, 4);
  Backpack* bag = openBag();
  const int pieces = 3;
  // In the All tab the items follow the pieces, so FEATHER, item 2, has running index 3 + 2 = 5
  // and stands in row 5 / 4 = 1. The selected index is counted within the item list again and is
  // therefore 2, not 5.
  tapCell(bag, 1, pieces + 2);
  EXPECT_EQ(bag->getSelectedIndex(), 2);
  ASSERT_NE(panel(bag), nullptr);
  EXPECT_EQ(label(panel(bag), "label_0"), GameData::getInstance()->itemList.at(2)->getName());
  EXPECT_EQ(label(panel(bag), "label_3"), "4");
}

TEST_F(BackpackGridTest, ACellThatIsNotInTheGridChangesNothing) {
  holdPiece(10001);
  Backpack* bag = openBag();
  engine::Widget* icon = cell(bag, 0, 0);
  icon->setLocalZOrder(5);  // names a row the grid does not have
  // The handler is called directly, so the altered icon reaches it whatever the touch dispatch
  // would do. Row 5 with tag 0 finds no cell, and selection, panel and highlight all have to stay
  // as they were.
  bag->listViewTouchEvent(icon, engine::TouchEventType::ENDED);
  EXPECT_EQ(bag->getSelectedIndex(), -1);
  EXPECT_EQ(panel(bag), nullptr);
  EXPECT_EQ(icon->getChildByTag(GoodsGrid::HIGHLIGHT_TAG), nullptr);
}

// The list stacks the row panels from the top of its inner container, so the cells stand in rows
// of four with a pitch of W + m across and H + m down, the first row at the top.
TEST_F(BackpackGridTest, RowsStandOneUnderTheOtherFromTheTop) {
  // Five pieces are the fewest that fill a row of four and start a second one.
  for (int id : {10001, 10002, 10003, 10004, 10005}) holdPiece(id);
  Backpack* bag = openBag();
  engine::ListView* list = grid(bag);
  const float margin = list->getItemsMargin();
  engine::Node* first = cell(bag, 0, 0)->getParent();
  engine::Node* second = cell(bag, 0, 1)->getParent();
  engine::Node* below = cell(bag, 1, 4)->getParent();
  const engine::Size size = first->getContentSize();
  // Frames of different rows have different parents, so their own positions cannot be compared.
  // Going through world space brings the centre of each into the inner container's space.
  auto inInner = [list](engine::Node* frame) { return list->getInnerContainer()->convertToNodeSpace(frame->convertToWorldSpace(
                                                   engine::Vec2(frame->getContentSize().width / 2, frame->getContentSize().height / 2))); };
  const float top = list->getInnerContainerSize().height;
  EXPECT_FLOAT_EQ(inInner(first).x, size.width / 2);
  // The y axis points up, so the first row's centre lies half a cell below the container's height,
  // and a lower row has the smaller y.
  EXPECT_FLOAT_EQ(inInner(first).y, top - size.height / 2);
  EXPECT_FLOAT_EQ(inInner(second).x - inInner(first).x, size.width + margin);
  EXPECT_FLOAT_EQ(inInner(first).y - inInner(below).y, size.height + margin);
}

}  // namespace
