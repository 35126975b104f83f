#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/WidgetTestFixture.h"

using namespace engine;

namespace {

class ScrollingViewsTest : public testsupport::WidgetTestFixture {
 protected:
  // A vertical list 200 x 300 at (100, 50) with five 200 x 100 rows 10 apart, each holding a
  // button "cell" at its centre that notes the selected index when it hears ENDED.
  ListView* addList() {
    ListView* list = ListView::create();
    list->setContentSize(Size(200, 300));
    list->setPosition(100, 50);
    list->setItemsMargin(10);
    scene()->addChild(list);
    Panel* row = Panel::create();
    row->setContentSize(Size(200, 100));
    Button* cell = Button::create("u0001.png");
    cell->setName("cell");
    cell->setPosition(100, 50);
    row->addChild(cell);
    cell->addTouchEventListener([this, list](Ref*, TouchEventType type) {
      static const char* phases[] = {"BEGAN", "MOVED", "ENDED", "CANCELED"};
      journal.push_back(std::string("cell:") + phases[static_cast<int>(type)] + " selected " +
                        std::to_string(list->getCurSelectedIndex()));
    });
    list->setItemModel(row);
    for (int i = 0; i < 5; ++i) list->pushBackDefaultItem();
    list->addEventListener([this, list](Ref*, ListViewEventType type) {
      journal.push_back(std::string(type == ListViewEventType::ON_SELECTED_ITEM_START ? "start " : "end ") +
                        std::to_string(list->getCurSelectedIndex()));
    });
    list->refreshView();  // items pushed in a batch are laid out once, here rather than next frame
    return list;
  }
};

// An item that counts how often the list places it.
class CountingPanel : public Panel {
 public:
  static CountingPanel* create(int* placements) {
    auto* panel = new CountingPanel();
    panel->placements_ = placements;
    return autoreleasedOrNull(panel, panel->init());
  }
  void setPosition(const Vec2& position) override {
    ++*placements_;
    Panel::setPosition(position);
  }

 private:
  int* placements_ = nullptr;
};

Panel* panelOfSize(float width, float height, int tag = Node::INVALID_TAG) {
  Panel* panel = Panel::create();
  panel->setContentSize(Size(width, height));
  panel->setTag(tag);
  return panel;
}

}  // namespace

TEST_F(ScrollingViewsTest, ListLaysItemsOutFromTheTop) {
  ListView* list = addList();
  EXPECT_EQ(list->getItems().size(), 5u);
  EXPECT_EQ(list->getInnerContainerSize(), Size(200, 540));
  EXPECT_FLOAT_EQ(list->getInnerContainer()->getPositionY(), -240);  // showing the top
  EXPECT_EQ(list->getItem(0)->convertToWorldSpace(Vec2()), Vec2(100, 250));
  EXPECT_EQ(list->getItem(1)->convertToWorldSpace(Vec2()), Vec2(100, 140));
  EXPECT_NE(list->getItem(0), list->getItem(1));
}

TEST_F(ScrollingViewsTest, SelectedIndexIsCurrentBeforeTheItemHearsEnded) {
  ListView* list = addList();
  tap(200, 190);  // the cell of row 1
  EXPECT_EQ(journal, (std::vector<std::string>{"start 1", "cell:BEGAN selected 1", "end 1", "cell:ENDED selected 1"}));
  EXPECT_EQ(list->getCurSelectedIndex(), 1);
}

TEST_F(ScrollingViewsTest, ADragTakesTheTouchFromTheItem) {
  ListView* list = addList();
  touchDown(0, 200, 190);
  touchMove(0, 200, 195);  // within the threshold: still the cell's
  touchMove(0, 200, 205);
  EXPECT_TRUE(list->isDragging());
  touchMove(0, 200, 405);
  touchUp(0, 200, 405);
  EXPECT_EQ(journal, (std::vector<std::string>{"start 1", "cell:BEGAN selected 1", "cell:MOVED selected 1",
                                                "cell:CANCELED selected 1"}));
  EXPECT_FLOAT_EQ(list->getInnerContainer()->getPositionY(), -30);  // dragged by 210, from -240
  EXPECT_FALSE(list->isDragging());

  list->removeAllItems();
  EXPECT_TRUE(list->getItems().empty());
  EXPECT_EQ(list->getInnerContainer()->getChildrenCount(), 0u);
  list->pushBackDefaultItem();
  EXPECT_EQ(list->getItems().size(), 1u);
}

TEST_F(ScrollingViewsTest, AnimatedScrollReachesTheEdgeOnTimeAndSaysSo) {
  ScrollView* scroll = ScrollView::create();
  scroll->setContentSize(Size(200, 200));
  scroll->setInnerContainerSize(Size(200, 600));
  scene()->addChild(scroll);
  std::vector<ScrollViewEventType> edges;
  scroll->addEventListener([&](Ref*, ScrollViewEventType type) {
    if (type != ScrollViewEventType::SCROLLING) edges.push_back(type);
  });
  EXPECT_FLOAT_EQ(scroll->getInnerContainer()->getPositionY(), -400);
  scroll->scrollToBottom(2, true);
  stepSeconds(1);
  EXPECT_NEAR(scroll->getInnerContainer()->getPositionY(), -100, 1);  // slowing down: 3/4 of the way
  EXPECT_TRUE(edges.empty());
  stepSeconds(1);
  EXPECT_FLOAT_EQ(scroll->getInnerContainer()->getPositionY(), 0);
  EXPECT_FALSE(scroll->isAutoScrolling());
  scroll->jumpToTop();
  EXPECT_FLOAT_EQ(scroll->getInnerContainer()->getPositionY(), -400);
  EXPECT_EQ(edges, (std::vector<ScrollViewEventType>{ScrollViewEventType::SCROLL_TO_BOTTOM, ScrollViewEventType::SCROLL_TO_TOP}));
}

