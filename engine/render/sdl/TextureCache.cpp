#include "engine/render/sdl/TextureCache.h"

#include <SDL_image.h>

#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"

namespace engine {

const CachedTexture& TextureCache::get(const std::string& imageName) {
  auto found = entries_.find(imageName);
  if (found != entries_.end()) return found->second.view;
  Entry entry;
  entry.view = load(imageName, entry.owner);
  return entries_.emplace(imageName, std::move(entry)).first->second.view;
}

CachedTexture TextureCache::load(const std::string& imageName, TextureHandle& owner) {
  const std::string path = FileUtils::getInstance().fullPathForFilename(imageName);
  if (path.empty()) {
    logWarning("image %s not found: drawing a placeholder", imageName.c_str());
    return {};
  }
  SurfaceHandle loaded(IMG_Load(path.c_str()));
  if (!loaded) {
    logWarning("image %s could not be read (%s): drawing a placeholder", path.c_str(), IMG_GetError());
    return {};
  }
  // One pixel layout for every picture keeps the software blitters on their fast paths.
  SurfaceHandle converted(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  if (!converted) {
    logWarning("image %s could not be converted (%s): drawing a placeholder", path.c_str(), SDL_GetError());
    return {};
  }
  owner.reset(SDL_CreateTextureFromSurface(renderer_, converted.get()));
  if (!owner) {
    logWarning("image %s could not become a texture (%s): drawing a placeholder", path.c_str(), SDL_GetError());
    return {};
  }
  return CachedTexture{owner.get(), converted->w, converted->h};
}

}  // namespace engine
