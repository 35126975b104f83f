#pragma once
// Reads a TMX map (the Tiled editor's XML format) into plain data with pugixml and zlib:
// orthogonal maps, finite or infinite (chunks), embedded and external (.tsx) tilesets with
// per-tile properties (image collections too), tile layers in CSV, base64 (uncompressed, zlib or
// gzip) or XML form, also inside group layers; object and image layers are skipped. Everything
// is checked here once (sizes, data length, encodings, gids within the tilesets); a fault refuses
// the map with one log line naming the file and what is wrong. A bad value of a layer's look
// (offset, tint, parallax, a group's opacity) or of a collection tile's part is logged and left
// at its default instead.

#include <optional>
#include <string>

#include "engine/tmx/TmxMapData.h"

namespace engine {

class TmxReader {
 public:
  // Maps larger than this many tiles per layer are refused.
  static constexpr long long MAX_TILES = 1 << 22;

  // The name goes through the asset search path; external tilesets are looked up next to the
  // map file first, then on the search path.
  static std::optional<TmxMapData> readFile(const std::string& file);
  // For text in memory: external tilesets are looked up on the search path only.
  static std::optional<TmxMapData> readText(const std::string& text, const std::string& file);
};

}  // namespace engine
