#pragma once
// Paints a tile layer as its own content: the tiles that can show in the frame (or the clip),
// each from its picture's part, flipped as the map says, the layer moved by its parallax factor
// against the centre of the view. Rows are painted from the top, each from the left, as the
// editor paints them.

#include "engine/render/NodeDrawState.h"

namespace engine {

class TMXLayer;

class TileLayerPainter {
 public:
  static void paint(const TMXLayer& layer, const NodeDrawState& state, DrawList& list);
};

}  // namespace engine
