#pragma once
// The small value types of a draw list: colours, the affine map from a node's local box to the
// design space, and the blending modes the backends can do. Design space is 800 x 480, y up.

#include <cstdint>

namespace engine {

struct DrawColor {
  uint8_t r = 255, g = 255, b = 255, a = 255;
  bool operator==(const DrawColor&) const = default;
};

// Axis-aligned bounds in design space.
struct DrawBounds {
  float minX = 0, minY = 0, maxX = 0, maxY = 0;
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
  // Where the box (0, 0)-(w, h) lands, as axis-aligned bounds.
  DrawBounds boundsOfBox(float w, float h) const;
  // No rotation or shear: boxes stay axis-aligned rectangles (mirroring allowed).
  bool isAxisAligned() const;
};

// Source rectangle in texture pixels, origin top-left as in image files; w or h of 0 = whole image.
struct DrawPixelRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool empty() const { return w <= 0 || h <= 0; }
};

// An axis-aligned rectangle of design space (y up) that drawing is kept inside; inactive = the frame.
struct DrawClip {
  bool active = false;
  float x = 0, y = 0, w = 0, h = 0;

  // The part of this clip inside the other rectangle (an inactive clip is the whole plane).
  DrawClip within(float otherX, float otherY, float otherW, float otherH) const;
};

enum class DrawBlend { Alpha, Additive, Multiply };

enum class TextAlignH { Left, Center, Right };
enum class TextAlignV { Top, Center, Bottom };

}  // namespace engine
