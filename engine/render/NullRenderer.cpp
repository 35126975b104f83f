/*
 * Counts each frame without reading its draw list, and answers every snapshot request with a
 * warning and false.
 */
#include "engine/render/NullRenderer.h"

#include "engine/platform/Log.h"

namespace engine {

void NullRenderer::render(const DrawList&) { ++frames_; }

bool NullRenderer::saveSnapshot(const std::string& pngPath) {
  logWarning("snapshot %s not written: this build draws nothing (no SDL2 backend)", pngPath.c_str());
  return false;
}

}  // namespace engine
