// The soak run in short: the whole game under seeded random input, from the title into the town,
// its windows, the world map and battles, with the save read back by the game's loader at the end.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "data/GameData.h"
#include "data/Global.h"
#include "engine/armature/ArmatureDataCache.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "runner/SoakInput.h"
#include "runner/SoakRoad.h"
#include "runner/SoakRun.h"
#include "support/AssetRootScope.h"
#include "support/HeadlessFixture.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

// A seed that opens the prize draws, whose results come from the game's random source, and
// reaches a battle within these frames.
constexpr uint32_t REPLAY_SEED = 10;
constexpr uint64_t REPLAY_FRAMES = 12000;

// Runs the soak inside the test process, with saves going to a temporary folder and assets read
// from the committed ones. The game keeps its state in process-wide singletons, so what a run
// changes there has to be put back before the next test.
class SoakRunTest : public testsupport::HeadlessFixture {
 protected:
  SoakRunTest() {
    previousWritablePath_ = engine::FileUtils::getInstance().getWritablePath();
    engine::FileUtils::getInstance().setWritablePath(writable_.path());
  }
  ~SoakRunTest() override {
    // An empty previous path means none was set, so there is nothing to put back.
    if (!previousWritablePath_.empty()) engine::FileUtils::getInstance().setWritablePath(previousWritablePath_);
  }
  // These singletons outlive the fixture. Without the clearing, a later test in the same process
  // would start with this game's collections and with the town marked as already entered.
  void TearDown() override {
    HeadlessFixture::TearDown();
    engine::ArmatureDataCache::getInstance().removeAll();
    GameData::getInstance()->clearVector();
    Global::getInstance()->townEntered = false;
  }

  // The default limit is read from a fresh SoakOptions, so these tests follow the soak's own
  // default when it changes.
  static SoakReport soak(uint64_t frames, uint64_t stuckLimitFrames = SoakOptions{}.stuckLimitFrames,
                         uint32_t seed = 1) {
    SoakOptions options;
    options.seed = seed;
    options.frames = frames;
    options.stuckLimitFrames = stuckLimitFrames;
    return SoakRun::run(options);
  }
  static SoakReport replay() { return soak(REPLAY_FRAMES, SoakOptions{}.stuckLimitFrames, REPLAY_SEED); }

  testsupport::TempDir writable_;
  // Kept apart from writable_, so the separate soak process neither reads nor overwrites the save
  // of the run made in this process.
  testsupport::TempDir binaryRun_;
  testsupport::LogCapture logs_;

 private:
  testsupport::AssetRootScope assetRoot_{KIVOTRA_ASSETS_DIR};
  std::string previousWritablePath_;
};

// Puts each fault on its own line for a failure message; an empty list gives an empty string.
std::string listed(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

}  // namespace

TEST_F(SoakRunTest, ShortRunReachesTheTownAndABattleAndItsSaveLoadsBack) {
  // Seed 1 is one whose random player finds its way into a battle within these frames (most
  // seeds do, with the share of taps that follows the road to a battle).
  const SoakReport report = soak(12000);

  EXPECT_TRUE(report.faults.empty()) << listed(report.faults);
  // A run that gives up early reports fewer frames, so equality shows that it lasted to the end.
  EXPECT_EQ(report.frames, 12000u);
  EXPECT_TRUE(report.screens.contains("title"));
  EXPECT_TRUE(report.screens.contains("town"));
  EXPECT_TRUE(report.screens.contains("world map"));
  EXPECT_GE(report.battlesEntered, 1);
}

// Both runs share one process, so state that the first leaves behind and the second picks up would
// show as a difference between the summaries.
TEST_F(SoakRunTest, OneSeedPlaysTheSameGameOnEveryRunInOneProcess) {
  const SoakReport first = replay();
  const SoakReport second = replay();

  ASSERT_TRUE(first.faults.empty()) << listed(first.faults);
  // Without a battle the comparison would cover much less of the game, so the seed has to reach
  // one.
  EXPECT_GE(first.battlesEntered, 1);
  EXPECT_EQ(SoakRun::summary(second), SoakRun::summary(first));
}

