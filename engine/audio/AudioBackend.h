#pragma once
// What actually makes sound. The audio engine resolves file names and keeps the music state;
// a backend only receives calls for files that exist, by full path.

#include <string>

namespace engine {

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual void preloadMusic(const std::string& path) = 0;
  virtual void playMusic(const std::string& path, bool loop) = 0;
  virtual void stopMusic() = 0;
  virtual void pauseMusic() = 0;
  virtual void resumeMusic() = 0;
  virtual void preloadEffect(const std::string& path) = 0;
  // Returns an id for the playing effect.
  virtual unsigned playEffect(const std::string& path, bool loop) = 0;
  virtual void pauseAllEffects() = 0;
  virtual void resumeAllEffects() = 0;
};

}  // namespace engine
