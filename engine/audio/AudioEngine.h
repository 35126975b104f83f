#pragma once
// Background music and sound effects for the game. Names are looked up on the asset search
// path; a file that does not exist is logged once and its calls are ignored. The music state
// ("is playing") is kept here, so it reads the same whatever the backend.

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>

#include "engine/audio/AudioBackend.h"

namespace engine {

class AudioEngine {
 public:
  static AudioEngine& getInstance();

  // Null restores the default silent recording backend.
  void setBackend(std::shared_ptr<AudioBackend> backend);
  AudioBackend& getBackend() { return *backend_; }

  void preloadBackgroundMusic(const std::string& file);
  void playBackgroundMusic(const std::string& file, bool loop = true);
  void stopBackgroundMusic();
  void pauseBackgroundMusic();
  void resumeBackgroundMusic();
  // Playing and not paused.
  bool isBackgroundMusicPlaying() const { return musicPlaying_ && !musicPaused_; }
  const std::string& getBackgroundMusicFile() const { return musicFile_; }

  void preloadEffect(const std::string& file);
  // Returns the effect's id, or 0 when the file does not exist.
  unsigned playEffect(const std::string& file, bool loop = false);
  void pauseAllEffects();
  void resumeAllEffects();

  // Silent default backend, nothing playing, missing files forgotten (tests, restarts).
  void reset();

 private:
  AudioEngine();
  // Full path of an existing file, or empty after logging the first miss of this name. Each
  // name is looked up once per search path (a battle plays its hit sound on every hit): a file
  // added or removed later is seen after the next change of the search path.
  std::string resolve(const std::string& file);

  std::shared_ptr<AudioBackend> backend_;
  std::set<std::string> reportedMissing_;
  std::unordered_map<std::string, std::string> resolved_;  // name -> full path, empty when missing
  uint64_t resolvedSearchPath_ = 0;                        // FileUtils' search path version of resolved_
  std::string musicFile_;
  bool musicPlaying_ = false;
  bool musicPaused_ = false;
};

}  // namespace engine
