#pragma once
// One frame's drawing, in painting order, as the scene walk produces it and a backend consumes
// it. Kept apart from any backend so that the walk can be tested headless.

#include <string>
#include <vector>

#include "engine/render/DrawTypes.h"

namespace engine {

struct TextStyle {
  std::string fontName;     // as the game names it ("Arial-BoldMT"); the backend maps it to a font file
  float fontSize = 20;      // design units
  TextAlignH alignH = TextAlignH::Center;
  TextAlignV alignV = TextAlignV::Center;
  bool wrap = false;        // wrap lines at the box width
};

// Every command covers the local box (0, 0)-(width, height), y up, mapped by transform into
// design space. colour carries both tint and opacity (a).
struct DrawCommand {
  enum class Kind {
    Image,    // text = image file name; source = sub-rectangle (empty: whole picture)
    Fill,     // the box filled with colour
    Outline,  // the box's edges in colour, and text (a name) written small inside when not empty
    Text,     // text in style, placed inside the box by the alignment
  };
  Kind kind = Kind::Fill;
  DrawTransform transform;
  float width = 0, height = 0;
  DrawColor color;
  DrawBlend blend = DrawBlend::Alpha;
  std::string text;
  DrawPixelRect source;
  TextStyle style;
  DrawClip clip;  // set inside clipping views (scroll, list and page views)
};

class DrawList {
 public:
  void clear() { commands_.clear(); }
  void add(DrawCommand command) { commands_.push_back(std::move(command)); }
  const std::vector<DrawCommand>& commands() const { return commands_; }
  size_t size() const { return commands_.size(); }
  bool empty() const { return commands_.empty(); }

  DrawColor background{0, 0, 0, 255};  // the colour the frame is cleared to

 private:
  std::vector<DrawCommand> commands_;
};

}  // namespace engine
