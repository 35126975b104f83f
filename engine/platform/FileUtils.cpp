/*
 * Finds asset files by name, reads them whole, and replaces or moves files aside without leaving
 * half-written ones. Lookups walk the search folders in order and remember each hit; every change
 * to the folders clears those hits and raises the version. A write goes to a temporary file, is
 * synced, renamed over the target, and then the folder is synced. The write counters and the
 * rename hook are shared by the whole process.
 */
#include "engine/platform/FileUtils.h"

#include <cerrno>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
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

FileUtils::WriteStats& stats() {
  static FileUtils::WriteStats value;
  return value;
}

// An empty folder stays empty: a lone '/' would turn it into the file system's root.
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

constexpr const char* TEMP_SUFFIX = ".tmp";

// One temporary name per process: a second process writing the same file never truncates or
// renames this one's temporary file. The engine runs on one thread, so the process id suffices.
std::string tempPathFor(const std::string& path) { return path + TEMP_SUFFIX + "." + std::to_string(getpid()); }

// A bare file name has no parent path; "." names the working directory, as an empty string cannot
// be opened.
std::string folderOf(const std::string& path) {
  std::string folder = fs::path(path).parent_path().string();
  return folder.empty() ? "." : folder;
}

// On Linux the new name of a renamed file is an entry of its folder, so syncing the file alone
// does not make the rename durable.
bool syncFolder(const std::string& folder) {
  int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  bool synced = fsync(fd) == 0;
  close(fd);
  return synced;
}

// Signal 0 sends nothing and only checks that the process exists. An error other than ESRCH, such
// as EPERM for another user's process, still means that it runs.
bool processRuns(long pid) {
  if (pid <= 0) return false;
  if (pid == static_cast<long>(getpid())) return false;  // this process is not inside a write now
  return kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH;
}

// Looks at the name itself and not at a link's target, so a dangling symbolic link counts as
// taken.
bool taken(const std::string& name) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(name, ec));
}

// Renames without replacing: false with errno EEXIST when `to` is taken.
bool renameNoReplace(const std::string& from, const std::string& to) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  // Only these two errors mean that the flag is not supported; any other, EEXIST included, goes to
  // the caller in errno.
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A file system without the no-replace rename: test first, then rename.
  if (taken(to)) {
    // Set by hand so that moveAside sees the same error as from the kernel and tries its next
    // name.
    errno = EEXIST;
    return false;
  }
  return std::rename(from.c_str(), to.c_str()) == 0;
}

// Counts a write when made and adds its time when destroyed, so each return path of the write is
// measured, failures included.
class WriteTimer {
 public:
  WriteTimer() : start_(std::chrono::steady_clock::now()) { ++stats().writes; }
  ~WriteTimer() { stats().seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count(); }
  WriteTimer(const WriteTimer&) = delete;
  WriteTimer& operator=(const WriteTimer&) = delete;

 private:
  std::chrono::steady_clock::time_point start_;
};

}  // namespace

FileUtils& FileUtils::getInstance() {
  static FileUtils instance;
  return instance;
}

FileUtils::FileUtils() {
  const char* home = std::getenv("HOME");
  // Without HOME the working directory serves. Nothing is created here; only setWritablePath makes
  // the folder.
  writablePath_ = absoluteFolder(home ? std::string(home) + "/.local/share/kivotra" : std::string("."));
}

void FileUtils::setAssetRoot(const std::string& root) {
  // A remembered place may lie in a folder that is no longer searched, or behind one that now
  // comes first.
  found_.clear();
  assetRoot_ = absoluteFolder(root);
  ++searchPathVersion_;
  searchPaths_.clear();
  searchPaths_.push_back(assetRoot_);
  for (const char* sub : {"data", "maps", "ui", "armatures", "images", "fonts", "sounds"}) {
    searchPaths_.push_back(assetRoot_ + sub + "/");
  }
}

void FileUtils::addSearchPath(const std::string& folder) {
  found_.clear();
  ++searchPathVersion_;
  searchPaths_.push_back(absoluteFolder(folder));
}

