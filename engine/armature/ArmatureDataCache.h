#pragma once
// The loaded armature files, by file name. Scenes load the files they use and unload them when
// they go; armatures made meanwhile hold their data by shared pointer, so an unload never pulls
// data from under a live armature. Loads are counted per file: a scene replacement builds the
// new scene before the old one goes, so an unload only drops a file once every load of it has
// been matched.

#include <string>
#include <utility>
#include <vector>

#include "engine/armature/ArmatureData.h"

namespace engine {

class ArmatureDataCache {
 public:
  static ArmatureDataCache& getInstance();

  // Loads "NAME.ExportJson" through the asset search path. Loading a loaded file again only
  // counts the load, without reading the file; a missing or invalid file logs, counts nothing
  // and returns false.
  bool addArmatureFile(const std::string& file);
  // Matches one load; the file's data goes with the last. A file not loaded is left alone.
  void removeArmatureFile(const std::string& file);
  bool isFileLoaded(const std::string& file) const;
  // Searches the loaded files in load order; null when no loaded file holds that armature.
  ArmatureDataPtr getArmatureData(const std::string& name) const;
  void removeAll();

 private:
  struct LoadedFile {
    std::string name;
    int loads = 0;
    std::vector<ArmatureDataPtr> armatures;
  };
  std::vector<LoadedFile>::iterator findFile(const std::string& file);

  std::vector<LoadedFile> files_;
};

}  // namespace engine
