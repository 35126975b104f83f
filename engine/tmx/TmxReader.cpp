/*
 * Turns TMX text into a TmxMapData, or logs an error line and returns nothing. Each read builds a
 * fresh TmxParse, whose run() parses the XML, reads the tilesets, then walks layers and groups,
 * decoding tile data from CSV, base64 or tile elements into gids checked against those tilesets.
 * Layers of an infinite map are first gathered as chunks and copied into full grids once all
 * layers are read. Structural faults travel up as false with the message kept in fault_; a bad
 * offset, parallax factor or tint only logs a warning.
 */
#include "engine/tmx/TmxReader.h"

#include <zlib.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <pugixml.hpp>

#include "engine/content/Base64.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

constexpr uint32_t FLIP_HORIZONTAL_BIT = 0x80000000u;
constexpr uint32_t FLIP_VERTICAL_BIT = 0x40000000u;
constexpr uint32_t FLIP_DIAGONAL_BIT = 0x20000000u;
// All four bits must come off before a gid is looked up; a flipped tile 5 arrives as 0x80000005,
// far beyond any real tileset range.
constexpr uint32_t FLIP_BITS = 0xF0000000u;  // the three above and the hexagonal rotation, unused on orthogonal maps
// Bounds the recursion of readLayers, so a deeply nested file ends in a fault and not in an
// exhausted stack.
constexpr int MAX_GROUP_DEPTH = 32;

// What a group passes on to the layers inside it.
struct LayerLook {
  // The defaults are neutral for the combining in readLook (1 and white for products, 0 for sums),
  // so the root call can pass a plain LayerLook().
  bool visible = true;
  float opacity = 1;
  float offsetX = 0, offsetY = 0;
  float parallaxX = 1, parallaxY = 1;
  TmxColor tint;
};

// One chunk of an infinite layer, its tiles row-major from its top row.
struct Chunk {
  // x and y are in the editor's tiles and may be negative; placeChunks shifts them to the map's
  // own origin.
  int x = 0, y = 0, width = 0, height = 0;
  std::vector<uint32_t> gids;
  // Empty when no tile of this chunk is flipped, else as long as gids.
  std::vector<uint8_t> flips;
};

// Scales two channels where 255 stands for 1: 255 with b gives b, 128 with 128 gives 16384 / 255 =
// 64. The product is computed as int, so it does not overflow the byte.
uint8_t multiply(uint8_t a, uint8_t b) { return static_cast<uint8_t>(a * b / 255); }

// Reads one map; `fault` holds the first problem found.
class TmxParse {
 public:
  // Good for one map only: fault_ and chunks_ are filled during run() and not reset.
  TmxParse(std::string file, std::string folder) : file_(std::move(file)), folder_(std::move(folder)) {}

  std::optional<TmxMapData> run(const std::string& text) {
    std::optional<TmxMapData> map = parse(text);
    // The one place where a fault is logged; the code below only records it and returns.
    if (!map) logError("%s: %s", file_.c_str(), fault_.c_str());
    return map;
  }

 private:
  // Returns false so that callers can write return fail(...). The first message wins, so a later,
  // follow-on fault cannot hide the cause.
  bool fail(const std::string& message) {
    if (fault_.empty()) fault_ = message;
    return false;
  }

  // Puts the place in front of a fault found further down.
  bool within(const std::string& place) {
    // Each level that unwinds adds its own place, giving for example: layer "ground": chunk at (0,
    // 16): gid 999 is in no tileset. Call it only after fail() has set a message.
    fault_ = place + ": " + fault_;
    return false;
  }

  // Integer attribute; absent takes the default, text that is not a whole number is a fault.
  bool intAttribute(const pugi::xml_node& node, const char* name, int& out, bool required = false) {
    pugi::xml_attribute attribute = node.attribute(name);
    // An absent optional attribute leaves out untouched, so the caller must set the default
    // beforehand.
    if (!attribute) return required ? fail(std::string("<") + node.name() + "> lacks " + name) : true;
    const char* value = attribute.value();
    const char* end = value + std::strlen(value);
    auto [ptr, ec] = std::from_chars(value, end, out);
    // Testing ptr against end refuses text with a valid start: "16px" reads as 16 but stops at the
    // p. Empty text and values beyond int fail through ec.
    if (ec != std::errc() || ptr != end) return fail(std::string("<") + node.name() + "> " + name + "=\"" + value + "\" is not a whole number");
    return true;
  }

