// The battle, headless, against the idle world map timed the same way in the same run: compare
// them as ratios, since absolute times depend on the machine and the build.
//  - BattleYardstickWorldMap: the idle world map of a new game, timed as the battle frames are.
//  - BusyBattleFrame: one frame of stage 1-1's first room at its fullest: both heroes, the boss,
//    ten monsters (the room's table makes it a boss room with ten alive, refilled as they fall),
//    thirty hero attack objects on the map among the monsters, and the sparks, numbers, coins
//    and spawn puffs that they make. The attack objects are topped up before each frame, outside
//    the frame's time; "boss" says whether the boss still stood at the end.
//  - BusyBattleFrameDrawn: the same frame, then drawn by the software renderer.
//  - StageFirstRoom: stage 1-1 from its start button until its first room is cleared, as the
//    end-to-end test plays it; "x_real_time" says how many times faster than the game's clock.
//  - WholeStage: the demo's battle, stage 1-1 from its start button through every room and the
//    boss to the results, with the demo's seed; "x_real_time" as above.
// The frame cases report the median frame and its share of the 1/60 s frame.

#include <benchmark/benchmark.h>
#include <valgrind/callgrind.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "battle/world/GameLayer.h"
#include "battle/world/GameScene.h"
#include "bench/BenchGame.h"
#include "bench/FrameTimes.h"
#include "data/DungeonsLoad.h"
#include "data/Global.h"
#include "enemy/Bullet.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Platform.h"
#include "engine/render/DrawList.h"
#include "engine/render/SceneDrawer.h"
#include "engine/scene/Director.h"
#include "front/common/GameMap.h"
#include "hero/Hero.h"
#include "support/TempDir.h"

#if KIVOTRA_HAS_DRAWING
#include "engine/render/sdl/SoftwareRenderer.h"
#endif

namespace {

using benchsupport::BenchGame;
using benchsupport::FrameTimes;

// into_battle.txt has started the stage by this frame; a boss room shows its boss before the
// fight begins.
constexpr uint64_t STARTED_FRAME = 1000;
constexpr int FIGHT_WAIT_FRAMES = 900;
// clear_first_room.txt taps the pre-battle screen's start button at this frame and has cleared
// the room by its quit, which ends the run well before this limit.
constexpr uint64_t STAGE_START_FRAME = 900;
constexpr uint64_t STAGE_FRAME_LIMIT = 100000;
constexpr int STAGE_RUNS = 5;
// The demo's road is played with this seed; its battle lies between these two snapshots.
constexpr uint32_t DEMO_SEED = 12;
constexpr const char* DEMO_BATTLE_READY_SHOT = "battle-ready";
constexpr const char* DEMO_RESULTS_SHOT = "results";
// One run: a second road in the same process does not fight the same way (the blind rounds
// then miss the boss), as some state outlives the bench game.
constexpr int WHOLE_STAGE_RUNS = 1;

constexpr int ATTACK_OBJECTS = 30;
// The busy room: a boss room with up to ten of its own monsters alive, and more than a run can
// kill behind them.
constexpr const char* BUSY_FIRST_ROOM_TYPE = "{2";
constexpr const char* BUSY_FIRST_ROOM_TOTAL = "{10";
constexpr const char* BUSY_FIRST_ROOM_MONSTERS = "[{1,1000,1},{3,1000,1}]";
// Attack objects that play where they are put: the sword fighter's attacks and strikes, the
// staff fighter's strikes.
constexpr std::array<int, 6> SWORD_KINDS = {1, 2, 3, 4, 5, 6};
constexpr std::array<int, 4> STAFF_KINDS = {6, 7, 8, 9};

std::vector<engine::ScriptEvent> fixtureEvents(const std::string& name) {
  engine::InputScriptResult script = engine::loadInputScript(std::string(KIVOTRA_TESTDATA_DIR) + "/battle/" + name);
  return script.events ? std::move(*script.events) : std::vector<engine::ScriptEvent>{};
}

// The events at or after `frame`, counted from there.
std::vector<engine::ScriptEvent> eventsFrom(const std::vector<engine::ScriptEvent>& events, uint64_t frame) {
  std::vector<engine::ScriptEvent> rest;
  for (engine::ScriptEvent event : events) {
    if (event.frame < frame) continue;
    event.frame -= frame;
    rest.push_back(std::move(event));
  }
  return rest;
}

// The running battle's room-flow state; -1 when no battle runs.
int battleState() {
  auto* battle = dynamic_cast<GameScene*>(engine::Director::getInstance().getRunningScene());
  return battle ? battle->getProcessState() : -1;
}

// Stage 1-1's first room at its fullest, its fight under way. The stage table is a copy with
// that room raised, searched before the committed assets while the room lives.
class BusyRoom {
 public:
  BusyRoom() {
    if (!game_.started() || !raiseFirstRoom()) return;
    engine::Platform::setRandom(std::make_shared<engine::SeededRandom>(1));
    game_.play(STARTED_FRAME, fixtureEvents("into_battle.txt"));
    for (int i = 0; i < FIGHT_WAIT_FRAMES && battleState() != PROCESS_STATE_FIGHT; ++i) game_.frame();
    const bool fighting = battleState() == PROCESS_STATE_FIGHT && Global::getInstance()->boss != nullptr;
    world_ = fighting ? Global::getInstance()->gameLayer : nullptr;
  }
  ~BusyRoom() {
    engine::Director::getInstance().reset();
    // The next game reads the committed table again.
    DungeonsLoad::getInstance()->clearJson();
    engine::FileUtils::getInstance().setAssetRoot(KIVOTRA_ASSETS_DIR);
    engine::Platform::setRandom(nullptr);
  }
  BusyRoom(const BusyRoom&) = delete;
  BusyRoom& operator=(const BusyRoom&) = delete;

