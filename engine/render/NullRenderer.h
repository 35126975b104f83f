#pragma once
// The headless backend: paints nothing, counts frames and commands so that a headless run can
// tell whether anything was offered for drawing. It cannot take snapshots.

#include <cstdint>

#include "engine/render/Renderer.h"

namespace engine {

class NullRenderer : public Renderer {
 public:
  void render(const DrawList& list) override;
  bool saveSnapshot(const std::string& pngPath) override;

  uint64_t framesRendered() const { return frames_; }
  size_t lastCommandCount() const { return lastCommands_; }

 private:
  uint64_t frames_ = 0;
  size_t lastCommands_ = 0;
};

}  // namespace engine
