// The spawn state of a room apart from the monsters: the scan order of the spawn tiles, the
// first wave and the refills, the tile picks and the clear test over counts.

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "battle/world/RoomSpawner.h"

namespace {

using Keys = std::map<std::pair<int, int>, std::vector<std::string>>;

// The lambda keeps its own copy of the map, so the lookup stays valid after the braced argument is
// gone. A tile that is not listed answers with an empty list.
RoomSpawner::TileKeys keysFrom(const Keys& keys) {
  return [keys](int x, int y) {
    auto found = keys.find({x, y});
    return found == keys.end() ? std::vector<std::string>{} : found->second;
  };
}

// Spawns every entry it is given and lists their ids; `placeable` false makes each spawn fail.
struct SpawnLog {
  std::vector<int> ids;
  bool placeable = true;
  // The callback holds a pointer to this log, so the log has to outlive it. The id is noted before
  // the result is returned, so `ids` also lists the failed attempts.
  RoomSpawner::SpawnOne spawner() {
    return [this](const SpawnEntry& entry) {
      ids.push_back(entry[0]);
      return placeable;
    };
  }
};

// The queue lives inside the returned callable and shrinks with each draw; once empty it yields 0,
// so draws({}) and draws({0}) behave alike.
RoomSpawner::Draw draws(std::deque<uint32_t> values) {
  return [values]() mutable {
    const uint32_t value = values.empty() ? 0 : values.front();
    if (!values.empty()) values.pop_front();
    return value;
  };
}

TEST(RoomSpawner, ScansColumnByColumnGroundTilesFirstThenAirTiles) {
  RoomSpawner spawner;
  spawner.scanTiles(3, 2, keysFrom({{{2, 0}, {"mapland"}},
                                    {{0, 1}, {"ground", "mapland"}},
                                    {{1, 0}, {"mapair"}},
                                    {{1, 1}, {"mapair", "mapland"}},
                                    {{0, 0}, {"mapbox"}}}));
  EXPECT_EQ(spawner.getGroundTileCount(), 3);
  EXPECT_EQ(spawner.getAirTileCount(), 2);
  // Column 0 gives (0,1), column 1 gives (1,1) and column 2 gives (2,0); the air tiles follow.
  // Tile (1,1) carries both keys, so it is listed twice, and the mapbox tile counts for neither
  // kind.
  EXPECT_EQ(spawner.getSpawnTiles(), (std::vector<engine::Vec2>{{0, 1}, {1, 1}, {2, 0}, {1, 0}, {1, 1}}));
}

TEST(RoomSpawner, FirstWaveTakesTheEntriesInTurnAndRefillsPickAtRandomAmongThoseLeft) {
  RoomSpawner spawner;
  // An entry begins with the monster's id and the number to spawn, so the total is 5 + 1 = 6.
  spawner.setRoom(3, {{3, 5, 2}, {4, 1, 2}});
  EXPECT_EQ(spawner.getRemainingToSpawn(), 6);
  SpawnLog log;
  spawner.spawnFirstWave(log.spawner());
  EXPECT_EQ(log.ids, (std::vector<int>{3, 4, 3}));
  EXPECT_EQ(spawner.getAliveCount(), 3);
  EXPECT_EQ(spawner.getRemainingToSpawn(), 3);

  spawner.refill(draws({}), log.spawner());  // full: nothing to do, no draw
  EXPECT_EQ(log.ids.size(), 3u);
  // Two die in one frame: both are refilled at once; entry 1 is used up, so its pick is drawn again.
  spawner.monsterRemoved();
  spawner.monsterRemoved();
  // Draw 1 hits the spent entry, then the two zeros fill the two free places, taking entry 0 from
  // 3 left to 1.
  spawner.refill(draws({1, 0, 0}), log.spawner());
  EXPECT_EQ(log.ids, (std::vector<int>{3, 4, 3, 3, 3}));
  spawner.monsterRemoved();
  spawner.refill(draws({0}), log.spawner());
  EXPECT_EQ(spawner.getRemainingToSpawn(), 0);
  EXPECT_EQ(spawner.getSpawnConfigs()[0][1], 0);
  EXPECT_EQ(spawner.getSpawnConfigs()[1][1], 0);
  spawner.monsterRemoved();
  spawner.refill(draws({0}), log.spawner());
  EXPECT_EQ(log.ids.size(), 6u);
}

struct WaveCase {
  const char* name;
  int maxAlive;
  std::vector<SpawnEntry> entries;
  std::vector<int> firstWave;
  int remaining;
};

class RoomSpawnerWave : public ::testing::TestWithParam<WaveCase> {};

TEST_P(RoomSpawnerWave, SpawnsOnlyWhileEntriesMonstersAndRoomRemain) {
  RoomSpawner spawner;
  spawner.setRoom(GetParam().maxAlive, GetParam().entries);
  SpawnLog log;
  spawner.spawnFirstWave(log.spawner());
  EXPECT_EQ(log.ids, GetParam().firstWave);
  EXPECT_EQ(spawner.getRemainingToSpawn(), GetParam().remaining);
}

// In the negative case the total is 3 - 1 = 2, so two spawn although entry 0 holds three and five
// may be alive. A maximum of 0 leaves 0 remaining, not the 5 in its entry.
INSTANTIATE_TEST_SUITE_P(
    Rooms, RoomSpawnerWave,
    ::testing::Values(WaveCase{"BossRoomListOfNone", 1, {{-1, 0, 0}}, {}, 0},
                      WaveCase{"NoEntries", 3, {}, {}, 0},
                      WaveCase{"MaximumBelowOne", 0, {{3, 5, 2}}, {}, 0},
                      WaveCase{"NegativeCountLowersTheTotal", 5, {{3, 3, 1}, {4, -1, 1}}, {3, 3}, 0},
                      WaveCase{"ZeroCountSkipped", 2, {{3, 0, 1}, {4, 2, 1}}, {4, 4}, 0}),
    [](const ::testing::TestParamInfo<WaveCase>& info) { return std::string(info.param.name); });

TEST(RoomSpawner, MonsterThatCannotBePlacedCountsAsSpawnedAndGone) {
  RoomSpawner spawner;
  spawner.setRoom(2, {{3, 3, 1}});
  SpawnLog log;
  log.placeable = false;
  spawner.spawnFirstWave(log.spawner());
  // Only two may be alive, yet all three are tried in one wave: a failed spawn uses up its count
  // but takes no place.
  EXPECT_EQ(log.ids, (std::vector<int>{3, 3, 3}));
  EXPECT_EQ(spawner.getAliveCount(), 0);
  EXPECT_EQ(spawner.getRemainingToSpawn(), 0);
  EXPECT_TRUE(spawner.isCleared(0));
}

TEST(RoomSpawner, ClearedOnlyWithNoMonsterOnTheMapAndNoneLeft) {
  RoomSpawner spawner;
  spawner.setRoom(1, {{3, 2, 1}});
  SpawnLog log;
  spawner.spawnFirstWave(log.spawner());
  EXPECT_FALSE(spawner.isCleared(1));
  spawner.monsterRemoved();
  EXPECT_FALSE(spawner.isCleared(0));  // one still to spawn
  spawner.refill(draws({0}), log.spawner());
  EXPECT_FALSE(spawner.isCleared(1));
  spawner.monsterRemoved();
  EXPECT_TRUE(spawner.isCleared(0));
}

TEST(RoomSpawner, GroundAndAirMonstersPickTilesOfTheirOwnKind) {
  RoomSpawner spawner;
  spawner.scanTiles(4, 1, keysFrom({{{0, 0}, {"mapland"}}, {{1, 0}, {"mapland"}}, {{3, 0}, {"mapair"}}}));
  // The draw is reduced by the number of tiles of that kind: with two ground tiles, 5 % 2 = 1
  // picks the second and 4 % 2 = 0 the first; with one air tile, 7 % 1 = 0.
  EXPECT_EQ(spawner.pickTile(RoomSpawner::GROUND_TYPE, draws({5})), engine::Vec2(1, 0));
  EXPECT_EQ(spawner.pickTile(RoomSpawner::GROUND_TYPE, draws({4})), engine::Vec2(0, 0));
  EXPECT_EQ(spawner.pickTile(RoomSpawner::AIR_TYPE, draws({7})), engine::Vec2(3, 0));
  EXPECT_EQ(spawner.pickTile(2, draws({0})), std::nullopt);

  RoomSpawner groundOnly;
  groundOnly.scanTiles(1, 1, keysFrom({{{0, 0}, {"mapland"}}}));
  EXPECT_EQ(groundOnly.pickTile(RoomSpawner::AIR_TYPE, draws({0})), std::nullopt);  // no division by zero
}

}  // namespace
