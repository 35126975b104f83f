/*
 * Feeds map files and map texts to the reader and checks the data it returns, or the reason it
 * gives for refusing. Good maps are checked through chosen tiles, and the larger ones also through
 * a sum over a whole layer. Bad maps are mostly one small valid map with its data element swapped,
 * so a single fault decides each result. No nodes or pictures are involved.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "engine/tmx/TmxReader.h"
#include "engine/content/RefusalCases.h"

using namespace engine;

namespace {

const std::string ROOM = std::string(KIVOTRA_TESTDATA_DIR) + "/engine/tmx/room.tmx";

// The start value is 64 bits wide because std::accumulate adds in the type of its start value, and
// 32-bit gids could otherwise wrap round.
uint64_t gidSum(const TmxLayer& layer) { return std::accumulate(layer.gids.begin(), layer.gids.end(), uint64_t{0}); }

// A one-layer 2 x 2 map with an 8-tile tileset around the given <data> element.
std::string mapWith(const std::string& data, const std::string& mapAttributes = "") {
  // Gids 1 to 8 are valid here and 9 is the first in no tileset. Extra map attributes are pasted
  // in directly, so they must begin with a space.
  return "<map orientation=\"orthogonal\" width=\"2\" height=\"2\" tilewidth=\"8\" tileheight=\"8\"" + mapAttributes +
         "><tileset firstgid=\"1\" name=\"t\" tilewidth=\"8\" tileheight=\"8\" tilecount=\"8\"/>"
         "<layer name=\"base\" width=\"2\" height=\"2\">" + data + "</layer></map>";
}

}  // namespace

TEST(TmxReader, ReadsEveryEncodingAndBothTilesetKinds) {
  std::optional<TmxMapData> map = TmxReader::readFile(ROOM);
  ASSERT_TRUE(map);
  EXPECT_EQ(map->width, 4);
  EXPECT_EQ(map->height, 3);
  EXPECT_EQ(map->tileWidth, 16);
  ASSERT_EQ(map->tilesets.size(), 2u);
  EXPECT_EQ(map->tilesets[1].name, "props");  // from the external .tsx
  // Together with the count of 4, this tileset covers gids 9 to 12.
  EXPECT_EQ(map->tilesets[1].firstGid, 9);
  EXPECT_EQ(map->tilesets[1].tileCount, 4);

  ASSERT_EQ(map->layers.size(), 4u);  // the object group is not a tile layer
  const char* order[] = {"base", "ladder", "block", "deco"};
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(map->layers[i].name, order[i]);
  // Hidden layers are read like the others and only marked.
  EXPECT_FALSE(map->findLayer("block")->visible);
  EXPECT_TRUE(map->findLayer("deco")->visible);
  EXPECT_FLOAT_EQ(map->findLayer("ladder")->opacity, 0.5f);
  // Names are matched with case.
  EXPECT_EQ(map->findLayer("Base"), nullptr);

  const TmxLayer& base = *map->findLayer("base");  // CSV, with flip bits on two tiles
  struct Probe {
    int x, y;
    uint32_t gid;
  };
  // The last three probes lie left of, right of and below the 4 x 3 layer and must give 0. Flipped
  // tiles must come back as plain gids without their upper bits.
  for (Probe p : {Probe{0, 0, 1}, {2, 0, 2}, {3, 1, 10}, {0, 2, 1}, {2, 2, 2}, {3, 2, 9}, {-1, 0, 0}, {4, 0, 0}, {0, 3, 0}}) {
    EXPECT_EQ(base.gidAt(p.x, p.y), p.gid) << p.x << "," << p.y;
  }
  // The tiles below come from layers stored in different ways, so each lookup also shows that its
  // decoding worked.
  EXPECT_EQ(map->findLayer("ladder")->gidAt(2, 1), 3u);  // base64, uncompressed
  EXPECT_EQ(map->findLayer("block")->gidAt(3, 0), 10u);  // zlib
  EXPECT_EQ(map->findLayer("deco")->gidAt(1, 1), 12u);   // gzip, diagonal flip masked
  EXPECT_EQ(map->findLayer("deco")->gidAt(3, 2), 5u);
}

TEST(TmxReader, PropertiesOfAGid) {
  std::optional<TmxMapData> map = TmxReader::readFile(ROOM);
  ASSERT_TRUE(map);
  EXPECT_EQ(map->propertiesOfGid(1).at("ground"), "1");
  EXPECT_EQ(map->propertiesOfGid(3).count("ladder"), 1u);
  // The line break inside the value has to survive reading.
  EXPECT_EQ(map->propertiesOfGid(3).at("note"), "multi\nline");
  EXPECT_EQ(map->propertiesOfGid(10).count("block"), 1u);  // local id 1 of the external tileset
  // A gid without properties, the empty cell and a gid past all tilesets give the same empty
  // answer, so callers need no check before asking.
  EXPECT_TRUE(map->propertiesOfGid(2).empty());
  EXPECT_TRUE(map->propertiesOfGid(0).empty());
  EXPECT_TRUE(map->propertiesOfGid(9999).empty());
  // 9 + 4 = 13. Ranges end, so a gid past the last one does not fall to the last tileset.
  EXPECT_EQ(map->tilesetOfGid(13), nullptr);  // just past the external tileset
}

TEST(TmxReader, LoadsMapsSavedByTheEditor) {
  const std::string dir = std::string(KIVOTRA_SHARED_TESTDATA_DIR) + "/tiled/";
  std::optional<TmxMapData> desert = TmxReader::readFile(dir + "desert.tmx");
  ASSERT_TRUE(desert);
  EXPECT_EQ(desert->width, 40);
  EXPECT_EQ(desert->tileWidth, 32);
  EXPECT_EQ(desert->tilesets[0].spacing, 1);
  EXPECT_EQ(desert->tilesets[0].margin, 1);
  ASSERT_EQ(desert->layers.size(), 1u);
  EXPECT_EQ(desert->layers[0].name, "Ground");
  EXPECT_EQ(desert->layers[0].gidAt(0, 0), 30u);
  // A sum over all cells notices a single wrong tile anywhere in the layer, though not two tiles
  // that changed places.
  EXPECT_EQ(gidSum(desert->layers[0]), 47054u);

  std::optional<TmxMapData> sewers = TmxReader::readFile(dir + "sewers.tmx");
  ASSERT_TRUE(sewers);
  EXPECT_EQ(sewers->height, 50);
  EXPECT_EQ(sewers->tileHeight, 24);
  ASSERT_EQ(sewers->layers.size(), 2u);
  EXPECT_EQ(sewers->layers[0].name, "Bottom");
  EXPECT_EQ(sewers->layers[1].name, "Top");
  // Compared with a tolerance, as 0.49 has no exact binary form.
  EXPECT_NEAR(sewers->layers[1].opacity, 0.49f, 1e-6);
  EXPECT_EQ(gidSum(sewers->layers[0]), 68261u);
  EXPECT_EQ(gidSum(sewers->layers[1]), 916u);
  // The bottom row of a map 50 high, which shows that the data was read through to its end.
  EXPECT_EQ(sewers->layers[0].gidAt(49, 49), 28u);
}

TEST(TmxReader, RefusesBadMapsWithTheReason) {
  // Each case pairs a map text with words from the expected reason. Chunks from column -2000000000
  // to 2000000000 span 4000000001 columns, both ends counted, which does not fit in 32 bits. The
  // gid 2147483657 is 2147483648 + 9, so it is 9 once the flip bit is taken off, and the message
  // names 9. Gids take four bytes each: 16 base64 characters carry 12 bytes, or three ids, while
  // 15 carry 11 and leave an id unfinished. A 100000 x 100000 map would need ten thousand million
  // cells.
  const std::vector<testsupport::RefusalCase> cases = {
      {"<map", "malformed XML"},
      {"<tileset/>", "no <map> element"},
      {mapWith("<data encoding=\"csv\"><chunk x=\"0\" y=\"0\" height=\"2\">1,2,3,4</chunk></data>", " infinite=\"1\""),
       "layer \"base\": <chunk> lacks width"},
      {mapWith("<data encoding=\"csv\"><chunk x=\"-2\" y=\"0\" width=\"2\" height=\"2\">1,2,3</chunk></data>",
               " infinite=\"1\""),
       "layer \"base\": chunk at (-2, 0): data holds 3 tiles, the layer needs 4"},
      {mapWith("<data encoding=\"base64\" compression=\"zlib\"><chunk x=\"0\" y=\"0\" width=\"2\" height=\"2\">"
               "eJxjZGBgYAJiZiBmAWIAAA==</chunk></data>", " infinite=\"1\""),
       "chunk at (0, 0): zlib data is corrupt or cut short"},
      {mapWith("<data encoding=\"csv\"><chunk x=\"-2000000000\" y=\"0\" width=\"1\" height=\"1\">1</chunk>"
               "<chunk x=\"2000000000\" y=\"0\" width=\"1\" height=\"1\">1</chunk></data>", " infinite=\"1\""),
       "chunks spanning 4000000001 x 1 tiles are too large"},
      {"<map orientation=\"isometric\" width=\"2\" height=\"2\" tilewidth=\"8\" tileheight=\"8\"/>",
       "orientation \"isometric\" is not supported"},
      {"<map width=\"two\" height=\"2\" tilewidth=\"8\" tileheight=\"8\"/>", "width=\"two\" is not a whole number"},
      {"<map width=\"2\" height=\"-2\" tilewidth=\"8\" tileheight=\"8\"/>", "height must be positive"},
      {"<map width=\"2\" height=\"2\" tilewidth=\"8\"/>", "lacks tileheight"},
      {"<map width=\"100000\" height=\"100000\" tilewidth=\"8\" tileheight=\"8\"/>", "too large"},
      {mapWith("<data encoding=\"csv\">1,2,3</data>"), "layer \"base\": data holds 3 tiles, the layer needs 4"},
      {mapWith("<data encoding=\"csv\">1,2,3,4,5</data>"), "more than 4 tiles"},
      {mapWith("<data encoding=\"csv\">1,2,x,4</data>"), "is not a tile id"},
      {mapWith("<data encoding=\"csv\">1,2,3,4,</data>"), "ends with a comma"},
      {mapWith("<data encoding=\"base64\">AQAAAAIAAAADAAAA</data>"), "data holds 3 tiles"},
      {mapWith("<data encoding=\"base64\">AQAAAAIAAAADAAA</data>"), "not whole tile ids"},
      {mapWith("<data encoding=\"base64\">AQ*A</data>"), "not valid base64"},
      {mapWith("<data encoding=\"base32\">AAAA</data>"), "unknown encoding \"base32\""},
      {mapWith("<data encoding=\"base64\" compression=\"zstd\">AAAA</data>"), "unknown compression \"zstd\""},
      {mapWith("<data encoding=\"csv\" compression=\"zlib\">1,1,1,1</data>"), "needs base64"},
      {mapWith("<data encoding=\"base64\" compression=\"zlib\">AAAAAAAA</data>"), "zlib data is corrupt"},
      {mapWith("<data encoding=\"base64\" compression=\"gzip\">eJzjYkAALgbCAAADeAAV</data>"), "gzip data is corrupt"},
      {mapWith("<data encoding=\"csv\">1,2,3,9</data>"), "gid 9 is in no tileset"},
      {mapWith("<data encoding=\"csv\">1,2,3,2147483657</data>"), "gid 9 is in no tileset"},
      {"<map width=\"2\" height=\"2\" tilewidth=\"8\" tileheight=\"8\"><tileset firstgid=\"5\" tilewidth=\"8\""
       " tileheight=\"8\"/><tileset firstgid=\"1\" tilewidth=\"8\" tileheight=\"8\"/></map>",
       "tileset firstgid 1 does not ascend"},
      {"<map width=\"2\" height=\"2\" tilewidth=\"8\" tileheight=\"8\"><tileset firstgid=\"1\" source=\"nope.tsx\"/></map>",
       "external tileset \"nope.tsx\" not found"},
      {mapWith(""), "layer \"base\" has no <data>"},
  };
  // The reader is passed in as a function taking the text and a name, so these cases need no map
  // files on disk.
  testsupport::expectRefusals(cases, "map9999.tmx", TmxReader::readText);

}
