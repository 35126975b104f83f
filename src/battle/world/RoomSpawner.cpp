/*
 * Decides which entry spawns next and on which tile, leaving the making of monsters to the
 * SpawnOne callback and the randomness to Draw. scanTiles and setRoom must fill the state first;
 * the first wave and the refills then loop on hasRoom and go through spawnEntry, which keeps
 * remainingToSpawn equal to the sum of the counts left.
 */
#include "battle/world/RoomSpawner.h"

#include <algorithm>
#include <utility>

#include "data/SharedConstants.h"

namespace {

constexpr size_t COUNT = 1;

}  // namespace

void RoomSpawner::scanTiles(int mapWidth, int mapHeight, const TileKeys& keysAt) {
  groundTileCount = 0;
  airTileCount = 0;
  spawnTiles.clear();
  // Air tiles wait here so that ground tiles fill the front of spawnTiles; pickTile relies on that
  // split.
  std::vector<engine::Vec2> air;
  for (int x = 0; x < mapWidth; ++x) {
    for (int y = 0; y < mapHeight; ++y) {
      for (const std::string& key : keysAt(x, y)) {
        const engine::Vec2 tile(static_cast<float>(x), static_cast<float>(y));
        if (key == mapObjectName[GROUND_KEY]) {
          spawnTiles.push_back(tile);
          ++groundTileCount;
        } else if (key == mapObjectName[AIR_KEY]) {
          air.push_back(tile);
          ++airTileCount;
        }
      }
    }
  }
  spawnTiles.insert(spawnTiles.end(), air.begin(), air.end());
}

void RoomSpawner::setRoom(int maxMonsters, std::vector<SpawnEntry> entries) {
  aliveCount = 0;
  maxAlive = maxMonsters;
  remainingToSpawn = 0;
  spawnConfigs.clear();
  // Leaves the entries empty, which makes hasRoom false and so keeps the loops from dividing by a
  // size of 0.
  if (maxAlive < 1) return;
  spawnConfigs = std::move(entries);
  for (const SpawnEntry& entry : spawnConfigs) remainingToSpawn += entry[COUNT];
}

void RoomSpawner::spawnEntry(size_t k, const SpawnOne& spawn) {
  const bool placed = spawn(spawnConfigs[k]);
  // The count drops even when placing failed, so an unplaceable monster is used up and the loops
  // still end.
  --spawnConfigs[k][COUNT];
  if (placed) ++aliveCount;
  --remainingToSpawn;
}

// Counts of 2 and 1 with a maximum of 3 spawn entries 0, 1, 0.
void RoomSpawner::spawnFirstWave(const SpawnOne& spawn) {
  size_t k = 0;
  while (hasRoom()) {
    if (spawnConfigs[k][COUNT] >= 1) spawnEntry(k, spawn);
    k = (k + 1) % spawnConfigs.size();
  }
}

void RoomSpawner::refill(const Draw& draw, const SpawnOne& spawn) {
  while (hasRoom()) {
    // remainingToSpawn is the sum of the counts, so some entry still has one.
    size_t k = draw() % spawnConfigs.size();
    while (spawnConfigs[k][COUNT] < 1) k = draw() % spawnConfigs.size();
    spawnEntry(k, spawn);
  }
}

bool RoomSpawner::hasTileFor(int type) const {
  if (type == GROUND_TYPE) return groundTileCount > 0;
  if (type == AIR_TYPE) return airTileCount > 0;
  return false;
}

std::optional<engine::Vec2> RoomSpawner::pickTile(int type, const Draw& draw) const {
  if (!hasTileFor(type)) return std::nullopt;
  if (type == GROUND_TYPE) return spawnTiles[draw() % static_cast<uint32_t>(groundTileCount)];
  // With 3 ground and 2 air tiles, a draw of 7 gives index 3 + 7 % 2 = 4, the last air tile.
  return spawnTiles[static_cast<size_t>(groundTileCount) + draw() % static_cast<uint32_t>(airTileCount)];
}
