#pragma once
// A picture file as sprites and labels know it: the name the game used, the full path it was
// found at and its size in pixels. Drawing loads the pixels itself, by name.

#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Size.h"

namespace engine {

class Texture : public Ref {
 public:
  const std::string& getName() const { return name_; }
  const std::string& getPath() const { return path_; }
  int getPixelsWide() const { return width_; }
  int getPixelsHigh() const { return height_; }
  // One point per pixel.
  Size getContentSize() const { return Size(static_cast<float>(width_), static_cast<float>(height_)); }

 private:
  friend class TextureInfoCache;
  Texture(const std::string& name, const std::string& path, int width, int height)
      : name_(name), path_(path), width_(width), height_(height) {}
  std::string name_;
  std::string path_;
  int width_;
  int height_;
};

}  // namespace engine
