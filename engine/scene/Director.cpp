/*
 * Runs the frame and carries scenes through their changes. Requests only fill pendingScene_;
 * mainLoop picks them up in startSceneChange, which swaps the running scene and either completes
 * the change at once or parks the old scene in outgoingScene_ while the fade runs. That pointer
 * marks a fade in progress, and finishTransition clears it. Scene hooks may call back into this
 * class, so state is moved into locals before they run.
 */
#include "engine/scene/Director.h"

#include <algorithm>
#include <cmath>

#include "engine/base/AutoreleasePool.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Summed float steps can end a hair short of the fade time; this slack avoids one extra frame of
// fading.
constexpr double FADE_EPSILON = 1e-6;

}  // namespace

Director& Director::getInstance() {
  // Never destroyed: node destructors running at exit still reach it.
  static Director* instance = new Director();
  return *instance;
}

void Director::runWithScene(Scene* scene) {
  if (!scene) {
    logError("Director::runWithScene: null scene");
    return;
  }
  if (runningScene_ || pendingScene_) {
    replaceScene(scene, 0);
    return;
  }
  runningScene_ = scene;
  scene->onEnter();
  // onEnter may have changed the running scene, for instance through reset; the second hook is
  // then skipped.
  if (runningScene_.get() == scene) scene->onEnterTransitionDidFinish();
}

void Director::replaceScene(Scene* scene, float fadeSeconds) {
  if (!scene) {
    logError("Director::replaceScene: null scene");
    return;
  }
  // With a request already waiting, asking for the running scene is accepted: it overwrites that
  // request, and startSceneChange then finds nothing to change.
  if (scene == runningScene_.get() && !pendingScene_) {
    logWarning("Director::replaceScene: the scene is already running");
    return;
  }
  pendingScene_ = scene;
  pendingFadeSeconds_ = std::max(0.0f, fadeSeconds);
}

void Director::startSceneChange() {
  // Emptied before any hook runs, so a replaceScene call from a hook is kept as a new request for
  // the next frame.
  RefPtr<Scene> incoming = std::move(pendingScene_);
  // Read now: a hook below may ask for the next change, which brings its own fade.
  const float fadeSeconds = pendingFadeSeconds_;
  if (outgoingScene_) finishTransition();
  // Asked back to the scene that runs (after a second request undid the first): stay.
  if (incoming == runningScene_) return;
  touchDispatcher_.cancelAllTouches();
  RefPtr<Scene> outgoing = std::move(runningScene_);
  if (outgoing) {
    outgoing->onExitTransitionDidStart();
    outgoing->onExit();
  }
  runningScene_ = incoming;
  incoming->onEnter();
  if (fadeSeconds <= 0) {
    if (outgoing) outgoing->cleanup();
    if (runningScene_ == incoming) incoming->onEnterTransitionDidFinish();
    return;
  }
  outgoingScene_ = outgoing;
  fadeSeconds_ = fadeSeconds;
  fadeElapsed_ = 0;
  touchDispatcher_.setEnabled(false);
}

void Director::finishTransition() {
  // Taken out first, so the hooks below already see isInTransition() as false. The old scene's
  // reference is dropped before the new scene learns that the change is over.
  RefPtr<Scene> outgoing = std::move(outgoingScene_);
  touchDispatcher_.setEnabled(true);
  if (outgoing) outgoing->cleanup();
  outgoing.reset();
  if (runningScene_) runningScene_->onEnterTransitionDidFinish();
}

Scene* Director::getVisibleScene() const {
  if (outgoingScene_ && fadeElapsed_ < fadeSeconds_ / 2) return outgoingScene_.get();
  return runningScene_.get();
}

uint8_t Director::getFadeOverlayOpacity() const {
  if (!outgoingScene_ || fadeSeconds_ <= 0) return 0;
  double half = fadeSeconds_ / 2;
  // Rises to full black at the middle and falls again: in a 1 s fade, both 0.25 s and 0.75 s give
  // level 0.5, which is opacity 128.
  double level = fadeElapsed_ < half ? fadeElapsed_ / half : 1.0 - (fadeElapsed_ - half) / half;
  return static_cast<uint8_t>(std::lround(std::clamp(level, 0.0, 1.0) * 255));
}

void Director::mainLoop(float dt) {
  if (!animating_) return;
  ++totalFrames_;
  inFrame_ = true;
  scheduler_.beginFrame();
  if (outgoingScene_) {
    fadeElapsed_ += dt;
    if (fadeElapsed_ + FADE_EPSILON >= fadeSeconds_) finishTransition();
  }
  if (pendingScene_) startSceneChange();
  actionManager_.update(dt);
  scheduler_.runUpdates(dt);
  scheduler_.runTimers(dt);
  scheduler_.purgeRemoved();
  actionManager_.purgeRemoved();
  AutoreleasePool::getInstance().drain();
  inFrame_ = false;
  std::vector<std::function<void()>> calls;
  // Swapping empties the queue before the calls run. As inFrame_ is already false, a call that
  // uses callAtFrameEnd itself is run on the spot instead of growing the list being walked.
  calls.swap(frameEndCalls_);
  for (std::function<void()>& call : calls) call();
}

void Director::callAtFrameEnd(std::function<void()> call) {
  if (!inFrame_) {
    call();
    return;
  }
  frameEndCalls_.push_back(std::move(call));
}

Size Director::getWinSize() const {
  return view_ ? view_->getDesignResolutionSize() : Size(GLView::DEFAULT_WIDTH, GLView::DEFAULT_HEIGHT);
}

Size Director::getWinSizeInPixels() const { return view_ ? view_->getFrameSize() : getWinSize(); }

void Director::reset() {
  touchDispatcher_.cancelAllTouches();
  pendingScene_.reset();
  RefPtr<Scene> outgoing = std::move(outgoingScene_);
  if (outgoing) outgoing->cleanup();
  outgoing.reset();
  RefPtr<Scene> running = std::move(runningScene_);
  if (running) {
    running->onExitTransitionDidStart();
    running->onExit();
    running->cleanup();
  }
  running.reset();
  // Drained once so that released nodes go while the managers still hold their entries, and again
  // below for whatever clearing them put in the pool.
  AutoreleasePool::getInstance().drain();
  actionManager_.clear();
  scheduler_.clear();
  touchDispatcher_.removeAllListeners();
  touchDispatcher_.setEnabled(true);
  AutoreleasePool::getInstance().drain();
  view_.reset();
  // inFrame_ and the queued frame-end calls are left alone: after a reset from inside a frame,
  // mainLoop still finishes that frame and runs them.
  animating_ = true;
  animationInterval_ = 1.0 / 60;
  totalFrames_ = 0;
  depthTest_ = false;
  displayStats_ = false;
  fadeSeconds_ = fadeElapsed_ = 0;
}

}  // namespace engine
