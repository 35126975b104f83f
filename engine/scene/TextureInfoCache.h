#pragma once
// Finds pictures on the asset search path and reads their size from the file header (PNG or
// JPG), once per file. Sprites, labels and the content readers ask it for textures, often every
// frame, so a name found once is answered from memory until the search path changes.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/base/RefPtr.h"
#include "engine/scene/Texture.h"

namespace engine {

class TextureInfoCache {
 public:
  static TextureInfoCache& getInstance();

  // The picture by bare or relative name; null when it is missing or not a picture we can read,
  // logged once per name (a button asks for its three pictures at every lookup).
  Texture* getTexture(const std::string& file);
  void clear() {
    byName_.clear();
    textures_.clear();
    reported_.clear();
  }

 private:
  TextureInfoCache() = default;
  std::unordered_map<std::string, RefPtr<Texture>> textures_;  // by full path
  std::unordered_map<std::string, Texture*> byName_;           // as asked for; held by textures_
  std::unordered_set<std::string> reported_;                   // names logged as unusable
  uint64_t byNameSearchPath_ = 0;                              // search path version of both
};

}  // namespace engine
