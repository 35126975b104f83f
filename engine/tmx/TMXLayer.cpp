/*
 * Builds one tile layer as a node and answers questions about its cells. On creation it walks the
 * layer's gids once, finds the picture and source part for each distinct gid and keeps them in
 * looks_, along with the tile count and the largest tile. After that the queries only read: cells
 * come from the shared map data, looks from looks_. The parallax shift is worked out anew on each
 * call, from the view centre passed in.
 */
#include "engine/tmx/TMXLayer.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/scene/TextureInfoCache.h"

namespace engine {
namespace {

// Where a tile's picture sits in its tileset image (pixels, origin top-left). Worked out in
// floating point: the sizes come from the file and their int sums and products may overflow.
Rect tileSource(const TmxTileset& tileset, uint32_t localId, float imageWidth) {
  // A step is one tile plus the gap after it. With 32-pixel tiles, margin 1 and spacing 2, local
  // id 5 in a four-column tileset is column 1, row 1, so its part starts at 35, 35.
  const double stepX = static_cast<double>(tileset.tileWidth) + tileset.spacing;
  const double stepY = static_cast<double>(tileset.tileHeight) + tileset.spacing;
  uint32_t columns = tileset.columns > 0 ? static_cast<uint32_t>(tileset.columns) : 0;
  if (columns == 0) {
    // The last column has no gap after it, so one spacing is added back: an image 136 wide gives
    // (136 - 2 + 2) / 34 = 4 columns. The result is held between 1 and the largest 32-bit value,
    // which keeps the cast defined and the division below off zero.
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
  // The checks run left to right, so map is read for its layer count before it is moved from.
  return autoreleasedOrNull(layer, map && layerIndex < map->layers.size() && layer->initWithMap(std::move(map), layerIndex));
}

bool TMXLayer::initWithMap(std::shared_ptr<const TmxMapData> map, size_t layerIndex) {
  // Both fields must be set before layer() is called, as it reads them.
  map_ = std::move(map);
  index_ = layerIndex;
  const TmxLayer& data = layer();
  setName(data.name);
  setCascadeOpacityEnabled(true);
  setCascadeColorEnabled(true);
  setVisible(data.visible);
  // Layer opacity and tint alpha combine here: 0.5 with alpha 255 gives 127.5, rounded to 128.
  setOpacity(static_cast<uint8_t>(std::lround(data.opacity * static_cast<float>(data.tint.a))));
  setColor(Color3B(data.tint.r, data.tint.g, data.tint.b));
  // The editor's offsets grow downward.
  setPosition(data.offsetX, -data.offsetY);
  setContentSize(Size(static_cast<float>(data.width) * static_cast<float>(map_->tileWidth),
                      static_cast<float>(data.height) * static_cast<float>(map_->tileHeight)));

  std::unordered_set<std::string> reported;
  for (uint32_t gid : data.gids) {
    // Counts cells, not distinct gids: a gid used in ten cells adds ten.
    if (gid && lookOf(gid, reported)) ++drawnTiles_;
  }
  return true;
}

// Finds the look of a gid, or works it out and stores it on first use. A tileset without an image
// of its own is a set of single pictures, looked up by local id; an id with no entry there gives
// null without a warning. Failures are not stored in looks_, so a missing picture relies on
// `reported` to avoid a new search and warning for each cell.
const TMXLayer::TileLook* TMXLayer::lookOf(uint32_t gid, std::unordered_set<std::string>& reported) {
  if (auto known = looks_.find(gid); known != looks_.end()) return &known->second;
  const TmxTileset* tileset = map_->tilesetOfGid(gid);
  if (!tileset) return nullptr;
  const uint32_t localId = gid - static_cast<uint32_t>(tileset->firstGid);
  const TmxTileImage* own = nullptr;
  if (tileset->image.empty()) {
    auto found = tileset->tileImages.find(static_cast<int>(localId));
    if (found == tileset->tileImages.end()) return nullptr;
    own = &found->second;
  }
  const std::string& written = own ? own->image : tileset->image;
  // Missing pictures are reported once and draw nothing; the gids still answer.
  if (reported.count(written)) return nullptr;
  // Only the file name is searched for, so "../art/ground.png" is looked up as "ground.png".
  const std::string image = std::filesystem::path(written).filename().string();
  Texture* texture = nullptr;
  if (!image.empty() && FileUtils::getInstance().isFileExist(image)) texture = TextureInfoCache::getInstance().getTexture(image);
  if (!texture) {
    logWarning("%s: tileset \"%s\" picture \"%s\" not found; its tiles are not drawn", map_->file.c_str(),
               tileset->name.c_str(), written.c_str());
    reported.insert(written);
    return nullptr;
  }
  TileLook look;
  look.picture = texture->getPath().empty() ? texture->getName() : texture->getPath();
  if (own) {
    const Size size = texture->getContentSize();
    const float x = static_cast<float>(own->x);
    const float y = static_cast<float>(own->y);
    // Without a size of its own the part runs to the picture's edge: a 64-wide picture with x at
    // 16 gives 48. A part left with no area is not drawn.
    look.source = Rect(x, y, own->width > 0 ? static_cast<float>(own->width) : size.width - x,
                       own->height > 0 ? static_cast<float>(own->height) : size.height - y);
    if (look.source.size.width <= 0 || look.source.size.height <= 0) return nullptr;
  } else {
    look.source = tileSource(*tileset, localId, texture->getContentSize().width);
  }
  largestTile_.width = std::max(largestTile_.width, look.source.size.width);
  largestTile_.height = std::max(largestTile_.height, look.source.size.height);
  // The pointer stays valid as more looks are added, since an unordered_map does not move its
  // elements when it grows.
  return &looks_.emplace(gid, std::move(look)).first->second;
}

const TMXLayer::TileLook* TMXLayer::getTileLook(uint32_t gid) const {
  auto found = looks_.find(gid);
  return found == looks_.end() ? nullptr : &found->second;
}

// For a 320-pixel-high map with both origins at 0 and factor 0.5, a view centre of (300, 200) is
// (300, 120) in the editor's terms. The shift there is (150, 60) with y down, returned as (150,
// -60).
Vec2 TMXLayer::getParallaxShift(const Vec2& viewCentre) const {
  const TmxLayer& data = layer();
  if (data.parallaxX == 1 && data.parallaxY == 1) return Vec2();
  // The editor counts from its own top-left, y down, in pixels of its (infinite maps: larger) grid.
  const double tileWidth = map_->tileWidth;
  const double tileHeight = map_->tileHeight;
  const double editorX = viewCentre.x + map_->originX * tileWidth;
  const double editorY = static_cast<double>(map_->height) * tileHeight - viewCentre.y + map_->originY * tileHeight;
  const double shiftX = (1.0 - data.parallaxX) * (editorX - map_->parallaxOriginX);
  const double shiftY = (1.0 - data.parallaxY) * (editorY - map_->parallaxOriginY);
  return Vec2(static_cast<float>(shiftX), static_cast<float>(-shiftY));
}
uint32_t TMXLayer::getTileGIDAt(const Vec2& tileCoordinate) const {
  // Coordinates are whole tiles; anything that is not a finite in-range number answers 0.
  if (!std::isfinite(tileCoordinate.x) || !std::isfinite(tileCoordinate.y)) return 0;
  // Floor, not a plain cast, so -0.5 becomes -1 and is refused instead of landing in column 0. The
  // range test comes before the casts to int, which are undefined for values that do not fit.
  const float x = std::floor(tileCoordinate.x);
  const float y = std::floor(tileCoordinate.y);
  if (x < 0 || y < 0 || x >= static_cast<float>(layer().width) || y >= static_cast<float>(layer().height)) return 0;
  return layer().gidAt(static_cast<int>(x), static_cast<int>(y));
}

}  // namespace engine
