#include <gtest/gtest.h>

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "FrontSceneFixture.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/shell/DirectorHost.h"
#include "engine/shell/HeadlessRunner.h"
#include "engine/shell/InputScript.h"

namespace {

// FNV-1a: small, stable across machines, enough to notice any change in the hashed state.
class StateHash {
 public:
  void add(const std::string& text) {
    for (unsigned char c : text) {
      value_ ^= c;
      value_ *= 1099511628211ull;
    }
  }
  uint64_t value() const { return value_; }

 private:
  uint64_t value_ = 14695981039346656037ull;
};

// What matters of a scene: the shape of its tree, each node's tag, place, visibility and opacity.
// Positions are rounded to hundredths so that the hash depends on the game, not on float noise.
void hashTree(const engine::Node& node, StateHash& hash) {
  char line[160];
  std::snprintf(line, sizeof line, "%d %.2f %.2f %d %u %zu;", node.getTag(), std::round(node.getPositionX() * 100) / 100,
                std::round(node.getPositionY() * 100) / 100, node.isVisible() ? 1 : 0,
                static_cast<unsigned>(node.getOpacity()), node.getChildrenCount());
  hash.add(line);
  for (engine::Node* child : node.getChildren()) hashTree(*child, hash);
}

class DeterminismGoldenTest : public fronttest::FrontSceneFixture {};

}  // namespace

// Replays the demo script with seed 1 and hashes the running scene and the save at the end.
// When a change alters the game's behaviour on purpose, record the new value in the same commit
// and say why; an unexplained change means the run is no longer reproducible or a fault crept in.
TEST_F(DeterminismGoldenTest, DemoRunWithSeedOneEndsInTheRecordedState) {
  auto runOnce = [this]() {
    std::shared_ptr<engine::ManualClock> clock = launchGame();
    EXPECT_TRUE(clock);
    if (!clock) return uint64_t{0};
    engine::DirectorHost host;
    engine::InputScriptResult script = engine::loadInputScript(std::string(KIVOTRA_SOURCE_DIR) + "/scripts/demo.txt");
    EXPECT_TRUE(script.events) << script.error;
    engine::HeadlessRunner(host, clock, script.events.value_or(std::vector<engine::ScriptEvent>{})).run(600);

    StateHash hash;
    if (engine::Scene* scene = engine::Director::getInstance().getRunningScene()) hashTree(*scene, hash);
    hash.add(engine::FileUtils::getInstance().getStringFromFile(writable_.file("myDB.json")).value_or("no save"));
    return hash.value();
  };

  const uint64_t first = runOnce();
  ASSERT_TRUE(logs_.contains("HomeCityScene: the town is built")) << "the demo no longer reaches the town";
  EXPECT_EQ(first, runOnce()) << "two runs with the same seed and script differ";
  // Recorded with the title, the town and its menus, figures and night effects as they stand,
  // with tile layers that paint their tiles themselves (no sprite child per tile).
  constexpr uint64_t RECORDED = 0x256d80e73d369f4ull;
  EXPECT_EQ(first, RECORDED) << "state hash 0x" << std::hex << first;
}
