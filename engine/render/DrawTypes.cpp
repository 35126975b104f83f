#include "engine/render/DrawTypes.h"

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

DrawTransform DrawTransform::then(const DrawTransform& outer) const {
  return {outer.a * a + outer.c * b,         outer.b * a + outer.d * b,
          outer.a * c + outer.c * d,         outer.b * c + outer.d * d,
          outer.a * tx + outer.c * ty + outer.tx, outer.b * tx + outer.d * ty + outer.ty};
}

void DrawTransform::apply(float x, float y, float& outX, float& outY) const {
  outX = a * x + c * y + tx;
  outY = b * x + d * y + ty;
}

bool DrawTransform::isAxisAligned() const { return std::fabs(b) < AXIS_EPSILON && std::fabs(c) < AXIS_EPSILON; }

}  // namespace engine
