/*
 * Resolves a picture name in two steps, name to full path and path to texture, and reads just the
 * image header for the size. The path map holds the references and the name map borrows from it,
 * so a texture must not leave the former while a name still points at it. Failed lookups are
 * marked as logged but not remembered as results.
 */
#include "engine/scene/TextureInfoCache.h"

#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"

// Only the header reader is used; the decoder's optimised code trips maybe-uninitialized.
#pragma GCC diagnostic push
#if !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#include <stb_image.h>
#pragma GCC diagnostic pop

namespace engine {

TextureInfoCache& TextureInfoCache::getInstance() {
  static TextureInfoCache instance;
  return instance;
}

Texture* TextureInfoCache::getTexture(const std::string& file) {
  const uint64_t searchPath = FileUtils::getInstance().getSearchPathVersion();
  // A new search path can lead the same name to another file, so names and logged failures are
  // forgotten; textures stay, being keyed by full path.
  if (searchPath != byNameSearchPath_) {
    byName_.clear();
    reported_.clear();
    byNameSearchPath_ = searchPath;
  }
  if (auto known = byName_.find(file); known != byName_.end()) return known->second;
  std::string path = file.empty() ? std::string() : FileUtils::getInstance().fullPathForFilename(file);
  if (path.empty()) {
    // insert reports true only for a new name, so repeats stay quiet although the search runs
    // again.
    if (reported_.insert(file).second) logError("texture: picture not found: %s", file.c_str());
    return nullptr;
  }
  // Names that reach the same path share one texture, which keeps the name it was first loaded
  // under.
  if (auto cached = textures_.find(path); cached != textures_.end()) {
    byName_[file] = cached->second.get();
    return cached->second.get();
  }
  std::optional<std::string> bytes = FileUtils::getInstance().getStringFromFile(path);
  int width = 0, height = 0, channels = 0;
  bool known = bytes && !bytes->empty() &&
               stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(bytes->data()), static_cast<int>(bytes->size()),
                                     &width, &height, &channels) != 0;
  if (!known || width <= 0 || height <= 0) {
    if (reported_.insert(file).second) logError("texture: not a PNG or JPG picture: %s", path.c_str());
    return nullptr;
  }
  RefPtr<Texture> texture(new Texture(file, path, width, height));
  texture->release();  // the RefPtr holds the only reference
  textures_[path] = texture;
  byName_[file] = texture.get();
  return texture.get();
}

}  // namespace engine
