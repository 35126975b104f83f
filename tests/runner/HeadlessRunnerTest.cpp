#include <gtest/gtest.h>

#include <map>

#include "engine/platform/Log.h"
#include "engine/shell/HeadlessRunner.h"
#include "support/LogCapture.h"

namespace {

class RecordingHost : public engine::ShellHost {
 public:
  explicit RecordingHost(std::shared_ptr<engine::ManualClock> clock) : clock_(std::move(clock)) {}
  void touchDown(int id, float, float) override {
    record("down" + std::to_string(id));
    if (!sayOnDown.empty()) engine::log("%s", sayOnDown.c_str());
  }
  void touchMove(int id, float, float) override { record("move" + std::to_string(id)); }
  void touchUp(int id, float, float) override { record("up" + std::to_string(id)); }
  void enterBackground() override { record("bg"); }
  void enterForeground() override { record("fg"); }
  void shot(const std::string& name) override { record("shot:" + name); }
  void frame(double) override {
    auto said = says.find(frame_);
    if (said != says.end()) engine::log("%s", said->second.c_str());
    ++frame_;
  }
  // What the game logs while running a frame, by frame.
  std::map<int, std::string> says;
  std::string sayOnDown;
  std::vector<std::string> log;

 private:
  void record(const std::string& what) { log.push_back(std::to_string(frame_) + " " + what); }
  std::shared_ptr<engine::ManualClock> clock_;
  int frame_ = 0;
};

}  // namespace

TEST(HeadlessRunner, DeliversEventsBeforeTheirFrameAndTapReleasesNextFrame) {
  auto clock = std::make_shared<engine::ManualClock>(0);
  RecordingHost host(clock);
  auto script = engine::parseInputScript("2 tap 1 1\n4 background\n4 shot a\n6 quit\n");
  ASSERT_TRUE(script.events);
  engine::HeadlessRunner runner(host, clock, *script.events);
  EXPECT_EQ(runner.run(100), 6u);
  std::vector<std::string> expected = {"2 down0", "3 up0", "4 bg", "4 shot:a"};
  EXPECT_EQ(host.log, expected);
  // Six frames of exactly 1/60 s each on the simulated clock.
  EXPECT_EQ(clock->nowMicros(), 100000u);
}

TEST(HeadlessRunner, StopsAtTheFrameLimit) {
  auto clock = std::make_shared<engine::ManualClock>(0);
  RecordingHost host(clock);
  engine::HeadlessRunner runner(host, clock, {});
  EXPECT_EQ(runner.run(10), 10u);
}

namespace {

struct WaitCase {
  const char* script;
  std::map<int, std::string> says;
  std::string sayOnDown;
  std::vector<std::string> expected;
  std::string failure;
};

}  // namespace

// The frame after a wait or block counts from when the game got there, whatever its timing.
TEST(HeadlessRunner, WaitsAndBlocksHoldUntilTheirTextIsLogged) {
  const WaitCase cases[] = {
      // Logged in frame 7: the wait ends before frame 8 and the shot comes two frames later.
      {"2 wait 100 ready\n+2 shot a\n+1 quit\n", {{7, "all ready now"}}, "", {"10 shot:a"}, ""},
      // Logged before the wait is reached: it does not count.
      {"5 wait 20 ready\n+0 shot a\n", {{1, "ready"}}, "", {}, "line 1: \"ready\" was not logged within 20 frames"},
      // A line logged by the input of the wait's own frame, before the wait, counts.
      {"3 tap 1 1\n3 wait 5 ready\n+0 shot a\n", {}, "ready", {"3 down0", "3 shot:a", "4 up0"}, ""},
      // Rounds of 3 frames until the text: taps at 0, 3 and 6, left in frame 8, the shot at 9.
      {"0 until 50 gone\n+0 tap 1 1\n+3 end\n+1 shot a\n+0 quit\n", {{7, "all gone"}}, "",
       {"0 down0", "1 up0", "3 down0", "4 up0", "6 down0", "7 up0", "9 shot:a"}, ""},
      // A block left while its finger is down lifts it; the tap's release still comes.
      {"0 until 50 gone\n+0 down 1 5 5\n+0 tap 1 1\n+9 up 1 5 5\n+1 end\n+2 shot a\n", {{0, "gone"}}, "",
       {"0 down1", "0 down0", "1 up0", "1 up1", "3 shot:a"}, ""},
      // A block that never sees its text fails after its limit.
      {"0 until 5 gone\n+0 tap 1 1\n+3 end\n", {}, "",
       {"0 down0", "1 up0", "3 down0", "4 up0"}, "line 1: \"gone\" was not logged within 5 frames"},
  };
  for (const WaitCase& c : cases) {
    testsupport::LogCapture logs;
    auto clock = std::make_shared<engine::ManualClock>(0);
    RecordingHost host(clock);
    host.says = c.says;
    host.sayOnDown = c.sayOnDown;
    auto script = engine::parseInputScript(c.script);
    ASSERT_TRUE(script.events) << script.error;
    engine::HeadlessRunner runner(host, clock, *script.events);
    runner.run(200);
    EXPECT_EQ(host.log, c.expected) << c.script;
    EXPECT_EQ(runner.failure(), c.failure) << c.script;
    EXPECT_EQ(logs.contains("was not logged"), !c.failure.empty()) << c.script;
  }
}
