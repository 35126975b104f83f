/*
 * Fixes the conventions that drawing relies on: y points up, positive rotation is clockwise, and
 * a.then(b) applies a before b. It also checks how window pixels, counted from the top left, map
 * to design coordinates counted from the bottom left.
 */
#include <gtest/gtest.h>

#include "engine/render/DrawTypes.h"
#include "engine/render/ExactFit.h"

using engine::DrawTransform;
using engine::ExactFit;

namespace {
// Compares with a small tolerance because a quarter turn goes through sine and cosine and need not
// give exact zeros.
void expectMaps(const DrawTransform& transform, float x, float y, float wantX, float wantY) {
  float outX = 0;
  float outY = 0;
  transform.apply(x, y, outX, outY);
  EXPECT_NEAR(outX, wantX, 1e-4) << "x of (" << x << ", " << y << ")";
  EXPECT_NEAR(outY, wantY, 1e-4) << "y of (" << x << ", " << y << ")";
}
}  // namespace

TEST(DrawTransform, RotationIsClockwiseWithYUp) {
  expectMaps(DrawTransform::rotationClockwise(90), 1, 0, 0, -1);
  expectMaps(DrawTransform::rotationClockwise(90), 0, 1, 1, 0);
  EXPECT_FALSE(DrawTransform::rotationClockwise(30).isAxisAligned());
  // A negative scale mirrors but keeps edges parallel to the axes, so it still counts as aligned.
  EXPECT_TRUE(DrawTransform::scaling(-1, 2).isAxisAligned());
}

TEST(DrawTransform, ThenAppliesInnerFirst) {
  // Scale about the origin, then move: (1, 1) -> (2, 3) -> (12, 23).
  const DrawTransform combined = DrawTransform::scaling(2, 3).then(DrawTransform::translation(10, 20));
  expectMaps(combined, 1, 1, 12, 23);
  // The other order moves first: (1, 1) -> (11, 21) -> (22, 63).
  expectMaps(DrawTransform::translation(10, 20).then(DrawTransform::scaling(2, 3)), 1, 1, 22, 63);
  // Mirror then rotate a quarter turn clockwise: (1, 0) -> (-1, 0) -> (0, 1).
  expectMaps(DrawTransform::scaling(-1, 1).then(DrawTransform::rotationClockwise(90)), 1, 0, 0, 1);
}

TEST(ExactFit, StretchesEachAxisOnItsOwnAndFlipsY) {
  struct Case {
    int windowW, windowH, px, py;
    float x, y;
  };
  // The design is 800 x 480 and a pixel stands for its centre. In the 1600-wide window, pixel 800
  // gives 800.5 * 800 / 1600 = 400.25; in the 960-high one, pixel 480 gives 480 - 480.5 * 480 /
  // 960 = 239.75.
  const Case cases[] = {
      {800, 480, 0, 0, 0.5f, 479.5f},       // top-left pixel is near the design's top-left
      {800, 480, 799, 479, 799.5f, 0.5f},   // bottom-right pixel
      {1600, 480, 800, 240, 400.25f, 239.5f},  // wide window: only x is squeezed
      {400, 960, 200, 480, 401, 239.75f},     // narrow and tall
  };
  for (const Case& c : cases) {
    float x = 0;
    float y = 0;
    ExactFit(c.windowW, c.windowH).windowToDesign(c.px, c.py, x, y);
    EXPECT_NEAR(x, c.x, 1e-3) << c.windowW << "x" << c.windowH;
    EXPECT_NEAR(y, c.y, 1e-3) << c.windowW << "x" << c.windowH;
  }
}

TEST(ExactFit, EmptyWindowKeepsAFiniteScale) {
  // A window of no size must still give scales above zero, so that code dividing by them has a
  // usable value.
  const ExactFit fit(0, 0);
  EXPECT_GT(fit.scaleX(), 0);
  EXPECT_GT(fit.scaleY(), 0);
}
