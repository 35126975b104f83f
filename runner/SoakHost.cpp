/*
 * Runs the game frame by frame under random input and records what it reaches. A frame first sends
 * the due input, then runs the game between the watchdog's start and end calls, then observes the
 * running scene. The observation turns the scene and its open windows into one text name, and a
 * change of that text restarts the stuck count. The same pass tells the input whether a battle is
 * on, for its next gesture, and keeps the first fault found.
 */
#include "runner/SoakHost.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <utility>

#include "battle/results/GameFail.h"
#include "battle/results/GameWinLayer.h"
#include "battle/results/PauseLayer.h"
#include "battle/world/GameScene.h"
#include "data/Global.h"
#include "data/SharedConstants.h"
#include "engine/platform/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "front/common/GameUI.h"
#include "front/common/MenuWindowTag.h"
#include "front/title/CoverScene.h"
#include "front/title/PlayerScene.h"
#include "front/town/HomeCityScene.h"
#include "front/worldmap/WorldMapScene.h"
#include "runner/SoakRoad.h"

namespace {

// The window host's children that are windows the player opens (the bars, the trail and the
// prompts are always there or come and go by themselves).
constexpr std::array<std::pair<int, const char*>, 15> WINDOWS = {{
    {MENU_TAG_BACKPACK, "bag"},
    {MENU_TAG_BACKPACK_SELL, "bag/sell"},
    {MENU_TAG_BACKPACK_INTENSIFY, "bag/intensify"},
    {MENU_TAG_GOODS_BLEND, "crafting"},
    {MENU_TAG_GOODS_BLEND_RECIPE, "crafting/recipe"},
    {MENU_TAG_GOODS_BLEND_SELL, "crafting/sell"},
    {MENU_TAG_HERO_PACK, "hero window"},
    {MENU_TAG_MISSION_INFO, "missions"},
    {MENU_TAG_LOTTERY_AWARD, "prize draws"},
    {MENU_TAG_LOTTERY_ONE, "prize draws/one"},
    {MENU_TAG_LOTTERY_TEN, "prize draws/ten"},
    {MENU_TAG_MONEY_WINDOW, "exchange"},
    {MENU_TAG_SELECT_LEVELS, "stage panel"},
    {MENU_TAG_BATTLE_READY, "pre-battle"},
    {MENU_TAG_HERO_MENU, "side menu"},
}};

const char* sceneName(engine::Scene* scene) {
  if (scene == nullptr) return "no scene";
  if (dynamic_cast<CoverScene*>(scene)) return "title";
  if (dynamic_cast<PlayerScene*>(scene)) return "player";
  if (dynamic_cast<HomeCityScene*>(scene)) return "town";
  if (dynamic_cast<WorldMapScene*>(scene)) return "world map";
  if (dynamic_cast<GameScene*>(scene)) return "battle";
  return "other scene";
}

bool isInside(const engine::Node* node, const engine::Node* root) {
  for (; node != nullptr; node = node->getParent()) {
    if (node == root) return true;
  }
  return false;
}

}  // namespace

SoakHost::SoakHost(SoakInput& input, SoakWatchdog& watchdog, uint64_t stuckLimitFrames)
    : input_(input), watchdog_(watchdog), stuckLimitFrames_(stuckLimitFrames) {}

// Windows come in table order whatever order they were opened in, so the same set gives the same
// screen name; the battle dialogs follow in child order.
std::vector<std::string> SoakHost::openWindows(engine::Scene* scene) {
  std::vector<std::string> windows;
  if (scene == nullptr) return windows;
  GameUI* host = GameUI::shareGameUI();
  // The shared window host counts only while it hangs under this scene; otherwise its windows
  // would be credited to a scene that does not hold them.
  if (host != nullptr && isInside(host, scene)) {
    for (const auto& [tag, window] : WINDOWS) {
      if (host->isWindowOpen(tag)) windows.emplace_back(window);
    }
  }
  for (engine::Node* child : scene->getChildren()) {
    if (dynamic_cast<PauseLayer*>(child)) windows.emplace_back("pause");
    if (dynamic_cast<GameFail*>(child)) windows.emplace_back("defeat");
    if (dynamic_cast<GameWinLayer*>(child)) windows.emplace_back("results");
  }
  return windows;
}

