/*
 * Checks the step that turns layout JSON into plain widget descriptions, without building any
 * widgets. Good input comes from a fixture file and is checked field by field and through the name
 * and tag searches. Bad input is given as text in memory and must yield no result plus a logged
 * message that says what is wrong.
 */
#include <gtest/gtest.h>

#include "engine/ui/LayoutReader.h"
#include "engine/content/RefusalCases.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {
// The loader tests read this same file, so changing a widget in it can break expectations in both
// places.
const std::string FIXTURE = std::string(KIVOTRA_TESTDATA_DIR) + "/engine/ui/every_kind.json";
}

TEST(LayoutReader, ReadsCommonAndKindKeys) {
  std::optional<WidgetDesc> root = LayoutReader::readFile(FIXTURE);
  ASSERT_TRUE(root);
  EXPECT_EQ(root->kind, WidgetKind::Panel);
  EXPECT_EQ(root->name, "Panel_0");
  EXPECT_EQ(root->width, 800);
  EXPECT_EQ(root->anchorX, 0);  // containers sit on their lower-left corner
  EXPECT_TRUE(root->touch);
  EXPECT_EQ(root->opacity, 200);
  EXPECT_FALSE(root->cascade);
  // The checks below index up to children[10] in file order, so the test has to stop here if the
  // count differs; a widget inserted in the middle would shift them all.
  ASSERT_EQ(root->children.size(), 11u);

  const WidgetDesc& button = root->children[0];
  EXPECT_EQ(button.kind, WidgetKind::Button);
  EXPECT_EQ(button.tag, 6);
  EXPECT_EQ(button.scaleX, 0.5f);
  EXPECT_EQ(button.scaleY, 0.5f);
  EXPECT_EQ(button.anchorX, 0.5f);
  EXPECT_TRUE(button.touch);  // buttons take touches unless told otherwise
  EXPECT_FALSE(button.zoom);
  EXPECT_EQ(button.pressed, "u0002.png");
  EXPECT_EQ(button.z, 3);

  const WidgetDesc& image = root->children[1];
  EXPECT_TRUE(image.hasRect);
  // The rectangle is stored as x, y, width, height, so index 2 is the width of 32 that the built
  // image also reports.
  EXPECT_EQ(image.rect[2], 32);
  EXPECT_EQ(image.scaleX, -1);
  EXPECT_EQ(image.scaleY, 1);
  EXPECT_EQ(image.rotation, 90);
  EXPECT_FALSE(image.visible);
  EXPECT_FALSE(image.touch);
  EXPECT_EQ(root->children[2].tag, 7);
  EXPECT_EQ(root->children[2].opacity, 255);

  EXPECT_EQ(root->children[3].text, "\xe6\x97\xa5\xe6\x9c\xac");
  EXPECT_EQ(root->children[3].color[1], 128);
  EXPECT_EQ(root->children[4].placeholder, "name");
  EXPECT_EQ(root->children[5].cellWidth, 16);
  EXPECT_EQ(root->children[6].fnt, "num.fnt");
  EXPECT_EQ(root->children[7].percent, 40);
  const WidgetDesc& list = root->children[8];
  EXPECT_EQ(list.direction, WidgetDirection::Horizontal);
  EXPECT_EQ(list.margin, 5);
  EXPECT_TRUE(list.bounce);
  ASSERT_EQ(list.items.size(), 1u);
  EXPECT_EQ(root->children[9].innerHeight, 600);
  EXPECT_EQ(root->children[10].items.size(), 2u);
}

TEST(LayoutReader, FindsByNameDepthFirstAndCaseSensitive) {
  std::optional<WidgetDesc> root = LayoutReader::readFile(FIXTURE);
  ASSERT_TRUE(root);
  // Checked first because the next line dereferences the result, and a failed search returns null.
  ASSERT_NE(root->findByName("Image_0"), nullptr);
  EXPECT_EQ(root->findByName("Image_0")->tag, -1);
  EXPECT_EQ(root->findByName("image_0")->tag, 7);
  EXPECT_EQ(root->findByName("IMAGE_0"), nullptr);
  // The search descends into list items and pages as well as ordinary children, although these are
  // kept in a separate items vector.
  EXPECT_EQ(root->findByName("Button_9")->tag, 9);  // inside a list item
  EXPECT_EQ(root->findByName("deep_0")->text, "inside");
  EXPECT_EQ(root->findByName("page_1")->kind, WidgetKind::Panel);
  EXPECT_EQ(root->findByTag(9)->name, "Button_9");
}

