#pragma once
// Loads and unloads the armature files a battle room uses. Several of them belong to objects
// that may not be in the content (yet): a missing file is logged once per run and skipped, and
// the room is built without it.

#include <span>

class BattleArmatureFiles {
 public:
  BattleArmatureFiles() = delete;

  // Loads each present file; a missing one logs a warning the first time it is asked for.
  static void load(std::span<const char* const> files);
  static void unload(std::span<const char* const> files);
};
