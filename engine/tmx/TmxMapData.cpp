/*
 * Answers lookups on a loaded map by tile position, layer name or gid; a miss gives 0, null or an
 * empty property map.
 */
#include "engine/tmx/TmxMapData.h"

namespace engine {

uint32_t TmxLayer::gidAt(int tileX, int tileY) const {
  if (tileX < 0 || tileY < 0 || tileX >= width || tileY >= height) return 0;
  return gids[static_cast<size_t>(tileY) * static_cast<size_t>(width) + static_cast<size_t>(tileX)];
}

uint8_t TmxLayer::flipsAt(int tileX, int tileY) const {
  // An empty flips vector means that no tile is flipped, so this is tested before indexing.
  if (flips.empty() || tileX < 0 || tileY < 0 || tileX >= width || tileY >= height) return 0;
  return flips[static_cast<size_t>(tileY) * static_cast<size_t>(width) + static_cast<size_t>(tileX)];
}

const TmxLayer* TmxMapData::findLayer(const std::string& name) const {
  for (const TmxLayer& layer : layers) {
    if (layer.name == name) return &layer;
  }
  return nullptr;
}

const TmxTileset* TmxMapData::tilesetOfGid(uint32_t gid) const {
  const TmxTileset* found = nullptr;
  for (const TmxTileset& tileset : tilesets) {
    // Stopping here relies on tilesets ascending by firstGid; gid 0 stops at once with nothing
    // found.
    if (gid < static_cast<uint32_t>(tileset.firstGid)) break;
    found = &tileset;
  }
  // Catches gaps: with 50 tiles from firstGid 1 and the next tileset at 101, gid 70 gives 69 >=
  // 50, so null. A count of -1 leaves the range open.
  if (found && found->tileCount >= 0 && gid - static_cast<uint32_t>(found->firstGid) >= static_cast<uint32_t>(found->tileCount)) {
    return nullptr;
  }
  return found;
}

const TmxProperties& TmxMapData::propertiesOfGid(uint32_t gid) const {
  // Static, so the returned reference outlives the call.
  static const TmxProperties none;
  const TmxTileset* tileset = tilesetOfGid(gid);
  if (!tileset) return none;
  auto it = tileset->tileProperties.find(static_cast<int>(gid - static_cast<uint32_t>(tileset->firstGid)));
  return it == tileset->tileProperties.end() ? none : it->second;
}

}  // namespace engine
