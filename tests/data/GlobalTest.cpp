/*
 * Checks Global, the state shared across the game: its starting values, how it drops pointers to
 * destroyed objects, what choosing a stage resets, and how the sound switch steers music and
 * effects. Most tests work on a Global of their own, so they don't disturb the shared instance.
 * The audio engine and the file paths are still process-wide, which is why the sound tests reset
 * both when they are done. Audio is checked through a recording backend, whose list of calls shows
 * what was started, paused or resumed and in which order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/Global.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/platform/FileUtils.h"
#include "StageTablesFixture.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

// Distinct addresses standing in for live objects: Global only compares them, never uses them.
template <class T>
T* standIn(int slot) {
  // Each type T gets its own static array, and each slot is 16 aligned bytes, so slots 0 to 15
  // give distinct, stable addresses. The pointers may be compared but never dereferenced, since no
  // T lives there.
  alignas(16) static char storage[16][16];
  return reinterpret_cast<T*>(storage[slot]);
}

}  // namespace

TEST(Global, FreshStateIsAFirstStart) {
  testsupport::LogCapture logs;
  Global global;
  EXPECT_TRUE(logs.contains("初始化 global"));
  EXPECT_EQ(global.currentHeroIndex, 0);
  EXPECT_EQ(global.partnerHeroIndex, 1);
  EXPECT_FLOAT_EQ(global.frameDelta, 1.0f / 60.0f);
  EXPECT_FALSE(global.isNight);
  EXPECT_EQ(global.stageGold + global.shownGold + global.stageBoxes + global.shownBoxes + global.stageHpLost, 0);
  EXPECT_EQ(global.roomIndex, 0);
  EXPECT_TRUE(global.roomMapName.empty());
  EXPECT_EQ(global.weaponImageCounts[0], 27);
  EXPECT_EQ(global.weaponImageCounts[1], 27);
  EXPECT_EQ(global.weaponImageCounts[2], 20);
  EXPECT_EQ(global.gameScene, nullptr);
  EXPECT_EQ(global.boss, nullptr);
  EXPECT_TRUE(global.soundOn);
  EXPECT_TRUE(global.wonDrops.empty());
  EXPECT_NE(global.heroProperty1, nullptr);
  EXPECT_NE(global.heroProperty2, nullptr);
  EXPECT_NE(global.heroProperty1, global.heroProperty2);
  ASSERT_TRUE(global.currentDungeons);
  EXPECT_EQ(global.currentDungeons->getBoxID(), -1);
}

TEST(Global, IsOneInstance) { EXPECT_EQ(Global::getInstance(), Global::getInstance()); }

// A destroyed object clears the fields that still point at it, and only those.
TEST(Global, ForgettingAnObjectClearsOnlyFieldsPointingAtIt) {
  Global global;
  Hero* lead = standIn<Hero>(0);
  Hero* partner = standIn<Hero>(1);
  Boss* boss = standIn<Boss>(2);
  GameScene* scene = standIn<GameScene>(3);
  global.leadHero = lead;
  global.partnerHero = partner;
  global.boss = boss;
  global.gameScene = scene;

  // The pointer's type picks the overload. These three addresses are held by no field, so all four
  // fields must keep their values.
  global.forget(standIn<Hero>(4));
  global.forget(standIn<Boss>(5));
  global.forget(standIn<GameScene>(6));
  EXPECT_EQ(global.leadHero, lead);
  EXPECT_EQ(global.partnerHero, partner);
  EXPECT_EQ(global.boss, boss);
  EXPECT_EQ(global.gameScene, scene);

  // Both hero fields have the same type, so this shows that forget() goes by the address and
  // leaves the other hero in place.
  global.forget(partner);
  EXPECT_EQ(global.leadHero, lead);
  EXPECT_EQ(global.partnerHero, nullptr);
  global.forget(lead);
  global.forget(boss);
  global.forget(scene);
  EXPECT_EQ(global.leadHero, nullptr);
  EXPECT_EQ(global.boss, nullptr);
  EXPECT_EQ(global.gameScene, nullptr);
}

namespace {

using GlobalStageTest = StageTablesFixture;

// What a finished battle leaves behind.
void playSomeBattle(Global& global, Drop* won) {
  global.roomIndex = 2;
  global.roomCount = 7;
  global.roomMapName = "map0199";
  global.mapZoom = 3.0f;
  global.stageHpLost = 40;
  global.shownGold = 250;
  global.stageGold = 300;
  global.shownBoxes = 1;
  global.stageBoxes = 2;
  global.bonusFlags[0] = global.bonusFlags[3] = true;
  global.wonDrops.pushBack(won);
}

TEST_F(GlobalStageTest, ChoosingAStageResetsTheStageState) {
  Global global;
  auto* won = new Drop();
  playSomeBattle(global, won);
  // One reference belongs to the test from new and one to wonDrops. After chooseStage() empties
  // the list the count is 1, and the release() at the end gives up that last one.
  EXPECT_EQ(won->getReferenceCount(), 2u);
  global.currentSceneID = 1;
  global.currentStageID = 2;
  global.currentDifficultyMode = 3;
  // Fixes the random draw before the stage is chosen, so the room count and the first map below
  // can be exact values.
  draws({0});
  ASSERT_TRUE(global.chooseStage());
  EXPECT_EQ(global.currentDungeons->getStageID(), 2);
  EXPECT_FLOAT_EQ(global.mapZoom, 1.5f);
  EXPECT_EQ(global.roomIndex, 0);
  EXPECT_EQ(global.roomCount, 3);
  EXPECT_EQ(global.roomMapName, "map0101");
  EXPECT_TRUE(global.wonDrops.empty());
  EXPECT_EQ(won->getReferenceCount(), 1u);
  EXPECT_EQ(global.stageHpLost, 0);
  EXPECT_EQ(global.shownGold, 0);
  EXPECT_EQ(global.stageGold, 0);
  EXPECT_EQ(global.shownBoxes, 0);
  EXPECT_EQ(global.stageBoxes, 0);
  for (bool flag : global.bonusFlags) EXPECT_FALSE(flag);
  won->release();
}

TEST_F(GlobalStageTest, StageWithoutLayoutStaysClosedAndChangesNothing) {
  Global global;
  auto* won = new Drop();
  playSomeBattle(global, won);
  global.currentSceneID = 4;
  global.currentStageID = 5;
  global.currentDifficultyMode = 3;
  // The refusal has to come before any reset: the room, the gold, the won drop and the flag are
  // all still those of the last battle.
  EXPECT_FALSE(global.chooseStage());
  EXPECT_EQ(global.roomIndex, 2);
  EXPECT_EQ(global.roomMapName, "map0199");
  EXPECT_EQ(global.stageGold, 300);
  EXPECT_EQ(global.wonDrops.size(), 1u);
  EXPECT_TRUE(global.bonusFlags[0]);
  won->release();
}

}  // namespace

namespace {

TEST(GlobalSound, SwitchPausesAndResumesEffectsThenMusic) {
  testsupport::TempDir assets;
  assets.write("sounds/01.mp3", "not really music");
  engine::FileUtils::getInstance().setAssetRoot(assets.path());
  auto backend = std::make_shared<engine::RecordingAudioBackend>();
  engine::AudioEngine& audio = engine::AudioEngine::getInstance();
  audio.setBackend(backend);
  // Music has to be running before the switch is used, otherwise there would be nothing to pause
  // or resume. The recording is cleared afterwards so that this start does not appear in the
  // expected calls.
  audio.playBackgroundMusic("01.mp3");
  backend->clear();

  Global global;
  global.setSoundState(false);
  EXPECT_FALSE(global.getSoundState());
  EXPECT_FALSE(audio.isBackgroundMusicPlaying());
  global.setSoundState(true);
  EXPECT_TRUE(global.getSoundState());
  EXPECT_TRUE(audio.isBackgroundMusicPlaying());
  // Effects come before music in both directions, and the order of the recorded list is part of
  // the check.
  EXPECT_EQ(backend->calls(), (std::vector<std::string>{"pauseAllEffects", "pauseMusic", "resumeAllEffects", "resumeMusic"}));

  // The engine and the file utilities outlive the test, so the backend and the path to the
  // temporary folder must not stay behind.
  audio.reset();
  engine::FileUtils::getInstance().clearSearchPaths();
}

// Sounds started through Global, the game's one entry point, on a recording backend with
// "01.mp3", "scene01.mp3" and "80.mp3" present.
class GlobalSoundEntry : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* file : {"sounds/01.mp3", "sounds/scene01.mp3", "sounds/80.mp3"}) assets_.write(file, "sound");
    engine::FileUtils::getInstance().setAssetRoot(assets_.path());
    audio().setBackend(backend_);
  }
  void TearDown() override {
    audio().reset();
    engine::FileUtils::getInstance().clearSearchPaths();
  }
  static engine::AudioEngine& audio() { return engine::AudioEngine::getInstance(); }

  testsupport::TempDir assets_;
  // The fixture keeps its own reference to the backend so that tests can read its calls; the audio
  // engine gets the same object in SetUp().
  std::shared_ptr<engine::RecordingAudioBackend> backend_ = std::make_shared<engine::RecordingAudioBackend>();
  Global global_;
};

TEST_F(GlobalSoundEntry, NothingStartsWhileSoundIsOff) {
  global_.setSoundState(false);
  // Switching off records calls of its own; clearing them means that an empty list proves neither
  // request reached the backend.
  backend_->clear();
  global_.playBackgroundMusic("scene01.mp3");
  global_.playEffect("80.mp3");
  EXPECT_TRUE(backend_->calls().empty());
  EXPECT_FALSE(audio().isBackgroundMusicPlaying());
  // The music request is remembered for later, whereas nothing is kept of the effect.
  EXPECT_EQ(global_.getMusicAskedWhileOff(), "scene01.mp3");
}

TEST_F(GlobalSoundEntry, MusicAskedForWhileOffStartsWhenSoundComesBackOn) {
  global_.playBackgroundMusic("01.mp3");
  global_.setSoundState(false);
  global_.playBackgroundMusic("01.mp3");
  global_.playBackgroundMusic("scene01.mp3");  // the last request wins
  backend_->clear();
  global_.setSoundState(true);
  EXPECT_TRUE(audio().isBackgroundMusicPlaying());
  EXPECT_EQ(audio().getBackgroundMusicFile(), "scene01.mp3");
  // The paused 01.mp3 is not resumed: the remembered track starts in its place, so playMusic
  // appears where resumeMusic would otherwise be.
  EXPECT_EQ(backend_->calls(), (std::vector<std::string>{"resumeAllEffects", "playMusic scene01.mp3 loop"}));
  EXPECT_TRUE(global_.getMusicAskedWhileOff().empty());

  // Once started, the remembered music is forgotten: the next off and on only resume it.
  global_.setSoundState(false);
  backend_->clear();
  global_.setSoundState(true);
  EXPECT_EQ(backend_->calls(), (std::vector<std::string>{"resumeAllEffects", "resumeMusic"}));
}

TEST_F(GlobalSoundEntry, SoundOnStartsMusicAndEffectsAtOnce) {
  global_.playBackgroundMusic("scene01.mp3");
  global_.playEffect("80.mp3");
  EXPECT_TRUE(audio().isBackgroundMusicPlaying());
  EXPECT_EQ(audio().getBackgroundMusicFile(), "scene01.mp3");
  // One call for the music and one for the effect; with sound on, nothing is put aside for later.
  EXPECT_EQ(backend_->calls().size(), 2u);
  EXPECT_TRUE(global_.getMusicAskedWhileOff().empty());
}

}  // namespace
