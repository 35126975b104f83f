#pragma once
// Digits (or any run of characters) drawn from a strip picture of equal cells: the cell of a
// character is its distance from the first character, counted left to right, then top to bottom.
// The content size is one cell per character.

#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/scene/Texture.h"

namespace engine {

class AtlasLabel : public Node {
 public:
  // Null (logged) when the strip is missing or a cell size is not positive.
  static AtlasLabel* create(const std::string& text, const std::string& stripFile, int cellWidth, int cellHeight,
                            char firstChar);

  void setString(const std::string& text);
  const std::string& getString() const { return text_; }
  Texture* getTexture() const { return texture_.get(); }
  int getCellWidth() const { return cellWidth_; }
  int getCellHeight() const { return cellHeight_; }
  char getFirstChar() const { return firstChar_; }

  struct Glyph {
    Rect source;   // the cell in the strip, pixels, origin top-left; empty when outside the strip
    Vec2 origin;   // lower-left corner of the cell in the label
  };
  // Laid out when the text is set, not each time the label is drawn.
  const std::vector<Glyph>& getGlyphs() const { return glyphs_; }

 private:
  AtlasLabel() : Node(DrawKind::AtlasLabel) {}
  void layout();
  std::string text_;
  std::vector<Glyph> glyphs_;
  RefPtr<Texture> texture_;
  int cellWidth_ = 0;
  int cellHeight_ = 0;
  char firstChar_ = '0';
};

}  // namespace engine
