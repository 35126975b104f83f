/*
 * Loads a map file into a node with one TMXLayer child per tile layer. The parsed data is held
 * once, as a shared constant that each layer also keeps hold of.
 */
#include "engine/tmx/TMXTiledMap.h"

#include "engine/tmx/TmxReader.h"

namespace engine {

TMXTiledMap* TMXTiledMap::create(const std::string& file) {
  TMXTiledMap* map = new TMXTiledMap();
  return autoreleasedOrNull(map, map->initWithFile(file));
}

bool TMXTiledMap::initWithFile(const std::string& file) {
  std::optional<TmxMapData> data = TmxReader::readFile(file);
  if (!data) return false;
  map_ = std::make_shared<const TmxMapData>(std::move(*data));
  setCascadeOpacityEnabled(true);
  setCascadeColorEnabled(true);
  // In floating point: the file's sizes may multiply past an int.
  setContentSize(Size(static_cast<float>(map_->width) * static_cast<float>(map_->tileWidth),
                      static_cast<float>(map_->height) * static_cast<float>(map_->tileHeight)));
  for (size_t i = 0; i < map_->layers.size(); ++i) {
    TMXLayer* layer = TMXLayer::create(map_, i);
    if (!layer) return false;
    // The index in the file is also the child's order, so layers keep the file's sequence.
    addChild(layer, static_cast<int>(i));
  }
  return true;
}

// Children that are not layers are passed over; when two layers share a name, the first in child
// order is returned.
TMXLayer* TMXTiledMap::getLayer(const std::string& name) const {
  for (Node* child : getChildren()) {
    auto* layer = dynamic_cast<TMXLayer*>(child);
    if (layer && layer->getLayerName() == name) return layer;
  }
  return nullptr;
}

}  // namespace engine
