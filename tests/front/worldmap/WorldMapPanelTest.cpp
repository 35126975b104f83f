// The world map's top panel and back button: the difficulty tabs with their locks and
// highlight, taps that wait for the map, the prize-draw button, and the back button closing the
// stage panel.

#include <gtest/gtest.h>

#include "data/Global.h"
#include "engine/ui/Text.h"
#include "front/WorldMapFixture.h"
#include "front/common/FadeTips.h"
#include "front/common/GameUI.h"
#include "front/town/HomeCityScene.h"
#include "front/worldmap/BattleReady.h"
#include "front/worldmap/GameShop.h"
#include "front/worldmap/SelectLevels.h"
#include "front/worldmap/WorldMapCancel.h"
#include "herowindow/LotteryAward.h"
#include "support/AssetsWithout.h"

namespace fronttest {
namespace {

// Taps the controls of the map's top panel and its back button, and follows the effects in Global,
// the save file, the placed flags and the running scene. Taps count only while the map accepts
// touches, so several tests stop the clock in the middle of a zoom or fade to see them ignored.
// The back button has two uses: with the stage panel up it closes that panel, otherwise it fades
// the map out and leads to the town. Most tests start from enterPlain(), which returns a map that
// is ready for taps.
class WorldMapPanelTest : public WorldMapFixture {
 protected:
  engine::Widget* shopWidget(const std::string& name) const {
    return engine::Widget::findByName(GameShop::shareGameShop()->getRoot(), name);
  }
  // Difficulties count from 1, so normal, hard and hell are Button_5, Button_6 and Button_7;
  // Button_4 is the arrow to the next chapter. The highlights start at Image_0 for normal.
  engine::Widget* tab(int difficulty) const { return shopWidget("Button_" + std::to_string(4 + difficulty)); }
  engine::Widget* highlight(int difficulty) const { return shopWidget("Image_" + std::to_string(difficulty - 1)); }
  engine::Widget* backButton() const {
    return engine::Widget::findByName(WorldMapCancel::shareWorldMapCancel()->getRoot(), WorldMapCancel::BACK_BUTTON);
  }
};

TEST_F(WorldMapPanelTest, CurrentTabIsHighlightedAndTakesNoTouches) {
  enterPlain();
  ASSERT_NE(GameShop::shareGameShop(), nullptr);
  EXPECT_TRUE(highlight(1)->isVisible());
  EXPECT_FALSE(highlight(2)->isVisible());
  EXPECT_FALSE(highlight(3)->isVisible());
  // The current tab is switched off, so tapping it cannot choose the same difficulty again.
  EXPECT_FALSE(tab(1)->isTouchEnabled());
  EXPECT_TRUE(tab(2)->isTouchEnabled());
  // The two buttons of the prompts stay hidden.
  EXPECT_FALSE(shopWidget("Button_1")->isVisible());
  EXPECT_FALSE(shopWidget("Button_2")->isVisible());
}

TEST_F(WorldMapPanelTest, HiddenButtonsStayHiddenWhileThePanelSlidesOutAndIn) {
  // Opens chapter 2, so that the move to the right has somewhere to go.
  setProgress(2, 1, 1, 1, 0);
  WorldMapScene* map = enterPlain();
  map->rightMap();
  // Checks after each frame, because a button shown for a moment during the slide would be missed
  // by a check at the end.
  for (int frame = 0; frame < 150; ++frame) {
    step();
    ASSERT_FALSE(shopWidget("Button_1")->isVisible()) << frame;
    ASSERT_FALSE(shopWidget("Button_2")->isVisible()) << frame;
  }
  // The prize-draw button is visible again, so the two others are not hidden merely because the
  // whole panel is.
  EXPECT_TRUE(shopWidget("Button_0")->isVisible());
}

TEST_F(WorldMapPanelTest, LockedTabsShowTheirTipsAndChangeNothing) {
  WorldMapScene* map = enterPlain();
  // No progress has been set on hard, so its tab refuses; mode, save file and flags all stay on
  // normal.
  tapAndSettle(tab(2));
  EXPECT_TRUE(hasTip(GameShop::shareGameShop()));
  EXPECT_EQ(Global::getInstance()->currentDifficultyMode, 1);
  EXPECT_EQ(savedFile()["gamedata"]["WorldMap"]["currentDifficultyMode"].GetInt(), 1);
  EXPECT_EQ(placedTapAreas(map), 1);
}

TEST_F(WorldMapPanelTest, OpenTabMovesTheHighlightSavesAndPlacesThatDifficultysFlags) {
  // Opens two stages on hard, which gives the two tap areas expected after the change.
  setProgress(1, 2, 1, 1, 0);
  setProgress(1, 2, 2, 1, 2);
  WorldMapScene* map = enterPlain();
  tapAndSettle(tab(2));
  EXPECT_EQ(Global::getInstance()->currentDifficultyMode, 2);
  // This index counts from 0 while the mode counts from 1, so hard is 1 here and 2 there.
  EXPECT_EQ(Global::getInstance()->difficultyIndex, 1);
  EXPECT_EQ(savedFile()["gamedata"]["WorldMap"]["currentDifficultyMode"].GetInt(), 2);
  EXPECT_TRUE(highlight(2)->isVisible());
  EXPECT_FALSE(highlight(1)->isVisible());
  EXPECT_FALSE(tab(2)->isTouchEnabled());
  EXPECT_TRUE(tab(1)->isTouchEnabled());
  EXPECT_EQ(placedTapAreas(map), 2);
  EXPECT_EQ(placedKinds(map), "0705");

  // Normal needs no check and places normal's flags again.
  tapAndSettle(tab(1));
  EXPECT_EQ(Global::getInstance()->currentDifficultyMode, 1);
  EXPECT_EQ(placedTapAreas(map), 1);
}

TEST_F(WorldMapPanelTest, ArrowsAndTabsWaitWhileTheChapterZooms) {
  setProgress(2, 1, 1, 1, 0);
  // Chapter 2 and hard are both open, so taps that do nothing below are held back by the zoom and
  // not by a lock.
  setProgress(1, 2, 1, 1, 0);
  // Builds the scene by hand because the test needs the time before the map is ready.
  WorldMapScene* map = WorldMapScene::createScene();
  director().replaceScene(map, 0);
  step();
  stepSeconds(2.2);
  ASSERT_NE(GameShop::shareGameShop(), nullptr);
  ASSERT_FALSE(map->getTouchEvent());
  tapWidget(shopWidget("Button_4"));
  tapWidget(tab(2));
  EXPECT_EQ(Global::getInstance()->currentSceneID, 1);
  EXPECT_EQ(Global::getInstance()->currentDifficultyMode, 1);
  // 3.2 s after the wait began the zoom is over, and the same arrow now changes the chapter.
  stepSeconds(1.0);
  tapWidget(shopWidget("Button_4"));
  EXPECT_EQ(Global::getInstance()->currentSceneID, 2);
}

TEST_F(WorldMapPanelTest, PrizeDrawButtonOpensTheDrawWindowOnce) {
  WorldMapScene* map = enterPlain();
  tapAndSettle(shopWidget("Button_0"));
  engine::Node* opened = map->getHost()->getChildByTag(MENU_TAG_LOTTERY_AWARD);
  ASSERT_NE(dynamic_cast<LotteryAward*>(opened), nullptr);
  EXPECT_EQ(opened->getLocalZOrder(), MENU_TAG_LOTTERY_AWARD);
  // A second tap must leave the same window in place and not stack another one on it.
  tapAndSettle(shopWidget("Button_0"));
  EXPECT_EQ(map->getHost()->getChildByTag(MENU_TAG_LOTTERY_AWARD), opened);
}

// No release reaches the two hidden buttons; shown, each prompts its text where the finger
// lifted.
TEST_F(WorldMapPanelTest, HiddenButtonsShownPromptWhereTheFingerLifted) {
  struct Hidden {
    const char* name;
    const char* prompt;
  };
  WorldMapScene* map = enterPlain();
  for (Hidden hidden : {Hidden{"Button_1", GameShop::DIVINE_EQUIPMENT_PROMPT}, Hidden{"Button_2", GameShop::SHOP_PROMPT}}) {
    SCOPED_TRACE(hidden.name);
    engine::Widget* button = shopWidget(hidden.name);
    // The buttons are hidden in normal play and a hidden widget gets no taps, so each is shown
    // here to reach its prompt.
    button->setVisible(true);
    const engine::Size size = button->getContentSize();
    // The tap is 4 right of and 3 below the button's centre, so a prompt placed at the centre
    // would fail the position check.
    const engine::Vec2 lifted = button->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)) + engine::Vec2(4, -3);
    tap(lifted.x, lifted.y);
    auto* prompt = dynamic_cast<engine::Text*>(map->getHost()->getChildByTag(MENU_TAG_PROMPT));
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->getString(), hidden.prompt);
    EXPECT_EQ(prompt->getPosition(), lifted);
    // The prompt closes itself within a second. It has to be gone before the next turn, which
    // looks it up by the same tag.
    stepSeconds(1.0);
    EXPECT_FALSE(map->getHost()->isWindowOpen(MENU_TAG_PROMPT));
  }
}

