#include "engine/armature/ArmatureDataCache.h"

#include <algorithm>

#include "engine/armature/ArmatureReader.h"

namespace engine {

ArmatureDataCache& ArmatureDataCache::getInstance() {
  static ArmatureDataCache instance;
  return instance;
}

bool ArmatureDataCache::addArmatureFile(const std::string& file) {
  if (isFileLoaded(file)) return true;
  std::optional<std::vector<ArmatureDataPtr>> armatures = ArmatureReader::readFile(file);
  if (!armatures) return false;
  files_.emplace_back(file, std::move(*armatures));
  return true;
}

void ArmatureDataCache::removeArmatureFile(const std::string& file) {
  std::erase_if(files_, [&](const auto& entry) { return entry.first == file; });
}

bool ArmatureDataCache::isFileLoaded(const std::string& file) const {
  return std::any_of(files_.begin(), files_.end(), [&](const auto& entry) { return entry.first == file; });
}

ArmatureDataPtr ArmatureDataCache::getArmatureData(const std::string& name) const {
  for (const auto& entry : files_) {
    for (const ArmatureDataPtr& armature : entry.second) {
      if (armature->name == name) return armature;
    }
  }
  return nullptr;
}

void ArmatureDataCache::removeAll() { files_.clear(); }

}  // namespace engine
