#include "engine/tmx/TmxReader.h"

#include <zlib.h>

#include <charconv>
#include <cstring>
#include <filesystem>
#include <pugixml.hpp>

#include "engine/content/Base64.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

constexpr uint32_t FLIP_BITS = 0xF0000000u;  // horizontal, vertical, diagonal, hexagonal rotation

// Reads one map; `fault` holds the first problem found.
class TmxParse {
 public:
  TmxParse(std::string file, std::string folder) : file_(std::move(file)), folder_(std::move(folder)) {}

  std::optional<TmxMapData> run(const std::string& text) {
    std::optional<TmxMapData> map = parse(text);
    if (!map) logError("%s: %s", file_.c_str(), fault_.c_str());
    return map;
  }

 private:
  bool fail(const std::string& message) {
    if (fault_.empty()) fault_ = message;
    return false;
  }

  // Puts the place in front of a fault found further down.
  bool within(const std::string& place) {
    fault_ = place + ": " + fault_;
    return false;
  }

  // Integer attribute; absent takes the default, text that is not a whole number is a fault.
  bool intAttribute(const pugi::xml_node& node, const char* name, int& out, bool required = false) {
    pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute) return required ? fail(std::string("<") + node.name() + "> lacks " + name) : true;
    const char* value = attribute.value();
    const char* end = value + std::strlen(value);
    auto [ptr, ec] = std::from_chars(value, end, out);
    if (ec != std::errc() || ptr != end) return fail(std::string("<") + node.name() + "> " + name + "=\"" + value + "\" is not a whole number");
    return true;
  }

  bool positiveAttribute(const pugi::xml_node& node, const char* name, int& out) {
    if (!intAttribute(node, name, out, true)) return false;
    if (out <= 0) return fail(std::string("<") + node.name() + "> " + name + " must be positive");
    return true;
  }

  std::optional<TmxMapData> parse(const std::string& text) {
    pugi::xml_document document;
    pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (!result) {
      fail(std::string("malformed XML at offset ") + std::to_string(result.offset) + ": " + result.description());
      return std::nullopt;
    }
    pugi::xml_node root = document.child("map");
    TmxMapData map;
    map.file = file_;
    if (!root) {
      fail("no <map> element");
      return std::nullopt;
    }
    std::string orientation = root.attribute("orientation").as_string("orthogonal");
    if (orientation != "orthogonal") {
      fail("orientation \"" + orientation + "\" is not supported (orthogonal only)");
      return std::nullopt;
    }
    if (root.attribute("infinite").as_int(0) != 0) {
      fail("infinite maps are not supported");
      return std::nullopt;
    }
    if (!positiveAttribute(root, "width", map.width) || !positiveAttribute(root, "height", map.height) ||
        !positiveAttribute(root, "tilewidth", map.tileWidth) || !positiveAttribute(root, "tileheight", map.tileHeight) ||
        !checkArea(map.width, map.height)) {
      return std::nullopt;
    }
    for (pugi::xml_node tileset : root.children("tileset")) {
      if (!readTilesetRef(tileset, map)) return std::nullopt;
    }
    if (!readLayers(root, map, 0)) return std::nullopt;
    return map;
  }

  bool checkArea(int width, int height) {
    if (static_cast<long long>(width) * height > TmxReader::MAX_TILES) {
      return fail(std::to_string(width) + " x " + std::to_string(height) + " tiles is too large");
    }
    return true;
  }

  bool readTilesetRef(const pugi::xml_node& node, TmxMapData& map) {
    TmxTileset tileset;
    if (!positiveAttribute(node, "firstgid", tileset.firstGid)) return false;
    if (!map.tilesets.empty() && tileset.firstGid <= map.tilesets.back().firstGid) {
      return fail("tileset firstgid " + std::to_string(tileset.firstGid) + " does not ascend");
    }
    if (pugi::xml_attribute source = node.attribute("source")) {
      pugi::xml_document external;
      std::string name = source.value();
      std::optional<std::string> text = readExternal(name);
      if (!text) return fail("external tileset \"" + name + "\" not found");
      pugi::xml_parse_result result = external.load_buffer(text->data(), text->size());
      if (!result) return fail("external tileset \"" + name + "\": malformed XML: " + result.description());
      pugi::xml_node root = external.child("tileset");
      if (!root) return fail("external tileset \"" + name + "\" has no <tileset> element");
      if (!readTileset(root, tileset)) return within("external tileset \"" + name + "\"");
    } else if (!readTileset(node, tileset)) {
      return false;
    }
    map.tilesets.push_back(std::move(tileset));
    return true;
  }

  std::optional<std::string> readExternal(const std::string& name) {
    FileUtils& files = FileUtils::getInstance();
    if (name.empty()) return std::nullopt;
    if (!folder_.empty() && name.front() != '/') {
      if (std::optional<std::string> beside = files.getStringFromFile(folder_ + "/" + name)) return beside;
    }
    return files.getStringFromFile(std::filesystem::path(name).filename().string());
  }

  bool readTileset(const pugi::xml_node& node, TmxTileset& tileset) {
    tileset.name = node.attribute("name").as_string();
    if (!positiveAttribute(node, "tilewidth", tileset.tileWidth) ||
        !positiveAttribute(node, "tileheight", tileset.tileHeight) || !intAttribute(node, "spacing", tileset.spacing) ||
        !intAttribute(node, "margin", tileset.margin) || !intAttribute(node, "tilecount", tileset.tileCount) ||
        !intAttribute(node, "columns", tileset.columns)) {
      return false;
    }
    if (tileset.spacing < 0 || tileset.margin < 0 || tileset.columns < 0 || tileset.tileCount < -1) {
      return fail("tileset \"" + tileset.name + "\" has a negative spacing, margin, columns or tilecount");
    }
    if (pugi::xml_node image = node.child("image")) {
      tileset.image = image.attribute("source").as_string();
      if (!intAttribute(image, "width", tileset.imageWidth) || !intAttribute(image, "height", tileset.imageHeight)) return false;
      if (tileset.imageWidth < 0 || tileset.imageHeight < 0) return fail("tileset \"" + tileset.name + "\" has a negative image size");
      deriveTileCount(tileset);
    }
    for (pugi::xml_node tile : node.children("tile")) {
      int id = -1;
      if (!intAttribute(tile, "id", id, true)) return false;
      if (id < 0 || (tileset.tileCount >= 0 && id >= tileset.tileCount)) {
        return fail("tileset \"" + tileset.name + "\": tile id " + std::to_string(id) + " outside the tileset");
      }
      TmxProperties& properties = tileset.tileProperties[id];
      for (pugi::xml_node property : tile.child("properties").children("property")) {
        pugi::xml_attribute value = property.attribute("value");
        properties[property.attribute("name").as_string()] = value ? value.value() : property.text().as_string();
      }
    }
    return true;
  }

  // Older files state no tilecount; the image size gives it.
  static void deriveTileCount(TmxTileset& tileset) {
    if (tileset.imageWidth <= 0 || tileset.imageHeight <= 0) return;
    long long usableW = static_cast<long long>(tileset.imageWidth) - 2LL * tileset.margin + tileset.spacing;
    long long usableH = static_cast<long long>(tileset.imageHeight) - 2LL * tileset.margin + tileset.spacing;
    long long columns = usableW > 0 ? usableW / (static_cast<long long>(tileset.tileWidth) + tileset.spacing) : 0;
    long long rows = usableH > 0 ? usableH / (static_cast<long long>(tileset.tileHeight) + tileset.spacing) : 0;
    if (tileset.columns == 0) tileset.columns = static_cast<int>(columns);
    if (tileset.tileCount < 0) tileset.tileCount = static_cast<int>(std::min(columns * rows, 1LL << 30));
  }

  // Tile layers in file order, also inside group layers; other layer kinds are skipped.
  bool readLayers(const pugi::xml_node& parent, TmxMapData& map, int depth) {
    if (depth > 32) return fail("group layers nested too deeply");
    for (pugi::xml_node node : parent.children()) {
      if (std::strcmp(node.name(), "layer") == 0) {
        if (!readLayer(node, map)) return false;
      } else if (std::strcmp(node.name(), "group") == 0 && !readLayers(node, map, depth + 1)) {
        return false;
      }
    }
    return true;
  }

  bool readLayer(const pugi::xml_node& node, TmxMapData& map) {
    TmxLayer layer;
    layer.name = node.attribute("name").as_string();
    layer.width = map.width;
    layer.height = map.height;
    if (!intAttribute(node, "width", layer.width) || !intAttribute(node, "height", layer.height)) return false;
    if (layer.width <= 0 || layer.height <= 0) return fail("layer \"" + layer.name + "\" has no size");
    if (!checkArea(layer.width, layer.height)) return false;
    layer.visible = node.attribute("visible").as_int(1) != 0;
    layer.opacity = node.attribute("opacity").as_float(1);
    if (!(layer.opacity >= 0 && layer.opacity <= 1)) return fail("layer \"" + layer.name + "\" opacity outside 0..1");
    pugi::xml_node data = node.child("data");
    if (!data) return fail("layer \"" + layer.name + "\" has no <data>");
    if (!readData(data, layer)) return within("layer \"" + layer.name + "\"");
    for (uint32_t& gid : layer.gids) {
      gid &= ~FLIP_BITS;
      if (gid != 0 && !map.tilesetOfGid(gid)) {
        return fail("layer \"" + layer.name + "\": gid " + std::to_string(gid) + " is in no tileset");
      }
    }
    map.layers.push_back(std::move(layer));
    return true;
  }

  bool readData(const pugi::xml_node& data, TmxLayer& layer) {
    const size_t expected = static_cast<size_t>(layer.width) * static_cast<size_t>(layer.height);
    std::string encoding = data.attribute("encoding").as_string();
    std::string compression = data.attribute("compression").as_string();
    if (encoding != "base64" && !compression.empty()) return fail("compression \"" + compression + "\" needs base64");
    if (encoding == "csv") return readCsv(data.text().get(), expected, layer.gids);
    if (encoding == "base64") return readBase64(data.text().get(), compression, expected, layer.gids);
    if (!encoding.empty()) return fail("unknown encoding \"" + encoding + "\"");
    for (pugi::xml_node tile : data.children("tile")) {
      if (layer.gids.size() == expected) return fail("more tiles than " + std::to_string(expected));
      layer.gids.push_back(static_cast<uint32_t>(tile.attribute("gid").as_ullong(0)));
    }
    return checkCount(layer.gids.size(), expected);
  }

  bool checkCount(size_t count, size_t expected) {
    if (count != expected) {
      return fail("data holds " + std::to_string(count) + " tiles, the layer needs " + std::to_string(expected));
    }
    return true;
  }

  bool readCsv(const char* text, size_t expected, std::vector<uint32_t>& gids) {
    gids.reserve(expected);
    const char* p = text;
    const char* end = text + std::strlen(text);
    auto skipSpace = [&] {
      while (p < end && (*p == ' ' || *p == '\n' || *p == '\r' || *p == '\t')) ++p;
    };
    skipSpace();
    while (p < end) {
      uint32_t gid = 0;
      auto [next, ec] = std::from_chars(p, end, gid);
      if (ec != std::errc()) return fail("CSV value at offset " + std::to_string(p - text) + " is not a tile id");
      if (gids.size() == expected) return fail("data holds more than " + std::to_string(expected) + " tiles");
      gids.push_back(gid);
      p = next;
      skipSpace();
      if (p < end && *p == ',') {
        ++p;
        skipSpace();
        if (p == end) return fail("CSV ends with a comma");
      } else if (p < end) {
        return fail("CSV value at offset " + std::to_string(p - text) + " is not a tile id");
      }
    }
    return checkCount(gids.size(), expected);
  }

  bool readBase64(const char* text, const std::string& compression, size_t expected, std::vector<uint32_t>& gids) {
    std::optional<std::string> bytes = decodeBase64(text);
    if (!bytes) return fail("data is not valid base64");
    std::string raw;
    if (compression.empty()) {
      raw = std::move(*bytes);
    } else if (compression == "zlib" || compression == "gzip") {
      if (!inflate(*bytes, compression == "gzip", expected * 4 + 1, raw)) return false;
    } else {
      return fail("unknown compression \"" + compression + "\"");
    }
    if (raw.size() % 4 != 0) return fail("data holds " + std::to_string(raw.size()) + " bytes, not whole tile ids");
    if (!checkCount(raw.size() / 4, expected)) return false;
    gids.resize(expected);
    for (size_t i = 0; i < expected; ++i) {
      const auto* b = reinterpret_cast<const unsigned char*>(raw.data() + i * 4);
      gids[i] = static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 | static_cast<uint32_t>(b[2]) << 16 |
                static_cast<uint32_t>(b[3]) << 24;
    }
    return true;
  }

  // Inflates at most `limit` bytes: more than the layer needs already proves a wrong length.
  bool inflate(const std::string& in, bool gzip, size_t limit, std::string& out) {
    z_stream stream{};
    if (inflateInit2(&stream, gzip ? 15 + 16 : 15) != Z_OK) return fail("cannot start decompression");
    out.resize(limit);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    stream.avail_in = static_cast<uInt>(in.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(limit);
    int status = ::inflate(&stream, Z_FINISH);
    size_t produced = limit - stream.avail_out;
    inflateEnd(&stream);
    out.resize(produced);
    if (status == Z_STREAM_END) return true;
    if ((status == Z_BUF_ERROR || status == Z_OK) && produced == limit) return true;  // too long: the count check says so
    return fail(std::string(gzip ? "gzip" : "zlib") + " data is corrupt or cut short");
  }

  std::string file_;
  std::string folder_;
  std::string fault_;
};

}  // namespace

std::optional<TmxMapData> TmxReader::readFile(const std::string& file) {
  std::string path = FileUtils::getInstance().fullPathForFilename(file);
  std::optional<std::string> text = path.empty() ? std::nullopt : FileUtils::getInstance().getStringFromFile(path);
  if (!text) {
    logError("%s: file not found", file.c_str());
    return std::nullopt;
  }
  return TmxParse(file, std::filesystem::path(path).parent_path().string()).run(*text);
}

std::optional<TmxMapData> TmxReader::readText(const std::string& text, const std::string& file) {
  return TmxParse(file, std::string()).run(text);
}

}  // namespace engine
