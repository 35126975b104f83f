#pragma once
// The small value types of a draw list: colours, the affine map from a node's local box to the
// design space, and the blending modes the backends can do. Design space is 800 x 480, y up.

#include <cstdint>

namespace engine {

struct DrawColor {
  uint8_t r = 255, g = 255, b = 255, a = 255;
  bool operator==(const DrawColor&) const = default;
};

// x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct DrawTransform {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static DrawTransform translation(float x, float y);
  static DrawTransform scaling(float sx, float sy);
  // Clockwise positive, as node rotations are.
  static DrawTransform rotationClockwise(float degrees);

  // The map that applies this one first, then outer.
  DrawTransform then(const DrawTransform& outer) const;
  void apply(float x, float y, float& outX, float& outY) const;
  // No rotation or shear: boxes stay axis-aligned rectangles (mirroring allowed).
  bool isAxisAligned() const;
};

// Source rectangle in texture pixels, origin top-left as in image files; w or h of 0 = whole image.
struct DrawPixelRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool empty() const { return w <= 0 || h <= 0; }
};

enum class DrawBlend { Alpha, Additive, Multiply };

enum class TextAlignH { Left, Center, Right };
enum class TextAlignV { Top, Center, Bottom };

}  // namespace engine
