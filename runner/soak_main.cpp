// The soak runner: plays the whole game headless with seeded random input for a number of frames
// and prints what it reached; exit status 1 when the game stopped making progress or its save
// did not load back, 2 on bad arguments. Crashes and sanitizer reports end the process itself.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "runner/SoakRun.h"

namespace {

constexpr const char* USAGE =
    "usage: kivotra_soak --seed N --frames N --save-dir DIR [--log FILE] [--assets DIR] [--hang-seconds N]\n";

bool readNumber(const std::string& text, unsigned long long& out) {
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos || text.size() > 18) return false;
  out = std::stoull(text);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  SoakOptions options;
  std::string saveDir, logPath, assetsDir = KIVOTRA_DEFAULT_ASSETS;
  bool haveSeed = false, haveFrames = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& flag = args[i];
    if (i + 1 >= args.size()) {
      std::fprintf(stderr, "kivotra_soak: %s needs a value\n%s", flag.c_str(), USAGE);
      return 2;
    }
    const std::string& value = args[++i];
    unsigned long long number = 0;
    if (flag == "--seed" && readNumber(value, number) && number <= UINT32_MAX) {
      options.seed = static_cast<uint32_t>(number);
      haveSeed = true;
    } else if (flag == "--frames" && readNumber(value, number) && number > 0) {
      options.frames = number;
      haveFrames = true;
    } else if (flag == "--hang-seconds" && readNumber(value, number) && number > 0 && number < 86400) {
      options.hangSeconds = static_cast<unsigned>(number);
    } else if (flag == "--save-dir") {
      saveDir = value;
    } else if (flag == "--log") {
      logPath = value;
    } else if (flag == "--assets") {
      assetsDir = value;
    } else {
      std::fprintf(stderr, "kivotra_soak: bad option %s %s\n%s", flag.c_str(), value.c_str(), USAGE);
      return 2;
    }
  }
  if (!haveSeed || !haveFrames || saveDir.empty()) {
    std::fprintf(stderr, "%s", USAGE);
    return 2;
  }
  if (!std::filesystem::is_directory(assetsDir)) {
    std::fprintf(stderr, "kivotra_soak: assets folder not found: %s\n", assetsDir.c_str());
    return 2;
  }
  std::shared_ptr<std::ofstream> logFile;
  if (!logPath.empty()) {
    logFile = std::make_shared<std::ofstream>(logPath, std::ios::trunc);
    if (!*logFile) {
      std::fprintf(stderr, "kivotra_soak: cannot open log file %s\n", logPath.c_str());
      return 2;
    }
  }
  // The game's log goes to the file or nowhere: a long run writes far too much for a terminal.
  engine::setLogSink([logFile](engine::LogLevel, const std::string& text) {
    if (!logFile) return;
    *logFile << text;
    if (text.empty() || text.back() != '\n') *logFile << '\n';
  });
  // The soak writes a save of its own: never over a player's.
  if (std::filesystem::exists(std::filesystem::path(saveDir) / "myDB.json")) {
    std::fprintf(stderr, "kivotra_soak: %s already holds a save; give a new or empty folder\n", saveDir.c_str());
    return 2;
  }
  engine::FileUtils& files = engine::FileUtils::getInstance();
  files.setAssetRoot(std::filesystem::absolute(assetsDir).string());
  if (!files.setWritablePath(std::filesystem::absolute(saveDir).string())) {
    std::fprintf(stderr, "kivotra_soak: cannot create the save folder %s\n", saveDir.c_str());
    return 2;
  }

  const SoakReport report = SoakRun::run(options);

  std::printf(
      "soak: seed %u, %llu frames in %.1f s (%.0f frames/s, %.0fx real time), slowest frame %.1f ms (frame %llu, %s)\n",
      options.seed, static_cast<unsigned long long>(report.frames), report.wallSeconds,
      report.wallSeconds > 0 ? static_cast<double>(report.frames) / report.wallSeconds : 0.0,
      report.wallSeconds > 0 ? static_cast<double>(report.frames) / 60.0 / report.wallSeconds : 0.0,
      report.slowestFrameMs, static_cast<unsigned long long>(report.slowestFrame), report.slowestFrameScreen.c_str());
  std::printf("%s", SoakRun::summary(report).c_str());
  return report.faults.empty() ? 0 : 1;
}
