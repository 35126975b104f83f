// The hop from one room to the next through the one-frame in-between scene.

#include <gtest/gtest.h>

#include <vector>

#include "battle/BattleFixture.h"
#include "battle/world/GameLayer.h"
#include "battle/world/GameScene.h"
#include "battle/world/TestScene.h"
#include "data/Global.h"
#include "engine/armature/ArmatureDataCache.h"
#include "engine/scene/Director.h"
#include "front/town/HomeCityScene.h"

namespace {

using battletest::BattleFixture;

class NextRoomHop : public BattleFixture {
 protected:
  // Hops and runs until the next battle scene has finished its 0.5 s fade in.
  GameScene* hop() {
    TestScene::hopToNextRoom();
    step();  // the in-between scene enters; its update starts with the next frame
    step();  // its first update asks for the next room
    step(31);
    return dynamic_cast<GameScene*>(director().getRunningScene());
  }
};

TEST_F(NextRoomHop, ThreeRoomsAreThreeScenesWithTwoInBetweenAndRoomsZeroOneTwo) {
  chooseStage(1, 1, 1);
  std::vector<int> rooms;
  std::vector<PROCESS_STATE> opening;
  GameScene* room = enterRoom(0);
  ASSERT_NE(room, nullptr);
  rooms.push_back(Global::getInstance()->roomIndex);
  opening.push_back(room->getProcessState());
  for (int i = 0; i < 2; ++i) {
    room = hop();
    ASSERT_NE(room, nullptr) << "hop " << i;
    EXPECT_EQ(Global::getInstance()->gameScene, room);
    rooms.push_back(Global::getInstance()->roomIndex);
    opening.push_back(room->getProcessState());
  }
  EXPECT_EQ(rooms, (std::vector<int>{0, 1, 2}));
  // Each room runs the flow of its own type: the start banner, a fight at once, the boss banner.
  EXPECT_EQ(opening, (std::vector<PROCESS_STATE>{PROCESS_STATE_BOSS_INTRO, PROCESS_STATE_FIGHT, PROCESS_STATE_INTRO}));
  EXPECT_NE(Global::getInstance()->gameLayer->getChildByTag(GameLayer::BOSS_APPEAR_TAG), nullptr);
  EXPECT_EQ(logs_.count("GameScene init"), 3u);
  EXPECT_EQ(logs_.count("TestScene init"), 2u);
  EXPECT_EQ(logs_.count("test111111111111111111111"), 2u);
  EXPECT_EQ(logs_.count("TestScene ~TestScene"), 2u);
}

TEST_F(NextRoomHop, InBetweenSceneAsksForTheNextRoomOnce) {
  chooseStage(1, 1, 1);
  ASSERT_NE(enterRoom(0), nullptr);
  TestScene::hopToNextRoom();
  step();
  auto* between = dynamic_cast<TestScene*>(director().getRunningScene());
  ASSERT_NE(between, nullptr);
  step();  // the first frame of its update
  EXPECT_TRUE(director().isSceneChangePending() || director().isInTransition());
  step(10);  // frames while the fade to the next room runs
  EXPECT_EQ(logs_.count("test111111111111111111111"), 1u);
  EXPECT_EQ(logs_.count("GameScene init"), 2u);
  // The old room was gone before the next one was built.
  const std::vector<std::string>& lines = logs_.lines();
  auto at = [&](const std::string& text, size_t from) {
    for (size_t i = from; i < lines.size(); ++i) {
      if (lines[i].find(text) != std::string::npos) return i;
    }
    return lines.size();
  };
  const size_t oldGone = at("GameScene ~GameScene", 0);
  EXPECT_LT(oldGone, at("GameScene init", at("test111111111111111111111", 0)));
}

TEST_F(NextRoomHop, TheNextRoomTakesTheArmatureDataOfTheRoomBefore) {
  chooseStage(1, 1, 1);
  ASSERT_NE(enterRoom(0), nullptr);
  const engine::ArmatureDataCache& cache = engine::ArmatureDataCache::getInstance();
  const engine::ArmatureDataPtr spark = cache.getArmatureData("ef01");
  const engine::ArmatureDataPtr banner = cache.getArmatureData("uef01");
  ASSERT_TRUE(spark && banner);
  ASSERT_NE(hop(), nullptr);
  // The same data, not the file read again into a copy.
  EXPECT_EQ(cache.getArmatureData("ef01"), spark);
  EXPECT_EQ(cache.getArmatureData("uef01"), banner);
}

TEST_F(NextRoomHop, ExitBringsTheShownCountersUpToTheCountedOnes) {
  chooseStage(1, 1, 1);
  ASSERT_NE(enterRoom(0), nullptr);
  Global* global = Global::getInstance();
  global->stageGold = 340;
  global->shownGold = 120;
  global->stageBoxes = 2;
  global->shownBoxes = 1;
  hop();
  EXPECT_EQ(global->shownGold, 340);
  EXPECT_EQ(global->shownBoxes, 2);
  EXPECT_TRUE(director().isDepthTestEnabled());
}

TEST_F(NextRoomHop, LaterRoomThatCannotBeBuiltLeadsToTheTownWithATip) {
  chooseStage(1, 1, 1);
  ASSERT_NE(enterRoom(0), nullptr);
  const int goldBefore = Global::getInstance()->stageGold;
  Global::getInstance()->roomMapName = "map9999";
  TestScene::hopToNextRoom();
  step(2);
  EXPECT_TRUE(logs_.contains("room 1 cannot be built; back to the town"));
  step(31);
  EXPECT_NE(dynamic_cast<HomeCityScene*>(director().getRunningScene()), nullptr);
  EXPECT_EQ(Global::getInstance()->gameScene, nullptr);
  EXPECT_EQ(Global::getInstance()->stageGold, goldBefore);
  // Neither the old room nor the in-between scene keeps the battle's files.
  EXPECT_FALSE(engine::ArmatureDataCache::getInstance().isFileLoaded("ef01.ExportJson"));
}

}  // namespace
