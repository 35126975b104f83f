/*
 * Gives each test a director with a manual clock, scripted random numbers and an empty running
 * scene. The constructor resets the shared engine state before installing its own, and the
 * destructor undoes this in turn. Between them, step moves the clock and runs one director frame
 * at a time, while the touch methods go straight to the dispatcher without running a frame.
 */
#include "support/HeadlessFixture.h"

#include <cmath>

#include "engine/app/GLView.h"
#include "engine/armature/ArmatureDataCache.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/ProgramStart.h"

namespace testsupport {

HeadlessFixture::HeadlessFixture()
    : clock_(std::make_shared<engine::ManualClock>(0)), random_(std::make_shared<engine::ScriptedRandom>()) {
  // The resets come before the new clock and random source, so what an earlier test left is gone
  // before this test's setup begins.
  engine::Director::getInstance().reset();
  engine::AudioEngine::getInstance().reset();
  restoreProgramStart();
  engine::Platform::setClock(clock_);
  engine::Platform::setRandom(random_);
  engine::Director& d = engine::Director::getInstance();
  engine::GLView* view = engine::GLView::create("Kivotra test");
  view->setDesignResolutionSize(engine::GLView::DEFAULT_WIDTH, engine::GLView::DEFAULT_HEIGHT,
                                engine::ResolutionPolicy::ExactFit);
  // The view is in place before the scene starts running, so the scene enters with the design size
  // known.
  d.setOpenGLView(view);
  scene_ = engine::Scene::create();
  d.runWithScene(scene_);
  drainPool();
}

void HeadlessFixture::TearDown() {
  engine::Director::getInstance().reset();
  engine::AudioEngine::getInstance().reset();
  // Loads are counted, so armature files a test loaded would otherwise outlive it and hide a
  // later test's missing file when a whole suite runs in one process.
  engine::ArmatureDataCache::getInstance().removeAll();
}

HeadlessFixture::~HeadlessFixture() {
  // Repeats the reset from TearDown, so a derived TearDown that ran further code after it leaves
  // nothing in the director.
  engine::Director::getInstance().reset();
  engine::AudioEngine::getInstance().reset();
  engine::Platform::setClock(nullptr);
  engine::Platform::setRandom(nullptr);
  restoreProgramStart();
}

engine::Director& HeadlessFixture::director() { return engine::Director::getInstance(); }

void HeadlessFixture::step(int frames) {
  for (int i = 0; i < frames; ++i) {
    // Whole microseconds per frame, from the frame count: 16666 or 16667, never drifting.
    uint64_t advance = (frames_ + 1) * 1000000 / 60 - frames_ * 1000000 / 60;
    ++frames_;
    // The clock moves before the frame runs, so code inside the frame already reads the new time.
    clock_->advanceMicros(advance);
    engine::Director::getInstance().mainLoop(FRAME_SECONDS);
  }
}

int HeadlessFixture::stepSeconds(double seconds) {
  // Rounds up: 0.51 s is 30.6 frames and runs 31. The tiny subtraction keeps a product just above
  // a whole number from costing an extra frame.
  int frames = static_cast<int>(std::ceil(seconds * 60 - 1e-9));
  step(frames);
  return frames;
}

void HeadlessFixture::touchDown(int id, float x, float y) {
  engine::Director::getInstance().getTouchDispatcher().touchBegan(id, engine::Vec2(x, y));
}

void HeadlessFixture::touchMove(int id, float x, float y) {
  engine::Director::getInstance().getTouchDispatcher().touchMoved(id, engine::Vec2(x, y));
}

void HeadlessFixture::touchUp(int id, float x, float y) {
  engine::Director::getInstance().getTouchDispatcher().touchEnded(id, engine::Vec2(x, y));
}

void HeadlessFixture::touchCancel(int id, float x, float y) {
  engine::Director::getInstance().getTouchDispatcher().touchCancelled(id, engine::Vec2(x, y));
}

void HeadlessFixture::tap(float x, float y, int id) {
  touchDown(id, x, y);
  touchUp(id, x, y);
}

void HeadlessFixture::drainPool() { engine::AutoreleasePool::getInstance().drain(); }

}  // namespace testsupport
