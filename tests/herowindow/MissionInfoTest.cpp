// The mission window: filling from the shown mission, finished or not; the claim of each reward
// kind and the move along the chain, saved; the end of the chain; a shown mission outside the
// list; the side menu's mission button; and the content it names.

#include "herowindow/MissionInfo.h"

#include <gtest/gtest.h>

#include "data/DataBase.h"
#include "data/GameData.h"
#include "data/Global.h"
#include "data/Mission.h"
#include "data/Property.h"
#include "engine/scene/Director.h"
#include "engine/validate/AssetValidator.h"
#include "front/menus/HeroMenuLayer.h"
#include "front/worldmap/WorldMapScene.h"
#include "herowindow/DrawsFixture.h"

namespace drawstest {
namespace {

// The helpers read and change the shared GameData and Global objects directly. The window fills
// from that state, so each test sets the shown mission, the stars and the rewards before it calls
// openMissions().
class MissionInfoTest : public DrawsFixture {
 protected:
  MissionInfo* openMissions() {
    auto* window = static_cast<MissionInfo*>(
        host()->openWindow(MENU_TAG_MISSION_INFO, [] { return MissionInfo::createMissionInfo(); }));
    // Gives the opening 0.3 s to play out before a test reads or taps the window.
    stepSeconds(0.3);
    return window;
  }
  static engine::Node* tree(MissionInfo* window) { return layoutOf(window, MissionInfo::LAYOUT_TAG); }
  // Returns the live entry of missionList, not a copy: a test that writes gainGold or
  // gainItemArray through it changes what the window shows and pays.
  static Mission* mission(int index) { return GameData::getInstance()->missionList.at(static_cast<size_t>(index)); }
  // The controlled hero's star level raised to `stars`.
  static void starsOfControlledHero(int stars) {
    // Only the hero that currentHeroIndex points at is raised, index 0 meaning heroProperty1. A
    // hero already at `stars` or above is left alone, and the loop relies on each
    // updateStarLevel() call raising the level.
    Global* global = Global::getInstance();
    Property* hero = global->currentHeroIndex == 0 ? global->heroProperty1 : global->heroProperty2;
    while (hero->getCurrentStarLevel() < stars) hero->updateStarLevel();
  }
  static void showMission(int index) { GameData::getInstance()->showMissionId = index; }
  // Folds level and experience into one number, so that a gain which crosses a level still
  // compares as greater: level 1 with 900 gives 100900, level 2 with 50 gives 200050. This holds
  // as long as the experience within a level stays below 100000. Kind 0 is heroProperty1, any
  // other value heroProperty2.
  static int heroExp(int kind) {
    Global* global = Global::getInstance();
    const Property* hero = kind == 0 ? global->heroProperty1 : global->heroProperty2;
    return hero->getCurrentLevel() * 100000 + hero->getCurrentExp();
  }
};

TEST_F(MissionInfoTest, AnUnfinishedMissionShowsItsProgressTheGoButtonAndItsRewards) {
  MissionInfo* window = openMissions();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(MissionInfo::shareMissionInfo(), window);
  EXPECT_TRUE(window->getShow());
  engine::Node* shownTree = tree(window);
  const Mission* first = mission(0);
  EXPECT_EQ(label(shownTree, "sublabel_0"), first->name);
  EXPECT_TRUE(shown(shownTree, "sublabel_6"));
  EXPECT_EQ(label(shownTree, "sublabel_6"), first->getMissionNoFinishValue());
  EXPECT_FALSE(shown(shownTree, "subimage_8"));
  EXPECT_FALSE(shown(shownTree, "subbutton_0"));
  // Visibility and touch are separate states of a widget, so a hidden claim button is also checked
  // for not taking touches.
  EXPECT_FALSE(tagged(shownTree, MissionInfo::CLAIM_TAG)->isTouchEnabled());
  EXPECT_TRUE(shown(shownTree, "subbutton_1"));
  // Gold before diamonds; the experience on its own label, so both amounts show.
  EXPECT_TRUE(shown(shownTree, "subimage_5"));
  EXPECT_FALSE(shown(shownTree, "subimage_4"));
  // The one label sublabel_3 serves both currencies: it holds the gold here and the diamonds when
  // a mission has no gold.
  EXPECT_EQ(label(shownTree, "sublabel_3"), std::to_string(first->gainGold));
  EXPECT_TRUE(shown(shownTree, "subimage_6"));
  EXPECT_EQ(label(shownTree, MissionInfo::EXP_LABEL), std::to_string(first->gainExp));
  EXPECT_FALSE(shown(shownTree, "subimage_7"));
  EXPECT_FALSE(shown(shownTree, "sublabel_4"));
}

TEST_F(MissionInfoTest, AClaimPaysGoldAndExperienceToBothHeroesAndMovesOnSaved) {
  // The missionNeed of mission 0 is a star count, so raising the controlled hero to it makes the
  // mission finished before the window opens.
  starsOfControlledHero(mission(0)->missionNeed);
  // Starting from zero makes the balances after the claim equal to the payout itself.
  holding(0, 0);
  const int exp0 = heroExp(0);
  const int exp1 = heroExp(1);
  const int items = GameData::getInstance()->getCurrentBadge();
  MissionInfo* window = openMissions();
  engine::Node* shownTree = tree(window);
  EXPECT_TRUE(shown(shownTree, "subimage_8"));
  EXPECT_FALSE(shown(shownTree, "subbutton_1"));
  tapTag(shownTree, MissionInfo::CLAIM_TAG);
  EXPECT_EQ(GameData::getInstance()->getCurrentGold(), mission(0)->gainGold);
  // Gold takes the place of diamonds in the payout, so this stays at the 0 set above whatever
  // gainDia holds.
  EXPECT_EQ(GameData::getInstance()->getCurrentDiamond(), 0);
  EXPECT_GT(heroExp(0), exp0);
  EXPECT_GT(heroExp(1), exp1);
  // With experience paid, the named item is not.
  EXPECT_EQ(GameData::getInstance()->getCurrentBadge(), items);
  // The index in memory and the one on disk must move together; if only the first moved, a restart
  // after the claim would offer the same reward again.
  EXPECT_EQ(GameData::getInstance()->showMissionId, mission(0)->nextMission);
  EXPECT_EQ(savedOnDisk("showMissionId"), mission(0)->nextMission);
  // A second tap during the refill pays nothing more.
  tapTag(shownTree, MissionInfo::CLAIM_TAG);
  EXPECT_EQ(GameData::getInstance()->getCurrentGold(), mission(0)->gainGold);

  // The refill follows the blink: the next mission is not finished yet.
  stepSeconds(0.45);
  // The tree fetched before the claim is read again: the window refills its widgets in place and
  // does not build a new layout.
  EXPECT_EQ(label(shownTree, "sublabel_0"), mission(1)->name);
  EXPECT_TRUE(shown(shownTree, "subbutton_1"));
  EXPECT_FALSE(shown(shownTree, "subbutton_0"));
  EXPECT_EQ(label(shownTree, "sublabel_6"), mission(1)->getMissionNoFinishValue());
}

TEST_F(MissionInfoTest, WithoutGoldOrExperienceTheClaimPaysDiamondsAndTheItem) {
  starsOfControlledHero(mission(0)->missionNeed);
  holding(0, 0);
  // Each zero opens the way for another reward: without gold the diamonds are paid, and without
  // experience the item is. The array holds type, id and count, here five of goods 1003 of type 2.
  mission(0)->gainGold = 0;
  mission(0)->gainExp = 0;
  mission(0)->gainItemArray = {2, 1003, 5};
  MissionInfo* window = openMissions();
  engine::Node* shownTree = tree(window);
  EXPECT_TRUE(shown(shownTree, "subimage_4"));
  EXPECT_EQ(label(shownTree, "sublabel_3"), std::to_string(mission(0)->gainDia));
  EXPECT_TRUE(shown(shownTree, "subimage_7"));
  EXPECT_EQ(label(shownTree, "sublabel_4"), GameData::getInstance()->getGoodsName(2, 1003));
  // The frame follows the item's own grade, counted up from u0186.png, so an item of grade 2 would
  // show u0188.png.
  EXPECT_EQ(picture(shownTree, "subimage_0"), "u0" + std::to_string(186 + GameData::getInstance()->getGoodsGrade(2, 1003)) + ".png");
  EXPECT_EQ(picture(shownTree, "subimage_1"), GameData::getInstance()->getGoodsIconID(2, 1003));
  tapTag(shownTree, MissionInfo::CLAIM_TAG);
  EXPECT_EQ(GameData::getInstance()->getCurrentDiamond(), mission(0)->gainDia);
  // This compares the total and not the gain, so it relies on the badge count being 0 before the
  // claim.
  EXPECT_EQ(GameData::getInstance()->getCurrentBadge(), 5);
}

TEST_F(MissionInfoTest, AnItemRewardMissingATypeIdOrCountIsNeitherShownNorGranted) {
  starsOfControlledHero(mission(0)->missionNeed);
  // With experience left in, the item would be held back for that reason alone and the cases below
  // would prove nothing.
  mission(0)->gainExp = 0;
  // Each case has a single zero, first in the type, then in the id, then in the count, and one
  // zero is enough to void the reward.
  for (const std::array<int, 3>& item : {std::array<int, 3>{0, 10001, 1}, {2, 0, 5}, {2, 1003, 0}}) {
    SCOPED_TRACE(std::to_string(item[0]) + "," + std::to_string(item[1]) + "," + std::to_string(item[2]));
    // The claim of the round before has moved the shown mission along the chain, so each round
    // goes back to mission 0.
    showMission(0);
    mission(0)->gainItemArray = item;
    // A granted piece of equipment would show in equipList and not in the badge count, so both are
    // watched.
    const size_t pieces = GameData::getInstance()->equipList.size();
    MissionInfo* window = openMissions();
    EXPECT_FALSE(shown(tree(window), "sublabel_4"));
    tapTag(tree(window), MissionInfo::CLAIM_TAG);
    EXPECT_EQ(GameData::getInstance()->getCurrentBadge(), 0);
    EXPECT_EQ(GameData::getInstance()->equipList.size(), pieces);
    // The window is closed and a frame is run before the next round opens another one under the
    // same tag.
    window->closeWindow();
    step();
  }
}

TEST_F(MissionInfoTest, TheLastMissionOnceClaimedClosesTheWindowAndStaysClaimed) {
  const int last = static_cast<int>(GameData::getInstance()->missionList.size()) - 1;
  // A nextMission of 0 marks the end of the chain, although 0 is also the index of the first
  // mission.
  ASSERT_EQ(mission(last)->nextMission, 0);
  showMission(last);
  starsOfControlledHero(mission(last)->missionNeed);
  holding(0, 0);
  MissionInfo* window = openMissions();
  EXPECT_TRUE(shown(tree(window), "subbutton_0"));
  tapTag(tree(window), MissionInfo::CLAIM_TAG);
  EXPECT_FALSE(host()->isWindowOpen(MENU_TAG_MISSION_INFO));
  EXPECT_FALSE(window->getShow());
  EXPECT_EQ(GameData::getInstance()->getCurrentGold(), mission(last)->gainGold);
  // The index stays on the last mission. Following nextMission to 0 would start the chain again
  // and let every reward be claimed a second time.
  EXPECT_EQ(GameData::getInstance()->showMissionId, last);
  EXPECT_TRUE(MissionInfo::lastMissionClaimed());
  step();

  // Reopened after the save is read back as a later run reads it: finished, with nothing left
  // to claim.
  DataBase::getInstance()->SetNull();
  DataBase::getInstance()->initDB(static_cast<int>(GameData::getInstance()->missionList.size()));
  // Stops here if the claimed state did not survive the reload, since the checks below would then
  // fail for another reason than the one they name.
  ASSERT_TRUE(MissionInfo::lastMissionClaimed());
  MissionInfo* again = openMissions();
  EXPECT_TRUE(shown(tree(again), "subimage_8"));
  EXPECT_FALSE(shown(tree(again), "subbutton_0"));
  EXPECT_FALSE(shown(tree(again), "subbutton_1"));
  // The claim button is hidden by now but is tapped all the same: the gold must stay at a single
  // payout.
  tapTag(tree(again), MissionInfo::CLAIM_TAG);
  EXPECT_EQ(GameData::getInstance()->getCurrentGold(), mission(last)->gainGold);
}

TEST_F(MissionInfoTest, AShownMissionOutsideTheListGivesAnEmptyWindowWithNoClaim) {
  // Index 99 lies outside only while the list has at most 99 missions.
  showMission(99);
  MissionInfo* window = openMissions();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(logs_.contains("lies outside"));
  for (const char* name : {"subbutton_0", "subbutton_1", "subimage_8", "sublabel_6", "sublabel_4"}) {
    EXPECT_FALSE(shown(tree(window), name)) << name;
  }
  EXPECT_EQ(label(tree(window), "sublabel_0"), "");
  // The close button has to work even with no mission filled in, or the empty window could not be
  // left.
  tapTag(tree(window), MissionInfo::CLOSE_TAG);
  stepSeconds(0.3);
  EXPECT_FALSE(host()->isWindowOpen(MENU_TAG_MISSION_INFO));
}

TEST_F(MissionInfoTest, TheGoButtonLeavesForTheWorldMapAndTheWindowGoesWithTheScene) {
  MissionInfo* window = openMissions();
  tapTag(tree(window), MissionInfo::GO_TAG);
  stepSeconds(1.0);
  EXPECT_NE(dynamic_cast<WorldMapScene*>(director().getRunningScene()), nullptr);
  // The shared pointer is expected to be null only once the window itself is gone, so the change
  // of scene gets another second and the pool is drained before the check.
  stepSeconds(1.0);
  drainPool();
  EXPECT_EQ(MissionInfo::shareMissionInfo(), nullptr);
}

TEST_F(MissionInfoTest, TheSideMenuOpensTheMissionWindowAndClosesItForTheNextWindow) {
  HeroMenuLayer* menu = HeroMenuLayer::createHeroMenuLayer();
  host()->addChild(menu, MENU_TAG_HERO_MENU, MENU_TAG_HERO_MENU);
  stepSeconds(1.0);
  engine::Node* menuTree = menu->getChildByTag(HeroMenuLayer::LAYOUT_TAG);
  // Unfolds the side menu before each pick, then gives the menu and the opened window 0.35 s each
  // to settle.
  auto open = [&](int tag) {
    tapWidget(engine::Widget::findByName(menuTree, HeroMenuLayer::UNFOLD_BUTTON));
    stepSeconds(0.35);
    tapTag(menuTree, tag);
    stepSeconds(0.35);
  };
  // Tag 10 is the mission button and tag 6 below is the backpack button, as the checks after each
  // pick show.
  open(10);
  MissionInfo* window = MissionInfo::shareMissionInfo();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(host()->getChildByTag(MENU_TAG_MISSION_INFO), window);
  open(6);
  drainPool();
  EXPECT_FALSE(host()->isWindowOpen(MENU_TAG_MISSION_INFO));
  EXPECT_EQ(MissionInfo::shareMissionInfo(), nullptr);
  EXPECT_TRUE(host()->isWindowOpen(MENU_TAG_BACKPACK));
}

TEST(MissionAssetNames, EveryNameTheMissionWindowUsesIsInTheContent) {
  using engine::WidgetKind;
  // This test runs without the fixture and opens no window, so it has to point the file lookup at
  // the content itself.
  engine::FileUtils::getInstance().setAssetRoot(KIVOTRA_ASSETS_DIR);
  // The requireWidget() calls only collect what is needed; validate() then checks it all at once,
  // so one run reports every missing name together.
  engine::AssetValidator validator;
  const char* file = MissionInfo::LAYOUT_FILE;
  validator.requireWidget(file, "button_0", WidgetKind::Button, MissionInfo::CLOSE_TAG);
  validator.requireWidget(file, "Button_0", WidgetKind::Button, MissionInfo::CLOSE_TAG_2);
  validator.requireWidget(file, "subbutton_0", WidgetKind::Button, MissionInfo::CLAIM_TAG);
  validator.requireWidget(file, "subbutton_1", WidgetKind::Button, MissionInfo::GO_TAG);
  // This name differs from subimage_0 in the next line only by its capital letter. Both are
  // required, this one without a kind or a tag.
  validator.requireWidget(file, "subImage_0");
  for (int n : {0, 1, 4, 5, 6, 7, 8}) validator.requireWidget(file, "subimage_" + std::to_string(n), WidgetKind::Image);
  for (const char* name : {"sublabel_0", "sublabel_3", "sublabel_4", "sublabel_6", MissionInfo::EXP_LABEL}) {
    validator.requireWidget(file, name, WidgetKind::Text);
  }
  std::vector<std::string> problems = validator.validate();
  EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
}

}  // namespace
}  // namespace drawstest
