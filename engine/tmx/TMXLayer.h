#pragma once
// One tile layer of a map node: the gid queries the game's collision code asks (row 0 at the top
// of the map), and what the drawing walk needs to paint its tiles (see TileLayerPainter): the
// picture and part of each gid, the flips, and how far its parallax factor moves it.
//
// The layer's offset is its position in the map, its tint its colour.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/base/Rect.h"
#include "engine/scene/Node.h"
#include "engine/tmx/TmxMapData.h"

namespace engine {

class TMXLayer : public Node {
 public:
  // How a gid is painted: its picture (the name the picture was found by) and the part of it.
  struct TileLook {
    std::string picture;
    Rect source;  // pixels, origin top-left as in image files
  };

  static TMXLayer* create(std::shared_ptr<const TmxMapData> map, size_t layerIndex);

  const std::string& getLayerName() const { return layer().name; }
  // Rows count from the top; 0 for an empty cell and for any cell outside the layer.
  uint32_t getTileGIDAt(const Vec2& tileCoordinate) const;
  uint32_t getTileGIDAt(int tileX, int tileY) const { return layer().gidAt(tileX, tileY); }
  // Tiles with a picture (tiles whose picture is missing draw nothing).
  size_t getDrawnTileCount() const { return drawnTiles_; }

  const TmxLayer& getLayerData() const { return layer(); }
  const TmxMapData& getMapData() const { return *map_; }
  // Null for gid 0 and for tiles whose picture is missing.
  const TileLook* getTileLook(uint32_t gid) const;
  // The widest and tallest part any tile of the layer shows (points); tiles reach this far right
  // of and above their cell's lower-left corner.
  Size getLargestTile() const { return largestTile_; }
  // How far the parallax factor moves the layer (in the map's space, y up) while the centre of
  // the view is at `viewCentre` (map space): nothing at factor 1, along with the view at factor
  // 0, counted from the map's parallax origin as the editor counts it.
  Vec2 getParallaxShift(const Vec2& viewCentre) const;

 private:
  TMXLayer() = default;
  bool initWithMap(std::shared_ptr<const TmxMapData> map, size_t layerIndex);
  const TmxLayer& layer() const { return map_->layers[index_]; }
  // Null (reported once per picture) when the picture is missing.
  const TileLook* lookOf(uint32_t gid, std::unordered_set<std::string>& reported);

  std::shared_ptr<const TmxMapData> map_;
  size_t index_ = 0;
  size_t drawnTiles_ = 0;
  Size largestTile_;
  std::unordered_map<uint32_t, TileLook> looks_;  // the gids of this layer that have a picture
};

}  // namespace engine
