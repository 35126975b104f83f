// libFuzzer target: any bytes given to the layout reader are refused or read, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/platform/Log.h"
#include "engine/ui/LayoutReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = (engine::setLogSink(nullptr), true);
  (void)quiet;
  std::string text(reinterpret_cast<const char*>(data), size);
  if (auto root = engine::LayoutReader::readText(text, "fuzz.json")) {
    root->findByName("Button_0");
    root->findByTag(6);
  }
  return 0;
}
