/*
 * Does the geometry of draw commands: builds and chains affine maps, finds where a box lands and
 * narrows clip rectangles. The maps are plain values, so a chain is built from the innermost step
 * outwards with then(), and apply() or boundsOfBox() reads the result.
 */
#include "engine/render/DrawTypes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
constexpr float AXIS_EPSILON = 1e-5f;
}

DrawTransform DrawTransform::translation(float x, float y) { return {1, 0, 0, 1, x, y}; }

DrawTransform DrawTransform::scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }

DrawTransform DrawTransform::rotationClockwise(float degrees) {
  const float radians = degrees * static_cast<float>(std::numbers::pi) / 180.0f;
  const float cosine = std::cos(radians);
  const float sine = std::sin(radians);
  // y up, so a clockwise turn takes (1, 0) to (cos, -sin).
  return {cosine, -sine, sine, cosine, 0, 0};
}

// Order matters: translation(10, 0).then(scaling(2, 2)) takes (1, 0) to (22, 0), while the reverse
// order gives (12, 0).
DrawTransform DrawTransform::then(const DrawTransform& outer) const {
  return {outer.a * a + outer.c * b,         outer.b * a + outer.d * b,
          outer.a * c + outer.c * d,         outer.b * c + outer.d * d,
          outer.a * tx + outer.c * ty + outer.tx, outer.b * tx + outer.d * ty + outer.ty};
}

void DrawTransform::apply(float x, float y, float& outX, float& outY) const {
  outX = a * x + c * y + tx;
  outY = b * x + d * y + ty;
}

DrawClip DrawClip::within(float otherX, float otherY, float otherW, float otherH) const {
  if (!active) return DrawClip{true, otherX, otherY, std::max(otherW, 0.0f), std::max(otherH, 0.0f)};
  const float left = std::max(x, otherX);
  const float bottom = std::max(y, otherY);
  const float right = std::min(x + w, otherX + otherW);
  const float top = std::min(y + h, otherY + otherH);
  // Rectangles that do not meet give a zero size, not a negative one: spans 0-10 and 20-30 yield
  // left 20, width 0. The clip stays active, so it means nothing visible rather than no limit.
  return DrawClip{true, left, bottom, std::max(right - left, 0.0f), std::max(top - bottom, 0.0f)};
}

DrawBounds DrawTransform::boundsOfBox(float w, float h) const {
  DrawBounds bounds;
  // The first corner must replace the default zeros, or a box landing at x 100-150 would report
  // minX 0. All four corners are tried because a rotation can make any of them the extreme one.
  bool first = true;
  for (float x : {0.0f, w}) {
    for (float y : {0.0f, h}) {
      float outX = 0;
      float outY = 0;
      apply(x, y, outX, outY);
      bounds.minX = first ? outX : std::min(bounds.minX, outX);
      bounds.maxX = first ? outX : std::max(bounds.maxX, outX);
      bounds.minY = first ? outY : std::min(bounds.minY, outY);
      bounds.maxY = first ? outY : std::max(bounds.maxY, outY);
      first = false;
    }
  }
  return bounds;
}

// The tolerance absorbs float error, such as the tiny sine left by a 180 degree turn. A quarter
// turn gives false, since b and c are then about 1 in size.
bool DrawTransform::isAxisAligned() const { return std::fabs(b) < AXIS_EPSILON && std::fabs(c) < AXIS_EPSILON; }

}  // namespace engine