  // The fight is on, with the boss.
  bool ready() const { return world_ != nullptr; }
  bool hasBoss() const { return Global::getInstance()->boss != nullptr; }

  // Back to thirty attack objects, each put on the next monster in turn.
  void topUp() {
    const engine::Vector<BattleOpponent*>& monsters = world_->getEnemies();
    for (int count = countAttackObjects(); count < ATTACK_OBJECTS; ++count, ++made_) {
      const int heroKind = made_ % 2;
      const int kind = heroKind == 0 ? SWORD_KINDS[made_ / 2 % SWORD_KINDS.size()] : STAFF_KINDS[made_ / 2 % STAFF_KINDS.size()];
      const engine::Vec2 at = monsters.empty() ? engine::Vec2(640, 192) : monsters.at(made_ % monsters.size())->getPosition();
      if (!world_->createBullet(heroKind, kind, 0, at)) return;
    }
  }

  void frame() { game_.frame(); }

 private:
  // Attack objects on the room map and those the heroes hold.
  int countAttackObjects() const {
    int count = 0;
    for (engine::Node* child : world_->getGameMap()->getChildren()) {
      if (dynamic_cast<Bullet*>(child)) ++count;
      if (!dynamic_cast<Hero*>(child)) continue;
      for (engine::Node* held : child->getChildren()) count += dynamic_cast<Bullet*>(held) != nullptr;
    }
    return count;
  }