TEST_F(SoakRunTest, OneSeedPlaysTheSameGameHereAsInTheSoakBinary) {
  // The paths are in single quotes because a shell runs the command. The cast makes the argument
  // match %llu on platforms where uint64_t is another type.
  const std::string command = engine::formatString("'%s' --seed %u --frames %llu --save-dir '%s' > '%s' 2>&1",
                                                   KIVOTRA_SOAK_BINARY, REPLAY_SEED,
                                                   static_cast<unsigned long long>(REPLAY_FRAMES),
                                                   binaryRun_.file("save").c_str(), binaryRun_.file("out.txt").c_str());
  const int status = std::system(command.c_str());
  std::string printed = binaryRun_.read("out.txt");
  // std::system returns a wait status, and its exit code has meaning only if the process ended by
  // itself, hence WIFEXITED first.
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << printed;
  // The first line holds the timings.
  printed.erase(0, printed.find('\n') + 1);

  EXPECT_EQ(SoakRun::summary(replay()), printed);
}

// With a limit of 20 frames the title counts as stuck long before the 2000 frames are over; the
// run then stops with this single fault.
TEST_F(SoakRunTest, ATitleThatOutlastsTheLimitIsReportedAsNoProgress) {
  const SoakReport report = soak(2000, 20);

  ASSERT_EQ(report.faults.size(), 1u) << listed(report.faults);
  EXPECT_NE(report.faults[0].find("no progress: the screen \"title\""), std::string::npos) << report.faults[0];
  EXPECT_LT(report.frames, 2000u);
}

TEST_F(SoakRunTest, ButtonsOnScreenAreTheShownTouchableOnesInsideTheScreen) {
  auto addButton = [this](float x, float y) {
    engine::Button* button = engine::Button::create();
    button->setContentSize(engine::Size(40, 20));
    button->setTouchEnabled(true);
    button->setPosition(x, y);
    scene()->addChild(button);
    return button;
  };
  // Only this button qualifies. Each of the next three breaks one condition: hidden, not
  // touchable, and at x 900 off the screen.
  addButton(100, 100);
  addButton(300, 100)->setVisible(false);
  addButton(500, 100)->setTouchEnabled(false);
  addButton(900, 100);
  // Touchable, shown and large, but a panel and not a button, so it must not be listed either.
  engine::Panel* panel = engine::Panel::create();
  panel->setContentSize(engine::Size(800, 480));
  panel->setTouchEnabled(true);
  scene()->addChild(panel);
  step();

  const std::vector<engine::Vec2> buttons = SoakInput::buttonsOnScreen(scene());

  ASSERT_EQ(buttons.size(), 1u);
  EXPECT_FLOAT_EQ(buttons[0].x, 100);
  EXPECT_FLOAT_EQ(buttons[0].y, 100);
}

TEST_F(SoakRunTest, OnTheRoadToABattleAWindowInTheWayIsClosedByItsCloseButton) {
  auto addButton = [this](const char* picture, float x) {
    engine::Button* button = engine::Button::create(picture);
    button->setContentSize(engine::Size(40, 20));
    button->setTouchEnabled(true);
    button->setPosition(x, 100);
    scene()->addChild(button);
    return button;
  };
  // The three buttons share size, height and touch setting, so the picture's name and visibility
  // decide: the offer is no close button, and the last one is a close button but hidden.
  addButton("u07_close.png", 100);
  addButton("u07_offer.png", 300);
  addButton("u17_close.png", 500)->setVisible(false);
  step();

  const std::vector<engine::Vec2> onward = SoakRoad::onwardButtons(scene());

  ASSERT_EQ(onward.size(), 1u);
  EXPECT_FLOAT_EQ(onward[0].x, 100);
}
