// The world map: plain and jump entries with what they save, the chapter zoom and the flags it
// places by the unlock rules, the chapter arrows, and stage entry from a tapped flag.

#include <gtest/gtest.h>

#include "data/DataBase.h"
#include "data/Dungeons.h"
#include "data/GameData.h"
#include "data/Global.h"
#include "engine/scene/Director.h"
#include "engine/ui/Text.h"
#include "front/WorldMapFixture.h"
#include "front/common/FadeTips.h"
#include "front/common/GameUI.h"
#include "front/worldmap/GameShop.h"
#include "front/worldmap/SelectLevels.h"
#include "support/AssetsWithout.h"

namespace fronttest {
namespace {

using WorldMapSceneTest = WorldMapFixture;

// Chapter 3 at hard is put in both the save and Global first, so the 1s checked below can only
// come from the entry itself.
TEST_F(WorldMapSceneTest, PlainEntryStartsAtChapterOneNormalAndSavesBoth) {
  rapidjson::Value& worldMap = (*DataBase::getInstance())["gamedata"]["WorldMap"];
  worldMap["currentSceneID"].SetInt(3);
  worldMap["currentDifficultyMode"].SetInt(2);
  Global::getInstance()->currentSceneID = 3;
  Global::getInstance()->currentDifficultyMode = 2;
  WorldMapScene* map = enterPlain();
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(WorldMapScene::shareWorldMapScene(), map);
  EXPECT_EQ(Global::getInstance()->currentSceneID, 1);
  EXPECT_EQ(Global::getInstance()->currentDifficultyMode, 1);
  // The mode counts from 1 and the index from 0, so normal is mode 1 and index 0.
  EXPECT_EQ(Global::getInstance()->difficultyIndex, 0);
  rapidjson::Document file = savedFile();
  EXPECT_EQ(file["gamedata"]["WorldMap"]["currentSceneID"].GetInt(), 1);
  EXPECT_EQ(file["gamedata"]["WorldMap"]["currentDifficultyMode"].GetInt(), 1);
  // Our content has no sounds: the request shows in the audio layer's log.
  EXPECT_TRUE(logs_.contains(WorldMapScene::MUSIC));
  EXPECT_TRUE(map->getTouchEvent());
  ASSERT_NE(map->getHost(), nullptr);
  EXPECT_TRUE(map->getHost()->isWindowOpen(MENU_TAG_SLIDING_LAYER));
  EXPECT_TRUE(map->getHost()->isWindowOpen(MENU_TAG_GAME_SHOP));
  EXPECT_NE(map->getChildByTag(WorldMapScene::CANCEL_TAG), nullptr);
}

// A map without its back button would hold the player: it is not built, and the chapter and
// difficulty in the save stay as they were.
TEST_F(WorldMapSceneTest, WithoutTheBackButtonsLayoutNoMapIsBuiltAndNothingIsSaved) {
  // This reference into the live save is read again after the failed build, to show that nothing
  // was written through it.
  rapidjson::Value& worldMap = (*DataBase::getInstance())["gamedata"]["WorldMap"];
  worldMap["currentSceneID"].SetInt(3);
  worldMap["currentDifficultyMode"].SetInt(2);
  // The layout is missing only while this object lives, so it must stay in scope over createScene.
  testsupport::AssetsWithout noBackButton(KIVOTRA_ASSETS_DIR, {"u03_1.json"});
  EXPECT_EQ(WorldMapScene::createScene(), nullptr);
  EXPECT_EQ(WorldMapScene::shareWorldMapScene(), nullptr);
  // A refused build must not leave its parts behind either: a shared pointer still set here would
  // point into a scene that was never shown.
  EXPECT_EQ(GameUI::shareGameUI(), nullptr);
  EXPECT_EQ(worldMap["currentSceneID"].GetInt(), 3);
  EXPECT_EQ(worldMap["currentDifficultyMode"].GetInt(), 2);
  EXPECT_TRUE(logs_.contains("the back button's layout u03_1.json cannot be loaded"));
}

TEST_F(WorldMapSceneTest, ReplacingTheRunningSceneFadesInTheMap) {
  ASSERT_TRUE(WorldMapScene::replaceRunningScene());
  step();
  EXPECT_TRUE(director().isDepthTestEnabled());
  EXPECT_TRUE(director().isInTransition());
  // The fade must run its whole length before the map is compared with the running scene.
  stepSeconds(WorldMapScene::ENTRY_FADE_SECONDS);
  EXPECT_FALSE(director().isInTransition());
  EXPECT_EQ(director().getRunningScene(), WorldMapScene::shareWorldMapScene());
}

TEST_F(WorldMapSceneTest, ReplacingWithAJumpFadesInTheMapThatOpensTheStage) {
  ASSERT_TRUE(WorldMapScene::replaceRunningScene(1, 1, 1));
  step();
  // The panel opens at the end of the zoom, so the wait covers the entry fade and the zoom after
  // it.
  stepSeconds(WorldMapScene::ENTRY_FADE_SECONDS + ZOOM_SECONDS);
  ASSERT_NE(SelectLevels::shareSelectLevels(), nullptr);
  EXPECT_EQ(Global::getInstance()->currentStageID, 1);
}

TEST_F(WorldMapSceneTest, FlagTapsWriteTheirTouchPhasesOnlyWhileTheTouchLogIsOn) {
  WorldMapScene* map = enterPlain();
  GameData::getInstance()->touchLogOn = true;
  tapWidget(flagButton(map, 1));
  // GameData is shared between tests, so the switch is turned off again here, before the checks.
  GameData::getInstance()->touchLogOn = false;
  EXPECT_TRUE(logs_.contains("TOUCH_EVENT_BEGAN"));
  EXPECT_TRUE(logs_.contains("TOUCH_EVENT_ENDED"));
  // Without this the lines of the first tap would still be in the log and fail the last check.
  logs_.clear();
  stepSeconds(0.6);
  // The second tap goes to the panel that the flag tap opened, as flags take no taps while it is
  // shown.
  tapWidget(engine::Widget::findByName(SelectLevels::shareSelectLevels()->getRoot(), "Button_0"));
  EXPECT_FALSE(logs_.contains("TOUCH_EVENT_"));
}

TEST_F(WorldMapSceneTest, ZoomCentresTheChapterAtScaleThreeAndTakesTapsAtTheEnd) {
  setProgress(3, 1, 1, 1, 0);
  // The arguments after the jump mark are difficulty, chapter, stage: this is chapter 3 at normal,
  // stage 1.
  WorldMapScene* map = enter(WorldMapScene::createScene(true, 1, 3, 1));
  engine::Node* overview = map->getOverviewPicture();
  EXPECT_FLOAT_EQ(overview->getScale(), 3.0f);
  // Chapter 3's point (223, 304) comes to the window centre.
  EXPECT_NEAR(overview->getPositionX(), 400 + 3 * (400 - 223), 0.01);
  // The offset from the window centre (400, 240) is tripled with the scale, which gives x = 400 +
  // 3 * 177 = 931 and y = 240 - 3 * 64 = 48.
  EXPECT_NEAR(overview->getPositionY(), 240 + 3 * (240 - 304), 0.01);
  EXPECT_EQ(map->getChapterPicture()->getOpacity(), 255);
  EXPECT_FALSE(map->getCloud()->isVisible());
}

TEST_F(WorldMapSceneTest, TapsWaitForTheEndOfTheZoom) {
  WorldMapScene* map = WorldMapScene::createScene();
  director().replaceScene(map, 0);
  step();
  // The two waits bracket the end of the zoom: taps are still refused after 2.7 seconds and taken
  // after 2.8.
  stepSeconds(2.7);
  EXPECT_FALSE(map->getTouchEvent());
  stepSeconds(0.1);
  EXPECT_TRUE(map->getTouchEvent());
}

// All five stages are opened so that the flags can be counted as they come. The waits add up to
// 1.45, 1.6 and 1.85 seconds: none, some but not all, then all five. That is well before the zoom
// ends and taps are taken.
TEST_F(WorldMapSceneTest, FlagsAppearOnePerStepAfterThePictureHasFadedIn) {
  for (int stage = 1; stage <= 5; ++stage) setProgress(1, 1, stage, 1, 0);
  WorldMapScene* map = WorldMapScene::createScene();
  director().replaceScene(map, 0);
  step();
  stepSeconds(1.45);
  EXPECT_EQ(placedTapAreas(map), 0);
  stepSeconds(0.15);
  EXPECT_GT(placedTapAreas(map), 0);
  EXPECT_LT(placedTapAreas(map), 5);
  stepSeconds(0.25);
  EXPECT_EQ(placedTapAreas(map), 5);
}

TEST_F(WorldMapSceneTest, NewGameShowsOnlyTheFirstFlagWithNoStars) {
  WorldMapScene* map = enterPlain();
  EXPECT_EQ(placedTapAreas(map), 1);
  // placedKinds gives two digits for a flag, its flag kind and then its rating kind: 0 is a plain
  // flag, 7 is no stars.
  EXPECT_EQ(placedKinds(map), "07");
  engine::Widget* tapArea = flagButton(map, 1);
  ASSERT_NE(tapArea, nullptr);
  // The tap area is a fully transparent widget, which must still take touches.
  EXPECT_EQ(tapArea->getOpacity(), 0);
  EXPECT_TRUE(tapArea->isTouchEnabled());
}

TEST_F(WorldMapSceneTest, WonChapterShowsThreeStarsAndTheBossFlag) {
  for (int stage = 1; stage <= 5; ++stage) setProgress(1, 1, stage, 1, 3);
  WorldMapScene* map = enterPlain();
  EXPECT_EQ(placedTapAreas(map), 5);
  // Stage 5 of chapter 1 is a boss stage (flag kind 1).
  EXPECT_EQ(placedKinds(map), "0404040414");
}

TEST_F(WorldMapSceneTest, ArrowsWrapAroundAndRefuseLockedChapters) {
  WorldMapScene* map = enterPlain();
  // Left of chapter 1 is chapter 4, which a new game keeps locked: the chapter stays, a tip is
  // shown and taps are still taken.
  map->leftMap();
  EXPECT_EQ(Global::getInstance()->currentSceneID, 1);
  EXPECT_TRUE(hasTip(map));
  EXPECT_TRUE(map->getTouchEvent());

  // The map is already running, so the arrow has to read the progress at the moment it is pressed
  // and not at entry.
  setProgress(4, 1, 1, 1, 0);
  map->leftMap();
  EXPECT_EQ(Global::getInstance()->currentSceneID, 4);
  // The file is read before any frame has run, so the arrow saves the chapter at once and not at
  // the end of the zoom.
  EXPECT_EQ(savedFile()["gamedata"]["WorldMap"]["currentSceneID"].GetInt(), 4);
  EXPECT_FALSE(map->getTouchEvent());
  stepSeconds(FLAGS_PLACED_SECONDS);
  EXPECT_EQ(placedTapAreas(map), 1);
  // Right of chapter 4 wraps back to chapter 1.
  map->rightMap();
  EXPECT_EQ(Global::getInstance()->currentSceneID, 1);
}

TEST_F(WorldMapSceneTest, NextChapterShowsOnlyItsFirstStage) {
  for (int stage = 1; stage <= 5; ++stage) setProgress(1, 1, stage, 1, 3);
  setProgress(2, 1, 1, 1, 0);
  WorldMapScene* map = enterPlain();
  map->rightMap();
  stepSeconds(FLAGS_PLACED_SECONDS);
  EXPECT_EQ(Global::getInstance()->currentSceneID, 2);
  EXPECT_EQ(placedTapAreas(map), 1);
  auto* name = dynamic_cast<engine::Text*>(engine::Widget::findByName(GameShop::shareGameShop()->getRoot(), "textField_0"));
  ASSERT_NE(name, nullptr);
  // mapName counts from 0, so chapter 2 has index 1.
  EXPECT_EQ(name->getString(), WorldMapScene::mapName[1]);
}

TEST_F(WorldMapSceneTest, FlagTapEntersTheStageAndOpensItsPanel) {
  Global* global = Global::getInstance();
  // Leftovers of an earlier stage: entering a stage must set each of these back, as checked below.
  global->stageGold = 40;
  global->shownBoxes = 2;
  global->roomIndex = 2;
  global->bonusFlags[0] = true;
  WorldMapScene* map = enterPlain();
  tapFlag(map, 1);

  EXPECT_EQ(global->currentStageID, 1);
  EXPECT_EQ(global->stageType, map->getChapterStages(1).at(0)->getStageType());
  // A second Dungeons is loaded for the same stage, so the zoom and room count are compared with
  // the data and not with fixed numbers.
  Dungeons expected;
  ASSERT_TRUE(expected.dungeonsInit(1, 1, 1));
  EXPECT_EQ(global->currentDungeons->getSceneID(), 1);
  EXPECT_EQ(global->currentDungeons->getStageID(), 1);
  EXPECT_EQ(global->currentDungeons->getDifficulty(), 1);
  EXPECT_FLOAT_EQ(global->mapZoom, expected.getZoom());
  EXPECT_EQ(global->roomCount, expected.getMaxRoomCount());
  EXPECT_EQ(global->roomIndex, 0);
  // Either room map is accepted for this stage.
  EXPECT_TRUE(global->roomMapName == "map0101" || global->roomMapName == "map0102") << global->roomMapName;
  EXPECT_EQ(global->stageGold, 0);
  EXPECT_EQ(global->shownBoxes, 0);
  EXPECT_FALSE(global->bonusFlags[0]);

  // Rewards {0,10001},{1,9001},{3,5002}, then the end mark {-1,0}.
  ASSERT_EQ(map->getRewardCount(), 3);
  // The first number of a reward picks the icon's prefix, 0 for eq, 1 for gem and 3 for ch, and
  // the second is the number in its name. The end mark is not counted.
  EXPECT_EQ(map->getRewardIconID()[0], "eq10001.png");
  EXPECT_EQ(map->getRewardIconID()[1], "gem9001.png");
  EXPECT_EQ(map->getRewardIconID()[2], "ch5002.png");

  EXPECT_FALSE(map->getTouchEvent());
  // The flag itself is switched off as well as the map's own touch state.
  EXPECT_FALSE(flagButton(map, 1)->isTouchEnabled());
  SelectLevels* panel = SelectLevels::shareSelectLevels();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(map->getHost()->getChildByTag(MENU_TAG_SELECT_LEVELS), panel);
  EXPECT_EQ(panel->getMapName(), map->getChapterStages(1).at(0)->getName());
  EXPECT_TRUE(panel->getIsShow());
}

TEST_F(WorldMapSceneTest, FlagsDoNothingWhileTheStagePanelIsOpen) {
  setProgress(1, 1, 2, 1, 0);
  WorldMapScene* map = enterPlain();
  // Stage 2 is tapped first, so a second tap that got through would change currentStageID to 1.
  tapFlag(map, 2);
  tapFlag(map, 1);
  EXPECT_EQ(Global::getInstance()->currentStageID, 2);
}

// Chapter 2 at hard is closed in the new-game save, yet the jump opens its stage 3: a jump is
// checked for range, not against the unlock rules.
TEST_F(WorldMapSceneTest, JumpEntryPresetsTheStageAndOpensItsPanelByItself) {
  WorldMapScene* map = WorldMapScene::createScene(true, 2, 2, 3);
  ASSERT_NE(map, nullptr);
  director().replaceScene(map, 0);
  step();
  stepSeconds(2.7);
  // The panel must wait for the end of the zoom, between 2.7 and 2.8 seconds, the same moment at
  // which a plain entry starts taking taps.
  EXPECT_EQ(SelectLevels::shareSelectLevels(), nullptr);
  stepSeconds(0.1);
  const Global* global = Global::getInstance();
  EXPECT_EQ(global->currentDifficultyMode, 2);
  EXPECT_EQ(global->currentSceneID, 2);
  EXPECT_EQ(global->currentStageID, 3);
  EXPECT_EQ(global->currentDungeons->getDifficulty(), 2);
  EXPECT_EQ(global->currentDungeons->getStageID(), 3);
  rapidjson::Document file = savedFile();
  EXPECT_EQ(file["gamedata"]["WorldMap"]["currentSceneID"].GetInt(), 2);
  EXPECT_EQ(file["gamedata"]["WorldMap"]["currentDifficultyMode"].GetInt(), 2);
  ASSERT_NE(SelectLevels::shareSelectLevels(), nullptr);
  // The stage list counts from 0, so stage 3 is at index 2.
  EXPECT_EQ(SelectLevels::shareSelectLevels()->getMapName(), map->getChapterStages(2).at(2)->getName());
  // The jump is used up once the panel is open. Taps stay off because the panel is shown, not
  // because the zoom is still running.
  EXPECT_FALSE(map->getJumpFlag());
  EXPECT_FALSE(map->getTouchEvent());
}

TEST_F(WorldMapSceneTest, JumpOutOfRangeIsRefusedAndOpensPlainly) {
  struct Jump {
    int difficulty, chapter, stage;
  };
  // Each row breaks one limit and keeps the other two values valid: difficulty 1 to 3, chapter 1
  // to 4, stage 1 to 5, each tried one above and one below.
  for (Jump jump : {Jump{4, 2, 3}, Jump{0, 2, 3}, Jump{2, 5, 3}, Jump{2, 0, 3}, Jump{2, 2, 6}, Jump{2, 2, 0}}) {
    SCOPED_TRACE(testing::Message() << jump.difficulty << "/" << jump.chapter << "/" << jump.stage);
    // Each round must find its own refusal in the log, not the one of the round before.
    logs_.clear();
    WorldMapScene* map = enterJump(jump.difficulty, jump.chapter, jump.stage);
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(logs_.contains("opens plainly"));
    EXPECT_FALSE(map->getJumpFlag());
    EXPECT_EQ(Global::getInstance()->currentSceneID, 1);
    EXPECT_EQ(Global::getInstance()->currentDifficultyMode, 1);
    EXPECT_EQ(SelectLevels::shareSelectLevels(), nullptr);
    EXPECT_TRUE(map->getTouchEvent());
  }
}

TEST_F(WorldMapSceneTest, JumpOverARunningMapZoomsAgainAndOpensThePanel) {
  WorldMapScene* map = enterPlain();
  // The crafting window's sequence.
  WorldMapScene* running = WorldMapScene::shareWorldMapScene();
  ASSERT_EQ(running, map);
  running->seconnectionMap(true);
  // The order is difficulty, chapter, stage, as in createScene: normal, chapter 2, stage 4. True
  // means the values were in range and taken.
  EXPECT_TRUE(running->updateCurrentStateInfo(1, 2, 4));
  running->removeMapLevel();
  running->showMapName();
  running->removeMapLevel();
  running->scaleto();
  running->uiOut();
  // Taps are off again from the restart until the zoom ends, and then stay off under the open
  // panel.
  EXPECT_FALSE(map->getTouchEvent());
  stepSeconds(ZOOM_SECONDS);
  EXPECT_EQ(Global::getInstance()->currentSceneID, 2);
  EXPECT_EQ(Global::getInstance()->currentStageID, 4);
  ASSERT_NE(SelectLevels::shareSelectLevels(), nullptr);
  EXPECT_EQ(SelectLevels::shareSelectLevels()->getMapName(), map->getChapterStages(2).at(3)->getName());
  EXPECT_EQ(savedFile()["gamedata"]["WorldMap"]["currentSceneID"].GetInt(), 2);
  // Chapter 2 is still closed: no flag is placed there.
  stepSeconds(0.5);
  EXPECT_EQ(placedTapAreas(map), 0);
}

TEST_F(WorldMapSceneTest, StateInfoOutOfRangeOverARunningMapFallsBackToChapterOneNormal) {
  WorldMapScene* map = enterPlain();
  map->seconnectionMap(true);
  // Only chapter 9 is out of range, but the valid difficulty 3 is dropped with it: both go back to
  // 1 and the pending jump is cancelled.
  EXPECT_FALSE(map->updateCurrentStateInfo(3, 9, 1));
  EXPECT_FALSE(map->getJumpFlag());
  EXPECT_EQ(Global::getInstance()->currentSceneID, 1);
  EXPECT_EQ(Global::getInstance()->currentDifficultyMode, 1);
}

// During the fade the old and the new map exist side by side, and the old one is destroyed after
// the new one has become the shared instance. Its end must not clear that pointer or stop the new
// map's flags.
TEST_F(WorldMapSceneTest, AMapReplacingAMapStillPlacesItsFlags) {
  enterPlain();
  ASSERT_TRUE(WorldMapScene::replaceRunningScene());
  step();
  stepSeconds(WorldMapScene::ENTRY_FADE_SECONDS);
  // This lets go of the old map before the shared pointer is checked.
  drainPool();
  WorldMapScene* map = WorldMapScene::shareWorldMapScene();
  ASSERT_EQ(director().getRunningScene(), map);
  stepSeconds(FLAGS_PLACED_SECONDS);
  EXPECT_EQ(placedKinds(map), "07");
}

TEST_F(WorldMapSceneTest, SceneGoneLeavesNoSharedInstance) {
  enterPlain();
  director().replaceScene(engine::Scene::create(), 0);
  // The map is destroyed only when the replacement has run and the pool has been drained, so the
  // shared pointers are checked after both.
  step(2);
  drainPool();
  EXPECT_EQ(WorldMapScene::shareWorldMapScene(), nullptr);
  EXPECT_EQ(GameShop::shareGameShop(), nullptr);
}

}  // namespace
}  // namespace fronttest
