// Maps laid out as the Tiled editor saves them (tests/fixtures/tiled), read and compared tile by
// tile with the gid list written beside each by an independent decoding
// (tools/gen_tiled_fixtures.py), then each feature's own data.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/tmx/TmxReader.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

const std::string FIXTURES = std::string(KIVOTRA_TESTDATA_DIR) + "/tiled/";

struct GidList {
  int width = 0, height = 0, originX = 0, originY = 0;
  // In file order, which is also how the test pairs them with the layers of the map.
  std::vector<std::pair<std::string, std::vector<uint32_t>>> layers;  // raw gids, flip bits included
};

GidList readGidList(const std::string& path) {
  GidList list;
  // A file that cannot be opened gives an empty list and no error here. The caller has to check
  // for that.
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string word;
    words >> word;
    // The map line holds the size and then the origin, in that order.
    if (word == "map") {
      words >> list.width >> list.height >> list.originX >> list.originY;
    } else if (word == "layer") {
      // Skips the six characters of "layer " and takes the rest of the line, so a name may contain
      // spaces.
      list.layers.emplace_back(line.substr(6), std::vector<uint32_t>());
    } else if (!list.layers.empty()) {
      // Any other line is a row of gids for the latest layer, and lines before the first layer are
      // ignored. The ids are read as unsigned because flip bits can set the top bit, which a
      // signed 32-bit int cannot hold.
      for (std::istringstream row(line); row >> word;) list.layers.back().second.push_back(static_cast<uint32_t>(std::stoul(word)));
    }
  }
  return list;
}

uint8_t flipsOf(uint32_t raw) {
  // The low 28 bits are the gid. An empty cell counts as not flipped, whatever its upper bits say.
  if ((raw & 0x0FFFFFFFu) == 0) return 0;
  // Bits 31, 30 and 29 become the reader's own flags. For example, 0xA0000001 is gid 1 with bits
  // 31 and 29 set, so it is flipped horizontally and diagonally.
  return static_cast<uint8_t>((raw >> 31 & 1u) * TMX_FLIP_HORIZONTAL | (raw >> 30 & 1u) * TMX_FLIP_VERTICAL |
                              (raw >> 29 & 1u) * TMX_FLIP_DIAGONAL);
}

// The parameter is the common base name of a map and its gid list.
class TiledFixtures : public ::testing::TestWithParam<const char*> {};

}  // namespace

TEST_P(TiledFixtures, EveryTileMatchesAnIndependentDecoding) {
  const std::string name = GetParam();
  std::optional<TmxMapData> map = TmxReader::readFile(FIXTURES + name + ".tmx");
  ASSERT_TRUE(map);
  const GidList expected = readGidList(FIXTURES + name + ".gids");
  // An unreadable or empty list must fail here, before anything is compared with it.
  ASSERT_FALSE(expected.layers.empty());
  EXPECT_EQ(map->width, expected.width);
  EXPECT_EQ(map->height, expected.height);
  EXPECT_EQ(map->originX, expected.originX);
  EXPECT_EQ(map->originY, expected.originY);
  ASSERT_EQ(map->layers.size(), expected.layers.size());
  for (size_t i = 0; i < map->layers.size(); ++i) {
    const TmxLayer& layer = map->layers[i];
    const auto& [layerName, gids] = expected.layers[i];
    EXPECT_EQ(layer.name, layerName);
    // The loops below index the list by the layer's size, so a mismatch has to end the test first.
    // The factors are widened before they are multiplied, which keeps the product out of int range
    // trouble.
    ASSERT_EQ(static_cast<size_t>(layer.width) * static_cast<size_t>(layer.height), gids.size()) << layerName;
    size_t wrong = 0;
    for (int y = 0; y < layer.height; ++y) {
      for (int x = 0; x < layer.width; ++x) {
        // Rows are stored one after another: in a layer 4 wide, (2, 1) is entry 1 * 4 + 2 = 6.
        const uint32_t raw = gids[static_cast<size_t>(y) * static_cast<size_t>(layer.width) + static_cast<size_t>(x)];
        const bool same = layer.gidAt(x, y) == (raw & 0x0FFFFFFFu) && layer.flipsAt(x, y) == flipsOf(raw);
        // Counts every wrong tile but prints only the first three of a layer, so one decoding
        // error does not flood the output. A matching tile never reaches the increment.
        if (!same && ++wrong <= 3) {
          ADD_FAILURE() << layerName << " (" << x << ", " << y << ") holds " << layer.gidAt(x, y) << " flipped "
                        << int(layer.flipsAt(x, y)) << ", not " << raw;
        }
      }
    }
    EXPECT_EQ(wrong, 0u) << layerName;
  }
}

