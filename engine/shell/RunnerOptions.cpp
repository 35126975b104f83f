/*
 * Reads the runner's command line into RunnerOptions and readies the folders it names. Parsing
 * stops at the first bad argument and then returns only a message, so a caller gets either a full
 * set of options or a reason. makeFoldersAbsolute and prepareShotsFolder are separate steps; the
 * first depends on the working directory, so it has to run before anything changes that.
 */
#include "engine/shell/RunnerOptions.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

// An empty folder stays empty, as that means none was given. The path is tidied as text, without
// looking at the disk: from /work, "shots/../out" becomes /work/out.
std::string absolute(const std::string& dir) {
  if (dir.empty()) return dir;
  std::error_code ec;
  fs::path path = fs::absolute(dir, ec);
  return ec ? dir : path.lexically_normal().string();
}

// The type sets the range: 4294967296 is a valid frame count but fails as a 32-bit seed.
template <typename T>
bool parseNumber(const std::string& text, T& out) {
  if (text.empty()) return false;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::string runnerUsage() {
  return "usage: kivotra [--assets DIR] [--save-dir DIR] [--headless] [--frames N] [--seed N]\n"
         "               [--script FILE] [--shots DIR] [--log FILE]\n";
}

RunnerOptionsResult parseRunnerOptions(const std::vector<std::string>& args) {
  RunnerOptions options;
  auto failure = [](std::string message) { return RunnerOptionsResult{std::nullopt, std::move(message)}; };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--headless") {
      options.headless = true;
      continue;
    }
    if (arg == "--help" || arg == "-h") {
      // Parsing goes on, so a bad option after --help is still an error.
      options.help = true;
      continue;
    }
    // A new option needs both an entry here and a branch below; with the entry alone it would be
    // taken and ignored.
    static const char* const withValue[] = {"--assets", "--save-dir", "--frames", "--seed", "--script", "--shots", "--log"};
    bool known = false;
    for (const char* name : withValue) known = known || arg == name;
    if (!known) return failure("unknown option: " + arg);
    if (i + 1 >= args.size()) return failure("option " + arg + " needs a value");
    // arg still refers to the option's own element after this step, so the comparisons below hold.
    const std::string& value = args[++i];
    if (arg == "--assets") {
      std::error_code ec;
      if (!std::filesystem::is_directory(value, ec)) return failure("assets folder not found: " + value);
      options.assetsDir = value;
    } else if (arg == "--save-dir") {
      if (value.empty()) return failure("--save-dir needs a folder");
      options.saveDir = value;
    } else if (arg == "--frames") {
      uint64_t frames = 0;
      if (!parseNumber(value, frames)) return failure("bad number for --frames: " + value);
      options.frames = frames;
    } else if (arg == "--seed") {
      uint32_t seed = 0;
      if (!parseNumber(value, seed)) return failure("bad number for --seed: " + value);
      options.seed = seed;
    } else if (arg == "--script") {
      options.scriptPath = value;
    } else if (arg == "--shots") {
      options.shotsDir = value;
    } else if (arg == "--log") {
      options.logPath = value;
    }
  }
  return RunnerOptionsResult{options, {}};
}

void makeFoldersAbsolute(RunnerOptions& options) {
  options.assetsDir = absolute(options.assetsDir);
  options.saveDir = absolute(options.saveDir);
  options.shotsDir = absolute(options.shotsDir);
}

std::string prepareShotsFolder(const std::string& dir) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec || !fs::is_directory(dir, ec)) {
    return "cannot create the snapshot folder " + dir + (ec ? ": " + ec.message() : std::string());
  }
  // The process id keeps two runners that use the same folder from sharing a probe file.
  const std::string probe = (fs::path(dir) / (".kivotra-write-check-" + std::to_string(getpid()))).string();
  std::FILE* file = std::fopen(probe.c_str(), "wb");
  if (!file) return "cannot write into the snapshot folder " + dir + ": " + std::strerror(errno);
  bool written = std::fputc('x', file) != EOF;
  // Buffered data may be written only at fclose, so its result counts too; it stands first so that
  // the file is closed even when fputc failed.
  written = std::fclose(file) == 0 && written;
  std::remove(probe.c_str());
  if (!written) return "cannot write into the snapshot folder " + dir;
  return {};
}

}  // namespace engine
