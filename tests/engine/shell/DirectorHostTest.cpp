/*
 * Runs a text script of input and lifecycle events through a host and a headless runner for six
 * frames, then compares what the application and a touch listener wrote down. Both write to one
 * journal, so the comparison also fixes the order between launch, touches and lifecycle calls.
 */
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/scene/Director.h"
#include "engine/shell/DirectorHost.h"
#include "engine/shell/HeadlessRunner.h"
#include "engine/shell/InputScript.h"
#include "engine/touch/Touch.h"
#include "engine/touch/TouchListener.h"
#include "support/HeadlessFixture.h"
#include "support/LogCapture.h"
#include "support/ProbeNode.h"

using testsupport::Journal;

namespace {

class RecordingApplication : public engine::Application {
 public:
  explicit RecordingApplication(Journal& journal) : journal_(journal) {}
  void initGLContextAttrs() override { journal_.push_back("attrs"); }
  bool applicationDidFinishLaunching() override {
    journal_.push_back("launched");
    return true;
  }
  void applicationDidEnterBackground() override { journal_.push_back("background"); }
  void applicationWillEnterForeground() override { journal_.push_back("foreground"); }

 private:
  // Only refers to the caller's journal, which therefore has to be declared before the application
  // and outlive it.
  Journal& journal_;
};

class DirectorHostTest : public testsupport::HeadlessFixture {};

}  // namespace

TEST_F(DirectorHostTest, ScriptDrivesTouchesLifecycleCallbacksAndFrames) {
  Journal journal;
  RecordingApplication app(journal);
  ASSERT_EQ(engine::Application::getInstance(), &app);
  // Launching writes "attrs" and then "launched", ahead of anything the script causes.
  EXPECT_TRUE(app.launch());
  auto* listener = engine::TouchListener::create();
  listener->onTouchBegan = [&](engine::Touch* t) {
    journal.push_back("down " + std::to_string(static_cast<int>(t->getLocation().x)) + "," +
                      std::to_string(static_cast<int>(t->getLocation().y)) + " frame " +
                      std::to_string(director().getTotalFrames()));
    return true;
  };
  listener->onTouchEnded = [&](engine::Touch*) { journal.push_back("up frame " + std::to_string(director().getTotalFrames())); };
  director().getTouchDispatcher().addListenerWithFixedPriority(listener, -1);

  testsupport::LogCapture log;
  engine::DirectorHost host;
  // The reason given here comes back in the log when the script asks for a shot.
  host.setSnapshots(nullptr, "no snapshots in this test");
  // The leading number is the frame. A tap spans two: down in frame 2, up in frame 3, where the
  // background and foreground events follow it.
  auto script = engine::parseInputScript("2 tap 700 40\n3 background\n3 foreground\n4 shot menu\n");
  ASSERT_TRUE(script.events);
  engine::HeadlessRunner runner(host, std::make_shared<engine::ManualClock>(0), *script.events);
  // The script's last event is in frame 4, but the runner goes on to the requested six.
  EXPECT_EQ(runner.run(6), 6u);
  EXPECT_EQ(journal, (Journal{"attrs", "launched", "down 700,40 frame 2", "up frame 3", "background", "foreground"}));
  EXPECT_TRUE(log.contains("shot menu skipped: no snapshots in this test"));
  EXPECT_EQ(director().getTotalFrames(), 6u);
}
