/*
 * Maps image names to pictures, loading each on its first request through path lookup, decoding
 * and conversion. Each of these three steps can fail, and each failure ends as a logged null that
 * the caller sees.
 */
#include "engine/render/sdl/TextureCache.h"

#include <SDL_image.h>

#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

std::unique_ptr<Picture> load(const std::string& imageName) {
  const std::string path = FileUtils::getInstance().fullPathForFilename(imageName);
  if (path.empty()) {
    logWarning("image %s not found: drawing a placeholder", imageName.c_str());
    return nullptr;
  }
  SurfaceHandle loaded(IMG_Load(path.c_str()));
  if (!loaded) {
    logWarning("image %s could not be read (%s): drawing a placeholder", path.c_str(), IMG_GetError());
    return nullptr;
  }
  std::unique_ptr<Picture> picture = Picture::fromSurface(std::move(loaded));
  if (!picture) logWarning("image %s could not be converted (%s): drawing a placeholder", path.c_str(), SDL_GetError());
  return picture;
}

}  // namespace

// The name is the key exactly as passed, so one file asked for by bare name and by full path is
// loaded twice. Storing null results is what stops a missing file from being searched for on each
// call.
Picture* TextureCache::get(const std::string& imageName) {
  auto found = pictures_.find(imageName);
  if (found == pictures_.end()) found = pictures_.emplace(imageName, load(imageName)).first;
  return found->second.get();
}

}  // namespace engine