// The base names double as test names, so a new one may use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(SavedAsTheEditorDoes, TiledFixtures,
                         ::testing::Values("desert", "sewers", "flips", "collection", "layers", "groups", "infinite_csv",
                                           "infinite_base64", "infinite_zlib", "infinite_gzip", "infinite_xml"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

TEST(TiledFeatures, ImageCollectionsKeepTheirTileIdsAndParts) {
  std::optional<TmxMapData> map = TmxReader::readFile(FIXTURES + "collection.tmx");
  ASSERT_TRUE(map);
  const TmxTileset& props = map->tilesets[0];
  // In a collection the pictures belong to the single tiles, so the tileset has none of its own.
  EXPECT_TRUE(props.image.empty());
  // The count is the largest id plus one, 7 + 1 = 8, and not the four pictures present. It sets
  // how many gids the tileset covers.
  EXPECT_EQ(props.tileCount, 8) << "ids run to 7 after tiles were removed";
  ASSERT_EQ(props.tileImages.size(), 4u);
  EXPECT_EQ(props.tileImages.at(3).image, "../images/tree.png");
  // Looked up by tile id and not by position, as the ids have gaps. This tile shows the 16 x 16
  // part of the sheet that starts at x = 16.
  const TmxTileImage& part = props.tileImages.at(7);
  EXPECT_EQ(part.image, "../images/sheet.png");
  EXPECT_EQ(part.x, 16);
  EXPECT_EQ(part.width, 16);
  EXPECT_EQ(part.height, 16);
  EXPECT_EQ(props.tileImages.at(0).width, 0) << "no part: the whole picture";
  // Gids start at 1 here, so gid 8 is tile 7 and gid 4 below is tile 3.
  EXPECT_EQ(map->propertiesOfGid(8).count("mapbox"), 1u);
  EXPECT_EQ(map->propertiesOfGid(4).count("ground"), 1u);
  // 1 + 8 = 9 is the first gid past this tileset. The addresses are compared because the lookup
  // returns a pointer into the map's own list.
  EXPECT_EQ(map->tilesetOfGid(9), &map->tilesets[1]) << "the next tileset starts past the largest id";
  EXPECT_TRUE(map->propertiesOfGid(9).empty());
}

TEST(TiledFeatures, GroupsPassTheirLookToTheLayersInside) {
  std::optional<TmxMapData> map = TmxReader::readFile(FIXTURES + "groups.tmx");
  ASSERT_TRUE(map);
  // The look expected once all enclosing groups have been applied, not what the layer's own
  // element says.
  struct Look {
    const char* name;
    bool visible;
    float opacity, offsetX, offsetY, parallaxX;
    TmxColor tint;
  };
  // world: offset (16, -8), opacity 0.5, tint ff8000, parallax x 0.5; inner (hidden): opacity
  // 0.5, tint 80808080; climb: tint 8080ff.
  for (const Look& want : {Look{"base", true, 0.5f, 20, -6, 0.5f, {255, 128, 0, 255}},
                           Look{"hidden", false, 0.25f, 16, -8, 0.5f, {128, 64, 0, 128}},
                           Look{"ladder", true, 0.25f, 16, -8, 0.5f, {128, 64, 0, 255}},
                           Look{"block", false, 1, 0, 0, 1, {255, 255, 255, 255}}}) {
    const TmxLayer* layer = map->findLayer(want.name);
    ASSERT_NE(layer, nullptr) << want.name;
    // One hidden group is enough to hide a layer inside it.
    EXPECT_EQ(layer->visible, want.visible) << want.name;
    // Opacities multiply: the two groups around "hidden" give 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(layer->opacity, want.opacity) << want.name;
    // Offsets add up: "base" ends at (20, -6), which is the group's (16, -8) plus (4, 2).
    EXPECT_FLOAT_EQ(layer->offsetX, want.offsetX) << want.name;
    EXPECT_FLOAT_EQ(layer->offsetY, want.offsetY) << want.name;
    EXPECT_FLOAT_EQ(layer->parallaxX, want.parallaxX) << want.name;
    // Only the horizontal factor is set by a group, so the vertical one stays at its default.
    EXPECT_FLOAT_EQ(layer->parallaxY, 1) << want.name;
    // Tints multiply channel by channel on a scale of 255. For "hidden", green is 128 * 128 / 255,
    // about 64, and blue is 0 because the outer group has none.
    EXPECT_EQ(layer->tint.r, want.tint.r) << want.name;
    EXPECT_EQ(layer->tint.g, want.tint.g) << want.name;
    EXPECT_EQ(layer->tint.b, want.tint.b) << want.name;
    // The eight-digit colour 80808080 begins with its alpha, hence 128 for "hidden". Six-digit
    // colours count as fully opaque.
    EXPECT_EQ(layer->tint.a, want.tint.a) << want.name;
  }
}

TEST(TiledFeatures, LayerOffsetsTintAndParallaxAreReadAndOtherLayerKindsSkipped) {
  testsupport::LogCapture logs;
  std::optional<TmxMapData> map = TmxReader::readFile(FIXTURES + "layers.tmx");
  ASSERT_TRUE(map);
  // Skipping the other layer kinds is normal and leaves no message.
  EXPECT_TRUE(logs.lines().empty());
  ASSERT_EQ(map->layers.size(), 3u) << "the object and image layers are skipped";
  EXPECT_FLOAT_EQ(map->parallaxOriginX, 32);
  EXPECT_FLOAT_EQ(map->parallaxOriginY, 24);
  const TmxLayer& back = map->layers[0];
  EXPECT_FLOAT_EQ(back.parallaxX, 0.5f);
  EXPECT_FLOAT_EQ(back.parallaxY, 0.25f);
  // Indexes count tile layers only, so a skipped layer leaves no gap.
  const TmxLayer& shifted = map->layers[1];
  EXPECT_EQ(shifted.name, "shifted");
  EXPECT_FLOAT_EQ(shifted.offsetX, 8);
  EXPECT_FLOAT_EQ(shifted.offsetY, 4);
  EXPECT_EQ(shifted.tint.g, 0x80);
  EXPECT_EQ(shifted.tint.b, 0x40);
  EXPECT_EQ(map->layers[2].tint.a, 0x80);
}

TEST(TiledFeatures, BadLookValuesAreReportedAndIgnoredNotRefused) {
  // Maps with such values loaded before these attributes were read; they still load.
  testsupport::LogCapture logs;
  // The second argument is the name that messages put in front of the problem.
  std::optional<TmxMapData> map = TmxReader::readText(
      "<map width=\"1\" height=\"1\" tilewidth=\"8\" tileheight=\"8\" parallaxoriginx=\"left\">"
      "<group name=\"g\" opacity=\"3\" offsetx=\"inf\"><layer name=\"a\" tintcolor=\"red\" parallaxx=\"nan\">"
      "<data encoding=\"csv\">0</data></layer></group></map>",
      "odd.tmx");
  ASSERT_TRUE(map);
  const TmxLayer& layer = map->layers[0];
  EXPECT_FLOAT_EQ(layer.opacity, 1) << "clamped into 0..1";
  // An infinite offset falls back to 0 here, and the parallax, tint and origin below also take
  // their defaults.
  EXPECT_FLOAT_EQ(layer.offsetX, 0);
  EXPECT_FLOAT_EQ(layer.parallaxX, 1);
  EXPECT_EQ(layer.tint.g, 255);
  EXPECT_FLOAT_EQ(map->parallaxOriginX, 0);
  // One line for each bad value: the parallax origin, the opacity, the offset, the tint and the
  // parallax factor.
  EXPECT_EQ(logs.lines().size(), 5u);
  EXPECT_TRUE(logs.contains("odd.tmx: <layer name=\"a\"> tintcolor=\"red\" is not a colour"));
}

TEST(TiledFeatures, AnInfiniteMapWithoutChunksIsAnEmptyMap) {
  std::optional<TmxMapData> map = TmxReader::readText(
      "<map orientation=\"orthogonal\" width=\"30\" height=\"20\" tilewidth=\"16\" tileheight=\"16\" infinite=\"1\">"
      "<layer name=\"ground\" width=\"30\" height=\"20\"><data encoding=\"csv\"/></layer></map>",
      "empty.tmx");
  ASSERT_TRUE(map);
  // An infinite map takes its size from its chunks. With none it is 0 x 0, and the stated 30 x 20
  // is not used.
  EXPECT_EQ(map->width, 0);
  EXPECT_EQ(map->height, 0);
  ASSERT_EQ(map->layers.size(), 1u);
  // Even (0, 0) lies outside a 0 x 0 layer, so the lookups must answer zero without reading a
  // tile.
  EXPECT_EQ(map->layers[0].gidAt(0, 0), 0u);
  EXPECT_EQ(map->layers[0].flipsAt(0, 0), 0u);
}
