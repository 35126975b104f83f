// The desktop runner: our stand-in for the phone's application shell. It validates the options,
// sets up files, clock and random source, and drives the frame loop.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/NativeEntry.h"
#include "data/Global.h"
#include "engine/app/Application.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/ExactFit.h"
#include "engine/render/SnapshotWriter.h"
#include "engine/shell/DirectorHost.h"
#include "engine/shell/HeadlessRunner.h"
#include "engine/shell/InputScript.h"
#include "engine/shell/RunnerOptions.h"
#include "front/title/CoverScene.h"
#if KIVOTRA_HAS_DRAWING
#include "engine/render/sdl/DesktopWindow.h"
#include "engine/render/sdl/SoftwareRenderer.h"
#include "engine/render/sdl/WindowLoop.h"
#endif

namespace {

constexpr uint64_t DEFAULT_HEADLESS_FRAMES = 600;
constexpr const char* WINDOW_TITLE = "Kivotra";

std::string defaultSaveDir() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome && *dataHome) return std::string(dataHome) + "/kivotra";
  const char* home = std::getenv("HOME");
  return home ? std::string(home) + "/.local/share/kivotra" : std::string("./kivotra-save");
}

// What the phone's shell does once it has loaded the game: the native entry makes the
// application object, and launching it sets up the view and starts the title.
bool startGame() {
  applicationNativeEntry(nullptr);
  engine::Application* app = engine::Application::getInstance();
  if (app && app->launch()) return true;
  std::fprintf(stderr, "kivotra: the game did not start\n");
  return false;
}

// The exit status of a run that started: a run whose title could not leave for the town it was
// asked for, and that never reached one, failed.
int runStatus() {
  const Global* global = Global::getInstance();
  if (!global->townEntered && global->coverScene != nullptr && global->coverScene->getLeaveFailed()) {
    std::fprintf(stderr, "kivotra: the town could not be built; the run never left the title\n");
    return 1;
  }
  return 0;
}

