// The room flow of each room type, driven by the fake clock and the banners' own completion.
// The room-clear test belongs to the spawning, so these tests clear a room by calling its step.

#include <gtest/gtest.h>

#include <vector>

#include "battle/BattleFixture.h"
#include "battle/world/GameLayer.h"
#include "battle/world/GameScene.h"
#include "data/Global.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "engine/armature/ArmatureDataCache.h"
#include "engine/scene/Director.h"
#include "front/common/GameMap.h"

namespace {

using battletest::BattleFixture;

// Stage 1-1 has rooms {start, normal, boss}; stage 1-5 {start, normal, normal, normal, boss, hidden boss}.
constexpr int PLAIN_CHAPTER = 1;
constexpr int PLAIN_STAGE = 1;
constexpr int HIDDEN_STAGE = 5;
// Frames of the banner armatures: 90 for the banners, 120 for the hidden-boss announcement.
constexpr int BANNER_FRAMES = 90;

class RoomFlow : public BattleFixture {
 protected:
  // Steps exactly to the wait's end: one frame short the state holds, on the frame it moves on.
  void expectWaitEndsAfter(int waitMs, PROCESS_STATE before, PROCESS_STATE after) {
    const int frames = waitMs * 60 / 1000;
    step(frames - 1);
    EXPECT_EQ(state(), before) << waitMs << " ms, one frame early";
    step();
    EXPECT_EQ(state(), after) << waitMs << " ms";
  }
};

TEST_F(RoomFlow, StartRoomPlaysItsBannerThenFightsAndShowsTheExit) {
  chooseStage(PLAIN_CHAPTER, PLAIN_STAGE, 1);
  ASSERT_NE(enterRoom(0), nullptr);
  EXPECT_EQ(state(), PROCESS_STATE_BOSS_INTRO);
  EXPECT_NE(world()->getChildByTag(GameLayer::GAME_START_TAG), nullptr);
  EXPECT_TRUE(logs_.contains("roomtype = 0"));
  EXPECT_EQ(statesOver(BANNER_FRAMES + 5), (std::vector<int>{PROCESS_STATE_BOSS_INTRO, PROCESS_STATE_FIGHT}));
  EXPECT_EQ(world()->getChildByTag(GameLayer::GAME_START_TAG), nullptr);

  world()->endProcess4th();  // cleared; the next room is a normal one
  EXPECT_TRUE(logs_.contains("endProcess5th"));
  EXPECT_EQ(state(), PROCESS_STATE_SHOW_EXIT);
  expectWaitEndsAfter(2000, PROCESS_STATE_SHOW_EXIT, PROCESS_STATE_BACK_TO_HERO);
  expectWaitEndsAfter(100, PROCESS_STATE_BACK_TO_HERO, PROCESS_STATE_FREE);
  EXPECT_EQ(statesOver(120), (std::vector<int>{PROCESS_STATE_FREE}));
}

TEST_F(RoomFlow, NormalRoomFightsAtOnce) {
  chooseStage(PLAIN_CHAPTER, PLAIN_STAGE, 1);
  ASSERT_NE(enterRoom(1), nullptr);
  EXPECT_EQ(state(), PROCESS_STATE_FIGHT);
  EXPECT_TRUE(logs_.contains("普通房间无提示"));
  world()->endProcess4th();  // the next room is the boss room
  EXPECT_EQ(state(), PROCESS_STATE_SHOW_EXIT);
}

TEST_F(RoomFlow, BossRoomShowsTheBossForTwoSecondsAndFightsOneSecondAfterTheReturn) {
  chooseStage(PLAIN_CHAPTER, PLAIN_STAGE, 1);
  ASSERT_NE(enterRoom(2), nullptr);
  engine::Node* panel = world()->getChildByTag(GameLayer::BOSS_PANEL_TAG);
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->isVisible());
  EXPECT_EQ(dynamic_cast<engine::Text*>(engine::Widget::findByName(panel, "Label_1"))->getString(), "小蘑菇，LV4");
  // The boss banner plays in state 0; its end shows the panel.
  EXPECT_EQ(state(), PROCESS_STATE_INTRO);
  EXPECT_NE(world()->getChildByTag(GameLayer::BOSS_APPEAR_TAG), nullptr);
  ASSERT_GE(stepUntilState(PROCESS_STATE_BOSS_INTRO), BANNER_FRAMES - 2);
  EXPECT_TRUE(panel->isVisible());
  EXPECT_TRUE(world()->getBossUIIsVisable());

