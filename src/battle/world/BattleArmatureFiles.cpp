/*
 * Passes lists of armature files to the shared ArmatureDataCache, either to load them, to drop
 * them again, or to hold those that are loaded already.
 */
#include "battle/world/BattleArmatureFiles.h"

#include <set>
#include <string>

#include "engine/armature/ArmatureDataCache.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"

void BattleArmatureFiles::load(std::span<const char* const> files) {
  // Shared by all calls, so a file reported for one room stays quiet in the next; insert tells
  // through its second value whether the name is new.
  static std::set<std::string> reportedMissing;
  engine::ArmatureDataCache& cache = engine::ArmatureDataCache::getInstance();
  for (const char* file : files) {
    if (!engine::FileUtils::getInstance().isFileExist(file)) {
      if (reportedMissing.insert(file).second) {
        engine::logWarning("battle: armature file %s is not in the content; the room goes on without it", file);
      }
      continue;
    }
    cache.addArmatureFile(file);
  }
}

void BattleArmatureFiles::unload(std::span<const char* const> files) {
  engine::ArmatureDataCache& cache = engine::ArmatureDataCache::getInstance();
  for (const char* file : files) cache.removeArmatureFile(file);
}

void BattleArmatureFiles::holdLoaded(std::span<const char* const> files, std::vector<std::string>& held) {
  engine::ArmatureDataCache& cache = engine::ArmatureDataCache::getInstance();
  for (const char* file : files) {
    // A file skipped here is also left out of held, so the holder's later unload matches exactly
    // the loads made below.
    if (!cache.isFileLoaded(file)) continue;
    cache.addArmatureFile(file);
    held.emplace_back(file);
  }
}
