#pragma once
// A copy of an asset folder without some of its files, searched in place of the folder for the
// life of the scope (other search folders stay), so the game finds those files missing.

#include <initializer_list>
#include <string>
#include <vector>

#include "support/AssetRootScope.h"
#include "support/TempDir.h"

namespace testsupport {

class AssetsWithout {
 public:
  // Each name is a bare file name, removed wherever it lies in the copy.
  AssetsWithout(const std::string& root, std::initializer_list<std::string> names);

 private:
  TempDir copy_;
  // The root and search folders before the scope, taken before it changes them.
  std::string previousRoot_;
  std::vector<std::string> previousPaths_;
  AssetRootScope scope_;
};

}  // namespace testsupport