  expectWaitEndsAfter(2000, PROCESS_STATE_BOSS_INTRO, PROCESS_STATE_BOSS_RETURN);
  EXPECT_TRUE(logs_.contains("hideBossUI"));
  expectWaitEndsAfter(1000, PROCESS_STATE_BOSS_RETURN, PROCESS_STATE_FIGHT);
  EXPECT_FALSE(world()->getBossUIIsVisable());
  EXPECT_EQ(panel->getOpacity(), 0);

  // Without a hidden boss the clear banner ends the stage.
  world()->endProcess4th();
  EXPECT_EQ(state(), PROCESS_STATE_FIGHT);
  EXPECT_NE(world()->getChildByTag(GameLayer::GAME_CLEAR_TAG), nullptr);
  EXPECT_EQ(statesOver(BANNER_FRAMES + 5), (std::vector<int>{PROCESS_STATE_FIGHT, PROCESS_STATE_WIN}));
}

TEST_F(RoomFlow, BossRoomWithoutItsPanelStillShowsTheBossAndFights) {
  chooseStage(PLAIN_CHAPTER, PLAIN_STAGE, 1);
  ASSERT_NE(enterRoom(2), nullptr);
  world()->removeChildByTag(GameLayer::BOSS_PANEL_TAG, true);
  ASSERT_GE(stepUntilState(PROCESS_STATE_BOSS_INTRO), BANNER_FRAMES - 2);
  EXPECT_TRUE(world()->getBossUIIsVisable());
  expectWaitEndsAfter(2000, PROCESS_STATE_BOSS_INTRO, PROCESS_STATE_BOSS_RETURN);
  expectWaitEndsAfter(1000, PROCESS_STATE_BOSS_RETURN, PROCESS_STATE_FIGHT);
}

TEST_F(RoomFlow, HiddenBossRoomEndsTheStageWithTheClearBanner) {
  chooseStage(PLAIN_CHAPTER, HIDDEN_STAGE, 1);
  ASSERT_NE(enterRoom(5), nullptr);
  EXPECT_NE(world()->getChildByTag(GameLayer::RARE_BOSS_APPEAR_TAG), nullptr);
  ASSERT_GE(stepUntilState(PROCESS_STATE_BOSS_INTRO), 0);
  step(120 + 60);
  EXPECT_EQ(state(), PROCESS_STATE_FIGHT);
  world()->endProcess4th();
  EXPECT_GE(stepUntilState(PROCESS_STATE_WIN), BANNER_FRAMES - 2);
}

// The boss room of stage 1-5 is followed by its hidden-boss room. On normal difficulty a roll of
// 65 raises the weather level from 1 to 2, whose chance is 40 %: a reveal roll of 39 reveals the
// hidden boss, 40 plays the clear banner.
struct RevealCase {
  int roll;
  bool revealed;
};

class HiddenBossReveal : public RoomFlow, public ::testing::WithParamInterface<RevealCase> {};

