// Every committed content file must parse and load, whoever authored it, and name only files
// that are committed too.

#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <rapidjson/document.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/armature/ArmatureReader.h"
#include "engine/decor/DecorReader.h"
#include "engine/platform/FileUtils.h"
#include "engine/validate/AssetValidator.h"

namespace fs = std::filesystem;

namespace {

// Checks the asset tree at three depths: JSON text is parsed by rapidjson, content files go
// through the engine's readers into one AssetValidator, and maps are read as plain XML by pugixml.
// Two helpers serve them, one finding files by extension and one reading a file's text. EXPECT
// lets a loop carry on, so one run can report several bad files, while ASSERT stops the test where
// later lines need the value.
const fs::path kAssets = KIVOTRA_ASSETS_DIR;

// Binary mode keeps the bytes as they are on disk, so a reported parse offset fits the file. A
// file that cannot be opened yields empty text, which rapidjson rejects as a parse error.
std::string readText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Searches subfolders too. Extensions include the dot and are compared exactly, case included; a
// missing folder gives an empty list, not an exception.
std::vector<fs::path> filesWithExtensions(const fs::path& folder, const std::set<std::string>& extensions) {
  std::vector<fs::path> found;
  if (!fs::is_directory(folder)) return found;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && extensions.count(entry.path().extension().string())) {
      found.push_back(entry.path());
    }
  }
  return found;
}

TEST(AssetFiles, EveryJsonDocumentParses) {
  std::vector<fs::path> documents = filesWithExtensions(kAssets, {".json", ".ExportJson"});
  // Without this, a wrong asset path would leave the loop nothing to do and the test would pass.
  ASSERT_FALSE(documents.empty());
  for (const fs::path& path : documents) {
    rapidjson::Document document;
    document.Parse(readText(path).c_str());
    EXPECT_FALSE(document.HasParseError()) << path << " at offset " << document.GetErrorOffset();
  }
}

// Every layout, armature, map and decor file must load through the engine's own readers, and
// every picture, tileset picture and armature file it names must be committed.
TEST(AssetFiles, EveryContentFileLoadsAndNamesOnlyCommittedFiles) {
  // Must precede the readers: they are given bare file names and find them through this shared
  // FileUtils instance.
  engine::FileUtils::getInstance().setAssetRoot(kAssets.string());
  engine::AssetValidator validator;
  std::size_t files = 0;
  for (const fs::path& path : filesWithExtensions(kAssets / "ui", {".json"})) {
    validator.requireLayout(path.filename().string());
    ++files;
  }
  for (const fs::path& path : filesWithExtensions(kAssets / "armatures", {".ExportJson"})) {
    std::optional<std::vector<engine::ArmatureDataPtr>> armatures = engine::ArmatureReader::readFile(path.filename().string());
    // Stops here on a failed read, because the loop below dereferences the optional.
    ASSERT_TRUE(armatures) << path;
    for (const engine::ArmatureDataPtr& armature : *armatures) validator.requireArmature(path.filename().string(), armature->name);
    ++files;
  }
  for (const fs::path& path : filesWithExtensions(kAssets / "maps", {".tmx"})) {
    validator.requireMap(path.filename().string());
    ++files;
  }
  for (const fs::path& path : filesWithExtensions(kAssets / "maps", {".json"})) {
    std::optional<engine::DecorDesc> decor = engine::DecorReader::readFile(path.filename().string());
    ASSERT_TRUE(decor) << path;
    validator.requireDecorNode(path.filename().string(), decor->tag);
    ++files;
  }
  EXPECT_GT(files, 0u);
  std::string problems;
  // Joins all the problems into one message, so a single failure lists every one.
  for (const std::string& problem : validator.validate()) problems += "\n  " + problem;
  EXPECT_TRUE(problems.empty()) << problems;
  engine::FileUtils::getInstance().clearSearchPaths();
}

// Our maps keep to one form that Tiled writes and reads back unchanged: orthogonal, tilesets
// embedded (with their pictures beside the map), CSV layers; every map has its block layer.
TEST(AssetFiles, EveryMapIsAnOrthogonalCsvMapWithABlockLayer) {
  std::vector<fs::path> maps = filesWithExtensions(kAssets / "maps", {".tmx"});
  ASSERT_FALSE(maps.empty());
  for (const fs::path& path : maps) {
    SCOPED_TRACE(path.string());
    pugi::xml_document xml;
    ASSERT_TRUE(xml.load_file(path.c_str()));
    pugi::xml_node map = xml.child("map");
    EXPECT_STREQ(map.attribute("orientation").value(), "orthogonal");
    for (pugi::xml_node tileset : map.children("tileset")) {
      // A source attribute on the tileset itself would point to an external tileset file.
      EXPECT_TRUE(tileset.attribute("source").empty()) << "tilesets are embedded";
      EXPECT_TRUE(fs::exists(path.parent_path() / tileset.child("image").attribute("source").value()));
    }
    bool hasBlock = false;
    for (pugi::xml_node layer : map.children("layer")) {
      // Accumulates over the layers, so the block layer may stand at any position.
      hasBlock = hasBlock || std::string(layer.attribute("name").value()) == "block";
      // A layer without a data node fails here as well, since pugixml returns an empty string for
      // a missing attribute.
      EXPECT_STREQ(layer.child("data").attribute("encoding").value(), "csv") << layer.attribute("name").value();
    }
    EXPECT_TRUE(hasBlock);
  }
}

}  // namespace
