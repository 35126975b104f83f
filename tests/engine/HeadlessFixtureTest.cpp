/*
 * Checks the fixture that other tests build on: a running scene, a clock that moves by whole
 * frames, and random numbers that come out in the order they were pushed.
 */
#include <gtest/gtest.h>

#include "engine/platform/Platform.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/HeadlessFixture.h"

using testsupport::HeadlessFixture;

TEST_F(HeadlessFixture, StepsMoveTheClockByExactFramesAndScriptTheRandomSource) {
  EXPECT_EQ(director().getRunningScene(), scene());
  EXPECT_TRUE(scene()->isRunning());
  step(60);
  // One frame is 16666.67 microseconds. Sixty of them must give exactly one second, so the
  // fraction may not be lost at every step.
  EXPECT_EQ(clock().nowMicros(), 1000000u);
  EXPECT_EQ(engine::Platform::currentTimeMillis(), 1000u);
  EXPECT_EQ(director().getTotalFrames(), 60u);
  EXPECT_EQ(stepSeconds(0.5), 30);
  EXPECT_EQ(engine::Platform::currentTimeMillis(), 1500u);
  random().push(7);
  random().push(3);
  EXPECT_EQ(engine::Platform::nextRandom(), 7u);
  EXPECT_EQ(engine::Platform::nextRandom(), 3u);
}

TEST_F(HeadlessFixture, MillisecondDifferencesSurviveTheClockWrap) {
  // 2^32 ms lies 100 ms ahead: an unsigned difference spans the wrap.
  clock().setMicros((uint64_t{1} << 32) * 1000 - 100000);
  uint32_t before = engine::Platform::currentTimeMillis();
  // Twelve frames are 200 ms, half before the wrap and half after: the counter goes from
  // 4294967196 to 100.
  step(12);
  uint32_t after = engine::Platform::currentTimeMillis();
  EXPECT_LT(after, before);
  EXPECT_EQ(static_cast<uint32_t>(after - before), 200u);
}
