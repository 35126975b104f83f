// Every committed content file must at least parse, and every picture or armature file that
// a layout, armature or decor file names must be committed too, whoever authored the file.

#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <rapidjson/document.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kAssets = KIVOTRA_ASSETS_DIR;

std::string readText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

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

bool endsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

bool isCommittedPicture(const std::string& name) {
  return fs::exists(kAssets / "images" / name) || fs::exists(kAssets / "maps" / name);
}

// Collects every picture name and armature file that a content document refers to.
void collectReferences(const rapidjson::Value& value, std::set<std::string>& pictures,
                       std::set<std::string>& armatureFiles) {
  if (value.IsString()) {
    std::string text = value.GetString();
    if (endsWith(text, ".png") || endsWith(text, ".jpg")) pictures.insert(text);
  } else if (value.IsArray()) {
    for (const auto& item : value.GetArray()) collectReferences(item, pictures, armatureFiles);
  } else if (value.IsObject()) {
    auto armature = value.FindMember("armature");
    if (armature != value.MemberEnd() && armature->value.IsObject() && armature->value.HasMember("file") &&
        armature->value["file"].IsString()) {
      armatureFiles.insert(std::string(armature->value["file"].GetString()) + ".ExportJson");
    }
    for (const auto& member : value.GetObject()) collectReferences(member.value, pictures, armatureFiles);
  }
}

TEST(AssetFiles, EveryJsonDocumentParses) {
  std::vector<fs::path> documents = filesWithExtensions(kAssets, {".json", ".ExportJson"});
  ASSERT_FALSE(documents.empty());
  for (const fs::path& path : documents) {
    rapidjson::Document document;
    document.Parse(readText(path).c_str());
    EXPECT_FALSE(document.HasParseError()) << path << " at offset " << document.GetErrorOffset();
  }
}

TEST(AssetFiles, ContentNamesOnlyCommittedPicturesAndArmatures) {
  std::set<std::string> pictures, armatureFiles;
  for (const char* folder : {"ui", "armatures", "maps"}) {
    for (const fs::path& path : filesWithExtensions(kAssets / folder, {".json", ".ExportJson"})) {
      rapidjson::Document document;
      document.Parse(readText(path).c_str());
      if (!document.HasParseError()) collectReferences(document, pictures, armatureFiles);
    }
  }
  ASSERT_FALSE(pictures.empty());
  for (const std::string& picture : pictures) {
    EXPECT_TRUE(isCommittedPicture(picture)) << picture << " is named but not committed";
  }
  for (const std::string& file : armatureFiles) {
    EXPECT_TRUE(fs::exists(kAssets / "armatures" / file)) << file << " is named by a decor file but not committed";
  }
}

// A map must be orthogonal, keep its tilesets inside (with their pictures committed) and give
// every CSV layer exactly width x height cells; every room map needs its block layer.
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
      EXPECT_TRUE(tileset.attribute("source").empty()) << "tilesets are embedded";
      EXPECT_TRUE(isCommittedPicture(tileset.child("image").attribute("source").value()));
    }
    bool hasBlock = false;
    for (pugi::xml_node layer : map.children("layer")) {
      hasBlock = hasBlock || std::string(layer.attribute("name").value()) == "block";
      pugi::xml_node data = layer.child("data");
      EXPECT_STREQ(data.attribute("encoding").value(), "csv");
      std::string cells = data.text().get();
      std::size_t commas = 0;
      for (char c : cells) commas += c == ',';
      EXPECT_EQ(commas + 1, layer.attribute("width").as_ullong() * layer.attribute("height").as_ullong())
          << "layer " << layer.attribute("name").value();
    }
    EXPECT_TRUE(hasBlock);
  }
}

}  // namespace
