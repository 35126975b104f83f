/*
 * Keeps parsed armature files in a vector with a load count each, and finds armatures by scanning
 * it. Adding parses a file just when it has no entry yet; removing lowers the count and erases the
 * entry at zero.
 */
#include "engine/armature/ArmatureDataCache.h"

#include <algorithm>

#include "engine/armature/ArmatureReader.h"

namespace engine {

ArmatureDataCache& ArmatureDataCache::getInstance() {
  static ArmatureDataCache instance;
  return instance;
}

std::vector<ArmatureDataCache::LoadedFile>::iterator ArmatureDataCache::findFile(const std::string& file) {
  return std::find_if(files_.begin(), files_.end(), [&](const LoadedFile& entry) { return entry.name == file; });
}

bool ArmatureDataCache::addArmatureFile(const std::string& file) {
  auto loaded = findFile(file);
  if (loaded != files_.end()) {
    ++loaded->loads;
    return true;
  }
  std::optional<std::vector<ArmatureDataPtr>> armatures = ArmatureReader::readFile(file);
  // Nothing is stored on failure, so the next request tries to read the file again.
  if (!armatures) return false;
  files_.push_back(LoadedFile{file, 1, std::move(*armatures)});
  return true;
}

void ArmatureDataCache::removeArmatureFile(const std::string& file) {
  auto loaded = findFile(file);
  if (loaded == files_.end()) return;
  // After two loads the first removal leaves a count of 1 and the data stays; the second erases
  // it.
  if (--loaded->loads <= 0) files_.erase(loaded);
}

bool ArmatureDataCache::isFileLoaded(const std::string& file) const {
  return std::any_of(files_.begin(), files_.end(), [&](const LoadedFile& entry) { return entry.name == file; });
}

ArmatureDataPtr ArmatureDataCache::getArmatureData(const std::string& name) const {
  for (const LoadedFile& entry : files_) {
    for (const ArmatureDataPtr& armature : entry.armatures) {
      // If two files hold the same armature name, the one loaded earlier wins until it is erased.
      if (armature->name == name) return armature;
    }
  }
  return nullptr;
}

// Ignores the load counts; live armatures still keep their data through their own pointers.
void ArmatureDataCache::removeAll() { files_.clear(); }

}  // namespace engine
