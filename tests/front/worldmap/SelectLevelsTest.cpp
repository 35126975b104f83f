// The stage panel: its difficulty menu with the lock rules (the stage itself must be open at the
// chosen difficulty), the stage prepared for the chosen difficulty, rewards, the scrolling
// preview, the slide-in again after the back button, and the hero swap.

#include <gtest/gtest.h>

#include "data/Global.h"
#include "front/WorldMapFixture.h"
#include "front/common/FadeTips.h"
#include "front/worldmap/BattleReady.h"
#include "front/worldmap/SelectLevels.h"
#include "front/worldmap/WorldMapCancel.h"
#include "front/worldmap/WorldMapProgress.h"

namespace fronttest {
namespace {

// Opens the stage panel from a map flag or by a jump and checks what it shows and what it writes
// to Global and the save file. The panel and its difficulty menu reuse button names, so
// panelWidget() searches the panel's root and menuButton() searches the menu, which must be open.
// Progress has to be set before the map is entered, because the flags and locks are built from it.
// The slide tests read the root's height: 0 is in place and -SLIDE_DISTANCE is out of sight.
class SelectLevelsTest : public WorldMapFixture {
 protected:
  SelectLevels* openPanel(int stage = 1) {
    map_ = enterPlain();
    tapFlag(map_, stage);
    return SelectLevels::shareSelectLevels();
  }
  engine::Widget* panelWidget(const std::string& name) const {
    return engine::Widget::findByName(SelectLevels::shareSelectLevels()->getRoot(), name);
  }
  engine::Widget* menuButton(int number) const {
    return engine::Widget::findByName(SelectLevels::shareSelectLevels()->getMenu(), "Button_" + std::to_string(number));
  }
  // Returns void because gtest's fatal assertions need that. A failure ends this helper, not the
  // calling test.
  void openMenu() {
    tapWidget(panelWidget("Button_0"));
    stepSeconds(0.3);
    ASSERT_NE(SelectLevels::shareSelectLevels()->getMenu(), nullptr);
  }

  WorldMapScene* map_ = nullptr;
};

TEST_F(SelectLevelsTest, MenuOpensWithTheCurrentDifficultyHighlighted) {
  openPanel();
  openMenu();
  EXPECT_FALSE(panelWidget("Button_0")->isVisible());
  // Each difficulty has two buttons, a plain one with an odd number and a highlighted one with the
  // next even number: 1 and 2 for normal, 3 and 4 for hard, 5 and 6 for hell. On normal, 2, 3 and
  // 5 are shown.
  EXPECT_TRUE(menuButton(0)->isVisible());
  EXPECT_TRUE(menuButton(2)->isVisible());
  EXPECT_TRUE(menuButton(3)->isVisible());
  EXPECT_FALSE(menuButton(4)->isVisible());
  EXPECT_FALSE(menuButton(4)->isTouchEnabled());
  EXPECT_TRUE(menuButton(5)->isVisible());
  EXPECT_FALSE(menuButton(6)->isVisible());

  // The menu's own Button_0 closes it and gives the panel's Button_0 back, shown and touchable.
  tapAndSettle(menuButton(0));
  EXPECT_EQ(SelectLevels::shareSelectLevels()->getMenu(), nullptr);
  EXPECT_TRUE(panelWidget("Button_0")->isVisible());
  EXPECT_TRUE(panelWidget("Button_0")->isTouchEnabled());
}

TEST_F(SelectLevelsTest, LockedDifficultiesShowTheirTipsAndKeepTheStage) {
  struct Lock {
    const char* name;
    int menuButton;
    bool openHardFirstStage;
    int stage;
  };
  for (Lock lock : {Lock{"hard_new_game", 3, false, 1}, Lock{"hell_new_game", 5, false, 1},
                    Lock{"hard_open_but_not_this_stage", 3, true, 2}}) {
    SCOPED_TRACE(lock.name);
    // Opens hard for stage 1 alone while the panel shows stage 2, so the refusal comes from the
    // stage and not from the difficulty.
    if (lock.openHardFirstStage) setProgress(1, 2, 1, 1, 0);
    // Opens stage 2 on normal, which gives the third case a flag to tap.
    setProgress(1, 1, 2, 1, 0);
    SelectLevels* panel = openPanel(lock.stage);
    openMenu();
    tapAndSettle(menuButton(lock.menuButton));
    EXPECT_TRUE(hasTip(panel));
    // A refused choice must leave three places alike on normal: the current mode, the prepared
    // stage and the save file.
    EXPECT_EQ(Global::getInstance()->currentDifficultyMode, 1);
    EXPECT_EQ(Global::getInstance()->currentDungeons->getDifficulty(), 1);
    EXPECT_EQ(savedFile()["gamedata"]["WorldMap"]["currentDifficultyMode"].GetInt(), 1);
  }
}

// A jump may open the panel of a stage that is not open yet: the panel shows it, but "next"
// leads nowhere and says why, and the menu's normal refuses it with its own text.
TEST_F(SelectLevelsTest, AJumpToAClosedStageShowsItsPanelButRefusesToPlayIt) {
  // The arguments are difficulty, chapter and stage. Stage 3 has not been opened, and the jump
  // still makes it the current stage.
  enterJump(1, 1, 3);
  SelectLevels* panel = SelectLevels::shareSelectLevels();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->getIsShow());
  EXPECT_EQ(Global::getInstance()->currentStageID, 3);
  engine::Node* next = panel->getRoot()->getChildByTag(SelectLevels::TAG_NEXT);
  tapAndSettle(next);
  // Long enough for the pre-battle screen to have come up, so its absence means a refusal and not
  // a delay.
  stepSeconds(1.5);
  EXPECT_EQ(BattleReady::shareBattleReady(), nullptr);
  EXPECT_EQ(tipText(panel), WorldMapProgress::STAGE_LOCKED_TIP);
  EXPECT_TRUE(panel->getIsShow());
  EXPECT_TRUE(dynamic_cast<engine::Widget*>(next)->isTouchEnabled());

