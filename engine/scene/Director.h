#pragma once
// Runs the game: owns the running scene, the scene changes with their fades, the scheduler,
// the action manager and the touch dispatcher, and advances everything one frame per
// `mainLoop(dt)`.
//
// Order inside a frame, fixed:
//   1. an ongoing fade advances (and ends, destroying the old scene, when its time is up);
//   2. a requested scene change starts (the last request since the previous frame wins);
//   3. timed actions advance, in the order they were started;
//   4. per-frame updates run, in the order they were requested;
//   5. timers fire, in the order they were scheduled;
//   6. entries removed during the frame are purged, then the auto-release pool is drained;
//   7. the frame is over: the calls asked for its end run, in the order they were asked.
// Touches arrive between frames and are dispatched at once. An update or timer asked for during a
// frame, at whichever step, counts time from the next frame: a 0.5 s timer started by a call-back
// fires on the 30th frame after.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/actions/ActionManager.h"
#include "engine/app/GLView.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Size.h"
#include "engine/scheduler/Scheduler.h"
#include "engine/touch/TouchDispatcher.h"

namespace engine {

class Scene;

class Director {
 public:
  static Director& getInstance();
  Director(const Director&) = delete;
  Director& operator=(const Director&) = delete;

  // --- Scenes. The caller builds the new scene first.
  // Starts the first scene at once; with a scene already running it is a replaceScene(scene, 0).
  void runWithScene(Scene* scene);
  // Takes effect at the start of the next frame. The old scene gets onExitTransitionDidStart
  // and onExit (which stops its updates, timers and actions) and the new one onEnter; after
  // the fade the new scene gets onEnterTransitionDidFinish and the old one is destroyed. A fade
  // of 0 runs the same steps within one frame. Touches are ignored while a fade runs; a request
  // during a fade ends that fade at once and starts the new change.
  void replaceScene(Scene* scene, float fadeSeconds = 0);
  // The scene that has entered last (the incoming one during a fade).
  Scene* getRunningScene() const { return runningScene_.get(); }
  bool isInTransition() const { return outgoingScene_.get() != nullptr; }
  bool isSceneChangePending() const { return pendingScene_.get() != nullptr; }
  // For drawing a fade: the old scene shows in its first half, the new one in its second,
  // under a black overlay of this opacity.
  Scene* getOutgoingScene() const { return outgoingScene_.get(); }
  Scene* getVisibleScene() const;
  uint8_t getFadeOverlayOpacity() const;

  // --- Frames.
  void mainLoop(float dt);
  // While stopped, mainLoop does nothing: no actions, updates, timers or drains.
  void stopAnimation() { animating_ = false; }
  void startAnimation() { animating_ = true; }
  bool isAnimating() const { return animating_; }
  void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
  double getAnimationInterval() const { return animationInterval_; }
  uint64_t getTotalFrames() const { return totalFrames_; }
  // True from the start of a mainLoop step to the end of its drain.
  bool isInFrame() const { return inFrame_; }
  // Runs `call` once the running frame is over, or at once outside a frame.
  void callAtFrameEnd(std::function<void()> call);

  // --- View and display switches.
  void setOpenGLView(GLView* view) { view_ = view; }
  GLView* getOpenGLView() const { return view_.get(); }
  // Design size (800 x 480 unless the view sets another).
  Size getWinSize() const;
  // The frame size of the view in pixels (the design size without a view).
  Size getWinSizeInPixels() const;
  // A flag only: depth testing has no effect on a 2D graph.
  void setDepthTest(bool enabled) { depthTest_ = enabled; }
  bool isDepthTestEnabled() const { return depthTest_; }
  void setDisplayStats(bool shown) { displayStats_ = shown; }
  bool isDisplayStats() const { return displayStats_; }

  Scheduler& getScheduler() { return scheduler_; }
  ActionManager& getActionManager() { return actionManager_; }
  TouchDispatcher& getTouchDispatcher() { return touchDispatcher_; }

  // Ends every scene and drops all actions, timers, listeners and the view, then drains the
  // pool: a clean start for the next test or run. Safe from inside a timer, update or call-back.
  void reset();

 private:
  Director() = default;
  void startSceneChange();
  void finishTransition();

  RefPtr<Scene> runningScene_;
  RefPtr<Scene> pendingScene_;
  float pendingFadeSeconds_ = 0;
  RefPtr<Scene> outgoingScene_;  // set while a fade runs
  double fadeSeconds_ = 0;
  double fadeElapsed_ = 0;

  Scheduler scheduler_;
  ActionManager actionManager_;
  TouchDispatcher touchDispatcher_;
  RefPtr<GLView> view_;

  bool animating_ = true;
  double animationInterval_ = 1.0 / 60;
  uint64_t totalFrames_ = 0;
  bool inFrame_ = false;
  std::vector<std::function<void()>> frameEndCalls_;
  bool depthTest_ = false;
  bool displayStats_ = false;
};

}  // namespace engine