  bool raiseFirstRoom() {
    const std::string root = engine::FileUtils::getInstance().getAssetRoot();
    std::optional<std::string> text = engine::FileUtils::getInstance().getStringFromFile("dungeons.json");
    rapidjson::Document table;
    if (!text || table.Parse(text->c_str()).HasParseError() || !table.IsArray() || table.Empty()) return false;
    rapidjson::Value& stage = table[0];
    if (!stage.HasMember("enemyTotal") || !stage.HasMember("enemyArray")) return false;
    if (!stage.HasMember("roomType")) return false;
    const std::string type = stage["roomType"].GetString();
    const std::string total = stage["enemyTotal"].GetString();
    const std::string monsters = stage["enemyArray"].GetString();
    const std::string busyType = BUSY_FIRST_ROOM_TYPE + type.substr(type.find(','));
    const std::string busyTotal = BUSY_FIRST_ROOM_TOTAL + total.substr(total.find(','));
    const std::string busyMonsters = BUSY_FIRST_ROOM_MONSTERS + monsters.substr(monsters.find("],") + 1);
    stage["roomType"].SetString(busyType.c_str(), table.GetAllocator());
    stage["enemyTotal"].SetString(busyTotal.c_str(), table.GetAllocator());
    stage["enemyArray"].SetString(busyMonsters.c_str(), table.GetAllocator());
    rapidjson::StringBuffer out;
    rapidjson::Writer<rapidjson::StringBuffer> writer(out);
    table.Accept(writer);
    tables_.write("dungeons.json", out.GetString());

    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.setAssetRoot(tables_.path());
    for (const std::string& folder : {root, root + "data/", root + "maps/", root + "ui/", root + "armatures/",
                                      root + "images/", root + "fonts/", root + "sounds/"}) {
      files.addSearchPath(folder);
    }
    DungeonsLoad::getInstance()->clearJson();
    return true;
  }

