/*
 * Paints a source rectangle onto a parallelogram of the frame by working backwards, from frame
 * pixels to source pixels. affineBlit inverts the mapping given by three corners, then narrow
 * solves, for each frame row, which span of pixels falls inside the source rectangle. Only that
 * span is walked, and mix tints and blends each of its pixels. Working backwards gives each
 * covered frame pixel exactly one source pixel, so enlarging leaves no holes.
 */
#include "engine/render/sdl/AffineBlit.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float DEGENERATE = 1e-6f;

Uint32 mix(Uint32 under, Uint32 sourcePixel, bool opaque, const DrawColor& tint, DrawBlend blend) {
  // An opaque source has no alpha of its own, so its top byte is ignored and the tint's alpha
  // alone counts.
  const Uint32 alpha = (opaque ? 255u : sourcePixel >> 24) * tint.a / 255;
  const Uint32 r = ((sourcePixel >> 16) & 0xFF) * tint.r / 255;
  const Uint32 g = ((sourcePixel >> 8) & 0xFF) * tint.g / 255;
  const Uint32 b = (sourcePixel & 0xFF) * tint.b / 255;
  const Uint32 dr = (under >> 16) & 0xFF;
  const Uint32 dg = (under >> 8) & 0xFF;
  const Uint32 db = under & 0xFF;
  Uint32 outR = 0, outG = 0, outB = 0;
  switch (blend) {
    case DrawBlend::Alpha:
      // For example, a tinted red of 200 at alpha 128 over 100 gives (25600 + 12700) / 255 = 150.
      outR = (r * alpha + dr * (255 - alpha)) / 255;
      outG = (g * alpha + dg * (255 - alpha)) / 255;
      outB = (b * alpha + db * (255 - alpha)) / 255;
      break;
    case DrawBlend::Additive:
      // Capped, since a sum above 255 would spill into the neighbouring channel when the pixel is
      // packed.
      outR = std::min(255u, dr + r * alpha / 255);
      outG = std::min(255u, dg + g * alpha / 255);
      outB = std::min(255u, db + b * alpha / 255);
      break;
    case DrawBlend::Multiply:
      outR = r * dr / 255;
      outG = g * dg / 255;
      outB = b * db / 255;
      break;
  }
  return 0xFF000000u | (outR << 16) | (outG << 8) | outB;
}

// The part [from, to) of a row's pixels (x = first + i) where start + step * x stays in [low, high).
void narrow(float start, float step, float low, float high, float& from, float& to) {
  // The coordinate barely changes along the row, so the row is wholly in or wholly out; dividing
  // by such a step would give huge or undefined bounds.
  if (std::fabs(step) < DEGENERATE) {
    if (start < low || start >= high) to = from;
    return;
  }
  float a = (low - start) / step;
  float b = (high - start) / step;
  // A negative step meets the high bound first. Start 9, step -1 and the range 0 to 4 give a = 9
  // and b = 5, swapped to the span 5 to 9.
  if (a > b) std::swap(a, b);
  from = std::max(from, a);
  to = std::min(to, b);
}

}  // namespace

void affineBlit(SDL_Surface& frame, const AffineBlitArgs& args) {
  const SDL_Rect& rect = args.sourceRect;
  if (!args.source || rect.w <= 0 || rect.h <= 0) return;
  // Frame = topLeft + (u - rect.x) * across + (v - rect.y) * down, for source pixel coordinates.
  const float acrossX = (args.topRight.x - args.topLeft.x) / rect.w;
  const float acrossY = (args.topRight.y - args.topLeft.y) / rect.w;
  const float downX = (args.bottomLeft.x - args.topLeft.x) / rect.h;
  const float downY = (args.bottomLeft.y - args.topLeft.y) / rect.h;
  const float determinant = acrossX * downY - downX * acrossY;
  // A box squashed to a line covers no area, and the inverse below divides by this value.
  if (std::fabs(determinant) < DEGENERATE) return;
  // Inverse: source offsets per frame pixel step.
  const float uPerX = downY / determinant, uPerY = -downX / determinant;
  const float vPerX = -acrossY / determinant, vPerY = acrossX / determinant;

  // The fourth corner follows from the other three, as the box stays a parallelogram: (10, 10),
  // (30, 20) and (0, 30) give (20, 40).
  const float cornersX[] = {args.topLeft.x, args.topRight.x, args.bottomLeft.x,
                            args.topRight.x + args.bottomLeft.x - args.topLeft.x};
  const float cornersY[] = {args.topLeft.y, args.topRight.y, args.bottomLeft.y,
                            args.topRight.y + args.bottomLeft.y - args.topLeft.y};
  // The bounds round outwards so that no partly covered pixel is lost, then are cut to the clip.
  // The clip must lie within the frame, because the rows below are addressed with no further
  // check.
  const int left = std::max(static_cast<int>(std::floor(*std::min_element(cornersX, cornersX + 4))), args.clip.x);
  const int right = std::min(static_cast<int>(std::ceil(*std::max_element(cornersX, cornersX + 4))), args.clip.x + args.clip.w);
  const int top = std::max(static_cast<int>(std::floor(*std::min_element(cornersY, cornersY + 4))), args.clip.y);
  const int bottom = std::min(static_cast<int>(std::ceil(*std::max_element(cornersY, cornersY + 4))), args.clip.y + args.clip.h);
  if (left >= right || top >= bottom) return;

  for (int y = top; y < bottom; ++y) {
    // Source coordinates at the centre of pixel (left, y), relative to the rectangle.
    const float dy = static_cast<float>(y) + 0.5f - args.topLeft.y;
    const float dx = static_cast<float>(left) + 0.5f - args.topLeft.x;
    const float u0 = dx * uPerX + dy * uPerY;
    const float v0 = dx * vPerX + dy * vPerY;
    float from = 0;
    float to = static_cast<float>(right - left);
    narrow(u0, uPerX, 0, static_cast<float>(rect.w), from, to);
    narrow(v0, vPerX, 0, static_cast<float>(rect.h), from, to);
    // Both ends round up, which keeps the span half open: 2.3 to 5.0 paints pixels 3 and 4. If
    // narrow emptied the span, first is not below last and the row is skipped.
    const int first = std::max(static_cast<int>(std::ceil(from)), 0);
    const int last = std::min(static_cast<int>(std::ceil(to)), right - left);
    // The pitch counts bytes, so the row offset is added before the cast to pixels.
    Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(frame.pixels) + y * frame.pitch) + left;
    for (int i = first; i < last; ++i) {
      // Clamped: rounding at the span's ends must never read outside the rectangle.
      const int u = std::clamp(static_cast<int>(u0 + uPerX * static_cast<float>(i)), 0, rect.w - 1) + rect.x;
      const int v = std::clamp(static_cast<int>(v0 + vPerX * static_cast<float>(i)), 0, rect.h - 1) + rect.y;
      const Uint32 sourcePixel =
          reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(args.source->pixels) + v * args.source->pitch)[u];
      row[i] = mix(row[i], sourcePixel, args.opaque, args.tint, args.blend);
    }
  }
}

}  // namespace engine
