#pragma once
// Plain data of a TMX tile map as the TMX reader validated it: map and tile size, tilesets with
// their per-tile properties, and tile layers (gids with the flip bits masked off, rows from the
// top). The map node is built from it; queries here answer without any node.
//
// Group layers are folded into the tile layers they hold: each layer carries its own visibility,
// opacity, offset, tint and parallax factor combined with those of every group around it.
//
// An infinite map becomes the finite map that holds all of its chunks: tile (0, 0) here is the
// top-left tile of the top-left chunk, which the editor shows at tile (originX, originY), so the
// editor's tile (x + originX, y + originY) and pixel (px + originX * tileWidth, ...) are this
// map's tile (x, y) and pixel (px, ...). Finite maps have origin (0, 0).

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine {

using TmxProperties = std::map<std::string, std::string>;

// How a tile is flipped, as the editor stores it in the top bits of a gid. The diagonal flip
// (x and y swapped) comes first, then the horizontal and the vertical one.
enum TmxFlip : uint8_t { TMX_FLIP_HORIZONTAL = 1, TMX_FLIP_VERTICAL = 2, TMX_FLIP_DIAGONAL = 4 };

// One tile of an image collection: its own picture, or a part of it.
struct TmxTileImage {
  std::string image;          // as written, relative to the map or .tsx file
  int x = 0, y = 0;           // the part of the picture the tile shows (pixels, top-left)
  int width = 0, height = 0;  // 0: to the picture's right or bottom edge
};

struct TmxTileset {
  int firstGid = 1;
  std::string name;
  int tileWidth = 0, tileHeight = 0;
  int spacing = 0, margin = 0;
  // -1: not stated and not derivable (no image size). An image collection keeps the ids of its
  // tiles when others are removed, so its count is widened to cover its largest id.
  int tileCount = -1;
  int columns = 0;
  std::string image;  // as written, relative to the map or .tsx file; empty for an image collection
  int imageWidth = 0, imageHeight = 0;
  std::map<int, TmxProperties> tileProperties;  // by local tile id
  std::map<int, TmxTileImage> tileImages;       // image collections only, by local tile id
};

// RGBA, 255 = full.
struct TmxColor {
  uint8_t r = 255, g = 255, b = 255, a = 255;
};

struct TmxLayer {
  std::string name;
  int width = 0, height = 0;
  bool visible = true;  // false also inside a hidden group
  float opacity = 1;
  float offsetX = 0, offsetY = 0;      // pixels, y down as in the editor
  float parallaxX = 1, parallaxY = 1;  // 1: moves with the map, 0: stays with the view
  TmxColor tint;                       // white: none
  std::vector<uint32_t> gids;          // width * height, row-major from the top row
  std::vector<uint8_t> flips;          // TMX_FLIP_* bits beside gids; empty when no tile is flipped

  // 0 outside the layer.
  uint32_t gidAt(int tileX, int tileY) const;
  // TMX_FLIP_* bits; 0 outside the layer.
  uint8_t flipsAt(int tileX, int tileY) const;
};

struct TmxMapData {
  std::string file;
  int width = 0, height = 0;          // in tiles
  int tileWidth = 0, tileHeight = 0;  // in pixels
  int originX = 0, originY = 0;       // in tiles, see above
  float parallaxOriginX = 0, parallaxOriginY = 0;  // in the editor's pixels
  std::vector<TmxTileset> tilesets;   // ascending firstGid
  std::vector<TmxLayer> layers;       // file order = draw order

  const TmxLayer* findLayer(const std::string& name) const;
  // The tileset whose range holds gid, or null (gid 0 or beyond every tileset).
  const TmxTileset* tilesetOfGid(uint32_t gid) const;
  // The tile's properties; an empty map for tiles without any.
  const TmxProperties& propertiesOfGid(uint32_t gid) const;
};

}  // namespace engine
