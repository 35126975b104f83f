#pragma once
// Command-line options of the desktop runner, parsed and validated before anything starts.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct RunnerOptions {
  std::string assetsDir;   // empty: the runner's default
  std::string saveDir;     // empty: the per-user data folder
  bool headless = false;
  std::optional<uint64_t> frames;  // stop after this many frames
  uint32_t seed = 1;
  std::string scriptPath;  // empty: no scripted input
  std::string shotsDir;
  std::string logPath;
  bool help = false;
};

struct RunnerOptionsResult {
  std::optional<RunnerOptions> options;
  std::string error;  // set when options is empty
};

// Parses argv[1..]; checks numbers and that --assets names an existing folder.
RunnerOptionsResult parseRunnerOptions(const std::vector<std::string>& args);
std::string runnerUsage();

// Makes the --assets, --save-dir and --shots folders absolute from the working directory of
// now, so that every later lookup means the folder the user typed.
void makeFoldersAbsolute(RunnerOptions& options);
// Creates the snapshot folder and checks that a file can be written into it; the reason when
// it cannot, empty when it can.
std::string prepareShotsFolder(const std::string& dir);

}  // namespace engine
