#pragma once
// Loads and unloads the armature files a battle room uses. Several of them belong to objects
// that may not be in the content (yet): a missing file is logged once per run and skipped, and
// the room is built without it.

#include <span>
#include <string>
#include <vector>

class BattleArmatureFiles {
 public:
  BattleArmatureFiles() = delete;

  // Loads each present file; a missing one logs a warning the first time it is asked for.
  static void load(std::span<const char* const> files);
  static void unload(std::span<const char* const> files);
  // One more load of each file that is loaded now, without reading any; adds the held ones to
  // `held`, for an unload of each when the holder goes.
  static void holdLoaded(std::span<const char* const> files, std::vector<std::string>& held);
};
