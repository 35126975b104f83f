// Tile layers as the scene walk paints them, from the maps of tests/fixtures/tiled: offsets and
// groups, parallax against the view, image collections, infinite maps, and (with the software
// renderer) flipped tiles and an offset, tinted layer checked on the painted pixels.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/SceneDrawer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TextureInfoCache.h"
#include "engine/tmx/TMXTiledMap.h"
#include "support/AssetRootScope.h"
#include "support/HeadlessFixture.h"
#include "support/LogCapture.h"
#include "support/PictureFiles.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

// The tiled fixtures in maps/ of a fresh asset folder; pictures are written by each test.
class TileLayerPainterTest : public testsupport::HeadlessFixture {
 protected:
  TileLayerPainterTest() {
    std::filesystem::copy(std::string(KIVOTRA_TESTDATA_DIR) + "/tiled", dir_.file("maps"));
    TextureInfoCache::getInstance().clear();
  }
  ~TileLayerPainterTest() override { TextureInfoCache::getInstance().clear(); }

  void writeHeaders(std::initializer_list<std::pair<const char*, Size>> pictures) {
    for (const auto& [name, size] : pictures) {
      dir_.write(name, testsupport::pngHeader(static_cast<int>(size.width), static_cast<int>(size.height)));
    }
  }
  // The map in the scene at `position`.
  TMXTiledMap* show(const char* file, Vec2 position = Vec2()) {
    TMXTiledMap* map = TMXTiledMap::create(file);
    if (!map) return nullptr;
    map->setPosition(position);
    scene()->addChild(map);
    return map;
  }
  static DrawList drawn(const Node* node) {
    DrawList list;
    SceneDrawer::collect(node, list);
    return list;
  }
  static Vec2 lowerLeft(const DrawCommand& command) { return Vec2(command.transform.tx, command.transform.ty); }

  testsupport::TempDir dir_;
  testsupport::AssetRootScope root_{dir_.path()};
};

}  // namespace

TEST_F(TileLayerPainterTest, GroupsMoveTintAndHideTheirLayers) {
  writeHeaders({{"maps/quads.png", Size(32, 16)}});
  // Placed so that the centre of the view is at the parallax origin: no parallax shift.
  TMXTiledMap* map = show("groups.tmx", Vec2(400, 192));
  ASSERT_TRUE(map);
  EXPECT_FALSE(map->getLayer("hidden")->isVisible()) << "found by name inside its hidden group";
  EXPECT_TRUE(drawn(map->getLayer("hidden")).empty());
  EXPECT_TRUE(drawn(map->getLayer("block")).empty());
  EXPECT_EQ(drawn(map).size(), 8u + 3u) << "base and ladder only";

  DrawList base = drawn(map->getLayer("base"));
  ASSERT_EQ(base.size(), 8u);
  // Offsets (16, -8) of the group and (4, 2) of the layer, y down in the editor.
  EXPECT_EQ(lowerLeft(base.commands()[0]), Vec2(400 + 20, 192 + 32 + 6));
  EXPECT_EQ(base.commands()[0].color, (DrawColor{255, 128, 0, 128}));
  const DrawColor ladder = drawn(map->getLayer("ladder")).commands()[0].color;
  EXPECT_EQ(ladder, (DrawColor{128, 64, 0, 64})) << "both groups' tints and opacities and its own";
}

TEST_F(TileLayerPainterTest, ParallaxLayersMoveByTheirFactorFromTheParallaxOrigin) {
  writeHeaders({{"maps/quads.png", Size(32, 16)}});
  // The view's centre (400, 240) on the editor's point (32, 24), the parallax origin.
  const Vec2 atOrigin(368, 216);
  TMXTiledMap* map = show("layers.tmx", atOrigin);
  ASSERT_TRUE(map);
  const TMXLayer* back = map->getLayer("back");  // factors 0.5 across, 0.25 down
  const TMXLayer* front = map->getLayer("front");
  ASSERT_EQ(drawn(back).size(), 12u);
  EXPECT_EQ(lowerLeft(drawn(back).commands()[0]), atOrigin + Vec2(0, 32));
  struct Move {
    Vec2 mapBy, backBy;
  };
  for (Move move : {Move{Vec2(-100, 0), Vec2(-50, 0)}, Move{Vec2(0, -40), Vec2(0, -10)},
                    Move{Vec2(60, 80), Vec2(30, 20)}}) {
    map->setPosition(atOrigin + move.mapBy);
    EXPECT_EQ(lowerLeft(drawn(back).commands()[0]), atOrigin + Vec2(0, 32) + move.backBy);
    EXPECT_EQ(lowerLeft(drawn(front).commands()[0]), atOrigin + Vec2(48, 32) + move.mapBy) << "factor 1";
  }
  // A scaled map: the shift is in the map's own pixels.
  map->setScale(2);
  map->setPosition(Vec2(400, 240) - Vec2(32, 48 - 24) * 2);
  EXPECT_EQ(lowerLeft(drawn(back).commands()[0]), Vec2(400 - 64, 240 + 16));
}

