#include "engine/platform/FileUtils.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <unistd.h>

#include "engine/platform/Log.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

FileUtils::BeforeRenameHook& beforeRenameHook() {
  static FileUtils::BeforeRenameHook hook = nullptr;
  return hook;
}

std::string withSlash(std::string dir) {
  if (!dir.empty() && dir.back() != '/') dir.push_back('/');
  return dir;
}

// The folder as an absolute path from the working directory of now, with a trailing '/'.
std::string absoluteFolder(const std::string& dir) {
  if (dir.empty()) return dir;
  std::error_code ec;
  fs::path absolute = fs::absolute(dir, ec);
  return withSlash(ec ? dir : absolute.lexically_normal().string());
}

}  // namespace

FileUtils& FileUtils::getInstance() {
  static FileUtils instance;
  return instance;
}

FileUtils::FileUtils() {
  const char* home = std::getenv("HOME");
  writablePath_ = absoluteFolder(home ? std::string(home) + "/.local/share/kivotra" : std::string("."));
}

void FileUtils::setAssetRoot(const std::string& root) {
  assetRoot_ = absoluteFolder(root);
  searchPaths_.clear();
  searchPaths_.push_back(assetRoot_);
  for (const char* sub : {"data", "maps", "ui", "armatures", "images", "fonts", "sounds"}) {
    searchPaths_.push_back(assetRoot_ + sub + "/");
  }
}

void FileUtils::addSearchPath(const std::string& folder) { searchPaths_.push_back(absoluteFolder(folder)); }

void FileUtils::clearSearchPaths() {
  searchPaths_.clear();
  assetRoot_.clear();
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
  if (name.empty()) return {};
  std::error_code ec;
  if (name.front() == '/') return fs::is_regular_file(name, ec) ? name : std::string();
  for (const std::string& folder : searchPaths_) {
    std::string candidate = folder + name;
    if (fs::is_regular_file(candidate, ec)) return candidate;
  }
  return {};
}

bool FileUtils::isFileExist(const std::string& name) const { return !fullPathForFilename(name).empty(); }

std::optional<std::string> FileUtils::getStringFromFile(const std::string& name) const {
  std::string path = fullPathForFilename(name);
  if (path.empty()) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

bool FileUtils::setWritablePath(const std::string& dir) {
  writablePath_ = absoluteFolder(dir);
  std::error_code ec;
  fs::create_directories(writablePath_, ec);
  if (ec || !fs::is_directory(writablePath_, ec)) {
    logError("writable directory %s cannot be created: %s", writablePath_.c_str(), ec.message().c_str());
    return false;
  }
  return true;
}

bool FileUtils::writeFileAtomically(const std::string& path, const std::string& contents, std::string* error) {
  auto fail = [&](const std::string& reason) {
    logError("cannot write %s: %s", path.c_str(), reason.c_str());
    if (error) *error = reason;
    return false;
  };
  std::string tempPath = path + ".tmp";
  FILE* file = std::fopen(tempPath.c_str(), "wb");
  if (!file) return fail(std::strerror(errno));
  size_t written = std::fwrite(contents.data(), 1, contents.size(), file);
  bool ok = written == contents.size() && std::fflush(file) == 0 && fsync(fileno(file)) == 0;
  std::string reason = ok ? "" : std::strerror(errno);
  if (std::fclose(file) != 0 && ok) {
    ok = false;
    reason = std::strerror(errno);
  }
  if (!ok) {
    std::remove(tempPath.c_str());
    return fail(reason.empty() ? "short write" : reason);
  }
  if (beforeRenameHook() && !beforeRenameHook()(tempPath)) return fail("interrupted before rename");
  if (std::rename(tempPath.c_str(), path.c_str()) != 0) {
    reason = std::strerror(errno);
    std::remove(tempPath.c_str());
    return fail(reason);
  }
  return true;
}

void FileUtils::setBeforeRenameHook(BeforeRenameHook hook) { beforeRenameHook() = hook; }

}  // namespace engine
