/*
 * Builds a tile map in two stages, then answers tile and coordinate queries on it. createGameMap
 * loads the file through gameMapInit, reads two numbers from the map's name and passes them to
 * extraInit, which attaches the decor and fetches the layers. The constructor registers the map in
 * Global before loading starts, and the destructor tells Global to forget it, for failed builds
 * too.
 */
#include "front/common/GameMap.h"

#include <charconv>
#include <cmath>

#include "data/Global.h"
#include "data/SharedConstants.h"
#include "engine/decor/DecorNode.h"
#include "engine/platform/Log.h"

namespace {

// Decimal value of the two characters at `at`, 0 when they are missing or not digits.
int twoDigitsAt(const std::string& name, size_t at) {
  if (name.size() < at + 2) return 0;
  int value = 0;
  // When the first character is no digit, from_chars leaves value at 0; "7x" gives 7, as parsing
  // stops at the x.
  std::from_chars(name.data() + at, name.data() + at + 2, value);
  return value;
}

// The size test is needed because substr throws when the start lies past the end.
std::string twoCharactersAt(const std::string& name, size_t at) { return name.size() > at ? name.substr(at, 2) : ""; }

// Truncated toward zero, with -0 made 0.
float wholeTowardZero(float value) { return std::trunc(value) + 0.0f; }

}  // namespace

GameMap::GameMap() { Global::getInstance()->gameMap = this; }

GameMap::~GameMap() { Global::getInstance()->forget(this); }

GameMap* GameMap::createGameMap(const std::string& name) {
  GameMap* map = new GameMap();
  if (!map->gameMapInit(name)) {
    // Plain delete is right up to here and below, because autorelease is called only once the
    // build has succeeded.
    delete map;
    return nullptr;
  }
  // For "map0001" these give aa = 0 and bb = 1.
  const int aa = twoDigitsAt(name, 3);
  const int bb = twoDigitsAt(name, 5);
  engine::log("sbuid = %s", twoCharactersAt(name, 5).c_str());
  map->extraInit(aa, bb);
  if (map->getBlockLayer() == nullptr) {
    engine::logError("GameMap: %s.tmx has no \"%s\" layer", name.c_str(), BLOCK_LAYER_NAME);
    delete map;
    return nullptr;
  }
  map->autorelease();
  return map;
}

bool GameMap::gameMapInit(const std::string& name) { return initWithFile(name + ".tmx"); }

void GameMap::extraInit(int aa, int bb) {
  // Decor is optional: without it the map is still built, unlike a missing block layer, which
  // makes createGameMap fail.
  if (engine::Node* decor = createGameScene(aa, bb)) addChild(decor, DECOR_Z, DECOR_TAG);
  baseLayer_ = getLayer(BASE_LAYER_NAME);
  ladderLayer_ = getLayer(LADDER_LAYER_NAME);
  blockLayer_ = getLayer(BLOCK_LAYER_NAME);
  if (blockLayer_) blockLayer_->setVisible(false);
}

engine::Node* GameMap::createGameScene(int aa, int bb) {
  return engine::DecorNode::createFromFile(decorFileName(aa, bb, Global::getInstance()->isNight));
}

std::string GameMap::decorFileName(int aa, int bb, bool night) {
  // At night "map0001" gives "map0002.json"; aa = 3 with bb = 4 gives "map0304.json" by day and
  // night alike.
  const int decor = aa != 0 ? bb : (night ? TOWN_NIGHT_DECOR : TOWN_DAY_DECOR);
  return engine::formatString("map%02d%02d.json", aa, decor);
}

engine::Vec2 GameMap::getLogicPropertyPosition(int k) const {
  const engine::Vec2 none(-1, -1);
  if (k < 0 || k >= static_cast<int>(mapObjectName.size())) {
    engine::logError("GameMap: no tile key of index %d", k);
    return none;
  }
  if (!blockLayer_) return none;
  const std::string key = mapObjectName[k];
  const engine::Size size = getMapSize();
  const int width = static_cast<int>(size.width);
  const int height = static_cast<int>(size.height);
  // Columns form the outer loop, which decides the tile that counts as first: (2, 9) is found
  // before (3, 0).
  for (int x = 0; x < width; ++x) {
    for (int y = 0; y < height; ++y) {
      const uint32_t gid = blockLayer_->getTileGIDAt(x, y);
      // Id 0 marks an empty cell, which has no properties to look up.
      if (gid == 0) continue;
      for (const auto& [propertyName, value] : getPropertiesForGID(gid)) {
        // Only the presence of the key counts; its value is not looked at.
        if (propertyName != key) continue;
        engine::log("ladder i = %d, j = %d", x, y);
        return engine::Vec2(static_cast<float>(x), static_cast<float>(y));
      }
    }
  }
  return none;
}

engine::Size GameMap::getMapSizeInPixels() const {
  const engine::Size tiles = getMapSize();
  const engine::Size tile = getTileSize();
  return engine::Size(tiles.width * tile.width, tiles.height * tile.height);
}

uint32_t GameMap::getBlockTileId(int column, int row) const {
  const engine::TMXLayer* block = getBlockLayer();
  return block != nullptr ? block->getTileGIDAt(column, row) : 0;
}

engine::Vec2 GameMap::tileCoordForPosition(const engine::Vec2& position) const {
  const engine::Size tile = getTileSize();
  const float mapHeight = getMapSize().height * tile.height;
  // The subtraction turns upward y into rows from the top. With 32-pixel tiles and 20 rows,
  // position (70, 600) gives column 2 and row 40 / 32, cut to 1. An x of -10 gives column 0, not
  // -1.
  return engine::Vec2(wholeTowardZero(position.x / tile.width), wholeTowardZero((mapHeight - position.y) / tile.height));
}

engine::Vec2 GameMap::positionForTileCoord(const engine::Vec2& tile) const {
  const engine::Size size = getTileSize();
  // With the same sizes tile (2, 1) gives (64, 608), which tileCoordForPosition turns back into
  // (2, 1).
  return engine::Vec2(tile.x * size.width, (getMapSize().height - tile.y) * size.height);
}
