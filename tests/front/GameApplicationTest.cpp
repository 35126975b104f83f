/*
 * Starts the game's application object, through the native entry or directly, and checks what it
 * sets up: a single live instance, the GL context attributes, the view with its 800 x 480 design
 * space, and the title scene. Launching only prepares the title, so tests that need it running
 * step one frame first. The last test hands control to the headless runner, whose script sends the
 * application to the background and back while a probe node records the frames it was updated in.
 */
#include "app/GameApplication.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "FrontSceneFixture.h"
#include "app/NativeEntry.h"
#include "engine/actions/MoveBy.h"
#include "engine/app/GLView.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/shell/DirectorHost.h"
#include "engine/shell/HeadlessRunner.h"
#include "engine/shell/InputScript.h"
#include "front/title/CoverScene.h"
#include "support/ProbeNode.h"

namespace {

class GameApplicationTest : public fronttest::FrontSceneFixture {};

}  // namespace

TEST_F(GameApplicationTest, NativeEntryLogsUnderMainAndKeepsExactlyOneApplication) {
  applicationNativeEntry(nullptr);
  GameApplication* first = nativeEntryApplication();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(engine::Application::getInstance(), first);
  EXPECT_EQ(logs_.count("main: applicationNativeEntry"), 1u);

  // The test accepts either outcome, the same object kept or a new one in its place, so the
  // pointer from the first call is not used from here on.
  applicationNativeEntry(nullptr);
  EXPECT_EQ(GameApplication::liveCount(), 1);
  EXPECT_EQ(engine::Application::getInstance(), nativeEntryApplication());
  EXPECT_EQ(logs_.count("main: applicationNativeEntry"), 2u);
}

TEST_F(GameApplicationTest, AsksForEightBitColourTwentyFourBitDepthEightBitStencilAndNoMultisampling) {
  // Sets values that differ from the expected ones, so that the checks can pass only through the
  // application's own call.
  engine::GLView::setGLContextAttrs(engine::GLContextAttrs{1, 1, 1, 1, 1, 1, 4});
  GameApplication app;
  app.initGLContextAttrs();
  engine::GLContextAttrs attrs = engine::GLView::getGLContextAttrs();
  EXPECT_EQ(attrs.redBits, 8);
  EXPECT_EQ(attrs.greenBits, 8);
  EXPECT_EQ(attrs.blueBits, 8);
  EXPECT_EQ(attrs.alphaBits, 8);
  EXPECT_EQ(attrs.depthBits, 24);
  EXPECT_EQ(attrs.stencilBits, 8);
  EXPECT_EQ(attrs.multisamplingCount, 0);
}

TEST_F(GameApplicationTest, LaunchMakesTheKivotraViewWhenThereIsNoneAndStartsTheTitle) {
  // Without a view launch() has to make one. The stats are switched on so that finding them off
  // afterwards is launch()'s doing.
  director().setOpenGLView(nullptr);
  director().setDisplayStats(true);
  GameApplication app;
  ASSERT_TRUE(app.launch());
  engine::GLView* view = director().getOpenGLView();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->getWindowName(), "Kivotra");
  EXPECT_FALSE(director().isDisplayStats());
  // The interval is a float widened to double. An exact comparison with 1.0 / 60 in double would
  // fail, as the two differ after about eight digits.
  EXPECT_EQ(director().getAnimationInterval(), static_cast<double>(0.016666668f));
  EXPECT_EQ(view->getDesignResolutionSize().width, 800);
  EXPECT_EQ(view->getDesignResolutionSize().height, 480);
  EXPECT_EQ(view->getResolutionPolicy(), engine::ResolutionPolicy::ExactFit);
  // The title becomes the running scene with the next frame, not inside launch().
  step();
  EXPECT_NE(dynamic_cast<CoverScene*>(director().getRunningScene()), nullptr);
  // The first run of a fresh writable folder writes the new-game save.
  EXPECT_TRUE(std::filesystem::exists(writable_.file("myDB.json")));
}

// A 16:9 screen keeps its frame; the whole 800 x 480 design space is stretched unevenly over it.
TEST_F(GameApplicationTest, LaunchKeepsAnExistingViewAndStretchesTheDesignSpaceOverIt) {
  engine::GLView* existing = engine::GLView::createWithFrameSize("shell view", engine::Size(1280, 720));
  director().setOpenGLView(existing);
  GameApplication app;
  ASSERT_TRUE(app.launch());
  ASSERT_EQ(director().getOpenGLView(), existing);
  EXPECT_EQ(existing->getFrameSize().width, 1280);
  EXPECT_EQ(existing->getFrameSize().height, 720);
  // 1280 / 800 is 1.6 across and 720 / 480 is 1.5 down; the two scales are free to differ under
  // the exact-fit policy.
  EXPECT_FLOAT_EQ(existing->getScaleX(), 1.6f);
  EXPECT_FLOAT_EQ(existing->getScaleY(), 1.5f);
  // Game code goes on seeing the design size, whatever the frame measures.
  EXPECT_EQ(director().getWinSize().width, 800);
  EXPECT_EQ(director().getWinSize().height, 480);
}

// The runner's script reaches the application object: frames, updates and timed actions stop in
// the background and go on from where they stopped in the foreground.
TEST_F(GameApplicationTest, BackgroundStopsTheFrameLoopAndForegroundRestartsIt) {
  GameApplication app;
  ASSERT_TRUE(app.launch());
  // Makes the title the running scene before the probe is added to it.
  step();
  auto runnerClock = std::make_shared<engine::ManualClock>(0);
  // Filled with frame numbers worked back from the clock. At the end of frame 0 it reads about
  // 16667 microseconds: times 60 is 1000020, plus 500000 and divided by 1000000 gives 1, less 1 is
  // 0. The added half rounds to the nearest frame, so a clock value cut to whole microseconds does
  // not slip to the frame before.
  std::vector<int> updateFrames;
  testsupport::ProbeNode* probe = testsupport::ProbeNode::create("probe", nullptr);
  // The runner sets its clock to the end of frame f, (f + 1) / 60 s, before it runs frame f.
  probe->onUpdate = [&](float) { updateFrames.push_back(static_cast<int>((runnerClock->nowMicros() * 60 + 500000) / 1000000) - 1); };
  probe->scheduleUpdate();
  probe->runAction(engine::MoveBy::create(1.0f, engine::Vec2(60, 0)));
  director().getRunningScene()->addChild(probe);

  engine::DirectorHost host;
  host.setSnapshots(nullptr, "no snapshots here");
  // Each line is a frame number and a command, so the application is in the background from frame
  // 10 until frame 40.
  auto script = engine::parseInputScript("10 background\n40 foreground\n");
  ASSERT_TRUE(script.events);
  engine::HeadlessRunner runner(host, runnerClock, *script.events);
  // The runner counts the background frames too: all 60 pass, although the director stands still
  // for 30 of them.
  ASSERT_EQ(runner.run(60), 60u);

  std::vector<int> expected;
  for (int frame = 0; frame < 60; ++frame) {
    // Frame 10 is already stopped and frame 40 runs again, which leaves 10 + 20 = 30 updates.
    if (frame < 10 || frame >= 40) expected.push_back(frame);
  }
  EXPECT_EQ(updateFrames, expected);
  // 30 frames of a 60 px/s move.
  EXPECT_NEAR(probe->getPositionX(), 30, 0.01);
  EXPECT_TRUE(director().isAnimating());
}
