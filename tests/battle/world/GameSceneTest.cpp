// The battle scene's own rules: the weather level of each room, the hidden-boss chance, the
// screen shake and the battle music through the sound switch.

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "battle/BattleFixture.h"
#include "battle/world/GameScene.h"
#include "data/Global.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"

namespace {

using battletest::BattleFixture;

// One row per room: `levelBefore` is the level carried in and `expected` the level after the
// decision, where -1 stands for no weather. The two differ wherever the level must be rewritten
// and match only in the rows that must leave it alone, so a decision that did nothing would fail.
struct WeatherCase {
  const char* name;
  int stage;  // chapter 1; stage 5 hides a boss, stage 1 does not
  int difficulty;
  int room;  // stage 5: 0 start, 1..3 normal, 4 boss, 5 hidden boss
  int levelBefore;
  int expected;
};

// GoogleTest finds this overload through the argument's namespace and prints the row's name on a
// failure instead of the raw bytes of the struct.
void PrintTo(const WeatherCase& c, std::ostream* out) { *out << c.name; }

class WeatherLevel : public BattleFixture, public ::testing::WithParamInterface<WeatherCase> {};

// The decision is a static call that works on `Global` alone, so no scene is built here. The
// stage, room and old level must all be in place before it runs.
TEST_P(WeatherLevel, FollowsTheStageAndTheRoomType) {
  const WeatherCase& c = GetParam();
  chooseStage(1, c.stage, c.difficulty);
  Global* global = Global::getInstance();
  global->roomIndex = c.room;
  global->weatherLevel = c.levelBefore;
  GameScene::decideWeatherLevel();
  EXPECT_EQ(global->weatherLevel, c.expected);
}

// In stage 5 the start room sets the level to the difficulty minus one whatever was carried in:
// difficulty 3 turns -1 into 2. Normal and boss rooms keep the level, and the hidden boss's room
// clears it. The names become part of the test names, so they must stay unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Rooms, WeatherLevel,
    ::testing::Values(WeatherCase{"NoHiddenBossStartRoom", 1, 2, 0, 2, -1},
                      WeatherCase{"NoHiddenBossBossRoom", 1, 3, 2, 3, -1},
                      WeatherCase{"NormalStartRoom", 5, 1, 0, 3, 0},
                      WeatherCase{"HardStartRoom", 5, 2, 0, 3, 1},
                      WeatherCase{"HellStartRoom", 5, 3, 0, -1, 2},
                      WeatherCase{"NormalRoomKeepsTheLevel", 5, 2, 2, 1, 1},
                      WeatherCase{"BossRoomKeepsTheLevel", 5, 2, 4, 3, 3},
                      WeatherCase{"HiddenBossRoomHasNone", 5, 2, 5, 2, -1}),
    [](const ::testing::TestParamInfo<WeatherCase>& info) { return std::string(info.param.name); });

// `difficultyIndex` counts from 0, while `chooseStage` takes difficulty from 1. `roll` runs from 0
// to 99, and `chance` belongs to the level after the move, not before it: levels 0, 1, 2 and 3
// give 10, 20, 40 and 100.
struct ChanceCase {
  const char* name;
  int difficultyIndex;
  int levelBefore;
  int roll;
  int levelAfter;
  int chance;
};

void PrintTo(const ChanceCase& c, std::ostream* out) { *out << c.name; }

class HiddenBossChance : public BattleFixture, public ::testing::WithParamInterface<ChanceCase> {};

TEST_P(HiddenBossChance, MovesTheLevelByTheRoll) {
  const ChanceCase& c = GetParam();
  chooseStage(1, 5, c.difficultyIndex + 1);
  GameScene* scene = enterRoom(4);
  ASSERT_NE(scene, nullptr);
  Global::getInstance()->weatherLevel = c.levelBefore;
  // Roll 49 is pushed as 9 and then 4; the other order would be read as 94. The digits go in after
  // the room is entered, so that draws made while it is being built cannot use them up.
  random().push(static_cast<uint32_t>(c.roll % 10));  // the first draw is the units digit
  random().push(static_cast<uint32_t>(c.roll / 10));
  EXPECT_EQ(scene->updateWeatherProbability(), c.chance);
  EXPECT_EQ(Global::getInstance()->weatherLevel, c.levelAfter);
}

