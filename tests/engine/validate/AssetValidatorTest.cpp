/*
 * Checks the asset validator against a small content folder written to disk for each test. The
 * require calls name what the content must hold, and validate() then returns the problems as text
 * lines. One test asks for names that exist and gets just the fault built into the layout, the
 * other asks for wrong names and compares the whole list, order included. The expected texts
 * depend on the names, tags and indexes in the files that SetUp() writes, so both have to change
 * together.
 */
#include <gtest/gtest.h>

#include "engine/platform/FileUtils.h"
#include "engine/validate/AssetValidator.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

// A small content folder: one layout, one armature file, one map with its tileset picture, one
// decor file, and the pictures they name except "gone.png".
class AssetValidatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Button_0 has tag 6 and label_0 is a Text with tag 3; the kind and tag checks below rely on
    // this. "gone.png" is never written, which makes it the layout's own fault.
    root_.write("ui/u04_1.json",
                "{\"root\": {\"kind\": \"Panel\", \"name\": \"Panel_0\", \"children\": ["
                "{\"kind\": \"Button\", \"name\": \"Button_0\", \"tag\": 6, \"normal\": \"u0001.png\", \"pressed\": \"gone.png\"},"
                "{\"kind\": \"Text\", \"name\": \"label_0\", \"tag\": 3}]}}");
    // One armature with one bone, one animation and one frame event, so any other name asked of it
    // is missing.
    root_.write("armatures/h00_0.ExportJson",
                "{\"armatures\": [{\"name\": \"h00_0\", \"bones\": [{\"name\": \"block\", \"displays\": [\"w1.png\"]}],"
                "\"animations\": [{\"name\": \"0_stand\", \"frames\": 10, \"loop\": true,"
                " \"events\": [{\"frame\": 2, \"name\": \"at1_hit1\"}]}]}]}");
    root_.write("maps/map0101.tmx",
                "<map orientation=\"orthogonal\" width=\"1\" height=\"1\" tilewidth=\"8\" tileheight=\"8\">"
                "<tileset firstgid=\"1\" name=\"t\" tilewidth=\"8\" tileheight=\"8\" tilecount=\"1\">"
                "<image source=\"../images/tiles.png\"/><tile id=\"0\"><properties><property name=\"ground\" value=\"1\"/>"
                "</properties></tile></tileset><layer name=\"base\"><data encoding=\"csv\">1</data></layer></map>");
    // Holds faults on purpose: node 10027 plays animation 3 of an armature that has one, 10028 is
    // a plain sprite, and 10029 names an armature file that does not exist. They surface only in
    // the test that names this file.
    root_.write("maps/map0101.json",
                "{\"root\": {\"tag\": 0, \"children\": [{\"tag\": 10027, \"armature\": {\"file\": \"h00_0\", \"play\": 3}},"
                "{\"tag\": 10028, \"sprite\": \"b0101.png\"}, {\"tag\": 10029, \"armature\": {\"file\": \"nope\"}}]}}");
    // The bytes are no real picture. The checks here pass on the file being present, and names
    // such as "u0001.png" are found in the images folder without their path.
    for (const char* image : {"images/u0001.png", "images/w1.png", "images/tiles.png", "images/b0101.png"}) {
      root_.write(image, "png");
    }
    FileUtils::getInstance().setAssetRoot(root_.path());
  }
  void TearDown() override { FileUtils::getInstance().clearSearchPaths(); }

  testsupport::TempDir root_;
};

}  // namespace

TEST_F(AssetValidatorTest, NothingToReportWhenEveryNameIsThere) {
  AssetValidator validator;
  validator.requireFile("u0001.png");
  // The last argument is the tag the widget must have, on top of its name and kind.
  validator.requireWidget("u04_1.json", "Button_0", WidgetKind::Button, 6);
  validator.requireTag("u04_1.json", 3);
  validator.requireAnimation("h00_0.ExportJson", "h00_0", "0_stand");
  validator.requireBone("h00_0.ExportJson", "h00_0", "block");
  validator.requireEvent("h00_0.ExportJson", "h00_0", "at1_hit1");
  validator.requireLayer("map0101.tmx", "base");
  validator.requireTileProperty("map0101.tmx", "ground");
  std::vector<std::string> problems = validator.validate();
  // The layout's missing picture is reported even though no name asks for it.
  EXPECT_EQ(problems, (std::vector<std::string>{"u04_1.json: missing file \"gone.png\""}));
}

TEST_F(AssetValidatorTest, ReportsEveryMissingNameWithItsFile) {
  // Has to exist before validate() runs to catch the log line checked at the end.
  testsupport::LogCapture logs;
  AssetValidator validator;
  validator.requireFile("hero.json");
  validator.requireWidget("u04_1.json", "button_0");  // names are case-sensitive
  // label_0 exists but as a Text, so the report is about its kind, not about a missing widget.
  validator.requireWidget("u04_1.json", "label_0", WidgetKind::AtlasLabel);
  validator.requireWidget("u04_1.json", "Button_0", WidgetKind::Button, 7);
  validator.requireTag("u04_1.json", 99);
  validator.requireLayout("u05_1.json");
  validator.requireArmature("h00_0.ExportJson", "h01_0");
  validator.requireAnimation("h00_0.ExportJson", "h00_0", "1_move");
  validator.requireBone("h00_0.ExportJson", "h00_0", "0_1");
  validator.requireEvent("h00_0.ExportJson", "h00_0", "at1_hit2");
  validator.requireLayer("map0101.tmx", "ladder");
  validator.requireTileProperty("map0101.tmx", "mapair");
  // With true the node must also carry an armature. 10027 does, yet its animation index is
  // reported; 10028 has only a sprite; 10030 is not in the file at all.
  validator.requireDecorNode("map0101.json", 10027, true);
  validator.requireDecorNode("map0101.json", 10028, true);
  validator.requireDecorNode("map0101.json", 10030);
  // The comparison is exact, so order matters. Files come sorted by name, not in the order asked:
  // hero.json was required first but follows the armature file. In map0101.json and u04_1.json the
  // problems with required names come before faults found in the file itself, such as the "nope"
  // armature that no call asked for.
  const std::vector<std::string> expected = {
      "h00_0.ExportJson: armature \"h00_0\": missing animation \"1_move\"",
      "h00_0.ExportJson: armature \"h00_0\": missing bone \"0_1\"",
      "h00_0.ExportJson: armature \"h00_0\": missing frame event \"at1_hit2\"",
      "h00_0.ExportJson: missing armature \"h01_0\"",
      "hero.json: missing file",
      "map0101.json: node with tag 10028 has no armature",
      "map0101.json: missing node with tag 10030",
      "map0101.json: armature \"h00_0\" has no animation 3",
      "map0101.json: missing or unreadable armature file \"nope.ExportJson\"",
      "map0101.tmx: missing layer \"ladder\"",
      "map0101.tmx: missing tile property \"mapair\"",
      "u04_1.json: missing widget \"button_0\"",
      "u04_1.json: widget \"label_0\" is a Text, not an AtlasLabel",
      "u04_1.json: widget \"Button_0\" has tag 6, not 7",
      "u04_1.json: missing tag 99",
      "u04_1.json: missing file \"gone.png\"",
      "u05_1.json: missing or unreadable layout",
  };
  EXPECT_EQ(validator.validate(), expected);
  // A layout that cannot be read is both returned as a problem and logged by its file name.
  EXPECT_TRUE(logs.contains("u05_1.json: file not found"));
}