TEST_F(WorldMapPanelTest, BackButtonClosesTheStagePanelAndGivesTheMapItsTaps) {
  WorldMapScene* map = enterPlain();
  tapFlag(map, 1);
  SelectLevels* panel = SelectLevels::shareSelectLevels();
  ASSERT_TRUE(panel->getIsShow());
  // The flags take no touches while the stage panel is up.
  EXPECT_FALSE(flagButton(map, 1)->isTouchEnabled());
  tapAndSettle(backButton());
  EXPECT_FALSE(panel->getIsShow());
  EXPECT_TRUE(map->getTouchEvent());
  stepSeconds(0.5);
  EXPECT_LT(panel->getRoot()->getPositionY(), 0);
  // The flags are placed afresh, the tapped one included.
  ASSERT_NE(flagButton(map, 1), nullptr);
  // The flag is looked up again because closing the panel places new ones; a pointer kept from
  // before would not be the one on the map.
  EXPECT_TRUE(flagButton(map, 1)->isTouchEnabled());
  EXPECT_EQ(WorldMapScene::shareWorldMapScene(), map);
}

TEST_F(WorldMapPanelTest, BackButtonDoesNothingWhileThePreBattleScreenOpens) {
  WorldMapScene* map = enterPlain();
  tapFlag(map, 1);
  tapWidget(SelectLevels::shareSelectLevels()->getRoot()->getChildByTag(SelectLevels::TAG_NEXT));
  // Early in the opening of the pre-battle screen, while the map fades to black.
  stepSeconds(0.2);
  tapAndSettle(backButton());
  // Longer than the 2 s the way to the town takes, so a departure begun by the tap would show by
  // now.
  stepSeconds(2.5);
  EXPECT_EQ(director().getRunningScene(), map);
  EXPECT_FALSE(director().isSceneChangePending() || director().isInTransition());
  ASSERT_NE(BattleReady::shareBattleReady(), nullptr);
  EXPECT_TRUE(BattleReady::shareBattleReady()->getShow());
  // The way to the town begins by fading this picture, so full opacity shows that it was not
  // begun.
  EXPECT_EQ(map->getChapterPicture()->getOpacity(), 255);
}

