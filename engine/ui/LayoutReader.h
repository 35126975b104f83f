#pragma once
// Reads a layout file ("uNN_M.json") into a plain widget description tree, validating it once:
// unknown widget kinds, wrong types, negative sizes and values out of range are reported with
// the file and the widget's place, and the whole file is refused. Unknown keys are ignored.

#include <optional>
#include <string>

#include "engine/ui/WidgetDesc.h"

namespace engine {

class LayoutReader {
 public:
  // Deeper trees than this are refused rather than walked.
  static constexpr int MAX_DEPTH = 64;

  static std::optional<WidgetDesc> readFile(const std::string& file);
  static std::optional<WidgetDesc> readText(const std::string& text, const std::string& file);
};

}  // namespace engine
