#pragma once
// Text in a system font (UTF-8, Chinese included), coloured by the node's colour and opacity.
//
// Until drawing measures real glyphs, the content size is an estimate from the font size: half
// an em for narrow characters, a full em for wide (CJK and full-width) ones, lines 1.2 em high.
// With a box width the text wraps at it; with a box height the size is the box.

#include <string>

#include "engine/render/DrawTypes.h"
#include "engine/scene/Node.h"

namespace engine {

class SystemFontLabel : public Node {
 public:
  static SystemFontLabel* create(const std::string& text, const std::string& fontName, float fontSize,
                                 const Size& box = Size(), TextAlignH alignH = TextAlignH::Center,
                                 TextAlignV alignV = TextAlignV::Center);

  void setString(const std::string& text);
  const std::string& getString() const { return text_; }
  void setFontName(const std::string& fontName) { fontName_ = fontName; }
  const std::string& getFontName() const { return fontName_; }
  void setFontSize(float fontSize);
  float getFontSize() const { return fontSize_; }
  // A zero width or height lets that side follow the text.
  void setDimensions(const Size& box);
  const Size& getDimensions() const { return box_; }
  void setHorizontalAlignment(TextAlignH align) { alignH_ = align; }
  TextAlignH getHorizontalAlignment() const { return alignH_; }
  void setVerticalAlignment(TextAlignV align) { alignV_ = align; }
  TextAlignV getVerticalAlignment() const { return alignV_; }

 private:
  SystemFontLabel() : Node(DrawKind::SystemFontLabel) {}
  void updateContentSize();

  std::string text_;
  std::string fontName_;
  float fontSize_ = 20;
  Size box_;
  TextAlignH alignH_ = TextAlignH::Center;
  TextAlignV alignV_ = TextAlignV::Center;
};

}  // namespace engine
