/*
 * Converts a surface to 32-bit pixels, finds out whether it is opaque throughout, and hands out
 * the result in four facings. The facing as loaded exists from construction; the others are
 * derived from it on first request and then kept. The picture goes on owning the surfaces it hands
 * out.
 */
#include "engine/render/sdl/Picture.h"

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

Uint32* row(SDL_Surface& surface, int y) {
  return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface.pixels) + y * surface.pitch);
}

// Reads alpha from the top byte, so the surface must already be ARGB8888.
bool everyPixelOpaque(SDL_Surface& surface) {
  for (int y = 0; y < surface.h; ++y) {
    const Uint32* pixels = row(surface, y);
    for (int x = 0; x < surface.w; ++x) {
      if ((pixels[x] >> 24) != 0xFF) return false;
    }
  }
  return true;
}

SurfaceHandle mirror(SDL_Surface& source, bool mirrorX, bool mirrorY) {
  SurfaceHandle copy(SDL_CreateRGBSurfaceWithFormat(0, source.w, source.h, 32, source.format->format));
  if (!copy) return copy;
  for (int y = 0; y < source.h; ++y) {
    const Uint32* from = row(source, mirrorY ? source.h - 1 - y : y);
    Uint32* to = row(*copy, y);
    if (mirrorX) {
      std::reverse_copy(from, from + source.w, to);
    } else {
      std::memcpy(to, from, static_cast<size_t>(source.w) * sizeof(Uint32));
    }
  }
  return copy;
}

}  // namespace

std::unique_ptr<Picture> Picture::fromSurface(SurfaceHandle pixels) {
  if (!pixels) return nullptr;
  SurfaceHandle argb(SDL_ConvertSurfaceFormat(pixels.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  if (!argb) return nullptr;
  const bool opaque = everyPixelOpaque(*argb);
  if (opaque) {
    SurfaceHandle withoutAlpha(SDL_ConvertSurfaceFormat(argb.get(), SDL_PIXELFORMAT_RGB888, 0));
    if (!withoutAlpha) return nullptr;
    argb = std::move(withoutAlpha);
  }
  return std::unique_ptr<Picture>(new Picture(std::move(argb), opaque));
}

Picture::Picture(SurfaceHandle pixels, bool opaque) : opaque_(opaque) {
  // The runs are read before the handle is moved away; in the other order pixels would be empty
  // here.
  if (!opaque_) facings_[0].runs = AlphaRuns(*pixels);
  facings_[0].pixels = std::move(pixels);
}

SDL_Surface* Picture::pixels(bool mirrorX, bool mirrorY) {
  Facing& wanted = facings_[facing(mirrorX, mirrorY)];
  if (!wanted.pixels) {
    wanted.pixels = mirror(*facings_[0].pixels, mirrorX, mirrorY);
    // Pixels and runs are made together, so they always describe the same facing. When mirroring
    // fails the slot stays empty and the next call tries again.
    if (wanted.pixels && !opaque_) wanted.runs = AlphaRuns(*wanted.pixels);
  }
  return wanted.pixels.get();
}

}  // namespace engine
