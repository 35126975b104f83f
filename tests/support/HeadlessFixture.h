#pragma once
// The one way tests drive time: a headless director on a manual clock and a scripted random
// source, stepped frame by frame (1/60 s each), with touches injected in design coordinates.
// Every test that derives from it starts from a clean director running an empty scene and the
// game's process-wide state as at program start, and leaves none of its nodes, timers or
// listeners behind.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "engine/base/Vec2.h"
#include "engine/platform/Platform.h"

namespace engine {
class Director;
class Scene;
}  // namespace engine

namespace testsupport {

class HeadlessFixture : public ::testing::Test {
 public:
  static constexpr float FRAME_SECONDS = 1.0f / 60.0f;

  HeadlessFixture();
  ~HeadlessFixture() override;
  // Tears the director down while the derived fixture's members still exist; a derived
  // TearDown calls this one last.
  void TearDown() override;

  engine::Director& director();
  // The scene the fixture started with (a later replaceScene changes the running one).
  engine::Scene* scene() const { return scene_; }
  engine::ManualClock& clock() { return *clock_; }
  engine::ScriptedRandom& random() { return *random_; }

  // Advances n frames: the clock moves by one frame (whole microseconds, so 60 frames are exactly
  // one second), then the director runs the frame.
  void step(int frames = 1);
  // Steps until at least `seconds` of game time have passed; returns the frames run.
  int stepSeconds(double seconds);
  uint64_t framesStepped() const { return frames_; }

  void touchDown(int id, float x, float y);
  void touchMove(int id, float x, float y);
  void touchUp(int id, float x, float y);
  void touchCancel(int id, float x, float y);
  // Down and up at one place, with no frame between.
  void tap(float x, float y, int id = 0);

  // Releases everything parked in the auto-release pool, as the end of a frame does.
  void drainPool();

 private:
  std::shared_ptr<engine::ManualClock> clock_;
  std::shared_ptr<engine::ScriptedRandom> random_;
  engine::Scene* scene_ = nullptr;
  uint64_t frames_ = 0;
};

}  // namespace testsupport
