#pragma once
// The loaded armature files, by file name. Scenes load the files they use and unload them when
// they go; armatures made meanwhile hold their data by shared pointer, so an unload never pulls
// data from under a live armature.

#include <string>
#include <utility>
#include <vector>

#include "engine/armature/ArmatureData.h"

namespace engine {

class ArmatureDataCache {
 public:
  static ArmatureDataCache& getInstance();

  // Loads "NAME.ExportJson" through the asset search path. Loading a loaded file again is a
  // no-op that succeeds; a missing or invalid file logs and returns false.
  bool addArmatureFile(const std::string& file);
  void removeArmatureFile(const std::string& file);
  bool isFileLoaded(const std::string& file) const;
  // Searches the loaded files in load order; null when no loaded file holds that armature.
  ArmatureDataPtr getArmatureData(const std::string& name) const;
  void removeAll();

 private:
  std::vector<std::pair<std::string, std::vector<ArmatureDataPtr>>> files_;
};

}  // namespace engine
