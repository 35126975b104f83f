#pragma once
// Reads a decor file ("mapAABB.json") into a plain node description tree, validating it once;
// a fault refuses the file with one log line naming it and the place.

#include <optional>
#include <string>

#include "engine/decor/DecorDesc.h"

namespace engine {

class DecorReader {
 public:
  static constexpr int MAX_DEPTH = 64;

  static std::optional<DecorDesc> readFile(const std::string& file);
  static std::optional<DecorDesc> readText(const std::string& text, const std::string& file);
};

}  // namespace engine
