#pragma once
// One picture as the software backend paints it: its pixels (copied onto the frame with SDL's
// surface blits, or with BlendBlit's run copies when translucent) and mirrored copies made the
// first time a mirrored draw needs them.

#include "engine/render/sdl/AlphaRuns.h"
#include "engine/render/sdl/SdlHandles.h"

namespace engine {

class Picture {
 public:
  // Takes the pixels; they are kept as ARGB8888, or as the frame's own alpha-free layout when
  // every pixel is opaque. Null when SDL cannot convert them.
  static std::unique_ptr<Picture> fromSurface(SurfaceHandle pixels);

  int width() const { return facings_[0].pixels->w; }
  int height() const { return facings_[0].pixels->h; }
  bool opaque() const { return opaque_; }
  // The pixels as they are or mirrored; null only when memory runs out.
  SDL_Surface* pixels(bool mirrorX, bool mirrorY);
  // Where those pixels show (empty for an opaque picture); valid once pixels() gave them.
  const AlphaRuns& runs(bool mirrorX, bool mirrorY) const { return facings_[facing(mirrorX, mirrorY)].runs; }

 private:
  struct Facing {
    SurfaceHandle pixels;
    AlphaRuns runs;
  };

  Picture(SurfaceHandle pixels, bool opaque);
  static int facing(bool mirrorX, bool mirrorY) { return (mirrorX ? 1 : 0) + (mirrorY ? 2 : 0); }

  Facing facings_[4];  // as loaded, mirrored in x, in y, in both
  bool opaque_;
};

}  // namespace engine
