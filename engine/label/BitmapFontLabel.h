#pragma once
// Text drawn with a bitmap font (".fnt" and its page picture), lines left-aligned. The content
// size is the widest line's advance by the number of lines times the font's line height.

#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/label/BitmapFont.h"
#include "engine/scene/Node.h"
#include "engine/scene/Texture.h"

namespace engine {

class BitmapFontLabel : public Node {
 public:
  // Null (logged) when the font file or its page picture is missing or unusable.
  static BitmapFontLabel* create(const std::string& text, const std::string& fntFile);

  void setString(const std::string& text);
  const std::string& getString() const { return text_; }
  const std::string& getFontFile() const { return fntFile_; }
  BitmapFont* getFont() const { return font_.get(); }
  Texture* getTexture() const { return texture_.get(); }

  struct Glyph {
    Rect source;  // pixels in the page picture, origin top-left
    Vec2 origin;  // lower-left corner of the glyph in the label
  };
  // Characters the font lacks take no space and have no glyph.
  const std::vector<Glyph>& getGlyphs() const { return glyphs_; }

 private:
  BitmapFontLabel() : Node(DrawKind::BitmapFontLabel) {}
  void layout();

  std::string text_;
  std::string fntFile_;
  RefPtr<BitmapFont> font_;
  RefPtr<Texture> texture_;
  std::vector<Glyph> glyphs_;
};

}  // namespace engine
