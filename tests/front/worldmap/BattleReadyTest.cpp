// The pre-battle screen: preselection from the bag, toggling, pages, the start that records the
// chosen items once and leads to the battle (or, when the first room cannot be built, back to the
// map), the cancel path, and the hero swap of the raised stage panel.

#include <gtest/gtest.h>

#include "battle/world/GameScene.h"
#include "data/GameData.h"
#include "data/Global.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/AtlasLabelWidget.h"
#include "engine/ui/Text.h"
#include "front/WorldMapFixture.h"
#include "front/common/GameUI.h"
#include "front/worldmap/BattleReady.h"
#include "front/worldmap/GameShop.h"
#include "front/worldmap/SelectLevels.h"
#include "front/menus/GemMenuLayer.h"
#include "support/ScreenBox.h"

namespace fronttest {
namespace {

// Drives the pre-battle screen by tapping widgets and stepping the clock, then checks what the
// player would see and what was stored. open() leads from the map through the stage panel's next
// button to the shown screen, and the lookup helpers find widgets by name under the live screen,
// so they need it to exist. Choices live in the static BattleReady::itemNum, the start turns them
// into GameData's battleItemList, and both start and cancel hand control back through a timed
// fade. The tests therefore check once right after a tap and again after the fade.
class BattleReadyTest : public WorldMapFixture {
 protected:
  // Enters the map, taps stage 1 and its "next" button, and waits until the screen is shown.
  BattleReady* open() {
    // A second call skips entering the map, so the earlier screen must have finished closing and
    // the stage panel must be back in place. A test may also set map_ itself first, to keep a
    // state such as an open difficulty menu.
    if (map_ == nullptr) {
      map_ = enterPlain();
      tapFlag(map_, 1);
    }
    tapWidget(panelChild(SelectLevels::TAG_NEXT));
    stepSeconds(1.3);
    return BattleReady::shareBattleReady();
  }
  engine::Widget* panelChild(int tag) const {
    return dynamic_cast<engine::Widget*>(SelectLevels::shareSelectLevels()->getRoot()->getChildByTag(tag));
  }
  engine::Widget* screenWidget(const std::string& name) const {
    return engine::Widget::findByName(BattleReady::shareBattleReady()->getRoot(), name);
  }
  // Item slots count from 0 but their buttons start at button_2, because button_0 and button_1 are
  // the page tabs. Slot 3 is button_5.
  engine::Widget* itemButton(int slot) const { return screenWidget("button_" + std::to_string(2 + slot)); }
  // The marks' names go up by three from 8: slot 0 is subImage_8 and slot 3 is subImage_17.
  engine::Widget* mark(int slot) const { return screenWidget("subImage_" + std::to_string(8 + 3 * slot)); }
  engine::AtlasLabelWidget* count(int slot) const {
    return dynamic_cast<engine::AtlasLabelWidget*>(screenWidget("subAtlasLabel_" + std::to_string(slot)));
  }
  // Reads the item's count from the save file, not from memory, where each entry is an id followed
  // by a count. An item without an entry gives 0, the same as one saved with a count of 0.
  int itemVectorCount(int id) {
    rapidjson::Document file = savedFile();
    for (const auto& entry : file["gamedata"]["itemVector"].GetArray()) {
      if (entry[0].GetInt() == id) return entry[1].GetInt();
    }
    return 0;
  }

