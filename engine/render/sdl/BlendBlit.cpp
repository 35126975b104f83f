/*
 * Copies an upright picture onto the frame run by run, using AlphaRuns to skip clear pixels and
 * copy solid ones. blendBlit checks the rectangles, cuts the rows to those asked for and picks the
 * unscaled or the scaled path. The two paths use different blend formulas on purpose, as their
 * roundings differ. The scaled path samples through sampleColumns and sampleRow, which depend only
 * on the two rectangles, so a copy drawn in bands of rows matches one drawn whole.
 */
#include "engine/render/sdl/BlendBlit.h"

#include <algorithm>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {

const Uint32* row(const SDL_Surface& surface, int y) {
  return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) + y * surface.pitch);
}

Uint32* row(SDL_Surface& surface, int y) {
  return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface.pixels) + y * surface.pitch);
}

// The unscaled blend: each product shifted down on its own, then summed. Red and blue are worked
// side by side; no channel can carry into the next, as each sum stays below 255.
Uint32 blendUnscaled(Uint32 source, Uint32 under) {
  const Uint32 alpha = source >> 24;
  const Uint32 keep = 255 - alpha;
  // Shifting by 8 divides by 256, not 255, so the result runs slightly dark: white over white at
  // alpha 128 gives 127 + 126 = 253, where blendScaled gives 255.
  const Uint32 rb = ((((source & 0xFF00FF) * alpha) >> 8) & 0xFF00FF) + ((((under & 0xFF00FF) * keep) >> 8) & 0xFF00FF);
  // Green's products are left in bits 8 to 15, where green belongs, so masking the low byte away
  // does the work of the shift.
  const Uint32 g = ((((source >> 8) & 0xFF) * alpha) & 0xFF00) + ((((under >> 8) & 0xFF) * keep) & 0xFF00);
  return 0xFF000000u | rb | g;
}

// The scaled blend: the source premultiplied by its alpha plus what its alpha leaves of the frame,
// each rounded down on its own.
Uint32 blendScaled(Uint32 source, Uint32 under) {
  const Uint32 alpha = source >> 24;
  const Uint32 keep = 255 - alpha;
  Uint32 out = 0xFF000000u;
  for (int shift = 0; shift < 24; shift += 8) {
    // Two separate divisions, not one over the sum: joining them could change a result by one.
    const Uint32 channel = ((source >> shift) & 0xFF) * alpha / 255 + keep * ((under >> shift) & 0xFF) / 255;
    out |= channel << shift;
  }
  return out;
}

// A row of partly transparent pixels, blended as blendUnscaled does, four pixels at a time where
// the processor can: their channels side by side in 16-bit lanes, each times its pixel's alpha.
void blendRow(const Uint32* source, Uint32* under, int count) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i full = _mm_set1_epi16(255);
  const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  const auto mix = [&](__m128i pixels, __m128i beneath, __m128i alphas) {
    // The largest product, 255 * 255 = 65025, still fits an unsigned 16-bit lane, so keeping the
    // low half loses nothing. The shift must be the logical one, as the top bit may be set.
    const __m128i shown = _mm_srli_epi16(_mm_mullo_epi16(pixels, alphas), 8);
    const __m128i kept = _mm_srli_epi16(_mm_mullo_epi16(beneath, _mm_sub_epi16(full, alphas)), 8);
    return _mm_add_epi16(shown, kept);
  };
  for (; i + 4 <= count; i += 4) {
    // Unaligned loads, since a run may begin at any column.
    const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + i));
    const __m128i beneath = _mm_loadu_si128(reinterpret_cast<const __m128i*>(under + i));
    __m128i alpha = _mm_srli_epi32(pixels, 24);
    alpha = _mm_or_si128(alpha, _mm_slli_epi32(alpha, 16));  // each pixel's alpha in both its halves
    // Widening bytes to 16 bits leaves room for two pixels in a register, so the four are mixed as
    // a low and a high pair. Doubling each 32-bit alpha spreads it over all four lanes of its
    // pixel.
    const __m128i low = mix(_mm_unpacklo_epi8(pixels, zero), _mm_unpacklo_epi8(beneath, zero),
                            _mm_unpacklo_epi32(alpha, alpha));
    const __m128i high = mix(_mm_unpackhi_epi8(pixels, zero), _mm_unpackhi_epi8(beneath, zero),
                             _mm_unpackhi_epi32(alpha, alpha));
    // The blended top byte means nothing, so it is forced to 255, as blendUnscaled does.
    _mm_storeu_si128(reinterpret_cast<__m128i*>(under + i), _mm_or_si128(_mm_packus_epi16(low, high), opaque));
  }
#endif
  // Takes the pixels left over: a run of 10 has 8 done above and 2 here. Without SSE2 it does the
  // whole run.
  for (; i < count; ++i) under[i] = blendUnscaled(source[i], under[i]);
}

// 16.16 steps through the source, starting half a step in.
uint64_t step(int sourceLength, int frameLength) {
  // Widened to 64 bits before the shift, which would overflow an int from a length of 32768. The
  // frame length must not be zero; the callers test for that.
  return (static_cast<uint64_t>(sourceLength) << 16) / static_cast<uint64_t>(frameLength);
}

