/*
 * Checks how the runner's command line becomes a RunnerOptions. parseRunnerOptions yields options
 * or an error text and keeps relative paths as they were typed. makeFoldersAbsolute and
 * prepareShotsFolder are separate steps, tested on their own, that resolve the folders and create
 * the one for snapshots.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/shell/RunnerOptions.h"
#include "support/TempDir.h"

using engine::parseRunnerOptions;

TEST(RunnerOptions, AcceptsEveryOption) {
  // A real folder is needed here, because parsing refuses an assets folder that does not exist;
  // the script, shots and log paths below are taken without existing.
  testsupport::TempDir assets;
  auto result = parseRunnerOptions({"--assets", assets.path(), "--save-dir", "/tmp/x", "--headless", "--frames", "120",
                                    "--seed", "42", "--script", "demo.txt", "--shots", "shots", "--log", "run.log"});
  ASSERT_TRUE(result.options) << result.error;
  EXPECT_EQ(result.options->assetsDir, assets.path());
  EXPECT_EQ(result.options->saveDir, "/tmp/x");
  EXPECT_TRUE(result.options->headless);
  EXPECT_EQ(result.options->frames, 120u);
  EXPECT_EQ(result.options->seed, 42u);
  EXPECT_EQ(result.options->scriptPath, "demo.txt");
  EXPECT_EQ(result.options->shotsDir, "shots");
  EXPECT_EQ(result.options->logPath, "run.log");
}

TEST(RunnerOptions, DefaultsWhenEmpty) {
  auto result = parseRunnerOptions({});
  ASSERT_TRUE(result.options);
  EXPECT_FALSE(result.options->headless);
  // The frame limit is optional: empty means none was given, which differs from a limit of 0.
  EXPECT_FALSE(result.options->frames);
  EXPECT_EQ(result.options->seed, 1u);
}

TEST(RunnerOptions, RejectsBadInput) {
  struct Case {
    std::vector<std::string> args;
    std::string errorFragment;
  };
  // A number must be digits from end to end, so "12x" fails as "ten" does. 99999999999 is all
  // digits but larger than 32 bits can hold.
  const Case cases[] = {
      {{"--fast"}, "unknown option"},
      {{"--frames"}, "needs a value"},
      {{"--frames", "ten"}, "bad number"},
      {{"--frames", "-5"}, "bad number"},
      {{"--frames", "12x"}, "bad number"},
      {{"--seed", "99999999999"}, "bad number"},
      {{"--assets", "/definitely/not/here"}, "assets folder not found"},
  };
  for (const Case& c : cases) {
    auto result = parseRunnerOptions(c.args);
    EXPECT_FALSE(result.options) << c.args[0];
    EXPECT_NE(result.error.find(c.errorFragment), std::string::npos) << result.error;
  }
}

TEST(RunnerOptions, RelativeFoldersBecomeAbsoluteFromTheWorkingDirectory) {
  testsupport::TempDir assets;
  auto result = parseRunnerOptions({"--assets", assets.path(), "--save-dir", "save/./slot", "--shots", "shots"});
  ASSERT_TRUE(result.options) << result.error;
  engine::RunnerOptions options = *result.options;
  engine::makeFoldersAbsolute(options);
  const std::string here = std::filesystem::current_path().string();
  EXPECT_EQ(options.assetsDir, assets.path());
  // The path is also normalised: "save/./slot" loses its "." and ends as "/save/slot".
  EXPECT_EQ(options.saveDir, here + "/save/slot");
  EXPECT_EQ(options.shotsDir, here + "/shots");
  // A path that was not given stays empty and does not turn into the working directory.
  EXPECT_TRUE(options.logPath.empty());
}

TEST(RunnerOptions, ShotsFolderIsCreatedOrRefused) {
  testsupport::TempDir root;
  // An empty string means success; the missing parent "a" is created along with "b".
  EXPECT_EQ(engine::prepareShotsFolder(root.file("a/b")), "");
  EXPECT_TRUE(std::filesystem::is_directory(root.file("a/b")));
  EXPECT_TRUE(std::filesystem::is_empty(root.file("a/b")));
  root.write("plain-file", "x");
  // A regular file stands where a parent folder is needed, so the folder cannot be made.
  EXPECT_NE(engine::prepareShotsFolder(root.file("plain-file/shots")).find("cannot create the snapshot folder"),
            std::string::npos);
}
