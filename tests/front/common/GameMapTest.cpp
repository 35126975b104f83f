#include "front/common/GameMap.h"

#include <gtest/gtest.h>

#include "data/Global.h"
#include "data/SharedConstants.h"
#include "engine/base/RefPtr.h"
#include "engine/decor/DecorNode.h"
#include "engine/scene/Scene.h"
#include "front/FrontFixture.h"
#include "support/LogCapture.h"

namespace {

// The fixture map: 100 x 15 tiles of 32 x 32 points. Its block layer holds "ground" along row 14
// from column 10, "mapbox" on (3, 9) and (2, 12), one tile with both "ground" and "mapexit" on
// (6, 8), and "mapland" on (20, 13) and (20, 2).
constexpr const char* ROOM_MAP = "map9901";

class GameMapTest : public fronttest::FrontFixture {
 protected:
  GameMap* build(const std::string& name) {
    GameMap* map = GameMap::createGameMap(name);
    if (map) scene()->addChild(map);
    return map;
  }
};

struct ConversionCase {
  engine::Vec2 position;
  engine::Vec2 tile;
};

TEST_F(GameMapTest, PositionsToTilesTruncateTowardZeroWithRowsFromTheTop) {
  GameMap* map = build(ROOM_MAP);
  ASSERT_NE(map, nullptr);
  const ConversionCase cases[] = {
      {{40, 470}, {1, 0}},
      {{40, 10}, {1, 14}},
      {{0, 480}, {0, 0}},
      {{31.9f, 448.1f}, {0, 0}},
      {{32, 448}, {1, 1}},
      {{40, 500}, {1, 0}},    // less than a tile above the top edge still gives row 0
      {{-20, 100}, {0, 11}},  // less than a tile left of the map still gives column 0
      {{-40, 520}, {-1, -1}}, // further out: not clamped
      {{3210, -40}, {100, 16}},
  };
  for (const ConversionCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.position.x << ", " << c.position.y);
    engine::Vec2 tile = map->tileCoordForPosition(c.position);
    EXPECT_EQ(tile, c.tile);
    EXPECT_FALSE(std::signbit(tile.x) && tile.x == 0);
    EXPECT_FALSE(std::signbit(tile.y) && tile.y == 0);
  }
}

TEST_F(GameMapTest, TilesToPositionsGiveTheTopLeftCornerAndConvertBack) {
  GameMap* map = build(ROOM_MAP);
  ASSERT_NE(map, nullptr);
  const ConversionCase cases[] = {
      {{320, 32}, {10, 14}},
      {{0, 480}, {0, 0}},
      {{3168, 32}, {99, 14}},
      {{64, 192}, {2, 9}},
  };
  for (const ConversionCase& c : cases) {
    EXPECT_EQ(map->positionForTileCoord(c.tile), c.position);
    EXPECT_EQ(map->tileCoordForPosition(map->positionForTileCoord(c.tile)), c.tile);
  }
}

TEST_F(GameMapTest, KeyScanRunsColumnByColumnAndAnswersMinusOneForAnAbsentKey) {
  GameMap* map = build(ROOM_MAP);
  ASSERT_NE(map, nullptr);
  testsupport::LogCapture log;
  struct KeyCase {
    int k;
    engine::Vec2 tile;
  };
  const KeyCase cases[] = {
      {8, {2, 12}},   // "mapbox" on (3, 9) and (2, 12): the smaller column wins
      {10, {20, 2}},  // "mapland" twice in column 20: the higher tile wins
      {0, {6, 8}},    // "ground" and "mapexit" on one tile: found by either key
      {9, {6, 8}},
      {11, {-1, -1}},  // "mapair" on no tile
      {1, {-1, -1}},
      {12, {-1, -1}},  // no such key
      {-1, {-1, -1}},
  };
  for (const KeyCase& c : cases) {
    EXPECT_EQ(map->getLogicPropertyPosition(c.k), c.tile) << "key " << c.k;
  }
  EXPECT_TRUE(log.contains("ladder i = 2, j = 12"));
}