  // Null until the test enters the map, which is how open() tells a first opening from a later
  // one.
  WorldMapScene* map_ = nullptr;
};

TEST_F(BattleReadyTest, OpeningRaisesThePanelAndPreselectsWhatTheBagHolds) {
  // Slots follow the item ids from 1004 on: 1004 is slot 0, and 1007 in the toggle test is slot 3.
  holdItem(1004, 5);
  BattleReady* screen = open();
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(screen->getShow());
  EXPECT_EQ(map_->getHost()->getChildByTag(MENU_TAG_BATTLE_READY), screen);
  EXPECT_TRUE(mark(0)->isVisible());
  EXPECT_TRUE(count(0)->isVisible());
  EXPECT_EQ(count(0)->getString(), "5");
  for (int slot = 1; slot < BattleReady::BATTLE_ITEM_COUNT; ++slot) {
    EXPECT_FALSE(mark(slot)->isVisible()) << slot;
    EXPECT_FALSE(count(slot)->isVisible()) << slot;
  }
  // An entry is 1 for a chosen slot, not the number held: five of item 1004 still give 1, while
  // the label shows 5.
  EXPECT_EQ(BattleReady::itemNum, (std::array<int, 6>{1, 0, 0, 0, 0, 0}));
  auto* name = dynamic_cast<engine::Text*>(screenWidget("label_6"));
  // The chapter's stage list counts from 0, so at(0) is stage 1, whose flag open() tapped.
  EXPECT_EQ(name->getString(), map_->getChapterStages(1).at(0)->getName());

  SelectLevels* panel = SelectLevels::shareSelectLevels();
  EXPECT_FLOAT_EQ(panel->getPositionY(), BattleReady::RAISED_PANEL_Y);
  EXPECT_TRUE(panel->getIsShow());
  EXPECT_FALSE(panelChild(SelectLevels::TAG_NEXT)->isVisible());
  EXPECT_TRUE(panelChild(SelectLevels::TAG_HERO_SWAP)->isVisible());
  EXPECT_FALSE(map_->getChildByTag(WorldMapScene::CANCEL_TAG)->isVisible());
  // The black layer stays a child of the host after the fade, so the check is on its opacity and
  // not on its absence.
  auto* black = dynamic_cast<engine::LayerColor*>(map_->getHost()->getChildByTag(MENU_TAG_BATTLE_READY_FADE));
  ASSERT_NE(black, nullptr);
  EXPECT_EQ(black->getOpacity(), 0);
}

TEST_F(BattleReadyTest, TheRaisedStagePanelsNameStaysClearOfTheCurrencyBar) {
  ASSERT_NE(open(), nullptr);
  engine::Node* plate = engine::Widget::findByName(SelectLevels::shareSelectLevels()->getRoot(), "Image_1");
  ASSERT_NE(plate, nullptr);
  const engine::Rect name = testsupport::screenBox(plate);
  GemMenuLayer* bar = GemMenuLayer::shareGemMenuLayer();
  ASSERT_NE(bar, nullptr);
  int checked = 0;
  for (engine::Node* piece : bar->getChildByTag(GemMenuLayer::LAYOUT_TAG)->getChildren()) {
    // A hidden piece may lie under the name without being seen, so it does not count as an
    // overlap.
    if (!piece->isVisible()) continue;
    ++checked;
    EXPECT_FALSE(name.intersectsRect(testsupport::screenBox(piece))) << piece->getName();
  }
  // Without this the test would pass with no visible piece compared at all.
  EXPECT_GT(checked, 0);
}

TEST_F(BattleReadyTest, TogglingShowsTheSlotsOwnCountAndSkipsItemsNotHeld) {
  holdItem(1007, 2);
  open();
  // The held item was preselected on opening, so the first tap clears slot 3 and the second
  // chooses it again.
  tapAndSettle(itemButton(3));
  EXPECT_FALSE(mark(3)->isVisible());
  EXPECT_EQ(BattleReady::itemNum[3], 0);
  tapAndSettle(itemButton(3));
  EXPECT_TRUE(mark(3)->isVisible());
  EXPECT_EQ(count(3)->getString(), "2");
  EXPECT_TRUE(count(3)->isVisible());
  EXPECT_EQ(BattleReady::itemNum[3], 1);

  // Item 1004 is not in the bag, so a tap on its slot must leave both the mark and the entry as
  // they were.
  tapAndSettle(itemButton(0));
  EXPECT_FALSE(mark(0)->isVisible());
  EXPECT_EQ(BattleReady::itemNum[0], 0);
}

TEST_F(BattleReadyTest, StartRecordsTheChosenItemsOnceAndKeepsThemInTheBag) {
  holdItem(1004, 5);
  holdItem(1006, 1);
  open();
  engine::Widget* start = screenWidget("Button_1");
  tapWidget(start);
  // The second tap comes before the screen has gone. Had it recorded the choice again, the list
  // below would hold four items and not two.
  tapWidget(start);
  const engine::Vector<Item*>& taken = GameData::getInstance()->battleItemList;
  ASSERT_EQ(taken.size(), 2u);
  EXPECT_EQ(taken.at(0)->getID(), 1004);
  // One piece is taken along although five are held. The bag and the save file still show five
  // afterwards, so the start itself uses nothing up.
  EXPECT_EQ(taken.at(0)->getNum(), 1);
  EXPECT_EQ(taken.at(1)->getID(), 1006);
  EXPECT_EQ(heldCount(1004), 5);
  EXPECT_EQ(heldCount(1006), 1);
  EXPECT_EQ(itemVectorCount(1004), 5);
  EXPECT_EQ(itemVectorCount(1006), 1);

  // Long enough for the fade and the change of scene. The chosen items must outlive both the
  // screen and the map, as the last check shows.
  stepSeconds(1.5);
  EXPECT_EQ(logs_.count("GameScene init"), 1u);
  EXPECT_TRUE(director().isDepthTestEnabled());
  EXPECT_EQ(BattleReady::shareBattleReady(), nullptr);
  ASSERT_NE(Global::getInstance()->gameScene, nullptr);
  EXPECT_EQ(director().getRunningScene(), Global::getInstance()->gameScene);
  EXPECT_EQ(Global::getInstance()->roomIndex, 0);
  EXPECT_EQ(GameData::getInstance()->battleItemList.size(), 2u);
}

TEST_F(BattleReadyTest, StartWhoseFirstRoomCannotBeBuiltComesBackToTheMap) {
  open();
  // The room name is replaced once the screen is up, so the opening runs as usual and the failure
  // falls in the start.
  Global::getInstance()->roomMapName = "map9999";
  tapWidget(screenWidget("Button_1"));
  stepSeconds(1.5);
  EXPECT_EQ(logs_.count("the stage's first room cannot be built; back to the world map"), 1u);
  EXPECT_EQ(Global::getInstance()->gameScene, nullptr);
  EXPECT_EQ(BattleReady::shareBattleReady(), nullptr);
  EXPECT_EQ(director().getRunningScene(), map_);
  // Height 0 is the panel's normal place, so the failed start has lowered it again from
  // RAISED_PANEL_Y.
  EXPECT_FLOAT_EQ(SelectLevels::shareSelectLevels()->getPositionY(), 0);
  EXPECT_TRUE(panelChild(SelectLevels::TAG_NEXT)->isVisible());
  EXPECT_TRUE(map_->getChildByTag(WorldMapScene::CANCEL_TAG)->isVisible());
  auto* black = dynamic_cast<engine::LayerColor*>(map_->getHost()->getChildByTag(MENU_TAG_BATTLE_READY_FADE));
  EXPECT_EQ(black->getOpacity(), 0);
}

TEST_F(BattleReadyTest, CancelAfterStartIsIgnored) {
  BattleReady* screen = open();
  Global::getInstance()->roomMapName = "map9999";  // the start comes back, so the map stays to be seen
  tapWidget(screenWidget("Button_1"));
  // The shown state drops with the tap itself, while the screen object lives on until the fade has
  // covered it.
  EXPECT_FALSE(screen->getShow());
  // Looked up now because screenWidget() goes through the shared screen, which is null once the
  // start has finished.
  engine::Widget* cancel = screenWidget("Button_2");
  stepSeconds(0.1);
  tapWidget(cancel);
  // The button is still touchable, so the tap is not ignored for being switched off.
  EXPECT_TRUE(cancel->isTouchEnabled());
  // Only the start's own fade runs: black by 0.65 s, clear again 0.4 s later.
  stepSeconds(1.2);
  auto* black = dynamic_cast<engine::LayerColor*>(map_->getHost()->getChildByTag(MENU_TAG_BATTLE_READY_FADE));
  ASSERT_NE(black, nullptr);
  // This is 1.3 s after the start (0.1 + 1.2), past the 1.05 s at which its own fade is clear
  // again.
  EXPECT_EQ(black->getOpacity(), 0);
  EXPECT_EQ(logs_.count("first room cannot be built"), 1u);
  EXPECT_EQ(BattleReady::shareBattleReady(), nullptr);
}

TEST_F(BattleReadyTest, NothingChosenTakesNothing) {
  holdItem(1004, 5);
  // A leftover entry is put in first, so the empty list at the end shows that old choices are
  // dropped, not just that none were added.
  GameData::getInstance()->battleItemList.pushBack(Item::create(1005));
  open();
  tapAndSettle(itemButton(0));
  tapWidget(screenWidget("Button_1"));
  EXPECT_TRUE(GameData::getInstance()->battleItemList.empty());
}

TEST_F(BattleReadyTest, CancelRestoresThePanelAndTheBackButton) {
  holdItem(1004, 5);
  BattleReady* screen = open();
  tapWidget(screenWidget("Button_2"));
  EXPECT_FALSE(screen->getShow());
  // The screen is still there 0.9 s after the tap and gone at 1.1 s, so its removal is tied to the
  // fade and not to the tap.
  stepSeconds(0.9);
  EXPECT_NE(BattleReady::shareBattleReady(), nullptr);
  stepSeconds(0.2);
  EXPECT_EQ(BattleReady::shareBattleReady(), nullptr);
  EXPECT_FALSE(map_->getHost()->isWindowOpen(MENU_TAG_BATTLE_READY));
  SelectLevels* panel = SelectLevels::shareSelectLevels();
  EXPECT_FLOAT_EQ(panel->getPositionY(), 0);
  EXPECT_TRUE(panelChild(SelectLevels::TAG_NEXT)->isVisible());
  EXPECT_TRUE(panelChild(SelectLevels::TAG_NEXT)->isTouchEnabled());
  EXPECT_FALSE(panelChild(SelectLevels::TAG_HERO_SWAP)->isVisible());
  EXPECT_FALSE(panelChild(SelectLevels::TAG_HERO_SWAP)->isTouchEnabled());
  EXPECT_TRUE(map_->getChildByTag(WorldMapScene::CANCEL_TAG)->isVisible());
  // Item 1004 was preselected, yet cancelling records nothing: the list is filled by the start.
  EXPECT_TRUE(GameData::getInstance()->battleItemList.empty());
  EXPECT_EQ(heldCount(1004), 5);
}

TEST_F(BattleReadyTest, EachOpeningStartsFromTheBag) {
  holdItem(1004, 5);
  open();
  tapAndSettle(itemButton(0));
  EXPECT_EQ(BattleReady::itemNum[0], 0);
  tapWidget(screenWidget("Button_2"));
  // Waits out the cancel, fade included, so that the next button can be tapped again for the
  // second opening.
  stepSeconds(2.1);
  open();
  // itemNum is static and outlasts the screen, so the 0 left by the first visit would still be
  // there if opening did not fill it anew.
  EXPECT_EQ(BattleReady::itemNum[0], 1);
  EXPECT_TRUE(mark(0)->isVisible());
}

TEST_F(BattleReadyTest, PageTabsSwitchThePage) {
  BattleReady* screen = open();
  // The tab of the page being shown takes no touches; the lock moves to button_1 when the page
  // changes.
  EXPECT_FALSE(screenWidget("button_0")->isTouchEnabled());
  tapAndSettle(screenWidget("button_1"));
  EXPECT_EQ(screen->getPageIndex(), 1);
  EXPECT_FALSE(screenWidget("panel_0")->isVisible());
  EXPECT_TRUE(screenWidget("image_2")->isVisible());
  EXPECT_FALSE(screenWidget("image_1")->isVisible());
  EXPECT_FALSE(screenWidget("button_1")->isTouchEnabled());
  tapAndSettle(screenWidget("button_0"));
  EXPECT_EQ(screen->getPageIndex(), 0);
  EXPECT_TRUE(screenWidget("panel_0")->isVisible());
}

TEST_F(BattleReadyTest, RaisedPanelAnswersOnlyItsHeroSwap) {
  open();
  // With the panel in its normal place this button opens the difficulty menu; while the panel is
  // raised the tap must do nothing.
  tapAndSettle(engine::Widget::findByName(SelectLevels::shareSelectLevels()->getRoot(), "Button_0"));
  EXPECT_EQ(SelectLevels::shareSelectLevels()->getMenu(), nullptr);
}

TEST_F(BattleReadyTest, OpeningFromTheDifficultyMenuClosesTheMenu) {
  // Enters by hand so that open() finds map_ set and goes straight to the next button, with the
  // menu still open.
  map_ = enterPlain();
  tapFlag(map_, 1);
  SelectLevels* panel = SelectLevels::shareSelectLevels();
  tapAndSettle(engine::Widget::findByName(panel->getRoot(), "Button_0"));
  ASSERT_NE(panel->getMenu(), nullptr);
  ASSERT_NE(open(), nullptr);
  EXPECT_EQ(panel->getMenu(), nullptr);
  tapWidget(screenWidget("Button_2"));
  stepSeconds(2.1);
  // Cancelling does not bring the menu back; the button that opens it is shown and touchable
  // instead.
  EXPECT_EQ(panel->getMenu(), nullptr);
  EXPECT_TRUE(engine::Widget::findByName(panel->getRoot(), "Button_0")->isVisible());
  EXPECT_TRUE(engine::Widget::findByName(panel->getRoot(), "Button_0")->isTouchEnabled());
}

TEST_F(BattleReadyTest, MissingLayoutGoesBackToTheStagePanel) {
  map_ = enterPlain();
  tapFlag(map_, 1);
  // Every search folder but the layouts' own.
  engine::FileUtils& files = engine::FileUtils::getInstance();
  // Copied before the search paths are cleared, since the loop below walks the old list while it
  // builds the new one. The map and its stage panel are already up by then, so it is the screen's
  // own layout that fails to load.
  const std::vector<std::string> folders = files.getSearchPaths();
  files.clearSearchPaths();
  for (const std::string& folder : folders) {
    if (folder.find("/ui") == std::string::npos) files.addSearchPath(folder);
  }
  tapWidget(panelChild(SelectLevels::TAG_NEXT));
  stepSeconds(1.3);
  EXPECT_EQ(BattleReady::shareBattleReady(), nullptr);
  EXPECT_TRUE(logs_.contains("back to the stage panel"));
  EXPECT_FLOAT_EQ(SelectLevels::shareSelectLevels()->getPositionY(), 0);
  EXPECT_TRUE(panelChild(SelectLevels::TAG_NEXT)->isVisible());
  EXPECT_TRUE(panelChild(SelectLevels::TAG_NEXT)->isTouchEnabled());
  EXPECT_TRUE(map_->getChildByTag(WorldMapScene::CANCEL_TAG)->isVisible());
}

// The soak run reached the top panel's draw button through the screen and opened the draws over it.
TEST_F(BattleReadyTest, TapsBesideItsButtonsDoNotReachTheMapsTopPanel) {
  map_ = enterPlain();
  tapFlag(map_, 1);
  engine::Widget* draws = engine::Widget::findByName(GameShop::shareGameShop()->getRoot(), "Button_0");
  ASSERT_NE(draws, nullptr);
  tapWidget(panelChild(SelectLevels::TAG_NEXT));
  for (const float wait : {0.2f, 1.3f}) {  // during the fade to black, and once the screen is shown
    SCOPED_TRACE(wait);
    stepSeconds(wait);
    tapAndSettle(draws);
    EXPECT_FALSE(map_->getHost()->isWindowOpen(MENU_TAG_LOTTERY_AWARD));
  }
  ASSERT_NE(BattleReady::shareBattleReady(), nullptr);
  tapWidget(screenWidget("Button_2"));
  stepSeconds(2.1);
  // The same tap opens the draws once the screen is closed, which shows that the earlier taps were
  // aimed right and were held back by the screen.
  tapAndSettle(draws);
  EXPECT_TRUE(map_->getHost()->isWindowOpen(MENU_TAG_LOTTERY_AWARD));
}

TEST_F(BattleReadyTest, RaisedPanelSwapsTheHeroes) {
  open();
  // The lead starts as hero 0 with hero 1 as partner; each tap exchanges the two indices, so two
  // taps restore them.
  tapAndSettle(panelChild(SelectLevels::TAG_HERO_SWAP));
  EXPECT_EQ(Global::getInstance()->currentHeroIndex, 1);
  EXPECT_EQ(Global::getInstance()->partnerHeroIndex, 0);
  tapAndSettle(panelChild(SelectLevels::TAG_HERO_SWAP));
  EXPECT_EQ(Global::getInstance()->currentHeroIndex, 0);
  EXPECT_EQ(Global::getInstance()->partnerHeroIndex, 1);
}

}  // namespace
}  // namespace fronttest
