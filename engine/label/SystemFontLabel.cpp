/*
 * Estimates the size of system font text without measuring glyphs. The setters for text, font size
 * and box each store their value and run updateContentSize, which adds up em widths line by line
 * and lets a positive box side replace the estimated one. At size 20, "Hi" without a box gives 20
 * by 24.
 */
#include "engine/label/SystemFontLabel.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Utf8.h"

namespace engine {
namespace {

constexpr float NARROW_EM = 0.5f;
constexpr float WIDE_EM = 1.0f;
constexpr float LINE_EM = 1.2f;

// Ranges of code points counted as a full em wide, both ends included; all others count as half an
// em.
bool isWide(char32_t cp) {
  return (cp >= 0x1100 && cp <= 0x115F) || (cp >= 0x2E80 && cp <= 0xA4CF) || (cp >= 0xAC00 && cp <= 0xD7A3) ||
         (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFF60) ||
         (cp >= 0xFFE0 && cp <= 0xFFE6) || (cp >= 0x20000 && cp <= 0x3FFFD);
}

}  // namespace

SystemFontLabel* SystemFontLabel::create(const std::string& text, const std::string& fontName, float fontSize,
                                         const Size& box, TextAlignH alignH, TextAlignV alignV) {
  SystemFontLabel* label = new SystemFontLabel();
  label->setAnchorPoint(Vec2(0.5f, 0.5f));
  label->text_ = text;
  label->fontName_ = fontName;
  // A negative size becomes 0, and so does a NaN, because std::max keeps its first argument when
  // the comparison is false.
  label->fontSize_ = std::max(0.0f, fontSize);
  label->box_ = box;
  label->alignH_ = alignH;
  label->alignV_ = alignV;
  label->updateContentSize();
  return autoreleasedOrNull(label, true);
}

void SystemFontLabel::setString(const std::string& text) {
  text_ = text;
  updateContentSize();
}

void SystemFontLabel::setFontSize(float fontSize) {
  fontSize_ = std::max(0.0f, fontSize);
  updateContentSize();
}

void SystemFontLabel::setDimensions(const Size& box) {
  box_ = box;
  updateContentSize();
}

void SystemFontLabel::updateContentSize() {
  float widest = 0;
  int lines = 0;
  float lineWidth = 0;
  auto endLine = [&] {
    widest = std::max(widest, lineWidth);
    // A line wider than the box counts as the rows it would fill: 250 in a box of 100 gives 3. An
    // empty line still counts as one.
    lines += box_.width > 0 && lineWidth > box_.width ? static_cast<int>(std::ceil(lineWidth / box_.width)) : 1;
    lineWidth = 0;
  };
  for (char32_t cp : decodeUtf8(text_)) {
    if (cp == U'\n') {
      endLine();
      continue;
    }
    lineWidth += (isWide(cp) ? WIDE_EM : NARROW_EM) * fontSize_;
  }
  // Closes the last line, which no line break ends.
  endLine();
  float width = box_.width > 0 ? box_.width : widest;
  float height = box_.height > 0 ? box_.height : lines * LINE_EM * fontSize_;
  // Empty text has no height unless the box sets one, although the count above gives it one line.
  setContentSize(Size(width, text_.empty() && box_.height <= 0 ? 0 : height));
}

}  // namespace engine