void FileUtils::clearSearchPaths() {
  found_.clear();
  ++searchPathVersion_;
  searchPaths_.clear();
  assetRoot_.clear();
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
  if (name.empty()) return {};
  std::error_code ec;
  if (name.front() == '/') return fs::is_regular_file(name, ec) ? name : std::string();
  // Rooms and windows ask for the same names again and again; each miss in an earlier folder is
  // a system call, so the place a name was found is tried alone first.
  if (auto known = found_.find(name); known != found_.end()) {
    if (fs::is_regular_file(known->second, ec)) return known->second;
    // The file is gone from its remembered place, so the full search below runs and may record a
    // new one.
    found_.erase(known);
  }
  for (const std::string& folder : searchPaths_) {
    std::string candidate = folder + name;
    // A folder with the wanted name is passed over. The error code overload keeps an unreadable
    // place from throwing.
    if (fs::is_regular_file(candidate, ec)) {
      // Misses are not remembered, so a file added later is found at the next call.
      found_.emplace(name, candidate);
      return candidate;
    }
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
  // For an empty file this sets the buffer's fail flag but leaves its string empty, so the caller
  // gets an empty string and not nullopt.
  buffer << in.rdbuf();
  return buffer.str();
}

bool FileUtils::setWritablePath(const std::string& dir) {
  // The new path is kept even when false is returned.
  writablePath_ = absoluteFolder(dir);
  std::error_code ec;
  // Its result is false for a folder that already exists, so the error code and the test below
  // decide instead.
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
  WriteTimer timer;
  // It lies in the target's own folder because a rename cannot cross file systems.
  std::string tempPath = tempPathFor(path);
  FILE* file = std::fopen(tempPath.c_str(), "wb");
  if (!file) return fail(std::strerror(errno));
  size_t written = std::fwrite(contents.data(), 1, contents.size(), file);
  // The flush moves the data from the stdio buffer to the kernel and fsync moves it to the disk.
  // Both must come before the rename, or a power cut could leave the new name on incomplete data.
  // The chain stops at the first failure, so errno belongs to that step.
  bool ok = written == contents.size() && std::fflush(file) == 0 && fsync(fileno(file)) == 0;
  // Copied at once, since fclose and remove may overwrite errno.
  std::string reason = ok ? "" : std::strerror(errno);
  // Closing can report a write error of its own; an earlier reason is kept over it.
  if (std::fclose(file) != 0 && ok) {
    ok = false;
    reason = std::strerror(errno);
  }
  if (!ok) {
    std::remove(tempPath.c_str());
    return fail(reason.empty() ? "short write" : reason);
  }
  // The temporary file is left behind here, unlike on the other failures, just as a killed process
  // would leave it.
  if (beforeRenameHook() && !beforeRenameHook()(tempPath)) return fail("interrupted before rename");
  // rename replaces an existing target in one step, so a reader sees either the old contents or
  // the new.
  if (std::rename(tempPath.c_str(), path.c_str()) != 0) {
    reason = std::strerror(errno);
    std::remove(tempPath.c_str());
    return fail(reason);
  }
  // The contents are in place either way; only their surviving a power cut is in doubt.
  if (syncFolder(folderOf(path))) {
    ++stats().folderSyncs;
  } else {
    logWarning("%s is written but its folder could not be synced: %s", path.c_str(), std::strerror(errno));
  }
  return true;
}

void FileUtils::removeStaleTempFiles(const std::string& path) {
  std::error_code ec;
  // The name every writer shared before each process had its own.
  if (fs::remove(path + TEMP_SUFFIX, ec)) logWarning("removed %s%s left by an interrupted write", path.c_str(), TEMP_SUFFIX);
  // For "save.json" the prefix is "save.json.tmp."; the rest of the name is the writer's process
  // id, as tempPathFor builds it.
  const std::string prefix = fs::path(path).filename().string() + TEMP_SUFFIX + ".";
  // Uses the error code forms, so a folder that is missing or cannot be read ends the loop instead
  // of throwing.
  for (fs::directory_iterator it(folderOf(path), ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.compare(0, prefix.size(), prefix) != 0) continue;
    long pid = 0;
    const char* digits = name.data() + prefix.size();
    auto [rest, parseError] = std::from_chars(digits, name.data() + name.size(), pid);
    // The whole rest must be a number: "save.json.tmp.12x" is left alone. A file with this
    // process's own id is removed, being left by an abandoned write or an earlier process with
    // that id.
    if (parseError != std::errc() || rest != name.data() + name.size() || processRuns(pid)) continue;
    std::error_code removeError;
    if (fs::remove(it->path(), removeError)) {
      logWarning("removed %s left by an interrupted write", it->path().c_str());
    }
  }
}

std::optional<std::string> FileUtils::moveAside(const std::string& path, const std::string& stem) {
  for (int i = 0; i < MAX_MOVE_ASIDE_NAMES; ++i) {
    // The first try is the bare stem, then "stem.1" up to "stem.99", which is why the last message
    // counts one name less than the limit.
    std::string name = i == 0 ? stem : stem + "." + std::to_string(i);
    if (renameNoReplace(path, name)) {
      // A reported success is checked on disk: the new name must exist and the old one must be
      // gone.
      if (taken(name) && !taken(path)) return name;
      logError("cannot move %s aside: %s does not hold it after the rename", path.c_str(), name.c_str());
      return std::nullopt;
    }
    // Only a taken name is worth another try; any other error ends the search.
    if (errno != EEXIST) {
      logError("cannot move %s aside as %s: %s", path.c_str(), name.c_str(), std::strerror(errno));
      return std::nullopt;
    }
  }
  logError("cannot move %s aside: %s and its %d numbered names are all taken", path.c_str(), stem.c_str(),
           MAX_MOVE_ASIDE_NAMES - 1);
  return std::nullopt;
}

const FileUtils::WriteStats& FileUtils::writeStats() { return stats(); }

void FileUtils::resetWriteStats() { stats() = WriteStats{}; }

// A null hook turns the seam off, as the write tests it before calling.
void FileUtils::setBeforeRenameHook(BeforeRenameHook hook) { beforeRenameHook() = hook; }

}  // namespace engine
