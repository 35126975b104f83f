#pragma once
// One picture as the software backend paints it: its pixels (copied onto the frame with SDL's
// surface blits, the fastest software path) and mirrored copies made the first time a mirrored
// draw needs them.

#include "engine/render/sdl/SdlHandles.h"

namespace engine {

class Picture {
 public:
  // Takes the pixels; they are kept as ARGB8888, or as the frame's own alpha-free layout when
  // every pixel is opaque. Null when SDL cannot convert them.
  static std::unique_ptr<Picture> fromSurface(SurfaceHandle pixels);

  int width() const { return pixels_->w; }
  int height() const { return pixels_->h; }
  bool opaque() const { return opaque_; }
  // The pixels as they are or mirrored; null only when memory runs out.
  SDL_Surface* pixels(bool mirrorX, bool mirrorY);

 private:
  Picture(SurfaceHandle pixels, bool opaque) : pixels_(std::move(pixels)), opaque_(opaque) {}

  SurfaceHandle pixels_;
  SurfaceHandle mirrored_[3];  // x, y, both
  bool opaque_;
};

}  // namespace engine
