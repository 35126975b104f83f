#include "engine/tmx/TMXLayer.h"

#include <cmath>
#include <filesystem>
#include <map>

#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

// Where a tile's picture sits in its tileset image (pixels, origin top-left). Worked out in
// floating point: the sizes come from the file and their int sums and products may overflow.
Rect tileSource(const TmxTileset& tileset, uint32_t localId, float imageWidth) {
  const double stepX = static_cast<double>(tileset.tileWidth) + tileset.spacing;
  const double stepY = static_cast<double>(tileset.tileHeight) + tileset.spacing;
  uint32_t columns = tileset.columns > 0 ? static_cast<uint32_t>(tileset.columns) : 0;
  if (columns == 0) {
    const double fit = (imageWidth - 2.0 * tileset.margin + tileset.spacing) / stepX;
    columns = fit >= 1 ? static_cast<uint32_t>(std::min(fit, 4294967295.0)) : 1;
  }
  const double x = tileset.margin + static_cast<double>(localId % columns) * stepX;
  const double y = tileset.margin + static_cast<double>(localId / columns) * stepY;
  return Rect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(tileset.tileWidth),
              static_cast<float>(tileset.tileHeight));
}

}  // namespace

TMXLayer* TMXLayer::create(std::shared_ptr<const TmxMapData> map, size_t layerIndex) {
  TMXLayer* layer = new TMXLayer();
  return autoreleasedOrNull(layer, map && layerIndex < map->layers.size() && layer->initWithMap(std::move(map), layerIndex));
}

bool TMXLayer::initWithMap(std::shared_ptr<const TmxMapData> map, size_t layerIndex) {
  map_ = std::move(map);
  index_ = layerIndex;
  const TmxLayer& data = layer();
  setName(data.name);
  setCascadeOpacityEnabled(true);
  setCascadeColorEnabled(true);
  setVisible(data.visible);
  setOpacity(static_cast<uint8_t>(std::lround(data.opacity * 255)));
  setContentSize(Size(static_cast<float>(data.width) * static_cast<float>(map_->tileWidth),
                      static_cast<float>(data.height) * static_cast<float>(map_->tileHeight)));

  // Tilesets whose picture is missing are reported once and draw nothing; the gids still answer.
  std::map<const TmxTileset*, bool> usable;
  for (int y = 0; y < data.height; ++y) {
    for (int x = 0; x < data.width; ++x) {
      uint32_t gid = data.gidAt(x, y);
      const TmxTileset* tileset = gid ? map_->tilesetOfGid(gid) : nullptr;
      if (!tileset) continue;
      auto known = usable.find(tileset);
      if (known != usable.end() && !known->second) continue;
      std::string image = std::filesystem::path(tileset->image).filename().string();
      if (known == usable.end()) {
        bool found = !image.empty() && FileUtils::getInstance().isFileExist(image);
        if (!found) {
          logWarning("%s: tileset \"%s\" picture \"%s\" not found; its tiles are not drawn", map_->file.c_str(),
                     tileset->name.c_str(), tileset->image.c_str());
        }
        usable[tileset] = found;
        if (!found) continue;
      }
      Sprite* tile = Sprite::create(image);
      if (!tile) continue;
      tile->setTextureRect(tileSource(*tileset, gid - static_cast<uint32_t>(tileset->firstGid), tile->getTexture()->getContentSize().width));
      tile->setAnchorPoint(Vec2());
      tile->setPosition(static_cast<float>(x) * static_cast<float>(map_->tileWidth),
                        static_cast<float>(data.height - 1 - y) * static_cast<float>(map_->tileHeight));
      addChild(tile);
      ++tileSprites_;
    }
  }
  return true;
}

uint32_t TMXLayer::getTileGIDAt(const Vec2& tileCoordinate) const {
  // Coordinates are whole tiles; anything that is not a finite in-range number answers 0.
  if (!std::isfinite(tileCoordinate.x) || !std::isfinite(tileCoordinate.y)) return 0;
  const float x = std::floor(tileCoordinate.x);
  const float y = std::floor(tileCoordinate.y);
  if (x < 0 || y < 0 || x >= static_cast<float>(layer().width) || y >= static_cast<float>(layer().height)) return 0;
  return layer().gidAt(static_cast<int>(x), static_cast<int>(y));
}

}  // namespace engine