TEST_P(HiddenBossReveal, RollsBelowTheChance) {
  chooseStage(PLAIN_CHAPTER, HIDDEN_STAGE, 1);
  ASSERT_NE(enterRoom(4), nullptr);
  ASSERT_GE(stepUntilState(PROCESS_STATE_FIGHT), 0);
  Global::getInstance()->weatherLevel = 1;
  for (int digit : {5, 6, GetParam().roll % 10, GetParam().roll / 10}) random().push(static_cast<uint32_t>(digit));
  world()->endProcess4th();
  EXPECT_EQ(Global::getInstance()->weatherLevel, 2);
  EXPECT_TRUE(logs_.contains("pro ======= " + std::to_string(GetParam().roll)));
  EXPECT_EQ(world()->getChildByTag(GameLayer::HIDDEN_BOSS_ANNOUNCEMENT_TAG) != nullptr, GetParam().revealed);
  EXPECT_EQ(world()->getChildByTag(GameLayer::GAME_CLEAR_TAG) != nullptr, !GetParam().revealed);
  EXPECT_EQ(state(), PROCESS_STATE_FIGHT);
  if (GetParam().revealed) {
    EXPECT_GE(stepUntilState(PROCESS_STATE_SHOW_EXIT), BANNER_FRAMES);
    EXPECT_TRUE(logs_.contains("displayExit"));
  } else {
    EXPECT_GE(stepUntilState(PROCESS_STATE_WIN), BANNER_FRAMES - 2);
  }
}

INSTANTIATE_TEST_SUITE_P(AtTheThreshold, HiddenBossReveal,
                         ::testing::Values(RevealCase{39, true}, RevealCase{40, false}));

TEST_F(RoomFlow, ClearedRoomWithoutANextRoomStaysClearedWithoutReadingPastTheStage) {
  chooseStage(PLAIN_CHAPTER, PLAIN_STAGE, 1);
  ASSERT_NE(enterRoom(1), nullptr);
  Global::getInstance()->roomCount = 2;  // room 1 is the last room
  world()->endProcess4th();
  EXPECT_EQ(state(), PROCESS_STATE_CLEARED);
  EXPECT_FALSE(logs_.contains("endProcess5th"));
}

TEST_F(RoomFlow, FlowFlagsStartClearInEveryRoom) {
  chooseStage(PLAIN_CHAPTER, PLAIN_STAGE, 1);
  ASSERT_NE(enterRoom(2), nullptr);
  ASSERT_GE(stepUntilState(PROCESS_STATE_BOSS_INTRO), 0);
  ASSERT_TRUE(world()->getBossUIIsVisable());
  // Left while the boss panel shows: the next battle's world starts with the flag clear, so its
  // return from the exit ends the return instead of restarting the fight.
  ASSERT_NE(enterRoom(0), nullptr);
  step();
  EXPECT_FALSE(world()->getBossUIIsVisable());
  step(BANNER_FRAMES + 5);
  world()->endProcess4th();
  ASSERT_GE(stepUntilState(PROCESS_STATE_BACK_TO_HERO), 0);
  EXPECT_GE(stepUntilState(PROCESS_STATE_FREE), 0);
}

TEST_F(RoomFlow, MissingBannerDoesNotHoldTheRoom) {
  chooseStage(PLAIN_CHAPTER, PLAIN_STAGE, 1);
  GameScene* scene = GameScene::create();
  ASSERT_NE(scene, nullptr);
  engine::ArmatureDataCache::getInstance().removeArmatureFile("uef03.ExportJson");
  director().replaceScene(scene, 0);
  step();
  EXPECT_TRUE(logs_.contains("no banner (3, 0)"));
  EXPECT_EQ(state(), PROCESS_STATE_FIGHT);
}

TEST_F(RoomFlow, RoomWhoseMapCannotBeBuiltHasNoScene) {
  chooseStage(PLAIN_CHAPTER, PLAIN_STAGE, 1);
  Global::getInstance()->roomMapName = "map9999";
  EXPECT_EQ(GameScene::create(), nullptr);
  EXPECT_TRUE(logs_.contains("cannot be built"));
  EXPECT_EQ(Global::getInstance()->gameScene, nullptr);
  EXPECT_EQ(Global::getInstance()->gameLayer, nullptr);
}

}  // namespace
