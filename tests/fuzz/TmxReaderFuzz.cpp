// libFuzzer target: any bytes given to the TMX reader are refused or read, never a crash; every
// gid, flip and property query of what is read answers, and every gid it lets through is in a
// tileset. Seeds: tests/fuzz/seeds/tmx (maps of every layer format, infinite maps, groups,
// image collections and flipped tiles).
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/platform/Log.h"
#include "engine/tmx/TmxReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = (engine::setLogSink(nullptr), true);
  (void)quiet;
  std::string text(reinterpret_cast<const char*>(data), size);
  auto map = engine::TmxReader::readText(text, "fuzz.tmx");
  if (!map) return 0;
  for (const engine::TmxLayer& layer : map->layers) {
    if (!layer.flips.empty() && layer.flips.size() != layer.gids.size()) __builtin_trap();
    for (int y = -1; y <= layer.height; ++y) {
      for (int x = -1; x <= layer.width; ++x) {
        const uint32_t gid = layer.gidAt(x, y);
        if (gid != 0 && !map->tilesetOfGid(gid)) __builtin_trap();  // the reader lets no stray gid through
        if (layer.flipsAt(x, y) > 7) __builtin_trap();
        map->propertiesOfGid(gid);
      }
    }
  }
  return 0;
}
