/*
 * Turns a text and its style into a ready picture, rendering only on the first request. A lookup
 * in get builds a key from everything that changes the look; on a miss, render resolves the font
 * file, takes the font from a second cache and draws the text in white. Both caches store null for
 * failures, so a broken font does not cost a new attempt and a log line per frame. The frame
 * counter links the rest: get stamps entries with it and endFrame drops the stale ones.
 */
#include "engine/render/sdl/TextCache.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Log.h"

namespace engine {

namespace {

constexpr int MIN_FONT_PX = 4;
constexpr int MAX_FONT_PX = 256;

int ttfAlignment(TextAlignH align) {
  switch (align) {
    case TextAlignH::Left: return TTF_WRAPPED_ALIGN_LEFT;
    case TextAlignH::Center: return TTF_WRAPPED_ALIGN_CENTER;
    case TextAlignH::Right: return TTF_WRAPPED_ALIGN_RIGHT;
  }
  return TTF_WRAPPED_ALIGN_LEFT;
}

}  // namespace

TextCache::TextCache(FontMapping fonts) : fonts_(std::move(fonts)) {
  ttfReady_ = TTF_Init() == 0;
  if (!ttfReady_) logError("text drawing is off: the font library did not start (%s)", TTF_GetError());
}

TextCache::~TextCache() {
  texts_.clear();
  // Members are destroyed only after this body, which would be after TTF_Quit; fonts have to be
  // closed before the library shuts down.
  openFonts_.clear();
  if (ttfReady_) TTF_Quit();
}

TTF_Font* TextCache::font(const FontChoice& choice, int pixelSize) {
  auto key = std::make_tuple(choice.path, pixelSize, choice.bold);
  auto found = openFonts_.find(key);
  if (found != openFonts_.end()) return found->second.get();
  FontHandle opened(TTF_OpenFont(choice.path.c_str(), pixelSize));
  if (!opened) {
    logWarning("font %s could not be opened (%s): its texts are not drawn", choice.path.c_str(), TTF_GetError());
  } else if (choice.bold) {
    TTF_SetFontStyle(opened.get(), TTF_STYLE_BOLD);
  }
  // A failed open is stored as null too, so each path, size and weight is tried and logged once.
  return openFonts_.emplace(key, std::move(opened)).first->second.get();
}

Picture* TextCache::get(const std::string& text, const TextStyle& style, int wrapWidthPx) {
  std::string key = formatString("%s\x1f%.2f\x1f%d\x1f%d\x1f", style.fontName.c_str(), style.fontSize, wrapWidthPx,
                                 static_cast<int>(style.alignH)) + text;
  // A stored entry may hold a null picture, which counts as found: a text that failed is tried
  // again only after its entry has expired.
  auto found = texts_.find(key);
  if (found == texts_.end()) {
    Entry entry;
    entry.picture = render(text, style, wrapWidthPx);
    found = texts_.emplace(std::move(key), std::move(entry)).first;
  }
  found->second.lastUsedFrame = frame_;
  return found->second.picture.get();
}

std::unique_ptr<Picture> TextCache::render(const std::string& text, const TextStyle& style, int wrapWidthPx) {
  if (!ttfReady_ || text.empty()) return nullptr;
  const FontChoice choice = fonts_.resolve(style.fontName);
  if (choice.path.empty()) {
    logWarning("no font file for %s: its texts are not drawn", style.fontName.c_str());
    return nullptr;
  }
  // Rounds to whole pixels, then limits: 13.6 gives 14, 2.4 gives 4 and 300 gives 256.
  const int pixelSize = std::clamp(static_cast<int>(std::lround(style.fontSize)), MIN_FONT_PX, MAX_FONT_PX);
  TTF_Font* ttf = font(choice, pixelSize);
  if (!ttf) return nullptr;
  // Alignment is a state of the shared font, left over from the last text drawn with it, so it is
  // set before each render.
  TTF_SetFontWrappedAlign(ttf, ttfAlignment(style.alignH));
  // A negative width is raised to 0, since the cast to unsigned would turn it into a huge one.
  SurfaceHandle surface(TTF_RenderUTF8_Blended_Wrapped(ttf, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                       static_cast<Uint32>(std::max(wrapWidthPx, 0))));
  if (!surface) {
    logWarning("text could not be drawn in %s (%s)", choice.path.c_str(), TTF_GetError());
    return nullptr;
  }
  return Picture::fromSurface(std::move(surface));
}

void TextCache::endFrame() {
  ++frame_;
  // The limit itself is still kept: a text last drawn at frame 10 survives frame 130 and is freed
  // when the counter reaches 131.
  std::erase_if(texts_, [this](const auto& item) { return frame_ - item.second.lastUsedFrame > UNUSED_FRAMES_KEPT; });
}

}  // namespace engine
