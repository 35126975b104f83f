// libFuzzer target: any bytes given to the TMX reader are refused or read, never a crash; every
// gid query of what is read answers.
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
    for (int y = -1; y <= layer.height; ++y) {
      for (int x = -1; x <= layer.width; ++x) map->propertiesOfGid(layer.gidAt(x, y));
    }
  }
  return 0;
}
