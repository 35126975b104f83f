/*
 * Builds a label whose glyphs are equal cells of one strip texture. create checks the cell size
 * and the texture, then setString stores the text, sizes the node and runs layout, which rebuilds
 * the whole glyph list. One byte of text is one cell.
 */
#include "engine/label/AtlasLabel.h"

#include "engine/platform/Log.h"
#include "engine/scene/TextureInfoCache.h"

namespace engine {

AtlasLabel* AtlasLabel::create(const std::string& text, const std::string& stripFile, int cellWidth, int cellHeight,
                               char firstChar) {
  if (cellWidth <= 0 || cellHeight <= 0) {
    logError("AtlasLabel: bad cell size %d x %d for %s", cellWidth, cellHeight, stripFile.c_str());
    return nullptr;
  }
  Texture* texture = TextureInfoCache::getInstance().getTexture(stripFile);
  if (!texture) return nullptr;
  AtlasLabel* label = new AtlasLabel();
  label->setAnchorPoint(Vec2(0.5f, 0.5f));
  label->texture_ = texture;
  label->cellWidth_ = cellWidth;
  label->cellHeight_ = cellHeight;
  label->firstChar_ = firstChar;
  // Comes last, since layout divides by the cell size and reads the texture and first character.
  label->setString(text);
  return autoreleasedOrNull(label, true);
}

void AtlasLabel::setString(const std::string& text) {
  text_ = text;
  setContentSize(Size(static_cast<float>(cellWidth_) * static_cast<float>(text_.size()), static_cast<float>(cellHeight_)));
  layout();
}

void AtlasLabel::layout() {
  glyphs_.clear();
  // Wide: a large strip of small cells holds more cells than an int counts.
  const long long columns = texture_->getPixelsWide() / cellWidth_;
  const long long rows = texture_->getPixelsHigh() / cellHeight_;
  for (size_t i = 0; i < text_.size(); ++i) {
    Glyph glyph;
    glyph.origin = Vec2(static_cast<float>(cellWidth_) * static_cast<float>(i), 0);
    // Compared as unsigned bytes, so bytes above 127 do not turn negative where char is signed.
    // With first character '0' and 5 columns, '7' has index 7: column 2, row 1.
    const long long index = static_cast<unsigned char>(text_[i]) - static_cast<unsigned char>(firstChar_);
    // A strip narrower than one cell has no columns, and the test keeps the divisions below from
    // dividing by zero.
    if (index >= 0 && columns > 0 && index < columns * rows) {
      glyph.source = Rect(static_cast<float>(index % columns * cellWidth_), static_cast<float>(index / columns * cellHeight_),
                          static_cast<float>(cellWidth_), static_cast<float>(cellHeight_));
    }
    // A character outside the strip is added too, with its source unset, so glyph i stays the one
    // of byte i.
    glyphs_.push_back(glyph);
  }
}

}  // namespace engine
