/*
 * Saves FileUtils' root and search folders on construction and rebuilds them on destruction.
 */
#include "support/AssetRootScope.h"

#include <algorithm>

#include "engine/platform/FileUtils.h"

namespace testsupport {

AssetRootScope::AssetRootScope(const std::string& root) {
  engine::FileUtils& files = engine::FileUtils::getInstance();
  previousRoot_ = files.getAssetRoot();
  previousPaths_ = files.getSearchPaths();
  files.setAssetRoot(root);
}

AssetRootScope::~AssetRootScope() {
  engine::FileUtils& files = engine::FileUtils::getInstance();
  files.clearSearchPaths();
  if (!previousRoot_.empty()) files.setAssetRoot(previousRoot_);
  for (const std::string& path : previousPaths_) {
    const std::vector<std::string>& now = files.getSearchPaths();
    // Setting the root may already have listed this folder, so the current list is read again for
    // each path and only absent ones are added, in their old order.
    if (std::find(now.begin(), now.end(), path) == now.end()) files.addSearchPath(path);
  }
}

}  // namespace testsupport
