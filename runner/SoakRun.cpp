/*
 * Plays one seeded run of the game and judges it. A starting save is written first, then a
 * counting log sink goes in, the game is launched on a manual clock, and the runner is driven
 * until the asked frames are done or the host reports a fault. The host's counters go into the
 * report and the save is read back while the sink still listens, after which the earlier sink
 * returns. The summary is built from the report alone.
 */
#include "runner/SoakRun.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>

#include "app/NativeEntry.h"
#include "data/ChipLoad.h"
#include "data/DataBase.h"
#include "data/EquipLoad.h"
#include "data/GameData.h"
#include "data/GemLoad.h"
#include "data/GoodsType.h"
#include "data/SaveAccess.h"
#include "data/TownDataStartup.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Director.h"
#include "engine/shell/HeadlessRunner.h"
#include "front/worldmap/BattleReady.h"
#include "front/worldmap/WorldMapProgress.h"
#include "runner/SoakHost.h"
#include "runner/SoakInput.h"
#include "runner/SoakWatchdog.h"

namespace {

// The runner is asked for this many frames at a time, so that a run with no progress ends soon.
constexpr uint64_t FRAMES_PER_STRETCH = 600;

// Once the map holds DISTINCT_LOG_LINES texts, a new text is counted under one shared key, while a
// text already there still gets its own count. With the limit of 100 the map thus never grows past
// 101 entries.
void note(std::map<std::string, int>& lines, const std::string& text) {
  auto it = lines.find(text);
  if (it != lines.end()) {
    ++it->second;
  } else if (lines.size() < SoakRun::DISTINCT_LOG_LINES) {
    lines.emplace(text, 1);
  } else {
    ++lines["(more distinct lines)"];
  }
}

// Overwrites a number that the save already holds as an int; a missing key or another type gives
// false and changes nothing.
bool setInt(const char* key, int value) {
  rapidjson::Value* member = SaveAccess::gameDataMember(key);
  if (member == nullptr || !member->IsInt()) return false;
  member->SetInt(value);
  return true;
}

template <typename Visit>
void forEveryStage(Visit visit) {
  for (int chapter = 1; chapter <= WorldMapProgress::CHAPTER_COUNT; ++chapter) {
    for (int difficulty = 1; difficulty <= WorldMapProgress::DIFFICULTY_COUNT; ++difficulty) {
      for (int stage = 1; stage <= WorldMapProgress::STAGES_PER_CHAPTER; ++stage) visit(chapter, difficulty, stage);
    }
  }
}

template <typename Lines>
void addLogLines(std::string& text, const char* what, const Lines& lines) {
  for (const auto& [line, count] : lines) {
    std::string shown = line;
    if (!shown.empty() && shown.back() == '\n') shown.pop_back();
    text += engine::formatString("soak:   %s x%d: %s\n", what, count, shown.c_str());
  }
}

}  // namespace

bool SoakRun::writeVeteranSave() {
  DataBase* save = DataBase::getInstance();
  if (!save->writeRawData()) return false;
  bool opened = true;
  // A missing entry does not end the walk; it clears the flag, and the last statement then returns
  // false without writing. The remainder keeps the rating within 0 to MAX_STARS: were that 3,
  // stage 2 of chapter 1 at difficulty 1 would get 4 % 4 = 0.
  forEveryStage([&opened](int chapter, int difficulty, int stage) {
    rapidjson::Value* entry = WorldMapProgress::entryInSave(chapter, difficulty, stage);
    if (entry == nullptr) {
      opened = false;
      return;
    }
    (*entry)[0].SetInt(1);
    // Ratings of every kind, so that each flag picture shows somewhere.
    (*entry)[1].SetInt((chapter + stage + difficulty) % (WorldMapProgress::MAX_STARS + 1));
  });
  // Something of every kind in the bag, so that selling, intensifying, setting gems and
  // crafting have goods to work on.
  if (!EquipLoad::getInstance()->loadJson() || !GemLoad::getInstance()->loadJson() ||
      !ChipLoad::getInstance()->loadJson()) {
    return false;
  }
  for (const auto& equip : *EquipLoad::getInstance()) save->addEquip(true, 0, 1, equip->id, 1, 0, 0, "");
  // The table's stock caps the gift: a gem with stock 5 gives 5, one with stock 50 gives 20.
  for (const auto& gem : *GemLoad::getInstance()) {
    save->addGoods(GOODS_TYPE_GEM, gem->id, std::min(gem->stock, STARTING_GOODS_COUNT));
  }
  for (const auto& chip : *ChipLoad::getInstance()) {
    save->addGoods(GOODS_TYPE_CHIP, chip->id, std::min(chip->stock, STARTING_GOODS_COUNT));
  }
  for (int slot = 0; slot < BattleReady::BATTLE_ITEM_COUNT; ++slot) {
    save->addGoods(GOODS_TYPE_ITEM, BattleReady::FIRST_BATTLE_ITEM + slot, STARTING_GOODS_COUNT);
  }
  // The file is written last and only if everything before it held, so the gold and diamonds are
  // set by then.
  return opened && setInt("currentGold", STARTING_GOLD) && setInt("currentDiamond", STARTING_DIAMONDS) &&
         save->writeDB();
}

