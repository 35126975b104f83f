#pragma once
// The drawing backend seam. The engine builds a DrawList each frame it wants shown; a backend
// paints it. The null renderer is the headless default; the SDL2 software renderer paints into
// an 800 x 480 picture that the desktop window shows and snapshots save.

#include <string>

#include "engine/render/DrawList.h"

namespace engine {

class Renderer {
 public:
  virtual ~Renderer() = default;
  // Paints one whole frame: clears to list.background, then the commands in order.
  virtual void render(const DrawList& list) = 0;
  // Writes the last painted frame as a PNG file; false (and one log line) when it cannot.
  virtual bool saveSnapshot(const std::string& pngPath) = 0;
};

}  // namespace engine