TEST_F(GameMapTest, KeepsTheThreeLayersAndHidesOnlyTheBlockLayerWithTheDecorBehindTheTiles) {
  testsupport::LogCapture log;
  GameMap* map = build(ROOM_MAP);
  ASSERT_NE(map, nullptr);
  EXPECT_TRUE(log.contains("sbuid = 01"));
  ASSERT_NE(map->getBaseLayer(), nullptr);
  ASSERT_NE(map->getLadderLayer(), nullptr);
  ASSERT_NE(map->getBlockLayer(), nullptr);
  EXPECT_EQ(map->getBaseLayer()->getLayerName(), "base");
  EXPECT_EQ(map->getLadderLayer()->getLayerName(), "ladder");
  EXPECT_EQ(map->getBlockLayer()->getLayerName(), "block");
  EXPECT_TRUE(map->getBaseLayer()->isVisible());
  EXPECT_TRUE(map->getLadderLayer()->isVisible());
  EXPECT_FALSE(map->getBlockLayer()->isVisible());
  EXPECT_EQ(map->getBlockLayer()->getTileGIDAt(2, 12), 2u);
  EXPECT_EQ(map->getContentSize(), engine::Size(3200, 480));

  engine::Node* decor = map->getChildByTag(GameMap::DECOR_TAG);
  ASSERT_NE(decor, nullptr);
  EXPECT_EQ(decor->getLocalZOrder(), -1);
  EXPECT_NE(decor->getChildByTag(5), nullptr);  // the node of map9901.json
}

TEST_F(GameMapTest, BattleMapTakesItsOwnDecorWhateverTheTimeOfDay) {
  for (bool night : {false, true}) {
    EXPECT_EQ(GameMap::decorFileName(1, 3, night), "map0103.json");
    EXPECT_EQ(GameMap::decorFileName(0, 1, night), night ? "map0002.json" : "map0001.json");
  }
  for (bool night : {false, true}) {
    Global::getInstance()->isNight = night;
    GameMap* map = build(ROOM_MAP);
    ASSERT_NE(map, nullptr);
    engine::Node* decor = map->getChildByTag(GameMap::DECOR_TAG);
    ASSERT_NE(decor, nullptr);
    EXPECT_NE(decor->getChildByTag(5), nullptr) << "night " << night;
  }
}

// The town's sky picture tells the day decor file from the night one, which holds the stars.
TEST_F(GameMapTest, TownMapTakesTheNightDecorAtNightAndTheDayDecorByDay) {
  struct TimeCase {
    bool night;
    const char* sky;
    bool stars;
  };
  for (const TimeCase& c : {TimeCase{false, "map0001_sky_day.png", false}, TimeCase{true, "map0001_sky_night.png", true}}) {
    SCOPED_TRACE(c.sky);
    Global::getInstance()->isNight = c.night;
    GameMap* town = build(GameMap::TOWN_MAP_NAME);
    ASSERT_NE(town, nullptr);
    auto* decor = dynamic_cast<engine::DecorNode*>(town->getChildByTag(GameMap::DECOR_TAG));
    ASSERT_NE(decor, nullptr);
    auto* sky = dynamic_cast<engine::DecorNode*>(decor->getChildByTag(1));
    ASSERT_NE(sky, nullptr);
    ASSERT_NE(sky->getSprite(), nullptr);
    EXPECT_EQ(sky->getSprite()->getTexture()->getName(), c.sky);
    EXPECT_EQ(decor->getChildByTag(10027) != nullptr, c.stars);
  }
}

TEST_F(GameMapTest, GlobalGameMapFollowsTheNewestMapAndIsClearedOnlyByItsOwnMap) {
  engine::RefPtr<GameMap> first(build(ROOM_MAP));
  ASSERT_TRUE(first);
  EXPECT_EQ(Global::getInstance()->gameMap, first.get());
  engine::RefPtr<GameMap> second(build(ROOM_MAP));
  ASSERT_TRUE(second);
  EXPECT_EQ(Global::getInstance()->gameMap, second.get());

  // The room before goes after the next room's map was built.
  first->removeFromParent();
  first = nullptr;
  drainPool();
  EXPECT_EQ(Global::getInstance()->gameMap, second.get());
  second->removeFromParent();
  second = nullptr;
  drainPool();
  EXPECT_EQ(Global::getInstance()->gameMap, nullptr);
}

TEST_F(GameMapTest, MapThatCannotBeBuiltGivesNullAndLeavesNoCurrentMapBehind) {
  struct FailCase {
    const char* name;
    const char* logged;
  };
  for (const FailCase& c : {FailCase{"map9999", "map9999.tmx"}, FailCase{"map9902", "no \"block\" layer"}}) {
    SCOPED_TRACE(c.name);
    testsupport::LogCapture log;
    EXPECT_EQ(GameMap::createGameMap(c.name), nullptr);
    EXPECT_EQ(Global::getInstance()->gameMap, nullptr);
    EXPECT_TRUE(log.contains(c.logged));
  }
}

TEST_F(GameMapTest, MapWithoutItsDecorFileStillStandsWithoutDecor) {
  testsupport::LogCapture log;
  // map9903.tmx has no map9903.json beside it.
  GameMap* map = build("map9903");
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->getChildByTag(GameMap::DECOR_TAG), nullptr);
  EXPECT_TRUE(log.contains("map9903.json"));
  EXPECT_EQ(map->getLogicPropertyPosition(8), engine::Vec2(2, 12));
}

}  // namespace
