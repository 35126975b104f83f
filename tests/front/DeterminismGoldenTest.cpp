// The golden replay: the demo's whole road (scripts/demo.txt) played with the demo's seed on the
// simulated clock, hashed at every snapshot line of the script and once more at its end.
//
// Re-recording on purpose: when a change alters what the road does (balance, a room's flow, a
// window's taps, the demo script itself), run this test, take the value it prints ("state hash
// 0x..."), put it into RECORDED below and say in the same commit why it changed. The per-checkpoint
// lines the failure prints show where the road first went another way. An unexplained change means
// the run is no longer reproducible or a fault crept in.

#include <gtest/gtest.h>

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "FrontSceneFixture.h"
#include "battle/world/GameScene.h"
#include "data/Global.h"
#include "data/Property.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Director.h"
#include "engine/shell/DirectorHost.h"
#include "engine/shell/HeadlessRunner.h"
#include "engine/shell/InputScript.h"
#include "hero/Hero.h"

namespace {

// FNV-1a: small, stable across machines, enough to notice any change in the hashed state.
uint64_t fnv1a(const std::string& text) {
  uint64_t value = 14695981039346656037ull;
  for (unsigned char c : text) {
    value ^= c;
    value *= 1099511628211ull;
  }
  return value;
}

// Rounded to hundredths so that the hash depends on the game, not on float noise.
double rounded(float value) { return std::round(static_cast<double>(value) * 100) / 100; }

std::string statistics(const Property* property) {
  if (property == nullptr) return "none";
  char text[200];
  std::snprintf(text, sizeof text, "lv %d exp %d hp %d/%d mp %d/%d atk %d def %d hit %d crit %d sp %d star %d",
                property->getCurrentLevel(), property->getCurrentExp(), property->getCurrentHp(),
                property->getMaxHp(), property->getCurrentMp(), property->getMaxMp(), property->getAtk(),
                property->getDef(), property->getHit(), property->getCrit(), property->getCurrentSkillPoints(),
                property->getCurrentStarLevel());
  return text;
}

std::string place(const Hero* hero) {
  if (hero == nullptr) return "none";
  char text[80];
  std::snprintf(text, sizeof text, "%.2f,%.2f", rounded(hero->getPositionX()), rounded(hero->getPositionY()));
  return text;
}

// At each shot line, what matters of the road: the room flow (the battle's state and room, the
// shown gold and boxes), both heroes' places when a battle runs, both heroes' statistics once
// the town has bound them.
class CheckpointHost : public engine::DirectorHost {
 public:
  void shot(const std::string& name) override {
    const Global* global = Global::getInstance();
    std::string line = name + ": ";
    // The battle pointers of Global are only good while their battle scene runs.
    if (auto* battle = dynamic_cast<GameScene*>(engine::Director::getInstance().getRunningScene())) {
      line += "battle state " + std::to_string(battle->getProcessState()) + " room " + std::to_string(global->roomIndex) +
              " gold " + std::to_string(global->shownGold) + " boxes " + std::to_string(global->shownBoxes) +
              " lead " + place(global->leadHero) + " partner " + place(global->partnerHero) + "; ";
    } else {
      line += "no battle; ";
    }
    // The town binds the statistics to the save; before that they hold whatever the process had.
    if (global->townEntered) {
      line += "hero 1 " + statistics(global->heroProperty1) + "; hero 2 " + statistics(global->heroProperty2);
    }
    checkpoints.push_back(line);
  }
  std::vector<std::string> checkpoints;
};

// The seed scripts/run.sh plays the demo with; the demo's blind rounds get through with most
// seeds, and this one is the road the README and CI describe.
constexpr uint32_t DEMO_SEED = 12;

class DeterminismGoldenTest : public fronttest::FrontSceneFixture {};

}  // namespace

TEST_F(DeterminismGoldenTest, DemoRoadWithTheDemoSeedEndsInTheRecordedState) {
  std::shared_ptr<engine::ManualClock> clock = launchGame(DEMO_SEED);
  ASSERT_TRUE(clock);
  engine::InputScriptResult script = engine::loadInputScript(std::string(KIVOTRA_SOURCE_DIR) + "/scripts/demo.txt");
  ASSERT_TRUE(script.events) << script.error;
  size_t shots = 0;
  for (const engine::ScriptEvent& event : *script.events) shots += event.kind == engine::ScriptEvent::Kind::Shot;

  CheckpointHost host;
  engine::HeadlessRunner runner(host, clock, *script.events);
  runner.run(60000);
  ASSERT_EQ(runner.failure(), "") << "the road no longer gets through";
  ASSERT_EQ(host.checkpoints.size(), shots) << "the road stopped before its end";

  std::string all;
  for (const std::string& line : host.checkpoints) all += line + "\n";
  const std::string save = engine::FileUtils::getInstance().getStringFromFile(writable_.file("myDB.json")).value_or("no save");
  all += "save " + save + "\n";
  const uint64_t hash = fnv1a(all);
  // Recorded with the road through stage 1-1 (the attacks and skills opening a treasure box on the
  // way, the partner fighting on its own, the heroes taking damage), its boss and the results, then
  // the town's windows and one diamond draw.
  constexpr uint64_t RECORDED = 0xca01af7371e6ebe0ull;
  EXPECT_EQ(hash, RECORDED) << "state hash 0x" << std::hex << hash << std::dec << "; at the checkpoints:\n" << all;
}
