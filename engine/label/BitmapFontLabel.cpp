/*
 * Places the glyphs of a bitmap font for a text of one or more lines. create loads the font and
 * then the page picture it names, and setString runs layout, which decodes the UTF-8, walks a pen
 * over the characters and sets the content size.
 */
#include "engine/label/BitmapFontLabel.h"

#include <algorithm>

#include "engine/base/Utf8.h"
#include "engine/scene/TextureInfoCache.h"

namespace engine {

BitmapFontLabel* BitmapFontLabel::create(const std::string& text, const std::string& fntFile) {
  BitmapFont* font = BitmapFont::load(fntFile);
  Texture* texture = font ? TextureInfoCache::getInstance().getTexture(font->getPageFile()) : nullptr;
  if (!texture) return nullptr;
  BitmapFontLabel* label = new BitmapFontLabel();
  label->setAnchorPoint(Vec2(0.5f, 0.5f));
  label->fntFile_ = fntFile;
  label->font_ = font;
  label->texture_ = texture;
  // Comes after the font is set, because layout reads it.
  label->setString(text);
  return autoreleasedOrNull(label, true);
}

void BitmapFontLabel::setString(const std::string& text) {
  text_ = text;
  layout();
}

void BitmapFontLabel::layout() {
  glyphs_.clear();
  std::u32string chars = decodeUtf8(text_);
  int lines = 1 + static_cast<int>(std::count(chars.begin(), chars.end(), U'\n'));
  float lineHeight = font_->getLineHeight();
  // y grows upwards, so the first line starts at the full height and each line break steps down:
  // two lines of height 20 have their tops at 40 and 20.
  float top = lines * lineHeight;
  float penX = 0, widest = 0;
  for (char32_t cp : chars) {
    if (cp == U'\n') {
      widest = std::max(widest, penX);
      penX = 0;
      top -= lineHeight;
      continue;
    }
    const BitmapGlyph* glyph = font_->findGlyph(cp);
    if (!glyph) continue;
    // The font measures down from the line's top, the label up from its bottom: top 40, offset 3
    // and glyph height 12 put the lower edge at 25.
    Vec2 origin(penX + glyph->xOffset, top - glyph->yOffset - glyph->source.size.height);
    glyphs_.push_back({glyph->source, origin});
    penX += glyph->xAdvance;
  }
  // The last line has no line break after it to record its width.
  widest = std::max(widest, penX);
  setContentSize(Size(widest, text_.empty() ? 0 : lines * lineHeight));
}

}  // namespace engine
