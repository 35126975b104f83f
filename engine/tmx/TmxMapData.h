#pragma once
// Plain data of a TMX tile map as the TMX reader validated it: map and tile size, tilesets with
// their per-tile properties, and tile layers (gids with the flip bits masked off, rows from the
// top). The map node is built from it; queries here answer without any node.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine {

using TmxProperties = std::map<std::string, std::string>;

struct TmxTileset {
  int firstGid = 1;
  std::string name;
  int tileWidth = 0, tileHeight = 0;
  int spacing = 0, margin = 0;
  int tileCount = -1;  // -1: not stated and not derivable (no image size)
  int columns = 0;
  std::string image;  // as written, relative to the map or .tsx file
  int imageWidth = 0, imageHeight = 0;
  std::map<int, TmxProperties> tileProperties;  // by local tile id
};

struct TmxLayer {
  std::string name;
  int width = 0, height = 0;
  bool visible = true;
  float opacity = 1;
  std::vector<uint32_t> gids;  // width * height, row-major from the top row

  // 0 outside the layer.
  uint32_t gidAt(int tileX, int tileY) const;
};

struct TmxMapData {
  std::string file;
  int width = 0, height = 0;          // in tiles
  int tileWidth = 0, tileHeight = 0;  // in pixels
  std::vector<TmxTileset> tilesets;   // ascending firstGid
  std::vector<TmxLayer> layers;       // file order = draw order

  const TmxLayer* findLayer(const std::string& name) const;
  // The tileset whose range holds gid, or null (gid 0 or beyond every tileset).
  const TmxTileset* tilesetOfGid(uint32_t gid) const;
  // The tile's properties; an empty map for tiles without any.
  const TmxProperties& propertiesOfGid(uint32_t gid) const;
};

}  // namespace engine
