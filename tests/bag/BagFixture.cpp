/*
 * Sets up a host with a currency bar over a save without equipment or items, and gives tests the
 * means to fill, open and tap the bag. The save's arrays are emptied before startup builds
 * GameData from them, and goods then go in through that singleton. Cell taps call the bag's
 * handler directly, while tab taps go through the widget, and both step time so that animations
 * end before a test reads the result.
 */
#include "bag/BagFixture.h"

#include "bag/GoodsGrid.h"
#include "data/DataBase.h"
#include "data/GameData.h"
#include "data/GoodsType.h"
#include "data/TownDataStartup.h"
#include "support/GameCollections.h"

namespace bagtest {

void BagFixture::SetUp() {
  testsupport::dropGameCollections();
  // Clear() empties the arrays but keeps the members, so startup still finds them. It has to
  // precede run().
  rapidjson::Value& gamedata = (*DataBase::getInstance())["gamedata"];
  gamedata["equipVector"].Clear();
  gamedata["itemVector"].Clear();
  ASSERT_TRUE(TownDataStartup::run());
  ASSERT_TRUE(GameData::getInstance()->equipList.empty());
  ASSERT_TRUE(GameData::getInstance()->itemList.empty());
  bar_ = GemMenuLayer::createGemMenuLayer();
  host()->addChild(bar_, MENU_TAG_GEM_MENU, MENU_TAG_GEM_MENU);
}

// The goods outlive the base teardown and are dropped last, leaving nothing for the next test.
void BagFixture::TearDown() {
  MenuFixture::TearDown();
  testsupport::dropGameCollections();
}

Equip* BagFixture::holdPiece(int equipId) { return GameData::getInstance()->addEquip(equipId); }

void BagFixture::holdItem(int id, int count) { GameData::getInstance()->addGoods(GOODS_TYPE_ITEM, id, count); }

void BagFixture::holdGem(int id, int count) { GameData::getInstance()->addGoods(GOODS_TYPE_GEM, id, count); }

void BagFixture::holding(int gold, int diamonds) {
  GameData::getInstance()->currentGold = gold;
  GameData::getInstance()->currentDiamond = diamonds;
}

Backpack* BagFixture::openBag() {
  auto* bag = static_cast<Backpack*>(host()->openWindow(MENU_TAG_BACKPACK, [] { return Backpack::createBackpack(); }));
  stepSeconds(0.3);
  return bag;
}

engine::ListView* BagFixture::grid(Backpack* bag) { return bag->gridList(); }

engine::Widget* BagFixture::cell(Backpack* bag, int row, int runningIndex) {
  return GoodsGrid::findIcon(grid(bag), row, runningIndex);
}

int BagFixture::rowCount(Backpack* bag) {
  int rows = 0;
  for (engine::Node* child : grid(bag)->getInnerContainer()->getChildren()) {
    // A negative index marks a child that is not a list item; those are the row panels counted
    // here.
    if (grid(bag)->getIndex(dynamic_cast<engine::Widget*>(child)) < 0) ++rows;
  }
  return rows;
}

int BagFixture::cellCount(Backpack* bag) {
  int cells = 0;
  for (engine::Node* child : grid(bag)->getInnerContainer()->getChildren()) {
    // Rows holding four and one cells add up to 5.
    if (grid(bag)->getIndex(dynamic_cast<engine::Widget*>(child)) < 0) cells += static_cast<int>(child->getChildren().size());
  }
  return cells;
}

void BagFixture::tapCell(Backpack* bag, int row, int runningIndex) {
  engine::Widget* icon = cell(bag, row, runningIndex);
  // A failed ASSERT leaves this helper, not the calling test.
  ASSERT_NE(icon, nullptr) << "no cell " << runningIndex << " in row " << row;
  bag->listViewTouchEvent(icon, engine::TouchEventType::BEGAN);
  bag->listViewTouchEvent(icon, engine::TouchEventType::ENDED);
  stepSeconds(0.35);  // the panel has slid in
}

void BagFixture::tapTab(Backpack* bag, int tab) {
  engine::Widget* button = tagged(bag->getChildByTag(Backpack::WINDOW_TAG), Backpack::TAB_BUTTON_TAGS[static_cast<size_t>(tab)]);
  ASSERT_NE(button, nullptr);
  tapAndSettle(button);
}

void BagFixture::tapAndSettle(const engine::Widget* widget) {
  ASSERT_NE(widget, nullptr);
  tapWidget(widget);
  stepSeconds(0.35);
}

}  // namespace bagtest
