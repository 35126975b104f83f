#pragma once
// Real PNG files for drawing tests: pictures of coloured blocks (2 x 2 of them show where each
// corner of a picture ends up).

#if KIVOTRA_HAS_DRAWING

#include <SDL_image.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/DrawTypes.h"

namespace rendertest {

// Blocks of blockPx pixels, rows from the top.
inline bool writeBlocksPng(const std::string& path, const std::vector<std::vector<engine::DrawColor>>& rows,
                           int blockPx = 8) {
  if (rows.empty() || rows[0].empty()) return false;
  const int columns = static_cast<int>(rows[0].size());
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, blockPx * columns, blockPx * static_cast<int>(rows.size()),
                                                        32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return false;
  for (size_t row = 0; row < rows.size(); ++row) {
    for (size_t column = 0; column < rows[row].size(); ++column) {
      const engine::DrawColor c = rows[row][column];
      SDL_Rect block{static_cast<int>(column) * blockPx, static_cast<int>(row) * blockPx, blockPx, blockPx};
      SDL_FillRect(surface, &block, SDL_MapRGBA(surface->format, c.r, c.g, c.b, c.a));
    }
  }
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
  SDL_FreeSurface(surface);
  return saved;
}

// Blocks of blockPx pixels: top-left, top-right, bottom-left, bottom-right.
inline bool writeQuadrantPng(const std::string& path, engine::DrawColor tl, engine::DrawColor tr, engine::DrawColor bl,
                             engine::DrawColor br, int blockPx = 8) {
  return writeBlocksPng(path, {{tl, tr}, {bl, br}}, blockPx);
}

}  // namespace rendertest

#endif
