/*
 * Appends one line of text per backend call, in call order; a true loop flag adds " loop" to the
 * line.
 */
#include "engine/audio/RecordingAudioBackend.h"

#include <filesystem>

namespace engine {
namespace {

// Drops the folders, so "sounds/hit.mp3" is recorded as "hit.mp3" and the lines do not depend on
// where the assets lie.
std::string baseName(const std::string& path) { return std::filesystem::path(path).filename().string(); }

}  // namespace

void RecordingAudioBackend::preloadMusic(const std::string& path) { record("preloadMusic " + baseName(path)); }

void RecordingAudioBackend::playMusic(const std::string& path, bool loop) {
  record("playMusic " + baseName(path) + (loop ? " loop" : ""));
}

void RecordingAudioBackend::stopMusic() { record("stopMusic"); }
void RecordingAudioBackend::pauseMusic() { record("pauseMusic"); }
void RecordingAudioBackend::resumeMusic() { record("resumeMusic"); }
void RecordingAudioBackend::preloadEffect(const std::string& path) { record("preloadEffect " + baseName(path)); }

unsigned RecordingAudioBackend::playEffect(const std::string& path, bool loop) {
  record("playEffect " + baseName(path) + (loop ? " loop" : ""));
  // Incremented before it is returned, so the first id is 1, not the 0 AudioEngine returns for a
  // missing file.
  return ++nextEffectId_;
}

void RecordingAudioBackend::pauseAllEffects() { record("pauseAllEffects"); }
void RecordingAudioBackend::resumeAllEffects() { record("resumeAllEffects"); }

}  // namespace engine