TEST_F(ScrollingViewsTest, PagesTurnOnADragAndReportIt) {
  PageView* pages = PageView::create();
  pages->setContentSize(Size(200, 100));
  scene()->addChild(pages);
  for (int i = 0; i < 3; ++i) pages->addPage(Panel::create());
  int turns = 0;
  pages->addEventListener([&](Ref*, PageViewEventType) { ++turns; });
  EXPECT_EQ(pages->getInnerContainerSize(), Size(600, 100));

  touchDown(0, 150, 50);
  touchMove(0, 135, 50);  // a tenth of the width is 20: not enough
  touchUp(0, 135, 50);
  stepSeconds(PageView::TURN_SECONDS);
  EXPECT_EQ(pages->getCurPageIndex(), 0);
  EXPECT_FLOAT_EQ(pages->getInnerContainer()->getPositionX(), 0);

  touchDown(0, 150, 50);
  touchMove(0, 100, 50);
  touchUp(0, 100, 50);
  EXPECT_EQ(pages->getCurPageIndex(), 1);
  EXPECT_EQ(turns, 1);
  stepSeconds(PageView::TURN_SECONDS);
  EXPECT_FLOAT_EQ(pages->getInnerContainer()->getPositionX(), -200);

  pages->scrollToPage(7);
  EXPECT_EQ(pages->getCurPageIndex(), 2);
  EXPECT_EQ(turns, 2);
}

TEST_F(ScrollingViewsTest, BounceLetsADragPassTheEdgeAndSpringsBack) {
  ListView* list = addList();
  touchDown(0, 150, 300);
  touchMove(0, 150, 290);  // starts the drag, pulling past the top edge
  touchMove(0, 150, 250);
  EXPECT_FLOAT_EQ(list->getInnerContainer()->getPositionY(), -240);  // no bounce: held at the edge
  touchUp(0, 150, 250);

  list->setBounceEnabled(true);
  touchDown(0, 150, 300);
  touchMove(0, 150, 290);  // from the edge: full speed
  touchMove(0, 150, 250);  // past it: half speed
  EXPECT_FLOAT_EQ(list->getInnerContainer()->getPositionY(), -240 - 10 - 20);
  touchMove(0, 150, 0);  // at most a quarter of the view past the edge
  EXPECT_FLOAT_EQ(list->getInnerContainer()->getPositionY(), -240 - 75);
  touchUp(0, 150, 0);
  EXPECT_TRUE(list->isAutoScrolling());
  stepSeconds(ScrollView::BOUNCE_BACK_SECONDS);
  EXPECT_FLOAT_EQ(list->getInnerContainer()->getPositionY(), -240);
}

// The bag and crafting grids: row panels go straight into the inner container, then one empty
// item per row gives the list its length (rows x H + (rows - 1) x margin).
TEST_F(ScrollingViewsTest, RowsAddedToTheInnerContainerStackFromTheTopWithoutGaps) {
  ListView* list = ListView::create();
  list->setContentSize(Size(200, 100));
  list->setItemsMargin(5);
  scene()->addChild(list);
  for (int row = 0; row < 3; ++row) list->getInnerContainer()->addChild(panelOfSize(200, 40, row), 0, row);
  list->setItemModel(panelOfSize(200, 40));
  for (int row = 0; row < 3; ++row) list->pushBackDefaultItem();
  step();

  EXPECT_EQ(list->getInnerContainerSize(), Size(200, 130));  // from the items alone
  Node* inner = list->getInnerContainer();
  for (int row = 0; row < 3; ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(inner->getChildByTag(row)->getPosition(), Vec2(0, 90.0f - 40 * row));  // no gap
    EXPECT_EQ(list->getItem(row)->getPosition(), Vec2(0, 90.0f - 45 * row));        // margin apart
  }

  // A row added later joins the stack at the next frame.
  inner->addChild(panelOfSize(200, 40, 3), 0, 3);
  step();
  EXPECT_EQ(inner->getChildByTag(3)->getPosition(), Vec2(0, -30));
  EXPECT_EQ(list->getInnerContainerSize(), Size(200, 130));
}

TEST_F(ScrollingViewsTest, BuildingAListPlacesEachItemOnce) {
  ListView* list = ListView::create();
  list->setContentSize(Size(200, 100));
  scene()->addChild(list);
  constexpr int ITEMS = 200;
  int placements = 0;
  for (int i = 0; i < ITEMS; ++i) {
    CountingPanel* item = CountingPanel::create(&placements);
    item->setContentSize(Size(200, 30));
    list->pushBackCustomItem(item);
  }
  step();
  EXPECT_EQ(placements, ITEMS);
  EXPECT_EQ(list->getItem(ITEMS - 1)->getPosition(), Vec2(0, 0));
  step();
  EXPECT_EQ(placements, ITEMS);  // nothing changed: no layout
}