  // The first tip has to be gone before the menu is tried, or the next check could read the old
  // text.
  stepSeconds(1.0);
  ASSERT_FALSE(hasTip(panel));
  openMenu();
  // Button 2 is the highlighted normal. Tapping the current difficulty still runs the lock check,
  // which refuses stage 3.
  tapAndSettle(menuButton(2));
  EXPECT_EQ(tipText(panel), WorldMapProgress::STAGE_LOCKED_TIP);
  EXPECT_EQ(Global::getInstance()->currentStageID, 3);
}

TEST_F(SelectLevelsTest, ChoosingHardPreparesTheHardStageAndMovesTheHighlight) {
  setProgress(1, 2, 1, 1, 0);
  openPanel();
  openMenu();
  tapAndSettle(menuButton(3));
  const Global* global = Global::getInstance();
  EXPECT_EQ(global->currentDifficultyMode, 2);
  EXPECT_EQ(savedFile()["gamedata"]["WorldMap"]["currentDifficultyMode"].GetInt(), 2);
  // The stage is prepared afresh for hard, with the same stage number as before.
  EXPECT_EQ(global->currentDungeons->getDifficulty(), 2);
  EXPECT_EQ(global->currentDungeons->getStageID(), 1);
  // The highlight moves from normal to hard: normal goes from button 2 to 1 and hard from button 3
  // to 4.
  EXPECT_TRUE(menuButton(1)->isVisible());
  EXPECT_FALSE(menuButton(2)->isVisible());
  EXPECT_FALSE(menuButton(3)->isVisible());
  EXPECT_TRUE(menuButton(4)->isVisible());
  EXPECT_TRUE(menuButton(4)->isTouchEnabled());

  // Closing the panel places the chapter's flags for hard.
  tapAndSettle(engine::Widget::findByName(WorldMapCancel::shareWorldMapCancel()->getRoot(), WorldMapCancel::BACK_BUTTON));
  EXPECT_EQ(SelectLevels::shareSelectLevels()->getMenu(), nullptr);
  stepSeconds(0.5);
  // Stage 1 is the one stage open on hard, so one flag can be tapped.
  EXPECT_EQ(placedTapAreas(map_), 1);
}

TEST_F(SelectLevelsTest, RefreshShowsTheRewardsAndTheDifficultyMark) {
  openPanel();
  // Equipment, gem and chip: a frame and an icon in each slot.
  for (const char* slot : SelectLevels::REWARD_SLOTS) {
    engine::Widget* widget = panelWidget(slot);
    ASSERT_EQ(widget->getChildrenCount(), 2u) << slot;
    // Child 0 is the frame and child 1 the icon; the scale is checked on the icon.
    EXPECT_FLOAT_EQ(widget->getChildren().at(1)->getScale(), SelectLevels::REWARD_SCALE);
  }
  EXPECT_TRUE(panelWidget("image_0")->isVisible());
  EXPECT_FALSE(panelWidget("image_1")->isVisible());
  EXPECT_TRUE(panelWidget("Button_1")->isVisible());
  EXPECT_FALSE(panelWidget("Button_2")->isVisible());
  EXPECT_FALSE(panelWidget("Button_2")->isTouchEnabled());
}

TEST_F(SelectLevelsTest, PreviewScrollsByPlaneAndWrapsAtTheWindowEdge) {
  SelectLevels* panel = openPanel();
  engine::Node* root = panel->getRoot();
  // Chapter 1 has no far backdrop.
  EXPECT_EQ(root->getChildByTag(101), nullptr);
  EXPECT_EQ(root->getChildByTag(102), nullptr);
  engine::Node* near = root->getChildByTag(107);
  engine::Node* middle = root->getChildByTag(103);
  ASSERT_NE(near, nullptr);
  ASSERT_NE(middle, nullptr);
  const float nearX = near->getPositionX();
  const float middleX = middle->getPositionX();
  step();
  // One frame moves the near plane 4 to the left and the middle plane 1, which gives the preview
  // its depth.
  EXPECT_FLOAT_EQ(near->getPositionX(), nearX - 4);
  EXPECT_FLOAT_EQ(middle->getPositionX(), middleX - 1);
  // One step from the edge: -796 - 4 = -800, where the plane jumps to 800 on the right.
  near->setPositionX(-796);
  step();
  EXPECT_FLOAT_EQ(near->getPositionX(), 800);
  // The middle plane reaches the edge from -799, since it moves 1 a frame. It ends that frame at
  // 799, not at 800 like the near plane.
  middle->setPositionX(-799);
  step();
  EXPECT_FLOAT_EQ(middle->getPositionX(), 799);
}

TEST_F(SelectLevelsTest, OtherChaptersShowTheFarBackdrop) {
  // Opens chapter 2 on normal, the chapter the jump below goes to.
  setProgress(2, 1, 1, 1, 0);
  map_ = enterJump(1, 2, 1);
  SelectLevels* panel = SelectLevels::shareSelectLevels();
  ASSERT_NE(panel, nullptr);
  stepSeconds(0.2);
  EXPECT_NE(panel->getRoot()->getChildByTag(101), nullptr);
  EXPECT_NE(panel->getRoot()->getChildByTag(102), nullptr);
}

TEST_F(SelectLevelsTest, AnotherFlagAfterTheBackButtonSlidesTheSamePanelInAgain) {
  setProgress(1, 1, 2, 1, 0);
  SelectLevels* panel = openPanel(1);
  tapAndSettle(engine::Widget::findByName(WorldMapCancel::shareWorldMapCancel()->getRoot(), WorldMapCancel::BACK_BUTTON));
  stepSeconds(0.5);
  EXPECT_FLOAT_EQ(panel->getRoot()->getPositionY(), -SelectLevels::SLIDE_DISTANCE);
  tapWidget(flagButton(map_, 2));
  stepSeconds(0.12);
  // Shortly after the tap the panel must still be far down, which proves that it slides in and
  // does not jump to its place.
  EXPECT_LT(panel->getRoot()->getPositionY(), -200);
  stepSeconds(0.5);
  // The panel is reused, not built again, so its texts must be refreshed for stage 2, as the name
  // check shows.
  EXPECT_EQ(SelectLevels::shareSelectLevels(), panel);
  EXPECT_FLOAT_EQ(panel->getRoot()->getPositionY(), 0);
  EXPECT_EQ(panel->getMapName(), map_->getChapterStages(1).at(1)->getName());
  EXPECT_TRUE(panel->getIsShow());
}

TEST_F(SelectLevelsTest, BackButtonDuringTheSlideInStillSlidesThePanelOut) {
  map_ = enterPlain();
  // Taps the flag directly and not through tapFlag(), so that the back button can be hit 0.15 s
  // into the slide.
  tapWidget(flagButton(map_, 1));
  stepSeconds(0.15);
  SelectLevels* panel = SelectLevels::shareSelectLevels();
  // The panel counts as shown from the start of its slide, which is why the back button closes it
  // and does not leave the map.
  ASSERT_TRUE(panel->getIsShow());
  tapWidget(engine::Widget::findByName(WorldMapCancel::shareWorldMapCancel()->getRoot(), WorldMapCancel::BACK_BUTTON));
  stepSeconds(1.0);
  EXPECT_FALSE(panel->getIsShow());
  EXPECT_FLOAT_EQ(panel->getRoot()->getPositionY(), -SelectLevels::SLIDE_DISTANCE);
  // Sliding out also fades the panel, so both the height and the opacity have to reach their end
  // values.
  EXPECT_EQ(panel->getRoot()->getOpacity(), 0);
  // The next flag slides it in to its place again.
  tapFlag(map_, 1);
  EXPECT_FLOAT_EQ(panel->getRoot()->getPositionY(), 0);
}

TEST_F(SelectLevelsTest, FlagTappedWhileThePanelSlidesOutBringsItBackToItsPlace) {
  SelectLevels* panel = openPanel(1);
  tapWidget(engine::Widget::findByName(WorldMapCancel::shareWorldMapCancel()->getRoot(), WorldMapCancel::BACK_BUTTON));
  stepSeconds(0.2);
  // Makes sure the flag is tapped in the middle of the slide out, with the panel neither in place
  // nor fully gone.
  ASSERT_LT(panel->getRoot()->getPositionY(), 0);
  ASSERT_GT(panel->getRoot()->getPositionY(), -SelectLevels::SLIDE_DISTANCE);
  tapFlag(map_, 1);
  stepSeconds(0.5);
  EXPECT_FLOAT_EQ(panel->getRoot()->getPositionY(), 0);
  // The fade out was under way as well, so the return must bring the opacity back, not just the
  // height.
  EXPECT_EQ(panel->getRoot()->getOpacity(), 255);
  EXPECT_TRUE(panel->getIsShow());
}

TEST_F(SelectLevelsTest, SwappingTwicePutsKindZeroBackInTheLead) {
  SelectLevels* panel = openPanel();
  Global* global = Global::getInstance();
  // The figures are tagged by hero and not by role. A swap keeps both nodes and exchanges their
  // places: the lead stands at x 400 and the partner at x 200.
  engine::Node* kindZero = panel->getRoot()->getChildByTag(SelectLevels::HERO_FIGURE_TAGS[0]);
  engine::Node* kindOne = panel->getRoot()->getChildByTag(SelectLevels::HERO_FIGURE_TAGS[1]);
  ASSERT_NE(kindZero, nullptr);
  ASSERT_NE(kindOne, nullptr);
  EXPECT_EQ(kindZero->getPosition(), engine::Vec2(400, 35));
  EXPECT_EQ(kindOne->getPosition(), engine::Vec2(200, 35));
  panel->changeCurrentHero();
  EXPECT_EQ(global->currentHeroIndex, 1);
  EXPECT_EQ(global->partnerHeroIndex, 0);
  EXPECT_EQ(kindZero->getPosition(), engine::Vec2(200, 35));
  EXPECT_EQ(kindOne->getPosition(), engine::Vec2(400, 35));
  // The second swap puts index 0 back in the lead, a value that must count as a hero and not as
  // none.
  panel->changeCurrentHero();
  EXPECT_EQ(global->currentHeroIndex, 0);
  EXPECT_EQ(global->partnerHeroIndex, 1);
  EXPECT_EQ(kindZero->getPosition(), engine::Vec2(400, 35));
}

}  // namespace
}  // namespace fronttest
