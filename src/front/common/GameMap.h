#pragma once
// The tile map on which the town, the title backdrop and every battle room stand. It loads
// "NAME.tmx", puts the map's decor tree behind the tiles, keeps the "base", "ladder" and "block"
// layers (the last hidden: it carries collision and the places of spawns, boxes, exits and
// ladder ends as tile-property keys of mapObjectName), converts between tile coordinates and map
// positions, and finds the first tile that carries a key. The newest map is Global::gameMap.
//
// Map positions are points of the unscaled map with y growing upward from its bottom edge; tile
// coordinates count columns from the left and rows from the top, as in TMX.

#include <cstdint>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/base/Vec2.h"
#include "engine/tmx/TMXLayer.h"
#include "engine/tmx/TMXTiledMap.h"

class GameMap : public engine::TMXTiledMap {
 public:
  // The town's and the title's map.
  static constexpr const char* TOWN_MAP_NAME = "map0001";
  static constexpr const char* BASE_LAYER_NAME = "base";
  static constexpr const char* LADDER_LAYER_NAME = "ladder";
  static constexpr const char* BLOCK_LAYER_NAME = "block";
  // The decor tree hangs under the map with this z (behind the tiles) and tag.
  static constexpr int DECOR_Z = -1;
  static constexpr int DECOR_TAG = 199;
  // The town's decor files by day and at night ("map0001.json", "map0002.json").
  static constexpr int TOWN_DAY_DECOR = 1;
  static constexpr int TOWN_NIGHT_DECOR = 2;

  // Builds the map "NAME.tmx" with its decor and layers and makes it the current map. Null
  // (logged) when the map file cannot be loaded or has no "block" layer: callers check.
  static GameMap* createGameMap(const std::string& name);
  ~GameMap() override;

  // Loads "NAME.tmx" into the node; false when it cannot be loaded.
  bool gameMapInit(const std::string& name);
  // Adds the decor tree, fetches the three layers and hides the block layer.
  void extraInit(int aa, int bb);
  // The decor tree of "mapAABB.json"; for the town (AA = 0) the day or night file by
  // Global::isNight. Null (logged) when the file cannot be read.
  engine::Node* createGameScene(int aa, int bb);
  // "mapAABB.json"; for the town (AA = 0) BB is the day or the night decor, not the map's own.
  static std::string decorFileName(int aa, int bb, bool night);

  // Tile coordinate of the first block-layer tile, scanning column by column from the left and
  // each column from the top, that carries the key mapObjectName[k]; (-1, -1) when none does.
  engine::Vec2 getLogicPropertyPosition(int k) const;
  // Whole-numbered tile coordinate of a map position, each part truncated toward zero; not
  // clamped to the map.
  engine::Vec2 tileCoordForPosition(const engine::Vec2& position) const;
  // Map position of the left end of a tile's top edge, where something standing on it rests.
  engine::Vec2 positionForTileCoord(const engine::Vec2& tile) const;

  // The map's size in pixels: its size in tiles times the tile size.
  engine::Size getMapSizeInPixels() const;
  // Tile id of the block layer at a tile coordinate (column, row from the top); 0 outside the
  // map or without a block layer, so every map test of the fighters can probe past the edges.
  uint32_t getBlockTileId(int column, int row) const;
  // Null when the map has no layer of that name (never for the block layer of a built map).
  virtual engine::TMXLayer* getBaseLayer() const { return baseLayer_.get(); }
  virtual engine::TMXLayer* getLadderLayer() const { return ladderLayer_.get(); }
  virtual engine::TMXLayer* getBlockLayer() const { return blockLayer_.get(); }

 private:
  // Registers the map as Global::gameMap.
  GameMap();

  engine::RefPtr<engine::TMXLayer> baseLayer_;
  engine::RefPtr<engine::TMXLayer> ladderLayer_;
  engine::RefPtr<engine::TMXLayer> blockLayer_;
};
