#pragma once
// Text pictures for one SDL renderer: opens the mapped font at each pixel size once, renders
// each distinct text once in white (tint and opacity are applied when drawing), and forgets
// texts not drawn for a while, so changing labels do not pile up.

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>

#include "engine/render/DrawList.h"
#include "engine/render/FontMapping.h"
#include "engine/render/sdl/SdlHandles.h"

namespace engine {

struct TextPicture {
  SDL_Texture* texture = nullptr;  // null for empty text or when no font is usable; owned by the cache
  int width = 0, height = 0;       // pixels = design units at the design resolution
};

class TextCache {
 public:
  // Frames a text may go undrawn before its picture is freed.
  static constexpr uint64_t UNUSED_FRAMES_KEPT = 120;

  TextCache(SDL_Renderer* renderer, FontMapping fonts);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // wrapWidthPx 0: lines break only at '\n'.
  const TextPicture& get(const std::string& text, const TextStyle& style, int wrapWidthPx);
  // Call once per painted frame.
  void endFrame();
  size_t size() const { return texts_.size(); }

 private:
  struct Entry {
    TextureHandle owner;
    TextPicture picture;
    uint64_t lastUsedFrame = 0;
  };
  TTF_Font* font(const FontChoice& choice, int pixelSize);
  TextPicture render(const std::string& text, const TextStyle& style, int wrapWidthPx, TextureHandle& owner);

  SDL_Renderer* renderer_;  // not owned
  FontMapping fonts_;
  bool ttfReady_ = false;
  std::map<std::tuple<std::string, int, bool>, FontHandle> openFonts_;  // (path, size, bold); null = failed
  std::unordered_map<std::string, Entry> texts_;
  uint64_t frame_ = 0;
};

}  // namespace engine