#if KIVOTRA_HAS_DRAWING
// Plays in a window when that is possible and returns the exit status; nothing when no window can
// be had, after saying why.
std::optional<int> playInWindow(const engine::RunnerOptions& options, engine::DirectorHost& host) {
  if (!engine::DesktopWindow::displayPresent()) {
    std::printf("kivotra: no display found; running the headless demo\n");
    return std::nullopt;
  }
  std::unique_ptr<engine::SoftwareRenderer> renderer = engine::SoftwareRenderer::create();
  std::unique_ptr<engine::DesktopWindow> window =
      renderer ? engine::DesktopWindow::open(WINDOW_TITLE, engine::ExactFit::DESIGN_WIDTH, engine::ExactFit::DESIGN_HEIGHT)
               : nullptr;
  if (!window) {
    std::printf("kivotra: no window could be opened; running the headless demo\n");
    return std::nullopt;
  }
  // The live clock from the start, so that the title reads the real local hour.
  engine::Platform::setClock(std::make_shared<engine::SystemClock>());
  if (!startGame()) return 2;
  engine::WindowLoop loop(*window, *renderer, host, engine::DirectorHost::drawScreen);
  uint64_t ran = loop.run(options.frames.value_or(UINT64_MAX));
  std::printf("kivotra: ran %llu frames\n", static_cast<unsigned long long>(ran));
  return runStatus();
}
#endif

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  engine::RunnerOptionsResult parsed = engine::parseRunnerOptions(args);
  if (!parsed.options) {
    std::fprintf(stderr, "kivotra: %s\n%s", parsed.error.c_str(), engine::runnerUsage().c_str());
    return 2;
  }
  engine::RunnerOptions options = *parsed.options;
  if (options.help) {
    std::printf("%s", engine::runnerUsage().c_str());
    return 0;
  }
  if (options.saveDir.empty()) options.saveDir = defaultSaveDir();
  // Before anything looks a file up: a found file's folder then leads to its neighbours wherever
  // the runner was started.
  engine::makeFoldersAbsolute(options);
  std::string assetsDir = options.assetsDir.empty() ? KIVOTRA_DEFAULT_ASSETS : options.assetsDir;
  if (!std::filesystem::is_directory(assetsDir)) {
    std::fprintf(stderr, "kivotra: assets folder not found: %s\n", assetsDir.c_str());
    return 2;
  }
  std::vector<engine::ScriptEvent> events;
  if (!options.scriptPath.empty()) {
    engine::InputScriptResult script = engine::loadInputScript(options.scriptPath);
    if (!script.events) {
      std::fprintf(stderr, "kivotra: %s: %s\n", options.scriptPath.c_str(), script.error.c_str());
      return 2;
    }
    events = *script.events;
  }
  if (!options.shotsDir.empty()) {
    std::string problem = engine::prepareShotsFolder(options.shotsDir);
    if (!problem.empty()) {
      std::fprintf(stderr, "kivotra: %s\n", problem.c_str());
      return 2;
    }
  }

  std::shared_ptr<std::ofstream> logFile;
  if (!options.logPath.empty()) {
    logFile = std::make_shared<std::ofstream>(options.logPath, std::ios::app);
    if (!*logFile) {
      std::fprintf(stderr, "kivotra: cannot open log file %s\n", options.logPath.c_str());
      return 2;
    }
    engine::setLogSink([logFile](engine::LogLevel, const std::string& text) {
      *logFile << text;
      if (text.empty() || text.back() != '\n') *logFile << '\n';
      logFile->flush();
    });
  }

  engine::FileUtils::getInstance().setAssetRoot(assetsDir);
  if (!engine::FileUtils::getInstance().setWritablePath(options.saveDir)) {
    std::fprintf(stderr, "kivotra: cannot create the save folder\n");
    return 2;
  }
  auto clock = std::make_shared<engine::ManualClock>(0);
  engine::Platform::setClock(clock);
  engine::Platform::setRandom(std::make_shared<engine::SeededRandom>(options.seed));

  engine::DirectorHost host;
  std::string noShotsReason = "no --shots folder was given";
  // Scripted runs stay on the simulated clock so they replay exactly; the window takes live input.
  const bool scripted = !options.scriptPath.empty() || !options.shotsDir.empty();
  if (!options.headless && scripted) std::printf("kivotra: scripted runs are headless\n");
#if KIVOTRA_HAS_DRAWING
  if (!options.headless && !scripted) {
    if (std::optional<int> status = playInWindow(options, host)) return *status;
  }
  std::unique_ptr<engine::Renderer> renderer;
  if (!options.shotsDir.empty()) {
    renderer = engine::SoftwareRenderer::create();
    if (!renderer) noShotsReason = "the drawing backend could not start";
  }
#else
  if (!options.headless && !scripted) std::printf("kivotra: no drawing backend in this build; running the headless demo\n");
  std::unique_ptr<engine::Renderer> renderer;
  if (!options.shotsDir.empty()) noShotsReason = "this build has no drawing backend";
#endif
  std::unique_ptr<engine::SnapshotWriter> snapshots;
  if (renderer && !options.shotsDir.empty()) {
    snapshots = std::make_unique<engine::SnapshotWriter>(*renderer, options.shotsDir, engine::DirectorHost::drawScreen);
  }
  host.setSnapshots(snapshots.get(), noShotsReason);
  if (!startGame()) return 2;
  engine::HeadlessRunner runner(host, clock, events);
  uint64_t ran = runner.run(options.frames.value_or(DEFAULT_HEADLESS_FRAMES));
  std::printf("kivotra: ran %llu frames\n", static_cast<unsigned long long>(ran));
  if (snapshots) {
    size_t written = snapshots->writtenPaths().size();
    std::printf("kivotra: %zu %s in %s\n", written, written == 1 ? "snapshot" : "snapshots", options.shotsDir.c_str());
  }
  if (!runner.failure().empty()) {
    std::fprintf(stderr, "kivotra: %s: %s\n", options.scriptPath.c_str(), runner.failure().c_str());
    return 1;
  }
  return runStatus();
}
