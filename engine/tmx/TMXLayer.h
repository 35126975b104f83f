#pragma once
// One tile layer of a map node: its tiles as pictures cut from the tilesets (row 0 at the top of
// the map), and the gid queries the game's collision code asks.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/Node.h"
#include "engine/tmx/TmxMapData.h"

namespace engine {

class TMXLayer : public Node {
 public:
  static TMXLayer* create(std::shared_ptr<const TmxMapData> map, size_t layerIndex);

  const std::string& getLayerName() const { return layer().name; }
  // Rows count from the top; 0 for an empty cell and for any cell outside the layer.
  uint32_t getTileGIDAt(const Vec2& tileCoordinate) const;
  uint32_t getTileGIDAt(int tileX, int tileY) const { return layer().gidAt(tileX, tileY); }
  // Tiles with a picture (tilesets whose picture is missing draw nothing).
  size_t getTileSpriteCount() const { return tileSprites_; }

 private:
  TMXLayer() = default;
  bool initWithMap(std::shared_ptr<const TmxMapData> map, size_t layerIndex);
  const TmxLayer& layer() const { return map_->layers[index_]; }

  std::shared_ptr<const TmxMapData> map_;
  size_t index_ = 0;
  size_t tileSprites_ = 0;
};

}  // namespace engine