  // Required as well as positive. Later code divides by tile sizes and allocates by map sizes, so
  // zero must not get through.
  bool positiveAttribute(const pugi::xml_node& node, const char* name, int& out) {
    if (!intAttribute(node, name, out, true)) return false;
    if (out <= 0) return fail(std::string("<") + node.name() + "> " + name + " must be positive");
    return true;
  }

  // A map is not refused for how a layer looks or for the part of a picture a tile shows: a bad
  // value there is reported and left at its default.
  void warnBadValue(const pugi::xml_node& node, const char* name, const char* value, const char* kind) {
    // Leaves fault_ alone, so the map still loads.
    logWarning("%s: <%s name=\"%s\"> %s=\"%s\" is not %s; ignored", file_.c_str(), node.name(),
               node.attribute("name").as_string(), name, value, kind);
  }

  // Number attribute; absent, not a number or refused by `fits` keeps `out`.
  template <class T>
  void numberAttribute(const pugi::xml_node& node, const char* name, T& out, const char* kind, bool (*fits)(T)) {
    pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute) return;
    const char* value = attribute.value();
    const char* end = value + std::strlen(value);
    // Parsed into a local first, so a value that parses but is refused by fits never reaches out.
    T read{};
    auto [ptr, ec] = std::from_chars(value, end, read);
    if (ec != std::errc() || ptr != end || !fits(read)) return warnBadValue(node, name, value, kind);
    out = read;
  }
  void floatAttribute(const pugi::xml_node& node, const char* name, float& out) {
    // from_chars accepts "inf" and "nan" as floats; the finite test keeps them out of offsets and
    // factors, where they would spread to every layer inside a group.
    numberAttribute<float>(node, name, out, "a number", [](float value) { return std::isfinite(value); });
  }
  void sizeAttribute(const pugi::xml_node& node, const char* name, int& out) {
    numberAttribute<int>(node, name, out, "a whole number of 0 or more", [](int value) { return value >= 0; });
  }

  // "#RRGGBB" or "#AARRGGBB", as the editor writes colours; absent or anything else keeps `out`.
  void colorAttribute(const pugi::xml_node& node, const char* name, TmxColor& out) {
    pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute) return;
    std::string_view text = attribute.value();
    // The # is optional here, so "FF0000" reads the same as "#FF0000".
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    uint32_t value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    // The length test is needed on its own: "FFF" is valid hexadecimal but would otherwise be read
    // as a dark blue-green.
    if ((text.size() != 6 && text.size() != 8) || ec != std::errc() || ptr != text.data() + text.size()) {
      return warnBadValue(node, name, attribute.value(), "a colour");
    }
    // With eight digits alpha is the top byte: "#80FF0000" gives a = 128, r = 255, g = 0, b = 0.
    // Six digits mean opaque.
    out.a = text.size() == 8 ? static_cast<uint8_t>(value >> 24) : 255;
    out.r = static_cast<uint8_t>(value >> 16);
    out.g = static_cast<uint8_t>(value >> 8);
    out.b = static_cast<uint8_t>(value);
  }

  // Order matters: tilesets come before layers because splitFlips checks each gid against
  // map.tilesets, and chunks are placed last because their bounds span all layers.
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
    // A missing orientation counts as orthogonal.
    std::string orientation = root.attribute("orientation").as_string("orthogonal");
    if (orientation != "orthogonal") {
      fail("orientation \"" + orientation + "\" is not supported (orthogonal only)");
      return std::nullopt;
    }
    // An infinite map's stated size is only where the editor's view started; its chunks say.
    infinite_ = root.attribute("infinite").as_int(0) != 0;
    if (!positiveAttribute(root, "tilewidth", map.tileWidth) || !positiveAttribute(root, "tileheight", map.tileHeight)) {
      return std::nullopt;
    }
    floatAttribute(root, "parallaxoriginx", map.parallaxOriginX);
    floatAttribute(root, "parallaxoriginy", map.parallaxOriginY);
    // Skipped for an infinite map, whose width and height stay 0 until placeChunks sets them.
    if (!infinite_ && (!positiveAttribute(root, "width", map.width) || !positiveAttribute(root, "height", map.height) ||
                       !checkArea(map.width, map.height))) {
      return std::nullopt;
    }
    for (pugi::xml_node tileset : root.children("tileset")) {
      if (!readTilesetRef(tileset, map)) return std::nullopt;
    }
    // The root acts as the outermost group, with a neutral look and depth 0.
    if (!readLayers(root, map, LayerLook(), 0)) return std::nullopt;
    if (infinite_ && !placeChunks(map)) return std::nullopt;
    return map;
  }

  bool checkArea(int width, int height) {
    // Widened before multiplying, since 65536 x 65536 would already overflow an int. Callers make
    // sure that both sides are positive first.
    if (static_cast<long long>(width) * height > TmxReader::MAX_TILES) {
      return fail(std::to_string(width) + " x " + std::to_string(height) + " tiles is too large");
    }
    return true;
  }

  bool readTilesetRef(const pugi::xml_node& node, TmxMapData& map) {
    TmxTileset tileset;
    // Read from the map's own element even for an external tileset, because the number belongs to
    // this map and not to the shared file.
    if (!positiveAttribute(node, "firstgid", tileset.firstGid)) return false;
    // Strictly ascending order is what lets tilesetOfGid stop at the first larger firstGid; an
    // equal one is refused too.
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
      // Faults from the external file get its name in front, as the log line otherwise names only
      // the map.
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
    // Tries the path relative to the map's folder first: "../sets/a.tsx" in "maps" becomes
    // "maps/../sets/a.tsx". Absolute paths, and maps read from text without a folder, skip this
    // step.
    if (!folder_.empty() && name.front() != '/') {
      if (std::optional<std::string> beside = files.getStringFromFile(folder_ + "/" + name)) return beside;
    }
    // Falls back to the bare file name, here "a.tsx", and leaves the search to FileUtils. An
    // absolute path from the editor's machine is reduced the same way.
    return files.getStringFromFile(std::filesystem::path(name).filename().string());
  }

  bool readTileset(const pugi::xml_node& node, TmxTileset& tileset) {
    tileset.name = node.attribute("name").as_string();
    // Absent optional attributes keep the struct's defaults, so a tilecount that is not stated
    // stays -1 and can be derived below.
    if (!positiveAttribute(node, "tilewidth", tileset.tileWidth) ||
        !positiveAttribute(node, "tileheight", tileset.tileHeight) || !intAttribute(node, "spacing", tileset.spacing) ||
        !intAttribute(node, "margin", tileset.margin) || !intAttribute(node, "tilecount", tileset.tileCount) ||
        !intAttribute(node, "columns", tileset.columns)) {
      return false;
    }
    // -1 passes for tileCount since it is the mark for "not stated".
    if (tileset.spacing < 0 || tileset.margin < 0 || tileset.columns < 0 || tileset.tileCount < -1) {
      return fail("tileset \"" + tileset.name + "\" has a negative spacing, margin, columns or tilecount");
    }
    if (pugi::xml_node image = node.child("image")) {
      tileset.image = image.attribute("source").as_string();
      if (!intAttribute(image, "width", tileset.imageWidth) || !intAttribute(image, "height", tileset.imageHeight)) return false;
      if (tileset.imageWidth < 0 || tileset.imageHeight < 0) return fail("tileset \"" + tileset.name + "\" has a negative image size");
      // Must run before the tile loop, so that ids can be checked against a derived count as well.
      deriveTileCount(tileset);
    }
    // A tileset without an image source is treated as an image collection, whose tiles carry their
    // own pictures.
    const bool collection = tileset.image.empty();
    int largestId = -1;
    for (pugi::xml_node tile : node.children("tile")) {
      int id = -1;
      if (!intAttribute(tile, "id", id, true)) return false;
      // The upper bound is not applied to collections, whose ids may have gaps, nor when the count
      // is unknown.
      if (id < 0 || (!collection && tileset.tileCount >= 0 && id >= tileset.tileCount)) {
        return fail("tileset \"" + tileset.name + "\": tile id " + std::to_string(id) + " outside the tileset");
      }
      largestId = std::max(largestId, id);
      if (pugi::xml_node image = tile.child("image"); collection && image) readTileImage(tile, image, tileset.tileImages[id]);
      // Creates the entry even for a tile without properties. A tile id that appears twice adds to
      // the same map, and a repeated property name keeps its last value.
      TmxProperties& properties = tileset.tileProperties[id];
      for (pugi::xml_node property : tile.child("properties").children("property")) {
        pugi::xml_attribute value = property.attribute("value");
        // A property without a value attribute takes its element text instead.
        properties[property.attribute("name").as_string()] = value ? value.value() : property.text().as_string();
      }
    }
    // Ids 0, 1 and 7 with a stated count of 3 widen it to 8; otherwise tilesetOfGid would reject
    // the gid of tile 7.
    if (collection && tileset.tileCount >= 0) tileset.tileCount = std::max(tileset.tileCount, largestId + 1);
    return true;
  }

  void readTileImage(const pugi::xml_node& tile, const pugi::xml_node& image, TmxTileImage& out) {
    out.image = image.attribute("source").as_string();
    // x, y, width and height come from the tile element, while the picture's path comes from its
    // image child. A refused value keeps 0, which for a size means up to the picture's edge.
    sizeAttribute(tile, "x", out.x);
    sizeAttribute(tile, "y", out.y);
    sizeAttribute(tile, "width", out.width);
    sizeAttribute(tile, "height", out.height);
  }

  // Older files state no tilecount; the image size gives it.
  static void deriveTileCount(TmxTileset& tileset) {
    if (tileset.imageWidth <= 0 || tileset.imageHeight <= 0) return;
    // One spacing is added because the last tile has none after it. An image 256 wide with margin
    // 1, spacing 2 and 32-pixel tiles gives 256 - 2 + 2 = 256, and 256 / 34 = 7 columns.
    long long usableW = static_cast<long long>(tileset.imageWidth) - 2LL * tileset.margin + tileset.spacing;
    long long usableH = static_cast<long long>(tileset.imageHeight) - 2LL * tileset.margin + tileset.spacing;
    long long columns = usableW > 0 ? usableW / (static_cast<long long>(tileset.tileWidth) + tileset.spacing) : 0;
    long long rows = usableH > 0 ? usableH / (static_cast<long long>(tileset.tileHeight) + tileset.spacing) : 0;
    // Stated values win; only a missing count or column number is filled in. The cap keeps the
    // product within int.
    if (tileset.columns == 0) tileset.columns = static_cast<int>(columns);
    if (tileset.tileCount < 0) tileset.tileCount = static_cast<int>(std::min(columns * rows, 1LL << 30));
  }

  // Tile layers in file order, also inside group layers; object and image layers are skipped.
  bool readLayers(const pugi::xml_node& parent, TmxMapData& map, const LayerLook& around, int depth) {
    // The root is depth 0 and each group adds 1, so 32 nested groups are read and the 33rd is
    // refused.
    if (depth > MAX_GROUP_DEPTH) return fail("group layers nested too deeply");
    for (pugi::xml_node node : parent.children()) {
      if (std::strcmp(node.name(), "layer") == 0) {
        if (!readLayer(node, map, around)) return false;
      } else if (std::strcmp(node.name(), "group") == 0) {
        LayerLook look;
        // A fresh look per group keeps its settings from leaking to the siblings that follow.
        if (!readLook(node, around, look) || !readLayers(node, map, look, depth + 1)) return false;
      }
    }
    return true;
  }

  // The layer's or group's own look combined with the groups around it: offsets add, the rest
  // multiplies. A layer's opacity outside 0..1 refuses the map; a group's is clamped (groups were
  // not read before, so their faults never refused a map).
  bool readLook(const pugi::xml_node& node, const LayerLook& around, LayerLook& look) {
    float opacity = node.attribute("opacity").as_float(1);
    // Written as a negated range so that NaN, which fails every comparison, is caught too.
    if (!(opacity >= 0 && opacity <= 1)) {
      if (std::strcmp(node.name(), "layer") == 0) {
        return fail(std::string("layer \"") + node.attribute("name").as_string() + "\" opacity outside 0..1");
      }
      warnBadValue(node, "opacity", node.attribute("opacity").value(), "within 0..1");
      // A group opacity of 1.5 becomes 1 and -0.2 becomes 0. NaN needs its own case because clamp
      // would pass it through.
      opacity = std::isnan(opacity) ? 1 : std::clamp(opacity, 0.0f, 1.0f);
    }
    float offsetX = 0, offsetY = 0, parallaxX = 1, parallaxY = 1;
    TmxColor tint;
    floatAttribute(node, "offsetx", offsetX);
    floatAttribute(node, "offsety", offsetY);
    floatAttribute(node, "parallaxx", parallaxX);
    floatAttribute(node, "parallaxy", parallaxY);
    colorAttribute(node, "tintcolor", tint);
    // A hidden group hides everything inside it, whatever the inner layers say.
    look.visible = around.visible && node.attribute("visible").as_int(1) != 0;
    // A layer at 0.5 in a group at 0.5 ends at 0.25; offsets of 10 and 5 below end at 15.
    look.opacity = around.opacity * opacity;
    look.offsetX = around.offsetX + offsetX;
    look.offsetY = around.offsetY + offsetY;
    look.parallaxX = around.parallaxX * parallaxX;
    look.parallaxY = around.parallaxY * parallaxY;
    look.tint = TmxColor{multiply(around.tint.r, tint.r), multiply(around.tint.g, tint.g), multiply(around.tint.b, tint.b),
                         multiply(around.tint.a, tint.a)};
    return true;
  }

  bool readLayer(const pugi::xml_node& node, TmxMapData& map, const LayerLook& around) {
    TmxLayer layer;
    layer.name = node.attribute("name").as_string();
    LayerLook look;
    if (!readLook(node, around, look)) return false;
    layer.visible = look.visible;
    layer.opacity = look.opacity;
    layer.offsetX = look.offsetX;
    layer.offsetY = look.offsetY;
    layer.parallaxX = look.parallaxX;
    layer.parallaxY = look.parallaxY;
    layer.tint = look.tint;
    pugi::xml_node data = node.child("data");
    if (!data) return fail("layer \"" + layer.name + "\" has no <data>");
    std::string encoding = data.attribute("encoding").as_string();
    std::string compression = data.attribute("compression").as_string();
    // Compressed bytes can only travel as base64 text, so any other pairing is refused before
    // decoding starts.
    if (encoding != "base64" && !compression.empty()) {
      return fail("layer \"" + layer.name + "\": compression \"" + compression + "\" needs base64");
    }
    if (infinite_) {
      std::vector<Chunk> chunks;
      if (!readChunks(data, encoding, compression, map, chunks)) return within("layer \"" + layer.name + "\"");
      // Pushed for every layer, even one without chunks, and nothing can fail between here and the
      // push to map.layers. placeChunks pairs the two lists by index and would mix up layers if
      // they got out of step.
      chunks_.push_back(std::move(chunks));
    } else {
      // The map's size is the default; a layer that states its own size keeps it, and its data
      // must match that size.
      layer.width = map.width;
      layer.height = map.height;
      if (!intAttribute(node, "width", layer.width) || !intAttribute(node, "height", layer.height)) return false;
      if (layer.width <= 0 || layer.height <= 0) return fail("layer \"" + layer.name + "\" has no size");
      // Checked before expected is used, as that number decides how much memory the decoders
      // reserve.
      if (!checkArea(layer.width, layer.height)) return false;
      const size_t expected = static_cast<size_t>(layer.width) * static_cast<size_t>(layer.height);
      if (!readGids(data, encoding, compression, expected, layer.gids) || !splitFlips(map, layer.gids, layer.flips)) {
        return within("layer \"" + layer.name + "\"");
      }
    }
    map.layers.push_back(std::move(layer));
    return true;
  }

  bool readChunks(const pugi::xml_node& data, const std::string& encoding, const std::string& compression,
                  const TmxMapData& map, std::vector<Chunk>& chunks) {
    // Encoding and compression are stated once on the data element and hold for all its chunks.
    for (pugi::xml_node node : data.children("chunk")) {
      Chunk chunk;
      if (!intAttribute(node, "x", chunk.x, true) || !intAttribute(node, "y", chunk.y, true) ||
          !positiveAttribute(node, "width", chunk.width) || !positiveAttribute(node, "height", chunk.height) ||
          !checkArea(chunk.width, chunk.height)) {
        return false;
      }
      const size_t expected = static_cast<size_t>(chunk.width) * static_cast<size_t>(chunk.height);
      if (!readGids(node, encoding, compression, expected, chunk.gids) || !splitFlips(map, chunk.gids, chunk.flips)) {
        return within("chunk at (" + std::to_string(chunk.x) + ", " + std::to_string(chunk.y) + ")");
      }
      chunks.push_back(std::move(chunk));
    }
    return true;
  }

  // Sizes the map to hold every chunk of every layer, its tile (0, 0) at the top-left chunk's
  // top-left tile, and copies the chunks in (a later chunk over an earlier one).
  bool placeChunks(TmxMapData& map) {
    // Computed in long long, since x + width may exceed int for a chunk far from the origin.
    // Without any chunk all four stay 0 and the map is 0 x 0.
    long long left = 0, top = 0, right = 0, bottom = 0;
    bool any = false;
    for (const std::vector<Chunk>& chunks : chunks_) {
      for (const Chunk& chunk : chunks) {
        const long long x = chunk.x, y = chunk.y;
        // The first chunk sets the bounds rather than being compared with 0: a lone chunk at x =
        // 32, 16 wide, gives a width of 16, not 48.
        left = any ? std::min(left, x) : x;
        top = any ? std::min(top, y) : y;
        right = any ? std::max(right, x + chunk.width) : x + chunk.width;
        bottom = any ? std::max(bottom, y + chunk.height) : y + chunk.height;
        any = true;
      }
    }
    const long long width = right - left, height = bottom - top;
    // Each side is tested first, so the product is only formed from small numbers and cannot
    // overflow.
    if (width > TmxReader::MAX_TILES || height > TmxReader::MAX_TILES || width * height > TmxReader::MAX_TILES) {
      return fail("chunks spanning " + std::to_string(width) + " x " + std::to_string(height) + " tiles are too large");
    }
    map.width = static_cast<int>(width);
    map.height = static_cast<int>(height);
    // Chunks at x = -16 and x = 0, each 16 wide, give width 32 and originX -16: the editor's tile
    // -16 becomes tile 0 here.
    map.originX = static_cast<int>(left);
    map.originY = static_cast<int>(top);
    for (size_t i = 0; i < map.layers.size(); ++i) {
      TmxLayer& layer = map.layers[i];
      layer.width = map.width;
      layer.height = map.height;
      // Tiles that no chunk covers stay 0, meaning empty. All layers get the full map size, even
      // those with few chunks.
      layer.gids.assign(static_cast<size_t>(width * height), 0);
      const std::vector<Chunk>& chunks = chunks_[i];
      // Flips are allocated only if some chunk of this layer has them, which keeps empty meaning
      // "none flipped" and gives the copy below its room.
      if (std::any_of(chunks.begin(), chunks.end(), [](const Chunk& chunk) { return !chunk.flips.empty(); })) {
        layer.flips.assign(layer.gids.size(), 0);
      }
      for (const Chunk& chunk : chunks) {
        for (int row = 0; row < chunk.height; ++row) {
          const size_t from = static_cast<size_t>(row) * static_cast<size_t>(chunk.width);
          // Row 2 of the chunk at (0, 0) in that 32-wide map starts at 2 * 32 + (0 + 16) = 80.
          const size_t to = static_cast<size_t>(chunk.y - top + row) * static_cast<size_t>(width) +
                            static_cast<size_t>(chunk.x - left);
          std::copy_n(chunk.gids.begin() + static_cast<std::ptrdiff_t>(from), chunk.width,
                      layer.gids.begin() + static_cast<std::ptrdiff_t>(to));
          if (!chunk.flips.empty()) {
            std::copy_n(chunk.flips.begin() + static_cast<std::ptrdiff_t>(from), chunk.width,
                        layer.flips.begin() + static_cast<std::ptrdiff_t>(to));
          }
        }
      }
    }
    return true;
  }

  // Masks the flip bits off the gids and keeps them beside (only when a tile is flipped); every
  // gid left must fall in a tileset.
  bool splitFlips(const TmxMapData& map, std::vector<uint32_t>& gids, std::vector<uint8_t>& flips) {
    // Works in place: 0x80000005 leaves gid 5 in gids and TMX_FLIP_HORIZONTAL in flips.
    for (size_t i = 0; i < gids.size(); ++i) {
      const uint32_t raw = gids[i];
      const uint32_t gid = raw & ~FLIP_BITS;
      gids[i] = gid;
      // Looked up after masking; gid 0 is the empty tile and needs no tileset.
      if (gid != 0 && !map.tilesetOfGid(gid)) return fail("gid " + std::to_string(gid) + " is in no tileset");
      const uint8_t bits = static_cast<uint8_t>((raw & FLIP_HORIZONTAL_BIT ? TMX_FLIP_HORIZONTAL : 0) |
                                                (raw & FLIP_VERTICAL_BIT ? TMX_FLIP_VERTICAL : 0) |
                                                (raw & FLIP_DIAGONAL_BIT ? TMX_FLIP_DIAGONAL : 0));
      // Flip bits on an empty tile are dropped, so they do not cause an allocation.
      if (bits == 0 || gid == 0) continue;
      if (flips.empty()) flips.assign(gids.size(), 0);
      flips[i] = bits;
    }
    return true;
  }

  // The gids of a layer's <data> or of one chunk: its text, or its <tile> children when no encoding is given.
  bool readGids(const pugi::xml_node& source, const std::string& encoding, const std::string& compression,
                size_t expected, std::vector<uint32_t>& gids) {
    if (encoding == "csv") return readCsv(source.text().get(), expected, gids);
    if (encoding == "base64") return readBase64(source.text().get(), compression, expected, gids);
    if (!encoding.empty()) return fail("unknown encoding \"" + encoding + "\"");
    for (pugi::xml_node tile : source.children("tile")) {
      // Tested before the push, so gids never grows beyond the expected count.
      if (gids.size() == expected) return fail("more tiles than " + std::to_string(expected));
      // A tile without a gid attribute counts as empty.
      gids.push_back(static_cast<uint32_t>(tile.attribute("gid").as_ullong(0)));
    }
    return checkCount(gids.size(), expected);
  }

  // Holds the rule that gidAt relies on: gids has exactly width * height entries, since it indexes
  // without looking at the vector's size.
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
      // Parsed as unsigned because flips use the top bits: 2147483653 is tile 5 flipped
      // horizontally and would not fit an int. Signs and values beyond 32 bits are refused.
      auto [next, ec] = std::from_chars(p, end, gid);
      if (ec != std::errc()) return fail("CSV value at offset " + std::to_string(p - text) + " is not a tile id");
      if (gids.size() == expected) return fail("data holds more than " + std::to_string(expected) + " tiles");
      gids.push_back(gid);
      p = next;
      skipSpace();
      if (p < end && *p == ',') {
        ++p;
        skipSpace();
        // After a comma another value must follow, so "1,2," is a fault. Empty text skips the loop
        // and fails the count check instead.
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
      // Four bytes per tile plus one spare: 100 tiles allow 401 bytes. Data that is too long fills
      // all 401 and fails the length checks below, without ever being unpacked in full.
      if (!inflate(*bytes, compression == "gzip", expected * 4 + 1, raw)) return false;
    } else {
      return fail("unknown compression \"" + compression + "\"");
    }
    if (raw.size() % 4 != 0) return fail("data holds " + std::to_string(raw.size()) + " bytes, not whole tile ids");
    // Must pass before the loop, which reads expected * 4 bytes from raw without further checks.
    if (!checkCount(raw.size() / 4, expected)) return false;
    gids.resize(expected);
    for (size_t i = 0; i < expected; ++i) {
      const auto* b = reinterpret_cast<const unsigned char*>(raw.data() + i * 4);
      // Gids are stored little-endian, so bytes 05 00 00 80 give 0x80000005 on any host. Reading
      // through unsigned char keeps bytes above 127 from being sign-extended.
      gids[i] = static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 | static_cast<uint32_t>(b[2]) << 16 |
                static_cast<uint32_t>(b[3]) << 24;
    }
    return true;
  }

  // Inflates at most `limit` bytes: more than the layer needs already proves a wrong length.
  bool inflate(const std::string& in, bool gzip, size_t limit, std::string& out) {
    z_stream stream{};
    // 15 is zlib's largest window; adding 16 makes it expect a gzip header instead of a zlib one.
    if (inflateInit2(&stream, gzip ? 15 + 16 : 15) != Z_OK) return fail("cannot start decompression");
    out.resize(limit);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    stream.avail_in = static_cast<uInt>(in.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(limit);
    // The :: picks zlib's function over this method of the same name. Z_FINISH asks for everything
    // in one call, which works because the whole input and output buffers are given.
    int status = ::inflate(&stream, Z_FINISH);
    size_t produced = limit - stream.avail_out;
    // Called before any return below, so zlib's state is freed on failure too.
    inflateEnd(&stream);
    out.resize(produced);
    if (status == Z_STREAM_END) return true;
    if ((status == Z_BUF_ERROR || status == Z_OK) && produced == limit) return true;  // too long: the count check says so
    // Reached when the data is damaged, or when the input ends before the stream does and the
    // output is not full.
    return fail(std::string(gzip ? "gzip" : "zlib") + " data is corrupt or cut short");
  }

  // Used for log lines and TmxMapData::file, not for opening anything.
  std::string file_;
  // The map's folder, against which external tilesets are looked up; empty when the map came as
  // text.
  std::string folder_;
  std::string fault_;
  // Set in parse before any layer is read, as readLayer chooses between chunks and a plain grid by
  // it.
  bool infinite_ = false;
  std::vector<std::vector<Chunk>> chunks_;  // an infinite map's, one list per layer in map.layers
};

}  // namespace

std::optional<TmxMapData> TmxReader::readFile(const std::string& file) {
  std::string path = FileUtils::getInstance().fullPathForFilename(file);
  // An empty path means the file was not found; it then ends in the same log line as a failed
  // read.
  std::optional<std::string> text = path.empty() ? std::nullopt : FileUtils::getInstance().getStringFromFile(path);
  if (!text) {
    logError("%s: file not found", file.c_str());
    return std::nullopt;
  }
  // The folder comes from the resolved path, so tilesets beside the map are found wherever the
  // search located it, while messages keep the name the caller used.
  return TmxParse(file, std::filesystem::path(path).parent_path().string()).run(*text);
}

std::optional<TmxMapData> TmxReader::readText(const std::string& text, const std::string& file) {
  // With no folder, an external tileset is looked up by its bare file name only; file serves just
  // as a label.
  return TmxParse(file, std::string()).run(text);
}

}  // namespace engine
