#pragma once
// Reads a "NAME.ExportJson" armature file into plain data, validating it once: every wrong type,
// negative box size, unknown bone or event frame past the end is reported with the file and the
// place, and the whole file is refused.

#include <optional>
#include <string>
#include <vector>

#include "engine/armature/ArmatureData.h"

namespace engine {

class ArmatureReader {
 public:
  // Null (after one log line) on a missing or invalid file.
  static std::optional<std::vector<ArmatureDataPtr>> readFile(const std::string& file);
  // The same for text in memory; `file` names it in messages and in the data.
  static std::optional<std::vector<ArmatureDataPtr>> readText(const std::string& text, const std::string& file);
};

}  // namespace engine
