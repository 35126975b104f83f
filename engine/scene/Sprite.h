#pragma once
// A picture in the scene graph: the whole file or a sub-rectangle of it, tinted by the node's
// colour and opacity. Its content size is the size of what it shows.

#include <string>

#include "engine/base/BlendFunc.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/scene/Texture.h"

namespace engine {

class Sprite : public Node {
 public:
  // A sprite with no picture yet (content size 0).
  static Sprite* create();
  // Null (logged) when the picture is missing.
  static Sprite* create(const std::string& file);
  // `rect` is in the picture's pixels, origin top-left as in image files.
  static Sprite* create(const std::string& file, const Rect& rect);
  // Stands in for a picture that could not be found, so that the drawing shows it as missing
  // (the renderer draws it in magenta with its name) instead of leaving a hole. No texture; one
  // point of content size, to be scaled over the box it fills.
  static Sprite* createMissing(const std::string& file);

  // Shows the whole new picture (rect and content size follow it). A missing picture logs and
  // leaves the sprite as it was; returns whether the picture changed.
  bool setTexture(const std::string& file);
  // Shows a sub-rectangle; the content size becomes the rectangle's size.
  void setTextureRect(const Rect& rect);
  const Rect& getTextureRect() const { return textureRect_; }
  // Null for a sprite with no picture.
  Texture* getTexture() const { return texture_.get(); }
  // The picture a stand-in stands for; empty for every other sprite.
  const std::string& getMissingFile() const { return missingFile_; }

  void setBlendFunc(const BlendFunc& blend) { blendFunc_ = blend; }
  const BlendFunc& getBlendFunc() const { return blendFunc_; }

 protected:
  Sprite() : Node(DrawKind::Sprite) {}
  bool initWithFile(const std::string& file);

 private:
  RefPtr<Texture> texture_;
  std::string missingFile_;
  Rect textureRect_;
  BlendFunc blendFunc_;
};

}  // namespace engine
