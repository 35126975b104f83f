/*
 * Combines, inverts and applies 2D transforms in which x becomes a*x + c*y + tx and y becomes b*x
 * + d*y + ty.
 */
#include "engine/base/AffineTransform.h"

#include <algorithm>

namespace engine {

// This transform acts first, then outer: a shift by 10 under an outer scale of 2 gives tx = 2 * 10
// = 20.
AffineTransform AffineTransform::concat(const AffineTransform& outer) const {
  AffineTransform r;
  r.a = outer.a * a + outer.c * b;
  r.b = outer.b * a + outer.d * b;
  r.c = outer.a * c + outer.c * d;
  r.d = outer.b * c + outer.d * d;
  r.tx = outer.a * tx + outer.c * ty + outer.tx;
  r.ty = outer.b * tx + outer.d * ty + outer.ty;
  return r;
}

AffineTransform AffineTransform::inverted() const {
  float det = a * d - b * c;
  // A zero determinant has no inverse; undoing only the shift avoids a division by zero.
  if (det == 0) return {1, 0, 0, 1, -tx, -ty};
  float inv = 1.0f / det;
  AffineTransform r;
  r.a = d * inv;
  r.b = -b * inv;
  r.c = -c * inv;
  r.d = a * inv;
  r.tx = (c * ty - d * tx) * inv;
  r.ty = (b * tx - a * ty) * inv;
  return r;
}

// Rotation changes which corner is lowest, so all four are compared: a quarter turn makes a 4 by 2
// rectangle 2 by 4.
Rect AffineTransform::applyToRect(const Rect& rect) const {
  Vec2 p[4] = {apply({rect.getMinX(), rect.getMinY()}), apply({rect.getMaxX(), rect.getMinY()}),
               apply({rect.getMinX(), rect.getMaxY()}), apply({rect.getMaxX(), rect.getMaxY()})};
  float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
  for (const Vec2& q : p) {
    minX = std::min(minX, q.x);
    maxX = std::max(maxX, q.x);
    minY = std::min(minY, q.y);
    maxY = std::max(maxY, q.y);
  }
  return Rect(minX, minY, maxX - minX, maxY - minY);
}

}  // namespace engine
