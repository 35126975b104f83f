#pragma once
// A bitmap font read from a text ".fnt" file (the common "info/common/page/char" lines): line
// height, the picture holding the glyphs and each glyph's cell and metrics. Loaded once per file.

#include <string>
#include <unordered_map>

#include "engine/base/Rect.h"
#include "engine/base/Ref.h"

namespace engine {

struct BitmapGlyph {
  Rect source;       // pixels in the page picture, origin top-left
  float xOffset = 0;  // from the pen to the glyph's left edge
  float yOffset = 0;  // from the line's top down to the glyph's top edge
  float xAdvance = 0;
};

class BitmapFont : public Ref {
 public:
  // The cached font, or null (logged) when the file is missing or holds no common line, page
  // or glyph.
  static BitmapFont* load(const std::string& fntFile);
  // Parses the text of a ".fnt" file; null (logged with `name`) when it is not usable.
  static BitmapFont* parse(const std::string& text, const std::string& name);
  static void clearCache();

  float getLineHeight() const { return lineHeight_; }
  float getBase() const { return base_; }
  // The page picture, as named in the file.
  const std::string& getPageFile() const { return pageFile_; }
  // Null for a character the font lacks.
  const BitmapGlyph* findGlyph(char32_t cp) const;

 private:
  BitmapFont() = default;
  float lineHeight_ = 0;
  float base_ = 0;
  std::string pageFile_;
  std::unordered_map<char32_t, BitmapGlyph> glyphs_;
};

}  // namespace engine