// The rows sit on both sides of each limit. On index 0 a roll of 49 lowers the level, 50 raises it
// and 70 leaves it; indexes 1 and 2 move the lower limit to 30 and 10. Level 3 with roll 65 would
// rise and level 0 with roll 10 would fall, but both are held at the ends of the range.
INSTANTIATE_TEST_SUITE_P(
    Limits, HiddenBossChance,
    ::testing::Values(ChanceCase{"NormalFallsBelowFifty", 0, 2, 49, 1, 20},
                      ChanceCase{"NormalRisesFromFifty", 0, 2, 50, 3, 100},
                      ChanceCase{"NormalStaysFromSeventy", 0, 2, 70, 2, 40},
                      ChanceCase{"HardFallsBelowThirty", 1, 1, 29, 0, 10},
                      ChanceCase{"HardRisesFromThirty", 1, 1, 30, 2, 40},
                      ChanceCase{"HellFallsBelowTen", 2, 1, 9, 0, 10},
                      ChanceCase{"HellRisesFromTen", 2, 1, 10, 2, 40},
                      ChanceCase{"TopLevelNeverRises", 0, 3, 65, 3, 100},
                      ChanceCase{"BottomLevelNeverFalls", 0, 0, 10, 0, 10},
                      ChanceCase{"StayKeepsTheLevel", 2, 2, 99, 2, 40}),
    [](const ::testing::TestParamInfo<ChanceCase>& info) { return std::string(info.param.name); });

class BattleSceneTest : public BattleFixture {};

TEST_F(BattleSceneTest, ShakeRequestedWhileOneRunsDoesNotStartAnother) {
  chooseStage(1, 1, 1);
  GameScene* scene = enterRoom(1);
  ASSERT_NE(scene, nullptr);
  scene->initScreenShake();
  step(3);
  EXPECT_TRUE(scene->getIsShaking());
  EXPECT_NE(scene->getPosition(), engine::Vec2(0, 0));
  // The count is taken while the first shake runs, so an equal count after each new request shows
  // that no action was added. The end time matters as well: a shake restarted by a later request
  // would still be moving when the first is due to end.
  const size_t actions = scene->getNumberOfRunningActions();
  scene->initScreenShake();  // 0.05 s into the first
  EXPECT_EQ(scene->getNumberOfRunningActions(), actions);
  step(5);
  scene->initScreenShake();  // 0.13 s into the first
  EXPECT_EQ(scene->getNumberOfRunningActions(), actions);
  step(2);  // 0.15 s: the first shake ends at the origin
  EXPECT_FALSE(scene->getIsShaking());
  EXPECT_EQ(scene->getPosition(), engine::Vec2(0, 0));
  EXPECT_EQ(scene->getNumberOfRunningActions(), 0u);

  // A finished shake must release the guard, or the scene could shake only once. Nine frames at 60
  // a second are the full 0.15 s.
  scene->initScreenShake();
  EXPECT_TRUE(scene->getIsShaking());
  step(9);
  EXPECT_FALSE(scene->getIsShaking());
  EXPECT_EQ(scene->getPosition(), engine::Vec2(0, 0));
}

class BattleMusic : public BattleFixture {
 protected:
  void SetUp() override {
    // The track is a dummy file in a temporary folder, and that folder is added to the search path
    // because the scene names its music without a directory. The recording backend takes the place
    // of real playback.
    sounds_.write("sounds/scene02.mp3", "music");
    engine::FileUtils::getInstance().addSearchPath(sounds_.path() + "/sounds");
    engine::AudioEngine::getInstance().setBackend(backend_);
  }
  testsupport::TempDir sounds_;
  std::shared_ptr<engine::RecordingAudioBackend> backend_ = std::make_shared<engine::RecordingAudioBackend>();
};

TEST_F(BattleMusic, ChapterMusicStartsWhenTheRoomHasEntered) {
  chooseStage(2, 1, 1);
  // The scene is created by hand rather than through `enterRoom`, to look at the moment between
  // creation and entry: the track is already chosen from chapter 2, but nothing may play until the
  // director has made the scene the running one.
  GameScene* scene = GameScene::create();
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(scene->getMusicFile(), "scene02.mp3");
  EXPECT_FALSE(engine::AudioEngine::getInstance().isBackgroundMusicPlaying());
  director().replaceScene(scene, 0);
  step();
  EXPECT_TRUE(engine::AudioEngine::getInstance().isBackgroundMusicPlaying());
  EXPECT_EQ(engine::AudioEngine::getInstance().getBackgroundMusicFile(), "scene02.mp3");
}

// A room entered with sound off stays silent, and its music starts when sound comes back on,
// not the paused music of the screen before.
TEST_F(BattleMusic, RoomEnteredWithSoundOffStartsItsMusicWhenSoundComesBackOn) {
  chooseStage(2, 1, 1);
  Global::getInstance()->setSoundState(false);
  ASSERT_NE(enterRoom(0), nullptr);
  EXPECT_FALSE(engine::AudioEngine::getInstance().isBackgroundMusicPlaying());
  // No frame is stepped between the switch and the checks, so the music has to start inside
  // `setSoundState` itself.
  Global::getInstance()->setSoundState(true);
  EXPECT_TRUE(engine::AudioEngine::getInstance().isBackgroundMusicPlaying());
  EXPECT_EQ(engine::AudioEngine::getInstance().getBackgroundMusicFile(), "scene02.mp3");
}

}  // namespace