std::string SoakHost::screenName(engine::Scene* scene) {
  std::string name = sceneName(scene);
  for (const std::string& window : openWindows(scene)) name += " + " + window;
  return name;
}

void SoakHost::frame(double dt) {
  engine::Director& director = engine::Director::getInstance();
  // Input goes out before the clock starts, so touch handling done inside this call is not part of
  // the measured frame time.
  input_.beforeFrame(
      *this, [&director] { return SoakInput::buttonsOnScreen(director.getRunningScene()); },
      [&director] { return SoakRoad::onwardButtons(director.getRunningScene()); });
  const auto start = std::chrono::steady_clock::now();
  watchdog_.frameStarts(frames_);
  engine::DirectorHost::frame(dt);
  watchdog_.frameEnded();
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  // A tie keeps the earlier frame. The flag is needed again after observe(), which is where
  // screen_ catches up with this frame.
  const bool slowest = ms > slowestFrameMs_;
  if (slowest) {
    slowestFrameMs_ = ms;
    slowestFrame_ = frames_;
  }
  // Advanced before observe(), which therefore sees the number of finished frames, while
  // slowestFrame_ is a zero-based index.
  ++frames_;
  observe();
  if (slowest) slowestFrameScreen_ = screen_;
}

void SoakHost::observe() {
  engine::Director& director = engine::Director::getInstance();
  engine::Scene* scene = director.getRunningScene();

  const bool changing = director.isInTransition() || director.isSceneChangePending();
  // The start is noted on the step into a change. One noted at frame 1000 raises the fault at
  // 1601, the first count more than 600 past it.
  if (changing && !changingScene_) sceneChangeSince_ = frames_;
  changingScene_ = changing;
  if (changing && frames_ - sceneChangeSince_ > SCENE_CHANGE_LIMIT_FRAMES && fault_.empty()) {
    fault_ = engine::formatString("no progress: the change to the scene %s has not ended after %llu frames",
                                  sceneName(scene), static_cast<unsigned long long>(SCENE_CHANGE_LIMIT_FRAMES));
  }

  const bool battle = dynamic_cast<GameScene*>(scene) != nullptr;
  if (battle && !inBattle_) {
    ++battlesEntered_;
    const Global* global = Global::getInstance();
    const int difficulty = global->currentDifficultyMode;
    // Difficulty is 1-based: 1 reads difficultyName[0], and a value outside the table gives "?"
    // instead of a read past its end.
    const char* difficultyText = difficulty >= 1 && difficulty <= static_cast<int>(difficultyName.size())
                                     ? difficultyName[static_cast<size_t>(difficulty - 1)]
                                     : "?";
    ++stagesEntered_[engine::formatString("%d-%d %s", global->currentSceneID, global->currentStageID, difficultyText)];
  }
  inBattle_ = battle;
  input_.setInBattle(battle);

  const std::string screen = screenName(scene);
  if (screen != screen_) {
    std::vector<std::string> open = openWindows(scene);
    // From "town + bag" to "town + bag + bag/sell" only bag/sell is counted, since bag was in the
    // previous list.
    for (const std::string& window : open) {
      if (std::find(openWindows_.begin(), openWindows_.end(), window) == openWindows_.end()) ++windowsOpened_[window];
    }
    openWindows_ = std::move(open);
    screen_ = screen;
    screenSince_ = frames_;
    watchdog_.setScreen(screen_);
  }
  ++screens_[screen_];
  // Only a new name restarts this count: a battle in which no dialog opens stays on one screen
  // however much happens in it, so the limit has to allow for that.
  if (frames_ - screenSince_ > stuckLimitFrames_ && fault_.empty()) {
    fault_ = engine::formatString("no progress: the screen \"%s\" has not changed for %llu frames of random input",
                                  screen_.c_str(), static_cast<unsigned long long>(stuckLimitFrames_));
  }
}