TEST_F(WorldMapPanelTest, BackButtonDuringAJumpZoomOpensNoStagePanelOnTheWayOut) {
  WorldMapScene* map = WorldMapScene::createScene(true, 1, 1, 1);
  director().replaceScene(map, 0);
  step();
  // The zoom still runs at this point; the jump opens its stage panel after it.
  stepSeconds(2.0);
  tapWidget(backButton());
  // 2.9 s in all, with the picture fade nearly over. The leaving map must not open the jump's
  // panel in that time.
  stepSeconds(0.9);
  EXPECT_EQ(SelectLevels::shareSelectLevels(), nullptr);
  EXPECT_FALSE(map->getTouchEvent());
  stepSeconds(1.1);
  EXPECT_NE(dynamic_cast<HomeCityScene*>(director().getRunningScene()), nullptr);
}

TEST_F(WorldMapPanelTest, BackButtonLeadsToTheTownAfterThePictureFadeAndTheSceneFade) {
  WorldMapScene* map = enterPlain();
  engine::Widget* back = backButton();
  tapWidget(back);
  // The button and the map stop taking taps at once, so the way out cannot be started twice.
  EXPECT_FALSE(back->isTouchEnabled());
  EXPECT_FALSE(map->getTouchEvent());
  EXPECT_FALSE(map->getOverviewPicture()->isVisible());
  EXPECT_FALSE(GameShop::shareGameShop()->isVisible());
  EXPECT_EQ(placedTapAreas(map), 0);
  // Still in the picture fade, which ends between 0.95 s and 1.05 s after the tap. No scene change
  // may be pending before that.
  stepSeconds(0.95);
  EXPECT_EQ(director().getRunningScene(), map);
  EXPECT_FALSE(director().isSceneChangePending() || director().isInTransition());
  EXPECT_GT(map->getChapterPicture()->getOpacity(), 0);
  stepSeconds(0.1);
  EXPECT_TRUE(director().isInTransition());
  EXPECT_TRUE(director().isDepthTestEnabled());
  // The map drops its children when the scene fade starts, not when it ends.
  EXPECT_EQ(map->getChildrenCount(), 0u);
  // The scene fade still runs 1.9 s after the tap and is over at 2.0 s.
  stepSeconds(0.85);
  EXPECT_TRUE(director().isInTransition());
  stepSeconds(0.1);
  EXPECT_FALSE(director().isInTransition());
  EXPECT_NE(dynamic_cast<HomeCityScene*>(director().getRunningScene()), nullptr);
  // The shared pointers are checked after the pool is drained, since objects waiting there would
  // still be alive.
  drainPool();
  EXPECT_EQ(WorldMapScene::shareWorldMapScene(), nullptr);
  EXPECT_EQ(GameShop::shareGameShop(), nullptr);
  EXPECT_EQ(WorldMapCancel::shareWorldMapCancel(), nullptr);
}

