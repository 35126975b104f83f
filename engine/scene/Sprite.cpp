/*
 * Builds sprites and keeps the texture, its rectangle and the content size in step. Loading by
 * file name ends in setTexture, which hands the full picture size to setTextureRect, where the
 * rectangle is stored and the node resized to match.
 */
#include "engine/scene/Sprite.h"

#include "engine/scene/TextureInfoCache.h"

namespace engine {

Sprite* Sprite::create() {
  Sprite* sprite = new Sprite();
  sprite->setAnchorPoint(Vec2(0.5f, 0.5f));
  return autoreleasedOrNull(sprite, true);
}

Sprite* Sprite::create(const std::string& file) {
  Sprite* sprite = new Sprite();
  return autoreleasedOrNull(sprite, sprite->initWithFile(file));
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
  Sprite* sprite = create(file);
  if (sprite) sprite->setTextureRect(rect);
  return sprite;
}

Sprite* Sprite::createMissing(const std::string& file) {
  Sprite* sprite = create();
  if (!sprite) return nullptr;
  sprite->missingFile_ = file;
  // At one point square, the scale equals the box: scales of 120 and 80 cover 120 by 80 points.
  sprite->setContentSize(Size(1, 1));
  return sprite;
}

bool Sprite::initWithFile(const std::string& file) {
  setAnchorPoint(Vec2(0.5f, 0.5f));
  return setTexture(file);
}

bool Sprite::setTexture(const std::string& file) {
  Texture* texture = TextureInfoCache::getInstance().getTexture(file);
  if (!texture) return false;
  texture_ = texture;
  missingFile_.clear();
  setTextureRect(Rect(Vec2(), texture->getContentSize()));
  return true;
}

void Sprite::setTextureRect(const Rect& rect) {
  textureRect_ = rect;
  setContentSize(rect.size);
}

}  // namespace engine
