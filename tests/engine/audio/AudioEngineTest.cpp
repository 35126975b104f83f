/*
 * Drives the shared AudioEngine against a backend that records each call as a line of text, so a
 * test can compare both the engine's own state and the exact calls that got through. The fixture
 * writes two tiny files to a temporary directory and makes it the asset root, so name lookup runs
 * against real files while no sound is decoded. Requests that change nothing, or that name absent
 * files, must leave no trace in the recorded list.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/platform/FileUtils.h"
#include "support/HeadlessFixture.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using engine::AudioEngine;

namespace {

// The members are initialised before the constructor body runs, so the directory, the backend and
// the engine reference are ready when the body uses them.
class AudioEngineTest : public testsupport::HeadlessFixture {
 protected:
  AudioEngineTest() {
    dir.write("01.mp3", "x");
    dir.write("80.mp3", "x");
    engine::FileUtils::getInstance().setAssetRoot(dir.path());
    audio.setBackend(backend);
  }
  // The asset root is global state, so it is put back here; the body runs before dir is destroyed,
  // while the temporary directory still exists.
  ~AudioEngineTest() override { engine::FileUtils::getInstance().setAssetRoot(KIVOTRA_ASSETS_DIR); }

  testsupport::TempDir dir;
  std::shared_ptr<engine::RecordingAudioBackend> backend = std::make_shared<engine::RecordingAudioBackend>();
  AudioEngine& audio = AudioEngine::getInstance();
};

}  // namespace

TEST_F(AudioEngineTest, MusicStateFollowsPlayPauseResumeStop) {
  audio.preloadBackgroundMusic("01.mp3");
  audio.playBackgroundMusic("01.mp3");
  EXPECT_TRUE(audio.isBackgroundMusicPlaying());
  audio.pauseBackgroundMusic();
  // The second pause must not reach the backend: the expected list holds a single pauseMusic.
  audio.pauseBackgroundMusic();
  EXPECT_FALSE(audio.isBackgroundMusicPlaying());
  audio.resumeBackgroundMusic();
  EXPECT_TRUE(audio.isBackgroundMusicPlaying());
  audio.stopBackgroundMusic();
  // Stopping drops the paused state too, so this resume neither restarts the music nor adds a
  // second resumeMusic to the list.
  audio.resumeBackgroundMusic();
  EXPECT_FALSE(audio.isBackgroundMusicPlaying());
  audio.preloadEffect("80.mp3");
  EXPECT_NE(audio.playEffect("80.mp3"), 0u);
  audio.pauseAllEffects();
  audio.resumeAllEffects();
  EXPECT_EQ(backend->calls(), (std::vector<std::string>{"preloadMusic 01.mp3", "playMusic 01.mp3 loop", "pauseMusic",
                                                        "resumeMusic", "stopMusic", "preloadEffect 80.mp3",
                                                        "playEffect 80.mp3", "pauseAllEffects", "resumeAllEffects"}));
}

TEST_F(AudioEngineTest, MissingFilesAreLoggedOnceAndIgnored) {
  testsupport::LogCapture log;
  audio.playBackgroundMusic("01.mp3");
  audio.playBackgroundMusic("scene07.mp3");
  // Play and preload share one memory of missing names, which is why these two requests for
  // scene07.mp3 log one line between them.
  audio.preloadBackgroundMusic("scene07.mp3");
  EXPECT_EQ(audio.playEffect("hit001.mp3"), 0u);
  EXPECT_EQ(audio.playEffect("hit001.mp3"), 0u);
  EXPECT_EQ(log.count("scene07.mp3"), 1u);
  EXPECT_EQ(log.count("hit001.mp3"), 1u);
  EXPECT_TRUE(audio.isBackgroundMusicPlaying());
  EXPECT_EQ(audio.getBackgroundMusicFile(), "01.mp3") << "the music playing goes on";
  EXPECT_EQ(backend->calls(), (std::vector<std::string>{"playMusic 01.mp3 loop"}));
}

TEST_F(AudioEngineTest, NamesAreLookedUpOncePerSearchPath) {
  testsupport::LogCapture log;
  EXPECT_EQ(audio.playEffect("late.mp3"), 0u);
  dir.write("late.mp3", "x");
  EXPECT_EQ(audio.playEffect("late.mp3"), 0u) << "the miss is remembered";
  dir.write("early.mp3", "x");
  EXPECT_NE(audio.playEffect("early.mp3"), 0u);
  // Setting the root again, even to the same path, forgets remembered misses; without this call
  // late.mp3 would stay silent although it now exists.
  engine::FileUtils::getInstance().setAssetRoot(dir.path());
  EXPECT_NE(audio.playEffect("late.mp3"), 0u) << "a new search path looks again";
  EXPECT_EQ(log.count("late.mp3"), 1u);
  EXPECT_EQ(backend->calls(), (std::vector<std::string>{"playEffect early.mp3", "playEffect late.mp3"}));
}
