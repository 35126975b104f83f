#pragma once
// The silent backend of tests and headless runs: it plays nothing and records each call as one
// line, "playMusic 01.mp3 loop", naming files by their base name.

#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class RecordingAudioBackend : public AudioBackend {
 public:
  void preloadMusic(const std::string& path) override;
  void playMusic(const std::string& path, bool loop) override;
  void stopMusic() override;
  void pauseMusic() override;
  void resumeMusic() override;
  void preloadEffect(const std::string& path) override;
  unsigned playEffect(const std::string& path, bool loop) override;
  void pauseAllEffects() override;
  void resumeAllEffects() override;

  const std::vector<std::string>& calls() const { return calls_; }
  void clear() { calls_.clear(); }

 private:
  void record(const std::string& call) { calls_.push_back(call); }
  std::vector<std::string> calls_;
  unsigned nextEffectId_ = 0;
};

}  // namespace engine
