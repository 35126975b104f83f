#pragma once
// Points the asset search path at one folder for the life of the scope, then puts back the root
// and search folders that were there before, so tests cannot leak their asset folder.

#include <string>
#include <vector>

namespace testsupport {

class AssetRootScope {
 public:
  explicit AssetRootScope(const std::string& root);
  ~AssetRootScope();
  AssetRootScope(const AssetRootScope&) = delete;
  AssetRootScope& operator=(const AssetRootScope&) = delete;

 private:
  std::string previousRoot_;
  std::vector<std::string> previousPaths_;
};

}  // namespace testsupport
