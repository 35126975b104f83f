#pragma once
// What the scene walk knows when it reaches a node: where its local box lands in design space
// and its displayed colour and opacity (own values times what its ancestors cascade).

#include "engine/render/DrawList.h"

namespace engine {

struct NodeDrawState {
  DrawTransform toDesign;
  DrawColor color;  // displayed colour, a = displayed opacity
  DrawClip clip;    // what the enclosing clipping views leave visible

  // A command of this node covering its local box (0, 0)-(width, height).
  DrawCommand command(DrawCommand::Kind kind, float width, float height) const {
    DrawCommand drawn;
    drawn.kind = kind;
    drawn.transform = toDesign;
    drawn.width = width;
    drawn.height = height;
    drawn.color = color;
    drawn.clip = clip;
    return drawn;
  }
};

}  // namespace engine