TEST(LayoutReader, RefusesBadFilesWithTheirPlace) {
  // Each case pairs a text with a fragment expected in the message. Nested errors carry the full
  // path, as in root.children[0].kind for the first child. Several values sit just past a limit:
  // 256 for a colour part, 101 for a percentage, 0 for a cell side. A bare fragment such as
  // "color" pins the key but leaves the wording free.
  const std::vector<testsupport::RefusalCase> cases = {
      {"{\"root\": ", "malformed JSON"},
      {"{}", "root: missing"},
      {"{\"root\": []}", "root: expected an object"},
      {"{\"root\": {\"name\": \"x\"}}", "root.kind: missing"},
      {"{\"root\": {\"kind\": \"Button\"}}", "the root must be a Panel"},
      {"{\"root\": {\"kind\": \"Panel\", \"children\": [{\"kind\": \"Slider\"}]}}",
       "root.children[0].kind: unknown widget kind \"Slider\""},
      {"{\"root\": {\"kind\": \"Panel\", \"children\": [{\"kind\": \"panel\"}]}}", "unknown widget kind \"panel\""},
      {"{\"root\": {\"kind\": \"Panel\", \"size\": [10, -1]}}", "root.size: negative size"},
      {"{\"root\": {\"kind\": \"Panel\", \"pos\": [1]}}", "root.pos: expected an array of 2 numbers"},
      {"{\"root\": {\"kind\": \"Panel\", \"tag\": \"6\"}}", "root.tag: expected an integer"},
      {"{\"root\": {\"kind\": \"Panel\", \"opacity\": 300}}", "root.opacity: expected 0..255"},
      {"{\"root\": {\"kind\": \"Panel\", \"visible\": \"yes\"}}", "root.visible: expected true or false"},
      {"{\"root\": {\"kind\": \"Panel\", \"children\": {}}}", "root.children: expected an array"},
      {"{\"root\": {\"kind\": \"Panel\", \"children\": [{\"kind\": \"Text\", \"color\": [0, 0, 256]}]}}", "color"},
      {"{\"root\": {\"kind\": \"Panel\", \"children\": [{\"kind\": \"AtlasLabel\", \"strip\": \"a.png\"}]}}",
       "cell: missing"},
      {"{\"root\": {\"kind\": \"Panel\", \"children\": [{\"kind\": \"AtlasLabel\", \"strip\": \"a.png\", \"cell\": [0, 5]}]}}",
       "expected a cell size in 1..4096"},
      // Found by fuzzing: a huge cell size was converted to int unchecked.
      {"{\"root\": {\"kind\": \"Panel\", \"children\": [{\"kind\": \"AtlasLabel\", \"strip\": \"a.png\", \"cell\": [5e17, 5]}]}}",
       "expected a cell size in 1..4096"},
      {"{\"root\": {\"kind\": \"Panel\", \"children\": [{\"kind\": \"LoadingBar\", \"percent\": 101}]}}", "percent"},
      {"{\"root\": {\"kind\": \"Panel\", \"children\": [{\"kind\": \"ListView\", \"direction\": \"diagonal\"}]}}",
       "direction"},
      {"{\"root\": {\"kind\": \"Panel\", \"children\": [{\"kind\": \"ListView\", \"items\": [3]}]}}",
       "root.children[0].items[0]: expected a widget object"},
  };
  // The reader takes the text directly, so no file of this name has to exist; it stands in as the
  // source name.
  testsupport::expectRefusals(cases, "u99_1.json", LayoutReader::readText);

}

TEST(LayoutReader, RefusesTreesNestedTooDeeply) {
  std::string text = "{\"root\": ";
  // Opens 200 panels, each inside the children of the one before, and the next loop closes as
  // many. The text is therefore well-formed JSON with known kinds, which leaves the depth as the
  // only ground for refusal.
  for (int i = 0; i < 200; ++i) text += "{\"kind\": \"Panel\", \"children\": [";
  for (int i = 0; i < 200; ++i) text += "]}";
  text += "}";
  testsupport::LogCapture logs;
  EXPECT_FALSE(LayoutReader::readText(text, "deep.json"));
  EXPECT_TRUE(logs.contains("nested too deeply"));
}
