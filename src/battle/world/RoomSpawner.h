#pragma once
// The spawn state of one room, kept by the battle world: the map's ground and air spawn tiles,
// the room's own copy of its spawn entries and the live, maximum and remaining monster counts;
// and the choice of which entry spawns next in the first wave and in the refills. The monsters
// themselves are made by the battle world's spawn step, which this calls for each choice.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/GoodsGroups.h"
#include "engine/base/Vec2.h"

class RoomSpawner {
 public:
  // Tile-property keys of the spawn tiles, entries 10 and 11 of mapObjectName.
  static constexpr int GROUND_KEY = 10;
  static constexpr int AIR_KEY = 11;
  // EnemyProperty::getType() of the monsters placed on those tiles; other types keep their place.
  static constexpr int GROUND_TYPE = 0;
  static constexpr int AIR_TYPE = 1;

  // The keys of the block-layer tile at (x, y); empty for no tile.
  using TileKeys = std::function<std::vector<std::string>(int x, int y)>;
  // Makes and places one monster of the entry; false when it could not be placed on the map.
  using SpawnOne = std::function<bool(const SpawnEntry& entry)>;
  // A fresh 32-bit unsigned random number.
  using Draw = std::function<uint32_t()>;

  // Scans the map column by column, each column from the top: every "mapland" tile in that
  // order, then every "mapair" tile; a tile with both keys is in both parts.
  void scanTiles(int mapWidth, int mapHeight, const TileKeys& keysAt);
  // The room's entries and maximum; with a maximum below 1 the room has no monsters at all.
  void setRoom(int maxAlive, std::vector<SpawnEntry> entries);

  // The entries in turn, from the first, each with a count left spawning one, while monsters
  // remain and there is room for them.
  void spawnFirstWave(const SpawnOne& spawn);
  // Random entries with a count left, while monsters remain and there is room for them.
  void refill(const Draw& draw, const SpawnOne& spawn);
  // A monster left the map.
  void monsterRemoved() { --aliveCount; }
  // Nothing left to spawn and none of the room's monsters on the map.
  bool isCleared(size_t monstersOnMap) const { return monstersOnMap == 0 && remainingToSpawn <= 0; }

  // The tile a monster of that type stands on, picked with a draw; nullopt for a type that keeps
  // its place, and for a ground or air monster on a map without a tile of its kind (no draw).
  std::optional<engine::Vec2> pickTile(int type, const Draw& draw) const;
  bool hasTileFor(int type) const;

  int getGroundTileCount() const { return groundTileCount; }
  int getAirTileCount() const { return airTileCount; }
  const std::vector<engine::Vec2>& getSpawnTiles() const { return spawnTiles; }
  int getAliveCount() const { return aliveCount; }
  int getMaxAlive() const { return maxAlive; }
  int getRemainingToSpawn() const { return remainingToSpawn; }
  const std::vector<SpawnEntry>& getSpawnConfigs() const { return spawnConfigs; }

 private:
  bool hasRoom() const { return !spawnConfigs.empty() && remainingToSpawn >= 1 && aliveCount < maxAlive; }
  void spawnEntry(size_t k, const SpawnOne& spawn);

  int groundTileCount = 0;
  int airTileCount = 0;
  std::vector<engine::Vec2> spawnTiles;  // tile coordinates: the ground tiles, then the air tiles
  int aliveCount = 0;
  int maxAlive = 0;
  int remainingToSpawn = 0;
  std::vector<SpawnEntry> spawnConfigs;  // {enemy id, count left, level}
};
