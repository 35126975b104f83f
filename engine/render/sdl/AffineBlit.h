#pragma once
// Paints a rotated (or sheared) picture onto the frame: each frame pixel inside the turned box
// takes the nearest source pixel, tinted, and mixes by the blend mode. SDL's own textured
// triangles do the same several times slower.

#include <SDL.h>

#include "engine/render/DrawTypes.h"

namespace engine {

struct AffineBlitArgs {
  SDL_Surface* source = nullptr;  // ARGB8888, or RGB888 when opaque
  bool opaque = false;
  SDL_Rect sourceRect{};          // source pixels shown
  // Where the source rectangle's top-left, top-right and bottom-left corners land, in frame pixels.
  SDL_FPoint topLeft{}, topRight{}, bottomLeft{};
  DrawColor tint;
  DrawBlend blend = DrawBlend::Alpha;
  SDL_Rect clip{};                // frame pixels that may change
};

// The frame is RGB888 (XRGB8888). Does nothing for a degenerate box.
void affineBlit(SDL_Surface& frame, const AffineBlitArgs& args);

}  // namespace engine
