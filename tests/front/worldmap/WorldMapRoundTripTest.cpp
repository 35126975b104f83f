// The whole way through the world map as a player taps it, from the game's native entry: title,
// town, the menu bar's world-map button, a stage flag, the stage panel, the pre-battle screen,
// its cancel back to the map, the back button twice and the
// town again. Each `shot` line of the script records which scene runs and what is open, and the
// save is read back at the end.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include <rapidjson/document.h>

#include "data/GameData.h"
#include "data/Global.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Director.h"
#include "engine/shell/DirectorHost.h"
#include "engine/shell/HeadlessRunner.h"
#include "engine/shell/InputScript.h"
#include "front/FrontSceneFixture.h"
#include "front/WorldMapFixture.h"
#include "front/town/HomeCityScene.h"
#include "front/worldmap/BattleReady.h"
#include "front/worldmap/SelectLevels.h"
#include "front/worldmap/WorldMapScene.h"

namespace fronttest {
namespace {

// What a shot line saw.
struct Seen {
  bool town = false;
  bool map = false;
  bool mapTakesTaps = false;
  bool panelShown = false;
  std::string panelStage;
  bool battleReadyShown = false;
};

class RecordingHost : public engine::DirectorHost {
 public:
  void shot(const std::string& name) override {
    engine::Director& director = engine::Director::getInstance();
    Seen seen;
    if (!director.isInTransition()) {
      engine::Scene* running = director.getRunningScene();
      seen.town = dynamic_cast<HomeCityScene*>(running) != nullptr;
      auto* map = dynamic_cast<WorldMapScene*>(running);
      seen.map = map != nullptr;
      seen.mapTakesTaps = map != nullptr && map->getTouchEvent();
    }
    if (SelectLevels* panel = SelectLevels::shareSelectLevels()) {
      seen.panelShown = panel->getIsShow();
      seen.panelStage = panel->getMapName();
    }
    BattleReady* screen = BattleReady::shareBattleReady();
    seen.battleReadyShown = screen != nullptr && screen->getShow();
    seen_[name] = seen;
  }
  const std::map<std::string, Seen>& seen() const { return seen_; }

 private:
  std::map<std::string, Seen> seen_;
};

class WorldMapRoundTripTest : public FrontSceneFixture {
 protected:
  void TearDown() override {
    FrontSceneFixture::TearDown();
    resetWorldMapState();
    GameData::getInstance()->battleItemList.clear();
  }
};

TEST_F(WorldMapRoundTripTest, TitleToTheMapIntoAStageAndBackToTheTown) {
  std::shared_ptr<engine::ManualClock> clock = launchGame();
  ASSERT_TRUE(clock);
  engine::InputScriptResult script =
      engine::loadInputScript(std::string(KIVOTRA_TESTDATA_DIR) + "/front/worldmap_round_trip.txt");
  ASSERT_TRUE(script.events) << script.error;
  RecordingHost host;
  engine::HeadlessRunner(host, clock, *script.events).run(1300);

  const std::map<std::string, Seen>& seen = host.seen();
  ASSERT_EQ(seen.size(), 8u);
  EXPECT_TRUE(seen.at("town").town);
  EXPECT_TRUE(seen.at("map").map);
  EXPECT_TRUE(seen.at("map").mapTakesTaps);

  const Seen& panel = seen.at("panel");
  EXPECT_TRUE(panel.map);
  EXPECT_FALSE(panel.mapTakesTaps);
  EXPECT_TRUE(panel.panelShown);
  ASSERT_FALSE(GameData::getInstance()->stageList.empty());
  EXPECT_EQ(panel.panelStage, GameData::getInstance()->stageList.at(0)->getName());

  const Seen& ready = seen.at("ready");
  EXPECT_TRUE(ready.battleReadyShown);
  EXPECT_EQ(ready.panelStage, panel.panelStage);

  const Seen& back = seen.at("back-on-map");
  EXPECT_TRUE(back.map);
  EXPECT_FALSE(back.battleReadyShown);
  EXPECT_TRUE(back.panelShown);

  const Seen& closed = seen.at("panel-closed");
  EXPECT_TRUE(closed.map);
  EXPECT_FALSE(closed.panelShown);
  EXPECT_TRUE(closed.mapTakesTaps);

  EXPECT_TRUE(seen.at("town-again").town);
  drainPool();
  EXPECT_EQ(WorldMapScene::shareWorldMapScene(), nullptr);
  EXPECT_EQ(SelectLevels::shareSelectLevels(), nullptr);

  // The map wrote chapter 1 at normal; the progress and the bag are the new game's.
  rapidjson::Document save;
  save.Parse(writable_.read("myDB.json").c_str());
  ASSERT_FALSE(save.HasParseError());
  const rapidjson::Value& worldMap = save["gamedata"]["WorldMap"];
  EXPECT_EQ(worldMap["currentSceneID"].GetInt(), 1);
  EXPECT_EQ(worldMap["currentDifficultyMode"].GetInt(), 1);
  const rapidjson::Value& normal = worldMap["map1Vector"]["normal"];
  EXPECT_EQ(normal[0][0].GetInt(), 1);
  EXPECT_EQ(normal[0][1].GetInt(), 0);
  EXPECT_EQ(normal[1][0].GetInt(), 0);
  EXPECT_EQ(save["gamedata"]["itemVector"].Size(), 3u);
}

}  // namespace
}  // namespace fronttest
