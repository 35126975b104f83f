#pragma once
// File access for the game: bare asset names are looked up in a list of search folders, the
// save lives in one writable directory, and writes replace a file atomically.
// Folders are made absolute when they are set, so a later change of the working directory, or a
// path built from a found file, still means the folder the caller named.

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class FileUtils {
 public:
  static FileUtils& getInstance();

  // The asset root; its subfolders data/, maps/, ui/, armatures/, images/, fonts/, sounds/ are
  // searched in that order after the root itself. Replaces any earlier search path.
  void setAssetRoot(const std::string& root);
  const std::string& getAssetRoot() const { return assetRoot_; }
  void addSearchPath(const std::string& folder);
  void clearSearchPaths();
  const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }
  // Changes whenever the search path does: caches of where names were found compare it.
  uint64_t getSearchPathVersion() const { return searchPathVersion_; }

  // Full path of a bare or relative name: absolute paths are returned as they are; otherwise the
  // first search folder holding it, or an empty string. A name found once is looked for where it
  // was found until it is gone from there or the search path changes: a copy added later to an
  // earlier folder is not seen until then.
  std::string fullPathForFilename(const std::string& name) const;
  bool isFileExist(const std::string& name) const;
  // Whole-file read; nullopt when missing or unreadable.
  std::optional<std::string> getStringFromFile(const std::string& name) const;

  // The writable directory (absolute, ends with '/'); created when set if it does not exist.
  bool setWritablePath(const std::string& dir);
  const std::string& getWritablePath() const { return writablePath_; }

  // Writes through a temporary file of this process in the same folder, synced, then renamed
  // over the target, and syncs the folder so that the new name survives a power cut: an
  // interrupted write leaves the old file or the new one, never a cut one, and another process
  // writing the same file never takes this one's temporary file. On failure logs the reason,
  // stores it in *error and returns false.
  static bool writeFileAtomically(const std::string& path, const std::string& contents, std::string* error = nullptr);
  // Removes the temporary files that writers of `path` left when they were killed: those of
  // processes that no longer run (a live writer's file is left alone).
  static void removeStaleTempFiles(const std::string& path);
  // Renames `path` to `stem`, or else to the first of "stem.1", "stem.2", ... up to
  // MAX_MOVE_ASIDE_NAMES names in all that is not taken, never replacing anything there. Returns
  // the name it was moved to, or nullopt (logged) when it could not be moved.
  static constexpr int MAX_MOVE_ASIDE_NAMES = 100;
  static std::optional<std::string> moveAside(const std::string& path, const std::string& stem);

  // What the atomic writes of this process have cost, for measuring the save.
  struct WriteStats {
    uint64_t writes = 0;       // calls of writeFileAtomically
    uint64_t folderSyncs = 0;  // folders synced after a rename
    double seconds = 0;        // time spent in those calls
  };
  static const WriteStats& writeStats();
  static void resetWriteStats();

  // Test seam: called between the flushed temporary file and the rename; returning false
  // abandons the write there, as a killed process would.
  using BeforeRenameHook = bool (*)(const std::string& tempPath);
  static void setBeforeRenameHook(BeforeRenameHook hook);

 private:
  FileUtils();
  std::string assetRoot_;
  std::vector<std::string> searchPaths_;
  uint64_t searchPathVersion_ = 0;
  mutable std::unordered_map<std::string, std::string> found_;  // bare name -> where it was found
  std::string writablePath_;
};

}  // namespace engine
