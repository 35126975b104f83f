/*
 * Exercises the file layer on real folders: finding bare asset names below a root, setting up the
 * writable folder, and replacing a file through a rename. The tests share one FileUtils instance,
 * and the rename hook and write counters are static. A test that looks names up therefore sets its
 * own asset root first, and one that installs a hook takes it out again before it ends. Files are
 * written in temporary folders, apart from one path chosen because it cannot be written.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "engine/platform/FileUtils.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using engine::FileUtils;

TEST(FileUtils, FindsBareNamesInTheAssetSubfolders) {
  testsupport::TempDir root;
  root.write("data/hero.json", "[]");
  root.write("ui/u00_1.json", "{}");
  FileUtils& files = FileUtils::getInstance();
  files.setAssetRoot(root.path());
  EXPECT_TRUE(files.isFileExist("hero.json"));
  EXPECT_EQ(files.getStringFromFile("u00_1.json").value_or(""), "{}");
  EXPECT_FALSE(files.isFileExist("missing.png"));
  EXPECT_FALSE(files.getStringFromFile("missing.png"));
  EXPECT_FALSE(files.isFileExist(""));
}

TEST(FileUtils, ANameFoundBeforeIsLookedForAgainOnceItIsGone) {
  testsupport::TempDir root;
  root.write("data/hero.json", "data");
  // The same name in two subfolders shows the order of the search: data comes before ui.
  root.write("ui/hero.json", "ui");
  FileUtils& files = FileUtils::getInstance();
  files.setAssetRoot(root.path());
  EXPECT_EQ(files.getStringFromFile("hero.json").value_or(""), "data");
  // The name has just been found in data, so a remembered place now points at nothing. The lookup
  // has to notice this and search again, which leads to ui.
  std::filesystem::remove(root.file("data/hero.json"));
  EXPECT_EQ(files.getStringFromFile("hero.json").value_or(""), "ui");
  std::filesystem::remove(root.file("ui/hero.json"));
  EXPECT_FALSE(files.isFileExist("hero.json"));

  testsupport::TempDir other;
  other.write("maps/hero.json", "other");
  // The last lookup in this root failed. The file is found as soon as it is back, so a miss must
  // not be remembered.
  root.write("data/hero.json", "data");
  EXPECT_EQ(files.getStringFromFile("hero.json").value_or(""), "data");
  // The old root still holds its copy, so a remembered path would go on working and give "data".
  // Changing the root has to drop what was found before.
  files.setAssetRoot(other.path());
  EXPECT_EQ(files.getStringFromFile("hero.json").value_or(""), "other") << "a new search path is searched anew";
}

TEST(FileUtils, WritablePathIsCreated) {
  testsupport::TempDir root;
  std::string dir = root.file("a/b/c");
  // None of a, b and c exists yet, so the parents have to be created along with the last folder.
  // The path is handed back with a slash at its end, ready for a file name.
  ASSERT_TRUE(FileUtils::getInstance().setWritablePath(dir));
  EXPECT_TRUE(std::filesystem::is_directory(dir));
  EXPECT_EQ(FileUtils::getInstance().getWritablePath(), dir + "/");
}

TEST(FileUtils, AtomicWriteReplacesWholeFile) {
  testsupport::TempDir root;
  std::string path = root.file("myDB.json");
  ASSERT_TRUE(FileUtils::writeFileAtomically(path, "old"));
  ASSERT_TRUE(FileUtils::writeFileAtomically(path, "new contents"));
  EXPECT_EQ(root.read("myDB.json"), "new contents");
  // No temporary file of any name is left.
  auto entries = std::filesystem::directory_iterator(root.path());
  EXPECT_EQ(std::distance(std::filesystem::begin(entries), std::filesystem::end(entries)), 1);
}

TEST(FileUtils, AtomicWriteSyncsTheFolderAfterTheRename) {
  testsupport::TempDir root;
  // The counters are static and earlier tests have written files, so they are set to zero first.
  FileUtils::resetWriteStats();
  ASSERT_TRUE(FileUtils::writeFileAtomically(root.file("myDB.json"), "contents"));
  EXPECT_EQ(FileUtils::writeStats().writes, 1u);
  EXPECT_EQ(FileUtils::writeStats().folderSyncs, 1u);
  // A hook that returns false stops the write just before the rename. The attempt still counts as
  // a write, making 2, but the folder sync comes after the rename and stays at 1.
  FileUtils::setBeforeRenameHook([](const std::string&) { return false; });
  testsupport::LogCapture logs;
  EXPECT_FALSE(FileUtils::writeFileAtomically(root.file("myDB.json"), "other"));
  FileUtils::setBeforeRenameHook(nullptr);
  EXPECT_EQ(FileUtils::writeStats().writes, 2u);
  EXPECT_EQ(FileUtils::writeStats().folderSyncs, 1u);
}

// Where the other process's whole write happens: between this one's flush and its rename.
std::string secondWriterTarget;
// Starts at -1, which WIFEXITED does not take for a normal exit. If the hook never ran, the test
// would fail there instead of reading an exit code of 0.
int secondWriterStatus = -1;

TEST(FileUtils, SecondProcessWritingTheSameFileDoesNotFailTheFirst) {
  testsupport::TempDir root;
  secondWriterTarget = root.file("myDB.json");
  FileUtils::setBeforeRenameHook([](const std::string&) {
    pid_t child = fork();
    if (child == 0) {
      // The child inherits the hook with the rest of the process. Left in place, it would make the
      // child's own write fork again.
      FileUtils::setBeforeRenameHook(nullptr);
      // _exit leaves without running destructors or exit handlers. A normal return would carry on
      // with the test in a second process and delete the temporary folder under the parent.
      _exit(FileUtils::writeFileAtomically(secondWriterTarget, "second") ? 0 : 1);
    }
    // Waiting here puts the child's whole write, rename included, before the parent's rename.
    waitpid(child, &secondWriterStatus, 0);
    return true;
  });
  bool written = FileUtils::writeFileAtomically(secondWriterTarget, "first");
  FileUtils::setBeforeRenameHook(nullptr);
  EXPECT_TRUE(written);
  ASSERT_TRUE(WIFEXITED(secondWriterStatus));
  EXPECT_EQ(WEXITSTATUS(secondWriterStatus), 0);
  // The later rename wins, so the parent's text stays. It also means the two writers used
  // different temporary files: with a shared name, the child's rename would have taken the
  // parent's file away.
  EXPECT_EQ(root.read("myDB.json"), "first");
}

TEST(FileUtils, RelativeFoldersStayTheFoldersTheyNamedAfterTheWorkingDirectoryChanges) {
  testsupport::TempDir root;
  root.write("assets/data/hero.json", "[]");
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(root.path());
  FileUtils& files = FileUtils::getInstance();
  files.setAssetRoot("assets");
  bool writable = files.setWritablePath("./save");
  // Relative names have to be resolved when they are set. Resolved at lookup they would now mean
  // /assets and /save.
  std::filesystem::current_path("/");
  bool found = files.isFileExist("hero.json");
  std::string writablePath = files.getWritablePath();
  std::string assetRoot = files.getAssetRoot();
  // The working directory belongs to the whole process. The results are collected first and
  // checked after it is restored, so a failed check cannot leave later tests in another folder.
  std::filesystem::current_path(before);
  files.clearSearchPaths();
  EXPECT_TRUE(writable);
  EXPECT_TRUE(found);
  EXPECT_EQ(writablePath, root.path() + "/save/");
  EXPECT_EQ(assetRoot, root.path() + "/assets/");
}

TEST(FileUtils, InterruptedWriteKeepsTheOldFile) {
  testsupport::TempDir root;
  std::string path = root.file("myDB.json");
  ASSERT_TRUE(FileUtils::writeFileAtomically(path, "old"));
  FileUtils::setBeforeRenameHook([](const std::string&) { return false; });
  testsupport::LogCapture logs;
  EXPECT_FALSE(FileUtils::writeFileAtomically(path, "new"));
  FileUtils::setBeforeRenameHook(nullptr);
  EXPECT_EQ(root.read("myDB.json"), "old");
  EXPECT_TRUE(logs.contains("interrupted"));
}

TEST(FileUtils, UnwritableDirectoryFailsWithAReason) {
  testsupport::LogCapture logs;
  std::string error;
  // Folders cannot be created under /proc, even by root, so the write fails whoever runs the test.
  EXPECT_FALSE(FileUtils::writeFileAtomically("/proc/no-such-dir/myDB.json", "x", &error));
  EXPECT_FALSE(error.empty());
  EXPECT_TRUE(logs.contains("cannot write /proc/no-such-dir/myDB.json"));
}
