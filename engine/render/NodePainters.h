#pragma once
// The own content of each kind of node as draw commands, in the node's local box. Grouping nodes
// (plain nodes, layers, scenes) show nothing of their own.

#include "engine/render/NodeDrawState.h"

namespace engine {

class Node;
struct BlendFunc;

class NodePainters {
 public:
  static void paint(const Node& node, const NodeDrawState& state, DrawList& list);
  // What the software backends can do of a source/destination factor pair.
  static DrawBlend blendOf(const BlendFunc& blend);
};

}  // namespace engine