  BenchGame game_;
  testsupport::TempDir tables_;
  GameLayer* world_ = nullptr;  // the room's battle world; null when the fight did not start
  size_t made_ = 0;
};

void BM_BattleYardstickWorldMap(benchmark::State& state) {
  BenchGame game;
  if (!game.started()) return state.SkipWithError("the game did not start");
  game.settleOnWorldMap();
  FrameTimes times;
  for (auto _ : state) times.time(state, [&] { game.frame(); });
  times.report(state);
}
BENCHMARK(BM_BattleYardstickWorldMap)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_BusyBattleFrame(benchmark::State& state) {
  BusyRoom room;
  if (!room.ready()) return state.SkipWithError("the first room's fight with its boss did not start");
  FrameTimes times;
  for (auto _ : state) {
    room.topUp();
    times.time(state, [&] { room.frame(); });
  }
  times.report(state);
  state.counters["boss"] = room.hasBoss();
}
BENCHMARK(BM_BusyBattleFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

#if KIVOTRA_HAS_DRAWING
void BM_BusyBattleFrameDrawn(benchmark::State& state) {
  BusyRoom room;
  if (!room.ready()) return state.SkipWithError("the first room's fight with its boss did not start");
  std::unique_ptr<engine::SoftwareRenderer> renderer = engine::SoftwareRenderer::create();
  engine::DrawList list;
  FrameTimes times;
  for (auto _ : state) {
    room.topUp();
    times.time(state, [&] {
      room.frame();
      list.clear();
      engine::SceneDrawer::collectDirector(engine::Director::getInstance(), list);
      renderer->render(list);
    });
  }
  times.report(state);
  state.counters["commands"] = static_cast<double>(list.size());
  state.counters["boss"] = room.hasBoss();
}
BENCHMARK(BM_BusyBattleFrameDrawn)->UseManualTime()->Unit(benchmark::kMillisecond);
#endif

void BM_StageFirstRoom(benchmark::State& state) {
  const std::vector<engine::ScriptEvent> script = fixtureEvents("clear_first_room.txt");
  if (script.empty()) return state.SkipWithError("clear_first_room.txt did not load");
  const std::vector<engine::ScriptEvent> stage = eventsFrom(script, STAGE_START_FRAME);
  uint64_t frames = 0;
  double seconds = 0;
  for (auto _ : state) {
    // Seeded before the launch, as the end-to-end test plays it.
    engine::Platform::setRandom(std::make_shared<engine::SeededRandom>(1));
    BenchGame game;
    if (!game.started()) return state.SkipWithError("the game did not start");
    game.play(STAGE_START_FRAME, script);
    const auto start = std::chrono::steady_clock::now();
    frames += game.play(STAGE_FRAME_LIMIT, stage);
    const double played = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(played);
    seconds += played;
    if (battleState() <= PROCESS_STATE_FIGHT) {
      const std::string error = "the first room was not cleared (room flow state " + std::to_string(battleState()) + ")";
      return state.SkipWithError(error.c_str());
    }
  }
  engine::Platform::setRandom(nullptr);
  const double gameSeconds = static_cast<double>(frames) * FrameTimes::GAME_FRAME_SECONDS;
  state.counters["x_real_time"] = gameSeconds / seconds;
}
BENCHMARK(BM_StageFirstRoom)
    ->UseManualTime()
    ->Iterations(STAGE_RUNS)
    ->Unit(benchmark::kMillisecond);

// The demo's road split around its battle: the events before the stage's start button, ending
// in a quit, and the battle from that tap until the results are counted, ending in a quit too.
struct DemoBattle {
  std::vector<engine::ScriptEvent> road;
  std::vector<engine::ScriptEvent> battle;
};

std::optional<DemoBattle> demoBattle() {
  engine::InputScriptResult demo = engine::loadInputScript(std::string(KIVOTRA_SOURCE_DIR) + "/scripts/demo.txt");
  if (!demo.events) return std::nullopt;
  const std::vector<engine::ScriptEvent>& events = *demo.events;
  const auto isShot = [](const engine::ScriptEvent& event, const char* name) {
    return event.kind == engine::ScriptEvent::Kind::Shot && event.name == name;
  };
  size_t start = 0;
  while (start < events.size() && !isShot(events[start], DEMO_BATTLE_READY_SHOT)) ++start;
  ++start;  // the start button's tap follows the pre-battle screen's snapshot
  size_t end = start;
  while (end < events.size() && !isShot(events[end], DEMO_RESULTS_SHOT)) ++end;
  if (end >= events.size()) return std::nullopt;
  const auto quitAt = [](uint64_t frame) {
    engine::ScriptEvent quit;
    quit.kind = engine::ScriptEvent::Kind::Quit;
    quit.frame = frame;
    return quit;
  };
  DemoBattle split;
  split.road.assign(events.begin(), events.begin() + static_cast<std::ptrdiff_t>(start));
  split.road.push_back(quitAt(events[start].frame));
  const uint64_t first = events[start].frame;
  for (size_t i = start; i < end; ++i) {
    engine::ScriptEvent event = events[i];
    event.frame -= first;
    event.partner -= std::min(event.partner, start);  // until and end name each other by index
    split.battle.push_back(std::move(event));
  }
  split.battle.push_back(quitAt(events[end].frame - first));
  return split;
}

void BM_WholeStage(benchmark::State& state) {
  const std::optional<DemoBattle> demo = demoBattle();
  if (!demo) return state.SkipWithError("scripts/demo.txt did not load or has no battle");
  uint64_t frames = 0;
  double seconds = 0;
  for (auto _ : state) {
    engine::Platform::setRandom(std::make_shared<engine::SeededRandom>(DEMO_SEED));
    BenchGame game;
    if (!game.started()) return state.SkipWithError("the game did not start");
    game.play(STAGE_FRAME_LIMIT, demo->road);
    const auto start = std::chrono::steady_clock::now();
    CALLGRIND_ZERO_STATS; CALLGRIND_TOGGLE_COLLECT;
    frames += game.play(STAGE_FRAME_LIMIT, demo->battle);
    CALLGRIND_TOGGLE_COLLECT;
    const double played = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(played);
    seconds += played;
    if (battleState() <= PROCESS_STATE_FIGHT) {
      const std::string error = "the stage did not reach its results (room flow state " + std::to_string(battleState()) + ")";
      return state.SkipWithError(error.c_str());
    }
  }
  engine::Platform::setRandom(nullptr);
  state.counters["x_real_time"] = static_cast<double>(frames) * FrameTimes::GAME_FRAME_SECONDS / seconds;
}
BENCHMARK(BM_WholeStage)->UseManualTime()->Iterations(WHOLE_STAGE_RUNS)->Unit(benchmark::kMillisecond);

}  // namespace