// The town is built before anything of the map goes: without its map the town cannot be, and
// the map stays as it was, its controls shown and touchable, its host still named, with a tip.
TEST_F(WorldMapPanelTest, BackButtonWithoutATownToBuildLeavesTheMapAsItWas) {
  WorldMapScene* map = enterPlain();
  engine::Widget* back = backButton();
  {
    // The town's map file is missing just inside this block. It is back at the closing brace,
    // ready for the second try below.
    testsupport::AssetsWithout noTownMap(KIVOTRA_ASSETS_DIR, {"map0001.tmx"});
    tapWidget(back);
    EXPECT_TRUE(hasTip(map));
    // Longer than the whole way to the town, so a delayed departure would be noticed too.
    stepSeconds(2.5);
  }
  EXPECT_TRUE(logs_.contains("the town cannot be built"));
  EXPECT_EQ(director().getRunningScene(), map);
  EXPECT_FALSE(director().isSceneChangePending() || director().isInTransition());
  EXPECT_TRUE(back->isTouchEnabled());
  EXPECT_TRUE(back->isVisible());
  EXPECT_EQ(back->getOpacity(), 255);
  EXPECT_TRUE(map->getTouchEvent());
  EXPECT_TRUE(map->getOverviewPicture()->isVisible());
  EXPECT_EQ(map->getChapterPicture()->getOpacity(), 255);
  EXPECT_TRUE(GameShop::shareGameShop()->isVisible());
  EXPECT_EQ(shopWidget("Button_3")->getOpacity(), 255);
  EXPECT_EQ(placedTapAreas(map), 1);
  // Releases what the failed try left in the pool. That must not clear the shared GameUI, which
  // still has to be the map's host.
  drainPool();
  EXPECT_EQ(GameUI::shareGameUI(), map->getHost());

  // With the town's map back, the same button leads to the town.
  tapWidget(back);
  stepSeconds(1.0 + 0.1 + 0.9);
  EXPECT_NE(dynamic_cast<HomeCityScene*>(director().getRunningScene()), nullptr);
}

}  // namespace
}  // namespace fronttest