std::vector<std::string> SoakRun::checkSave() {
  std::vector<std::string> faults;
  DataBase* save = DataBase::getInstance();
  // Taken before initDB, which loads the save anew, so this is still the progress the run ended
  // with.
  const std::string inMemory = save->serialize();
  const std::optional<std::string> file = engine::FileUtils::getInstance().getStringFromFile(DataBase::savePath());
  if (!file) return {"the save " + DataBase::savePath() + " is missing at the end"};
  if (*file != inMemory) faults.emplace_back("the save file differs from the game's progress at the end");

  save->initDB();
  if (std::filesystem::exists(DataBase::badSavePath())) {
    faults.emplace_back("the game's loader refused the save and kept it as " + DataBase::badSavePath());
    return faults;
  }
  // Loading and serializing again must give the same text, so a value the loader drops or changes
  // shows up here.
  if (save->serialize() != *file) faults.emplace_back("the save read back is not the save written");
  // Emptied before the startup runs, so that the heroes are bound from the save read back and not
  // from what the run left behind.
  GameData::getInstance()->clearVector();
  if (!TownDataStartup::run()) faults.emplace_back("the heroes cannot be bound to the save read back");
  forEveryStage([&faults](int chapter, int difficulty, int stage) {
    if (!WorldMapProgress::isStageOpen(chapter, difficulty, stage)) {
      faults.push_back(engine::formatString("stage %d-%d at difficulty %d is closed in the save read back", chapter,
                                            stage, difficulty));
    }
  });
  return faults;
}

SoakReport SoakRun::run(const SoakOptions& options) {
  SoakReport report;
  const auto start = std::chrono::steady_clock::now();
  if (!writeVeteranSave()) {
    report.faults.emplace_back("the starting save could not be written");
    return report;
  }

  // The first map holds the errors and the second the warnings. They are shared because both the
  // sink and this function use them.
  auto logLines = std::make_shared<std::pair<std::map<std::string, int>, std::map<std::string, int>>>();
  // The old sink is known only when setLogSink returns, by which time the new one is already
  // built, so the lambda captures a holder that the assignment fills.
  auto previousSink = std::make_shared<engine::LogSink>();
  *previousSink = engine::setLogSink([logLines, previousSink](engine::LogLevel level, const std::string& text) {
    if (level == engine::LogLevel::Error) note(logLines->first, text);
    if (level == engine::LogLevel::Warning) note(logLines->second, text);
    if (*previousSink) (*previousSink)(level, text);
  });

  // The game starts as in a new process, on a director with no scene: with one running, the
  // title would only replace it on the first frame, one frame later than in the soak binary, and
  // the first touch would land on the old scene, so the same seed would play another game. The
  // sound engine forgets the missing files it has reported, so each run's log counts them.
  engine::Director::getInstance().reset();
  engine::AudioEngine::getInstance().reset();
  auto clock = std::make_shared<engine::ManualClock>(0);
  engine::Platform::setClock(clock);
  // One seed feeds both the game's random source here and the soak player's input below, so it
  // fixes both halves of the run.
  engine::Platform::setRandom(std::make_shared<engine::SeededRandom>(options.seed));
  applicationNativeEntry(nullptr);
  engine::Application* application = engine::Application::getInstance();
  if (application == nullptr || !application->launch()) {
    report.faults.emplace_back("the game did not start");
  } else {
    SoakInput input(options.seed);
    SoakWatchdog watchdog(options.hangSeconds);
    SoakHost host(input, watchdog, options.stuckLimitFrames);
    engine::HeadlessRunner runner(host, clock, {});
    while (host.frames() < options.frames && host.fault().empty()) {
      // The minimum keeps the last stretch from overshooting: 1500 frames are asked for as 600,
      // 600 and 300. The loop condition keeps the subtraction above zero.
      runner.run(std::min(FRAMES_PER_STRETCH, options.frames - host.frames()));
    }
    input.finish(host);
    if (!host.fault().empty()) report.faults.push_back(host.fault());
    report.frames = host.frames();
    report.slowestFrameMs = host.slowestFrameMs();
    report.slowestFrame = host.slowestFrame();
    report.slowestFrameScreen = host.slowestFrameScreen();
    report.screens = host.screens();
    report.windowsOpened = host.windowsOpened();
    report.battlesEntered = host.battlesEntered();
    report.stagesEntered = host.stagesEntered();
    // Checked even after a host fault, and with the sink still in place, so errors logged while
    // loading the save are counted too.
    for (std::string& fault : checkSave()) report.faults.push_back(std::move(fault));
  }

  engine::setLogSink(*previousSink);
  report.errors = logLines->first;
  report.warnings = logLines->second;
  // Includes writing the starting save, launching and the save check, not just the frames.
  report.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return report;
}

std::string SoakRun::summary(const SoakReport& report) {
  std::string text = engine::formatString("soak: %zu screens visited (frames on each):\n", report.screens.size());
  // Maps iterate in key order, so the order of the lines does not depend on which screen came
  // first.
  for (const auto& [screen, frames] : report.screens) {
    text += engine::formatString("soak:   %7llu  %s\n", static_cast<unsigned long long>(frames), screen.c_str());
  }
  text += "soak: windows opened:";
  for (const auto& [window, count] : report.windowsOpened) text += engine::formatString(" %s x%d;", window.c_str(), count);
  text += engine::formatString("\nsoak: %d battles entered:", report.battlesEntered);
  for (const auto& [stage, count] : report.stagesEntered) text += engine::formatString(" %s x%d;", stage.c_str(), count);
  text += engine::formatString("\nsoak: log: %zu distinct errors, %zu distinct warnings\n", report.errors.size(),
                               report.warnings.size());
  addLogLines(text, "error", report.errors);
  addLogLines(text, "warning", report.warnings);
  if (report.faults.empty()) return text + "soak: no faults; the save loads back and is usable\n";
  for (const std::string& fault : report.faults) text += "soak: FAULT: " + fault + "\n";
  return text;
}
