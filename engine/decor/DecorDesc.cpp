/*
 * Completes armature file names with their extension and gathers them from a decor tree, parent
 * before children.
 */
#include "engine/decor/DecorDesc.h"

#include <algorithm>

namespace engine {
namespace {

constexpr const char* ARMATURE_EXTENSION = ".ExportJson";

void collectFiles(const DecorDesc& desc, std::vector<std::string>& files) {
  if (desc.hasArmature) {
    std::string file = desc.armature.fileName();
    // Compares completed names, so "b0312" and "b0312.ExportJson" count as one file; the linear
    // search keeps the order of first appearance.
    if (std::find(files.begin(), files.end(), file) == files.end()) files.push_back(file);
  }
  for (const DecorDesc& child : desc.children) collectFiles(child, files);
}

}  // namespace

std::string DecorArmatureDesc::fileName() const {
  std::string extension = ARMATURE_EXTENSION;
  // The size test must come first: for a shorter name the unsigned subtraction would wrap and
  // compare would throw.
  if (file.size() >= extension.size() && file.compare(file.size() - extension.size(), extension.size(), extension) == 0) {
    return file;
  }
  return file + extension;
}

std::vector<std::string> DecorDesc::armatureFiles() const {
  std::vector<std::string> files;
  collectFiles(*this, files);
  return files;
}

}  // namespace engine
