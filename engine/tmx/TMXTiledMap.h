#pragma once
// A TMX map on screen: its tile layers as children at z = layer index (file order), content size
// of the whole map in points, and the queries the game asks (layers by name, tile size, the
// property map of a gid). It takes other children, an anchor and a scale like any node.
// An infinite map is the finite map that holds all its chunks: its tile (0, 0) is the top-left
// chunk's top-left tile (TmxMapData says how that maps to the editor's coordinates).

#include <memory>
#include <string>

#include "engine/scene/Node.h"
#include "engine/tmx/TMXLayer.h"
#include "engine/tmx/TmxMapData.h"

namespace engine {

class TMXTiledMap : public Node {
 public:
  // Null (after the reader's log line) on a missing or invalid map.
  static TMXTiledMap* create(const std::string& file);

  // Null for an unknown name (case-sensitive).
  TMXLayer* getLayer(const std::string& name) const;
  // In tiles.
  Size getMapSize() const { return Size(static_cast<float>(map_->width), static_cast<float>(map_->height)); }
  // In points.
  Size getTileSize() const { return Size(static_cast<float>(map_->tileWidth), static_cast<float>(map_->tileHeight)); }
  // Empty for a gid without properties, 0, or one beyond every tileset.
  const TmxProperties& getPropertiesForGID(uint32_t gid) const { return map_->propertiesOfGid(gid); }

 protected:
  // For maps of the game that add to the node (their own fields, decor); false when the file
  // is missing or invalid.
  TMXTiledMap() = default;
  bool initWithFile(const std::string& file);

 private:
  std::shared_ptr<const TmxMapData> map_;
};

}  // namespace engine
