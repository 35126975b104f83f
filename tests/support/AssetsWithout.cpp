/*
 * Copies an asset folder, deletes the named files from the copy and has FileUtils search the copy
 * instead.
 */
#include "support/AssetsWithout.h"

#include <filesystem>
#include <vector>

#include "engine/platform/FileUtils.h"

namespace testsupport {

namespace fs = std::filesystem;

// Members are built in the order the class declares them: the copy's folder first, scope_ last, so
// the old root and paths are read before scope_ changes them.
AssetsWithout::AssetsWithout(const std::string& root, std::initializer_list<std::string> names)
    : previousRoot_(engine::FileUtils::getInstance().getAssetRoot()),
      previousPaths_(engine::FileUtils::getInstance().getSearchPaths()),
      scope_(copy_.path()) {
  fs::copy(root, copy_.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  // Paths are gathered first, since deleting during the walk could upset the iterator.
  std::vector<fs::path> hidden;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(copy_.path())) {
    for (const std::string& name : names) {
      if (entry.path().filename() == name) hidden.push_back(entry.path());
    }
  }
  for (const fs::path& path : hidden) fs::remove(path);
  // The folders searched besides the old root's keep their place after the copy's.
  engine::FileUtils& files = engine::FileUtils::getInstance();
  for (const std::string& path : previousPaths_) {
    if (previousRoot_.empty() || path.rfind(previousRoot_, 0) != 0) files.addSearchPath(path);
  }
}

}  // namespace testsupport
