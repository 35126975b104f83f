#pragma once
// The pictures of the software backend, loaded once by bare asset name or full path (PNG or
// JPG, through the asset search path) and kept for the backend's life. A picture that cannot be
// loaded is remembered as missing and logged once, so the backend draws placeholder art for it
// without retrying.

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/sdl/Picture.h"

namespace engine {

class TextureCache {
 public:
  // Null when the picture is missing or unreadable.
  Picture* get(const std::string& imageName);
  size_t size() const { return pictures_.size(); }

 private:
  std::unordered_map<std::string, std::unique_ptr<Picture>> pictures_;  // null entries: missing
};

}  // namespace engine
