/*
 * Loads maps into layer nodes and checks sizes, tile lookups and the draw commands that the layers
 * produce. The fixture supplies tileset pictures from a temporary directory, and draw checks
 * collect a layer's commands and look for one by its position. Map cells count rows from the top
 * while drawing positions count up from the bottom, so the tests convert between the two. The
 * asset root and texture cache are shared by the whole process, so the fixture sets them up and
 * puts them back around each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/render/SceneDrawer.h"
#include "engine/scene/TextureInfoCache.h"
#include "engine/tmx/TMXTiledMap.h"
#include "support/HeadlessFixture.h"
#include "support/LogCapture.h"
#include "support/PictureFiles.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

const std::string ROOM = std::string(KIVOTRA_TESTDATA_DIR) + "/engine/tmx/room.tmx";

class TMXTiledMapTest : public testsupport::HeadlessFixture {
 protected:
  TMXTiledMapTest() {
    // Picture headers are enough, as the tests need the sizes and not the pixels. At 16 x 16 a
    // tile, 64 x 32 makes four columns and two rows.
    dir_.write("room_tiles.png", testsupport::pngHeader(64, 32));
    dir_.write("props.png", testsupport::pngHeader(32, 32));
    FileUtils::getInstance().setAssetRoot(dir_.path());
    // Drops picture data left by earlier tests, so sizes are looked up afresh under the new root.
    TextureInfoCache::getInstance().clear();
  }
  ~TMXTiledMapTest() override {
    TextureInfoCache::getInstance().clear();
    // Later tests would otherwise look for assets in this test's own directory. This body runs
    // before dir_ is destroyed.
    FileUtils::getInstance().setAssetRoot(KIVOTRA_ASSETS_DIR);
  }
  testsupport::TempDir dir_;
};

// The tile a layer paints with its lower-left corner at (x, y) of the design space, or nothing.
std::optional<DrawCommand> tileAt(const Node* layer, float x, float y) {
  DrawList list;
  SceneDrawer::collect(layer, list);
  for (const DrawCommand& drawn : list.commands()) {
    // Exact comparison works because the expected positions are whole numbers. The first match
    // wins.
    if (drawn.transform.tx == x && drawn.transform.ty == y) return drawn;
  }
  return std::nullopt;
}

}  // namespace

TEST_F(TMXTiledMapTest, LayersAreChildrenInFileOrder) {
  TMXTiledMap* map = TMXTiledMap::create(ROOM);
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->getMapSize(), Size(4, 3));
  EXPECT_EQ(map->getTileSize(), Size(16, 16));
  // 4 * 16 = 64 wide and 3 * 16 = 48 high.
  EXPECT_EQ(map->getContentSize(), Size(64, 48));
  ASSERT_EQ(map->getChildrenCount(), 4u);
  const char* names[] = {"base", "ladder", "block", "deco"};
  for (int i = 0; i < 4; ++i) {
    auto* layer = dynamic_cast<TMXLayer*>(map->getChildren().at(static_cast<size_t>(i)));
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getLayerName(), names[i]);
    // Drawing order follows the file, since the z order is the layer's index.
    EXPECT_EQ(layer->getLocalZOrder(), i);
  }
  // A hidden layer is still created and can be found by name.
  EXPECT_FALSE(map->getLayer("block")->isVisible());
  EXPECT_EQ(map->getLayer("ladder")->getOpacity(), 128);
  // Layer names are matched with case, so "Block" is not "block".
  EXPECT_EQ(map->getLayer("Block"), nullptr);
}

TEST_F(TMXTiledMapTest, GidQueriesAnswerZeroOutsideTheMap) {
  TMXTiledMap* map = TMXTiledMap::create(ROOM);
  ASSERT_NE(map, nullptr);
  TMXLayer* base = map->getLayer("base");
  EXPECT_EQ(base->getTileGIDAt(Vec2(3, 1)), 10u);
  EXPECT_EQ(base->getTileGIDAt(Vec2(0, 2)), 1u);  // flipped on file
  // Row -0.5 would become row 0 if it were simply cut to an int, and would then answer a real
  // tile. NaN fails every ordered comparison, so a check written as "below zero or past the end"
  // would let it through.
  for (Vec2 outside : {Vec2(-1, 0), Vec2(4, 0), Vec2(0, 3), Vec2(0, -0.5f), Vec2(1e9f, 1e9f), Vec2(NAN, 0)}) {
    EXPECT_EQ(base->getTileGIDAt(outside), 0u);
  }
  EXPECT_EQ(map->getPropertiesForGID(base->getTileGIDAt(Vec2(0, 0))).count("ground"), 1u);
  // Gid 0 marks an empty cell and has no properties, so a lookup's answer can be passed on
  // unchecked.
  EXPECT_TRUE(map->getPropertiesForGID(0).empty());
}

TEST_F(TMXTiledMapTest, TilesAreCutFromTheirTilesetWithRowZeroAtTheTop) {
  TMXTiledMap* map = TMXTiledMap::create(ROOM);
  ASSERT_NE(map, nullptr);
  TMXLayer* base = map->getLayer("base");
  // The map has 4 * 3 = 12 cells. Empty ones are not drawn, which leaves nine.
  EXPECT_EQ(base->getDrawnTileCount(), 9u);
  // Row 0 is the top one: y = (3 - 1 - 0) * 16 = 32, and x = 2 * 16 = 32.
  std::optional<DrawCommand> second = tileAt(base, 32, 32);  // (2, 0): gid 2, the room tileset's second cell
  ASSERT_TRUE(second);
  EXPECT_EQ(second->source.x, 16);
  EXPECT_EQ(second->source.w, 16);
  // This tileset starts at gid 9, so gid 10 is its local tile 1 and is cut at x = 1 * 16.
  std::optional<DrawCommand> prop = tileAt(base, 48, 16);  // (3, 1): gid 10, the external tileset's second cell
  ASSERT_TRUE(prop);
  EXPECT_EQ(std::filesystem::path(prop->text).filename(), "props.png");
  EXPECT_EQ(prop->source.x, 16);
  EXPECT_EQ(prop->source.y, 0);
  std::optional<DrawCommand> third = tileAt(base, 16, 16);  // (1, 1): gid 3 -> the third cell of the first row
  ASSERT_TRUE(third);
  EXPECT_EQ(third->source.x, 32);
  EXPECT_FALSE(tileAt(base, 0, 16));  // empty cell
}

TEST_F(TMXTiledMapTest, TakesChildrenAnchorAndScale) {
  TMXTiledMap* map = TMXTiledMap::create(ROOM);
  ASSERT_NE(map, nullptr);
  scene()->addChild(map);
  Node* hero = Node::create();
  map->addChild(hero, 10);
  map->setAnchorPoint(Vec2(0.5f, 0.5f));
  map->setScale(2);
  map->setPosition(400, 240);
  EXPECT_EQ(map->getChildrenCount(), 5u);
  // Scaled by 2, the map is 128 x 96. Centred on (400, 240), its corner is at 400 - 64 = 336 and
  // 240 - 48 = 192.
  EXPECT_EQ(map->getBoundingBox(), Rect(336, 192, 128, 96));
  step();
}

TEST_F(TMXTiledMapTest, MapsWithoutTheirPicturesStillAnswer) {
  testsupport::LogCapture logs;
  TMXTiledMap* desert = TMXTiledMap::create(std::string(KIVOTRA_SHARED_TESTDATA_DIR) + "/tiled/desert.tmx");
  ASSERT_NE(desert, nullptr);
  EXPECT_EQ(desert->getLayer("Ground")->getTileGIDAt(Vec2(0, 0)), 30u);
  // Tile ids come from the map file alone, so they can be read although nothing can be drawn
  // without the picture.
  EXPECT_EQ(desert->getLayer("Ground")->getDrawnTileCount(), 0u);
  // The missing picture is reported once, not once for each tile that uses it.
  EXPECT_EQ(logs.count("tmw_desert_spacing.png\" not found"), 1u);

  EXPECT_EQ(TMXTiledMap::create("no_such_map.tmx"), nullptr);
  EXPECT_TRUE(logs.contains("no_such_map.tmx: file not found"));
}

TEST_F(TMXTiledMapTest, HugeSizesFromTheFileDoNotOverflow) {
  // The map's and the tileset's pixel sizes were multiplied and added as ints: a large tile size
  // overflowed (undefined behaviour; a sanitised build stopped) while sizing the map, placing its
  // tiles or cutting them from the tileset.
  auto mapText = [](int width, int tileWidth, const std::string& tileset) {
    std::string csv;
    // Only the last cell holds a tile, the one placed farthest from the origin.
    for (int i = 0; i < width; ++i) csv += i + 1 < width ? "0," : "1";
    return "<map orientation=\"orthogonal\" width=\"" + std::to_string(width) + "\" height=\"1\" tilewidth=\"" +
           std::to_string(tileWidth) + "\" tileheight=\"8\">" + tileset +
           "<layer name=\"base\" width=\"" + std::to_string(width) + "\" height=\"1\"><data encoding=\"csv\">" + csv +
           "</data></layer></map>";
  };
  // 3000 * 1000000 = 3e9, above the largest 32-bit int, 2147483647.
  dir_.write("wide.tmx", mapText(3000, 1000000,
                                 "<tileset firstgid=\"1\" name=\"t\" tilewidth=\"16\" tileheight=\"8\">"
                                 "<image source=\"room_tiles.png\" width=\"64\" height=\"32\"/></tileset>"));
  TMXTiledMap* wide = TMXTiledMap::create("wide.tmx");
  ASSERT_NE(wide, nullptr);
  EXPECT_FLOAT_EQ(wide->getContentSize().width, 3e9f);
  EXPECT_FLOAT_EQ(wide->getLayer("base")->getContentSize().width, 3e9f);
  EXPECT_EQ(wide->getLayer("base")->getDrawnTileCount(), 1u);
  // The last column is 2999, so its tile starts at 2999 * 1e6. Floats of this size lie 256 apart,
  // so both products have to round alike for the tile to land exactly on 0.
  wide->setPositionX(-2999.0f * 1e6f);
  EXPECT_TRUE(tileAt(wide->getLayer("base"), 0, 0)) << "the last tile, brought into the frame";

  // The tile width is already the largest int, so adding the spacing of 1 goes past it.
  dir_.write("giant_tiles.tmx", mapText(2, 16,
                                        "<tileset firstgid=\"1\" name=\"t\" tilewidth=\"2147483647\" tileheight=\"8\" "
                                        "spacing=\"1\" tilecount=\"1\"><image source=\"room_tiles.png\" width=\"64\" "
                                        "height=\"32\"/></tileset>"));
  TMXTiledMap* giant = TMXTiledMap::create("giant_tiles.tmx");
  ASSERT_NE(giant, nullptr);
  const TMXLayer::TileLook* tile = giant->getLayer("base")->getTileLook(1);
  ASSERT_NE(tile, nullptr);
  // The source keeps the size stated in the file and is not cut down to the 64 x 32 picture.
  EXPECT_EQ(tile->source, Rect(0, 0, 2147483647.0f, 8));
}
