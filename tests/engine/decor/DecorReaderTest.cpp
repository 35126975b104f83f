/*
 * Reads decor descriptions without building nodes, so it needs neither a fixture nor pictures. One
 * test checks values and defaults from a good file, the other checks that each bad text is refused
 * with a message giving the path to the faulty value.
 */
#include <gtest/gtest.h>

#include "engine/decor/DecorReader.h"
#include "engine/content/RefusalCases.h"

using namespace engine;

TEST(DecorReader, ReadsTheNodeTreeAndItsArmatures) {
  std::optional<DecorDesc> root = DecorReader::readFile(std::string(KIVOTRA_TESTDATA_DIR) + "/engine/decor/map0001_night.json");
  ASSERT_TRUE(root);
  EXPECT_EQ(root->tag, 0);
  ASSERT_EQ(root->children.size(), 3u);
  const DecorDesc& star = root->children[0];
  EXPECT_EQ(star.tag, 10027);
  EXPECT_EQ(star.x, 120);
  EXPECT_EQ(star.y, 400);
  EXPECT_FALSE(star.visible);
  EXPECT_EQ(star.sprite, "b0101.png");
  ASSERT_TRUE(star.hasArmature);
  EXPECT_EQ(star.armature.fileName(), "star.ExportJson");
  EXPECT_EQ(star.armature.play, 0);

  const DecorDesc& second = root->children[1];
  EXPECT_EQ(second.scaleX, -1);
  EXPECT_EQ(second.scaleY, 1);
  EXPECT_EQ(second.opacity, 128);
  EXPECT_EQ(second.z, 2);
  EXPECT_EQ(second.armature.name, "star");  // defaults to the file's base name
  // -1 means that no movement starts by itself, while 0 above is a real index.
  EXPECT_EQ(second.armature.play, -1);
  EXPECT_EQ(second.children.at(0).name, "glow");
  EXPECT_FALSE(second.children.at(0).hasArmature);

  // The first two children both use the star armature, yet the file is listed once, in the order
  // the tree first meets it.
  EXPECT_EQ(root->armatureFiles(), (std::vector<std::string>{"star.ExportJson", "firefly.ExportJson"}));
}

TEST(DecorReader, RefusesBadFilesWithTheirPlace) {
  // The expected text is matched as a substring, so a case may give just the place, as the one for
  // play does. That case uses -2 because -1 is a valid value.
  const std::vector<testsupport::RefusalCase> cases = {
      {"{\"root\": {", "malformed JSON"},
      {"{\"children\": []}", "root: missing"},
      {"{\"root\": {\"tag\": 1.5}}", "root.tag: expected an integer"},
      {"{\"root\": {\"children\": [{\"pos\": [1, 2, 3]}]}}", "root.children[0].pos: expected an array of 2 numbers"},
      {"{\"root\": {\"opacity\": -1}}", "root.opacity: expected 0..255"},
      {"{\"root\": {\"armature\": {\"name\": \"x\"}}}", "root.armature.file: missing"},
      {"{\"root\": {\"armature\": \"b0312\"}}", "root.armature: expected an object"},
      {"{\"root\": {\"armature\": {\"file\": \"b\", \"play\": -2}}}", "root.armature.play"},
      {"{\"root\": {\"children\": [7]}}", "root.children[0]: expected a node object"},
  };
  testsupport::expectRefusals(cases, "map0101.json", DecorReader::readText);

}