TEST_F(TileLayerPainterTest, ImageCollectionTilesDrawTheirOwnPictureOrPart) {
  writeHeaders({{"images/crate.png", Size(16, 16)}, {"images/tree.png", Size(48, 32)},
                {"images/sheet.png", Size(32, 16)}, {"maps/quads.png", Size(32, 16)}});
  testsupport::LogCapture logs;
  TMXTiledMap* map = show("collection.tmx");
  ASSERT_TRUE(map);
  EXPECT_EQ(logs.count("gone.png\" not found"), 1u) << "reported once, the map still loads";
  const TMXLayer* props = map->getLayer("props");
  EXPECT_EQ(props->getDrawnTileCount(), 7u);
  DrawList list = drawn(props);
  ASSERT_EQ(list.size(), 7u);
  // Row 0: crate, tree, sheet's part, quads; row 1: (gone), mirrored tree, quads, crate.
  const DrawCommand& tree = list.commands()[1];
  EXPECT_EQ(std::filesystem::path(tree.text).filename(), "tree.png");
  EXPECT_EQ(lowerLeft(tree), Vec2(16, 16)) << "standing on its cell's lower-left corner";
  EXPECT_EQ(tree.width, 48);
  EXPECT_EQ(tree.height, 32);
  const DrawCommand& part = list.commands()[2];
  EXPECT_EQ(std::filesystem::path(part.text).filename(), "sheet.png");
  EXPECT_EQ(part.source.x, 16);
  EXPECT_EQ(part.source.w, 16);
  EXPECT_EQ(part.width, 16);
  EXPECT_EQ(std::filesystem::path(list.commands()[3].text).filename(), "quads.png");
  const DrawCommand& mirrored = list.commands()[4];
  EXPECT_EQ(mirrored.transform.a, -1);
  EXPECT_EQ(lowerLeft(mirrored), Vec2(16 + 48, 0)) << "mirrored within its own 48 x 32 box";
}

TEST_F(TileLayerPainterTest, InfiniteMapsDrawAndAnswerAsTheFiniteMapOfTheirChunks) {
  writeHeaders({{"maps/quads.png", Size(32, 16)}});
  TMXTiledMap* map = show("infinite_gzip.tmx");
  ASSERT_TRUE(map);
  EXPECT_EQ(map->getMapSize(), Size(12, 12));
  EXPECT_EQ(map->getContentSize(), Size(192, 192));
  const TMXLayer* ground = map->getLayer("ground");
  // The editor's tile (0, 0) is tile (4, 8) here: the top-left chunk starts at (-4, -8).
  EXPECT_EQ(ground->getTileGIDAt(Vec2(4, 8)), 1u);
  EXPECT_EQ(ground->getTileGIDAt(Vec2(0, 0)), 1u);
  EXPECT_EQ(ground->getTileGIDAt(Vec2(0, 4)), 0u) << "between chunks";
  size_t tiles = 0;
  for (int y = 0; y < 12; ++y) {
    for (int x = 0; x < 12; ++x) tiles += ground->getTileGIDAt(x, y) ? 1 : 0;
  }
  EXPECT_EQ(drawn(ground).size(), tiles);

  // The block layer's parallax (0.5 across) counts from the editor's (0, 0): pixel (64, 64) here.
  const TMXLayer* block = map->getLayer("block");
  const Vec2 atOrigin(400 - 64, 240 - 64);
  map->setPosition(atOrigin);
  const Vec2 firstTile(8 * 16, (11 - 4) * 16);  // the top row's first tile: (8, 4)
  EXPECT_EQ(lowerLeft(drawn(block).commands()[0]), atOrigin + firstTile);
  map->setPosition(atOrigin + Vec2(-100, 0));
  EXPECT_EQ(lowerLeft(drawn(block).commands()[0]), atOrigin + firstTile + Vec2(-50, 0));
}

TEST_F(TileLayerPainterTest, OnlyTilesNearTheFrameArePainted) {
  writeHeaders({{"maps/quads.png", Size(32, 16)}});
  TMXTiledMap* map = show("flips.tmx");
  ASSERT_TRUE(map);
  const TMXLayer* tiles = map->getLayer("tiles");
  ASSERT_EQ(drawn(tiles).size(), 10u);
  map->setScale(100);  // cells of 1600 points: the frame shows a part of cell (2, 1)
  map->setPosition(-1600 * 2 - 10, -1600 - 10);
  DrawList near = drawn(tiles);
  ASSERT_FALSE(near.empty());
  EXPECT_LT(near.size(), 10u);
  for (const DrawCommand& command : near.commands()) {
    const DrawBounds bounds = command.transform.boundsOfBox(command.width, command.height);
    EXPECT_TRUE(bounds.maxX >= -1600 && bounds.minX <= 800 + 1600 && bounds.maxY >= -1600 && bounds.minY <= 480 + 1600);
  }
  map->setScale(0);
  EXPECT_TRUE(drawn(map).empty());
}

