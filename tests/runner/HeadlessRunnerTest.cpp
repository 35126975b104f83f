#include <gtest/gtest.h>

#include "engine/shell/HeadlessRunner.h"

namespace {

class RecordingHost : public engine::ShellHost {
 public:
  explicit RecordingHost(std::shared_ptr<engine::ManualClock> clock) : clock_(std::move(clock)) {}
  void touchDown(int id, float, float) override { record("down" + std::to_string(id)); }
  void touchMove(int id, float, float) override { record("move" + std::to_string(id)); }
  void touchUp(int id, float, float) override { record("up" + std::to_string(id)); }
  void enterBackground() override { record("bg"); }
  void enterForeground() override { record("fg"); }
  void shot(const std::string& name) override { record("shot:" + name); }
  void frame(double) override { ++frame_; }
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
