#pragma once
// 2D affine transform (x' = a x + c y + tx, y' = b x + d y + ty): node-to-parent and
// node-to-world matrices of the scene graph.

#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"

namespace engine {

struct AffineTransform {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static constexpr AffineTransform identity() { return {}; }

  Vec2 apply(const Vec2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // The transform that applies this one first, then `outer`.
  AffineTransform concat(const AffineTransform& outer) const;
  AffineTransform inverted() const;
  // Axis-aligned bounds of the transformed rectangle.
  Rect applyToRect(const Rect& rect) const;
};

}  // namespace engine
