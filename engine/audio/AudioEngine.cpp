/*
 * Turns file names into full paths and hands calls to the backend, while the music flags decide
 * which stop, pause and resume calls reach it. Calls that take a file go through resolve first,
 * and an empty path ends them there, so asking for a missing track leaves the music already
 * playing and its state untouched. Effects keep no state here; the backend's id is handed straight
 * back.
 */
#include "engine/audio/AudioEngine.h"

#include "engine/audio/RecordingAudioBackend.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"

namespace engine {

AudioEngine& AudioEngine::getInstance() {
  static AudioEngine instance;
  return instance;
}

AudioEngine::AudioEngine() : backend_(std::make_shared<RecordingAudioBackend>()) {}

void AudioEngine::setBackend(std::shared_ptr<AudioBackend> backend) {
  backend_ = backend ? std::move(backend) : std::make_shared<RecordingAudioBackend>();
}

std::string AudioEngine::resolve(const std::string& file) {
  const FileUtils& files = FileUtils::getInstance();
  // A changed search path can make any cached answer stale, misses included, so the whole map
  // goes. The names already reported stay, so a file that is still missing is not logged again.
  if (files.getSearchPathVersion() != resolvedSearchPath_) {
    resolved_.clear();
    resolvedSearchPath_ = files.getSearchPathVersion();
  }
  auto found = resolved_.find(file);
  if (found == resolved_.end()) {
    // A miss is stored as an empty string, so repeating it costs no second lookup; an empty name
    // never reaches FileUtils.
    found = resolved_.emplace(file, file.empty() ? std::string() : files.fullPathForFilename(file)).first;
  }
  const std::string& path = found->second;
  if (path.empty() && reportedMissing_.insert(file).second) logWarning("audio: sound file not found: %s", file.c_str());
  return path;
}

void AudioEngine::preloadBackgroundMusic(const std::string& file) {
  std::string path = resolve(file);
  if (!path.empty()) backend_->preloadMusic(path);
}

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
  std::string path = resolve(file);
  if (path.empty()) return;
  backend_->playMusic(path, loop);
  musicFile_ = file;
  musicPlaying_ = true;
  musicPaused_ = false;
}

void AudioEngine::stopBackgroundMusic() {
  if (!musicPlaying_) return;
  backend_->stopMusic();
  // With both flags cleared, a later pause or resume does nothing until music is played again.
  musicPlaying_ = musicPaused_ = false;
  musicFile_.clear();
}

void AudioEngine::pauseBackgroundMusic() {
  if (!musicPlaying_ || musicPaused_) return;
  backend_->pauseMusic();
  musicPaused_ = true;
}

void AudioEngine::resumeBackgroundMusic() {
  if (!musicPlaying_ || !musicPaused_) return;
  backend_->resumeMusic();
  musicPaused_ = false;
}

void AudioEngine::preloadEffect(const std::string& file) {
  std::string path = resolve(file);
  if (!path.empty()) backend_->preloadEffect(path);
}

unsigned AudioEngine::playEffect(const std::string& file, bool loop) {
  std::string path = resolve(file);
  return path.empty() ? 0 : backend_->playEffect(path, loop);
}

void AudioEngine::pauseAllEffects() { backend_->pauseAllEffects(); }

void AudioEngine::resumeAllEffects() { backend_->resumeAllEffects(); }

void AudioEngine::reset() {
  backend_ = std::make_shared<RecordingAudioBackend>();
  reportedMissing_.clear();
  resolved_.clear();
  musicFile_.clear();
  musicPlaying_ = musicPaused_ = false;
}

}  // namespace engine
