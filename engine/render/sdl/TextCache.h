#pragma once
// Text pictures for the software backend: opens the mapped font at each pixel size once, renders
// each distinct text once in white (tint and opacity are applied when drawing), and forgets
// texts not drawn for a while, so changing labels do not pile up.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>

#include "engine/render/DrawList.h"
#include "engine/render/FontMapping.h"
#include "engine/render/sdl/Picture.h"

namespace engine {

class TextCache {
 public:
  // Frames a text may go undrawn before its picture is freed.
  static constexpr uint64_t UNUSED_FRAMES_KEPT = 120;

  explicit TextCache(FontMapping fonts);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // Null for empty text or when no font is usable. wrapWidthPx 0: lines break only at '\n'.
  // Sizes are pixels, which are design units at the design resolution.
  Picture* get(const std::string& text, const TextStyle& style, int wrapWidthPx);
  // Call once per painted frame.
  void endFrame();
  size_t size() const { return texts_.size(); }

 private:
  struct Entry {
    std::unique_ptr<Picture> picture;
    uint64_t lastUsedFrame = 0;
  };
  TTF_Font* font(const FontChoice& choice, int pixelSize);
  std::unique_ptr<Picture> render(const std::string& text, const TextStyle& style, int wrapWidthPx);

  FontMapping fonts_;
  bool ttfReady_ = false;
  std::map<std::tuple<std::string, int, bool>, FontHandle> openFonts_;  // (path, size, bold); null = failed
  std::unordered_map<std::string, Entry> texts_;
  uint64_t frame_ = 0;
};

}  // namespace engine
