// The way into a battle as a player taps it, from the game's native entry: title, town, world
// map, stage panel, pre-battle screen and its start. Each `shot` line records the room flow.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "app/NativeEntry.h"
#include "battle/BattleFixture.h"
#include "battle/world/GameScene.h"
#include "data/Global.h"
#include "engine/app/Application.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Director.h"
#include "engine/shell/DirectorHost.h"
#include "engine/shell/HeadlessRunner.h"
#include "engine/shell/InputScript.h"

namespace {

// The running battle scene's room-flow state at each shot, -1 when no battle runs.
class FlowRecordingHost : public engine::DirectorHost {
 public:
  void shot(const std::string& name) override {
    auto* battle = dynamic_cast<GameScene*>(engine::Director::getInstance().getRunningScene());
    states_[name] = battle ? battle->getProcessState() : -1;
  }
  const std::map<std::string, int>& states() const { return states_; }

 private:
  std::map<std::string, int> states_;
};

class IntoTheBattle : public battletest::BattleFixture {
 protected:
  // Launches the game from its native entry with seed 1 and plays the script for that many frames.
  void play(const std::string& scriptName, int frames) {
    auto clock = std::make_shared<engine::ManualClock>(0);
    engine::Platform::setClock(clock);
    engine::Platform::setRandom(std::make_shared<engine::SeededRandom>(1));
    applicationNativeEntry(nullptr);
    ASSERT_NE(engine::Application::getInstance(), nullptr);
    ASSERT_TRUE(engine::Application::getInstance()->launch());
    engine::InputScriptResult script = engine::loadInputScript(std::string(KIVOTRA_TESTDATA_DIR) + "/battle/" + scriptName);
    ASSERT_TRUE(script.events) << script.error;
    engine::HeadlessRunner(host, clock, *script.events).run(frames);
  }
  FlowRecordingHost host;
};

TEST_F(IntoTheBattle, StartOfTheFirstStageOpensItsFirstRoom) {
  ASSERT_NO_FATAL_FAILURE(play("into_battle.txt", 1300));

  EXPECT_EQ(host.states().at("title"), -1);
  EXPECT_EQ(host.states().at("banner"), PROCESS_STATE_BOSS_INTRO);
  EXPECT_EQ(host.states().at("fight"), PROCESS_STATE_FIGHT);
  EXPECT_EQ(Global::getInstance()->roomIndex, 0);
  EXPECT_EQ(Global::getInstance()->roomMapName.substr(0, 5), "map01");
  EXPECT_EQ(logs_.count("GameScene init"), 1u);
  EXPECT_FALSE(logs_.contains("cannot be built"));
}

TEST_F(IntoTheBattle, AttacksClearTheFirstRoomOfTheFirstStage) {
  ASSERT_NO_FATAL_FAILURE(play("clear_first_room.txt", 3450));

  EXPECT_EQ(host.states().at("fight"), PROCESS_STATE_FIGHT);
  EXPECT_TRUE(logs_.contains("敌人死光了"));
  EXPECT_GT(host.states().at("cleared"), PROCESS_STATE_FIGHT);
  EXPECT_EQ(Global::getInstance()->roomIndex, 0);
}

}  // namespace