void blitUnscaled(SDL_Surface& frame, const SDL_Surface& source, const AlphaRuns& runs, const SDL_Rect& from,
                  const SDL_Rect& to, int firstRow, int endRow) {
  const int fromEnd = from.x + from.w;
  const int shift = to.x - from.x;  // frame column minus source column
  for (int y = firstRow; y < endRow; ++y) {
    const int sourceY = from.y + y - to.y;
    const Uint32* pixels = row(source, sourceY);
    Uint32* under = row(frame, y);
    for (const AlphaRuns::Run& run : runs.row(sourceY)) {
      // Runs are ordered left to right, so no later one can reach the rectangle either.
      if (run.begin >= fromEnd) break;
      const int begin = std::max(run.begin, from.x);
      const int end = std::min(run.end, fromEnd);
      if (begin >= end) continue;
      if (run.solid) {
        // At alpha 255 the source replaces the frame outright, and its top byte is already the 255
        // that the blend would write.
        std::memcpy(under + begin + shift, pixels + begin, static_cast<size_t>(end - begin) * sizeof(Uint32));
        continue;
      }
      blendRow(pixels + begin, under + begin + shift, end - begin);
    }
  }
}

void blitScaled(SDL_Surface& frame, const SDL_Surface& source, const AlphaRuns& runs, const SDL_Rect& from,
                const SDL_Rect& to, int firstRow, int endRow) {
  // Every row samples the same columns, so they are worked out once.
  std::vector<int> columns;
  sampleColumns(from, to, columns);
  const int fromEnd = from.x + from.w;
  for (int y = firstRow; y < endRow; ++y) {
    // Counted from the top of the whole target, not from firstRow, so a band samples the same
    // source rows as a full copy.
    const int sourceY = sampleRow(from, to, y - to.y);
    const Uint32* pixels = row(source, sourceY);
    Uint32* under = row(frame, y) + to.x;
    auto first = columns.begin();
    for (const AlphaRuns::Run& run : runs.row(sourceY)) {
      if (run.begin >= fromEnd) break;
      // The frame columns that sample this run.
      first = std::lower_bound(first, columns.end(), run.begin);
      // The columns never decrease, which the binary search needs. With columns 0, 0, 1, 1, 2, 2,
      // 3, 3, the run [1, 3) covers frame columns 2 to 5. When shrinking, a run may fall between
      // samples and cover none.
      const auto last = std::lower_bound(first, columns.end(), run.end);
      const size_t begin = static_cast<size_t>(first - columns.begin());
      const size_t end = static_cast<size_t>(last - columns.begin());
      if (run.solid) {
        for (size_t i = begin; i < end; ++i) under[i] = pixels[columns[i]];
      } else {
        for (size_t i = begin; i < end; ++i) under[i] = blendScaled(pixels[columns[i]], under[i]);
      }
      // The next run starts further right, so its search can resume here.
      first = last;
    }
  }
}

bool inside(const SDL_Rect& rect, const SDL_Surface& surface) {
  return rect.x >= 0 && rect.y >= 0 && rect.w > 0 && rect.h > 0 && rect.x + rect.w <= surface.w &&
         rect.y + rect.h <= surface.h;
}

}  // namespace

void sampleColumns(const SDL_Rect& from, const SDL_Rect& to, std::vector<int>& columns) {
  columns.resize(static_cast<size_t>(std::max(to.w, 0)));
  if (to.w <= 0) return;
  const uint64_t stepX = step(from.w, to.w);
  // Starting half a step in samples the middle of each frame pixel. Stretching 4 columns to 8 has
  // a step of 0.5 and starts at 0.25, giving 0, 0, 1, 1, 2, 2, 3, 3. The last position stays below
  // the source width, so no column falls outside the rectangle.
  uint64_t position = stepX / 2;
  for (int& column : columns) {
    column = from.x + static_cast<int>(position >> 16);
    position += stepX;
  }
}

int sampleRow(const SDL_Rect& from, const SDL_Rect& to, int y) {
  if (to.h <= 0) return from.y;
  const uint64_t stepY = step(from.h, to.h);
  return from.y + static_cast<int>((stepY / 2 + static_cast<uint64_t>(y) * stepY) >> 16);
}

void blendBlit(SDL_Surface& frame, const SDL_Surface& source, const AlphaRuns& runs, const SDL_Rect& from,
               const SDL_Rect& to, int firstRow, int endRow) {
  // A rectangle that is empty or reaches outside draws nothing at all; it is not trimmed, as that
  // would change the scale. The loops below rely on this for their memory bounds.
  if (!inside(from, source) || !inside(to, frame)) return;
  firstRow = std::max(firstRow, to.y);
  endRow = std::min(endRow, to.y + to.h);
  if (firstRow >= endRow) return;
  if (from.w == to.w && from.h == to.h) {
    blitUnscaled(frame, source, runs, from, to, firstRow, endRow);
  } else {
    blitScaled(frame, source, runs, from, to, firstRow, endRow);
  }
}

}  // namespace engine
