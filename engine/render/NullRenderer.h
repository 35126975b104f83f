#pragma once
// The headless backend: paints nothing and counts the frames it was handed. It cannot take
// snapshots.

#include <cstdint>

#include "engine/render/Renderer.h"

namespace engine {

class NullRenderer : public Renderer {
 public:
  void render(const DrawList& list) override;
  bool saveSnapshot(const std::string& pngPath) override;

  uint64_t framesRendered() const { return frames_; }

 private:
  uint64_t frames_ = 0;
};

}  // namespace engine
