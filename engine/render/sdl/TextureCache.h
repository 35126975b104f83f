#pragma once
// The pictures of one SDL renderer, loaded once by bare asset name (PNG or JPG, through the asset
// search path) and kept for the renderer's life. A picture that cannot be loaded is remembered
// as missing and logged once, so the backend draws placeholder art for it without retrying.

#include <string>
#include <unordered_map>

#include "engine/render/sdl/SdlHandles.h"

namespace engine {

struct CachedTexture {
  SDL_Texture* texture = nullptr;  // null when the picture is missing; owned by the cache
  int width = 0, height = 0;       // pixels
};

class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  const CachedTexture& get(const std::string& imageName);
  size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    TextureHandle owner;
    CachedTexture view;
  };
  CachedTexture load(const std::string& imageName, TextureHandle& owner);

  SDL_Renderer* renderer_;  // not owned; outlives the cache
  std::unordered_map<std::string, Entry> entries_;
};

}  // namespace engine
