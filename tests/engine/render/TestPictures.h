#pragma once
// Real PNG files for drawing tests: a picture of 2 x 2 coloured blocks shows where each corner
// of a picture ends up.

#if KIVOTRA_HAS_DRAWING

#include <SDL_image.h>

#include <filesystem>
#include <string>

#include "engine/render/DrawTypes.h"

namespace rendertest {

// Blocks of blockPx pixels: top-left, top-right, bottom-left, bottom-right.
inline bool writeQuadrantPng(const std::string& path, engine::DrawColor tl, engine::DrawColor tr, engine::DrawColor bl,
                             engine::DrawColor br, int blockPx = 8) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, blockPx * 2, blockPx * 2, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return false;
  const engine::DrawColor colors[2][2] = {{tl, tr}, {bl, br}};
  for (int row = 0; row < 2; ++row) {
    for (int column = 0; column < 2; ++column) {
      const engine::DrawColor c = colors[row][column];
      SDL_Rect block{column * blockPx, row * blockPx, blockPx, blockPx};
      SDL_FillRect(surface, &block, SDL_MapRGBA(surface->format, c.r, c.g, c.b, c.a));
    }
  }
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
  SDL_FreeSurface(surface);
  return saved;
}

}  // namespace rendertest

#endif
