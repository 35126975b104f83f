#include "engine/shell/RunnerOptions.h"

#include <charconv>
#include <filesystem>
#include <limits>

namespace engine {
namespace {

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
      options.help = true;
      continue;
    }
    static const char* const withValue[] = {"--assets", "--save-dir", "--frames", "--seed", "--script", "--shots", "--log"};
    bool known = false;
    for (const char* name : withValue) known = known || arg == name;
    if (!known) return failure("unknown option: " + arg);
    if (i + 1 >= args.size()) return failure("option " + arg + " needs a value");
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

}  // namespace engine