#if KIVOTRA_HAS_DRAWING
#include "engine/render/sdl/SoftwareRenderer.h"
#include "tests/engine/render/TestPictures.h"

namespace {

constexpr DrawColor RED{255, 0, 0, 255}, GREEN{0, 255, 0, 255}, BLUE{0, 0, 255, 255}, WHITE{255, 255, 255, 255};
constexpr DrawColor GREY{90, 90, 90, 255}, BLACK{0, 0, 0, 255};

// quads.png: tile 1 red, green over blue, white; tile 2 grey.
void writeQuads(const testsupport::TempDir& dir) {
  ASSERT_TRUE(rendertest::writeBlocksPng(dir.file("maps/quads.png"), {{RED, GREEN, GREY, GREY}, {BLUE, WHITE, GREY, GREY}}));
}

struct Quadrants {
  DrawColor topLeft, topRight, bottomLeft, bottomRight;
};

// The four quadrant colours of the painted box whose lower-left corner is (x, y), size px.
Quadrants quadrantsAt(const SoftwareRenderer& renderer, int x, int y, int px) {
  const int near = px / 4, far = px * 3 / 4;
  return {renderer.pixelAt(x + near, y + far), renderer.pixelAt(x + far, y + far), renderer.pixelAt(x + near, y + near),
          renderer.pixelAt(x + far, y + near)};
}

}  // namespace

TEST_F(TileLayerPainterTest, FlippedTilesArePaintedAsTheEditorShowsThem) {
  writeQuads(dir_);
  TMXTiledMap* map = show("flips.tmx");
  ASSERT_TRUE(map);
  map->setScale(4);  // cells of 64 pixels
  std::unique_ptr<SoftwareRenderer> renderer = SoftwareRenderer::create();
  ASSERT_TRUE(renderer);
  renderer->render(drawn(scene()));
  struct Cell {
    int x, y;
    const char* flips;
    Quadrants want;
  };
  // The diagonal flip swaps the top-right and bottom-left corners and comes first.
  for (const Cell& cell : {Cell{0, 0, "none", {RED, GREEN, BLUE, WHITE}},
                           Cell{1, 0, "horizontal", {GREEN, RED, WHITE, BLUE}},
                           Cell{2, 0, "vertical", {BLUE, WHITE, RED, GREEN}},
                           Cell{3, 0, "diagonal", {RED, BLUE, GREEN, WHITE}},
                           Cell{0, 1, "horizontal + vertical", {WHITE, BLUE, GREEN, RED}},
                           Cell{1, 1, "diagonal + horizontal (a quarter turn clockwise)", {BLUE, RED, WHITE, GREEN}},
                           Cell{2, 1, "diagonal + vertical (a quarter turn back)", {GREEN, WHITE, RED, BLUE}},
                           Cell{3, 1, "all three", {WHITE, GREEN, BLUE, RED}}}) {
    const Quadrants got = quadrantsAt(*renderer, cell.x * 64, (2 - cell.y) * 64, 64);
    EXPECT_EQ(got.topLeft, cell.want.topLeft) << cell.flips;
    EXPECT_EQ(got.topRight, cell.want.topRight) << cell.flips;
    EXPECT_EQ(got.bottomLeft, cell.want.bottomLeft) << cell.flips;
    EXPECT_EQ(got.bottomRight, cell.want.bottomRight) << cell.flips;
  }
  EXPECT_EQ(renderer->pixelAt(32, 32), GREY) << "the hexagonal rotation bit is ignored";
  EXPECT_EQ(renderer->pixelAt(96, 32), BLACK) << "a flipped empty cell stays empty";
}

TEST_F(TileLayerPainterTest, AnOffsetTintedLayerIsPaintedWhereItsOffsetPutsIt) {
  writeQuads(dir_);
  TMXTiledMap* map = show("layers.tmx", Vec2(100, 100));
  ASSERT_TRUE(map);
  map->setScale(4);
  map->getLayer("back")->setVisible(false);
  map->getLayer("front")->setVisible(false);
  std::unique_ptr<SoftwareRenderer> renderer = SoftwareRenderer::create();
  ASSERT_TRUE(renderer);
  renderer->render(drawn(scene()));
  // Cell (1, 1) at (16, 16) of the map, moved 8 right and 4 down, four times as large; tint ff8040.
  const Quadrants got = quadrantsAt(*renderer, 100 + 24 * 4, 100 + 12 * 4, 64);
  EXPECT_EQ(got.topLeft, RED);
  EXPECT_EQ(got.topRight, (DrawColor{0, 128, 0, 255}));
  EXPECT_EQ(got.bottomLeft, (DrawColor{0, 0, 64, 255}));
  EXPECT_EQ(got.bottomRight, (DrawColor{255, 128, 64, 255}));
  EXPECT_EQ(renderer->pixelAt(100 + 16 * 4 + 16, 100 + 16 * 4 + 16), BLACK) << "nothing left where the cell is";
  EXPECT_EQ(renderer->pixelAt(100 + 24 * 4 + 2, 100 + 12 * 4 - 2), BLACK) << "nothing below the moved tile";
}
#endif
