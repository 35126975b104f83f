#pragma once
// Walks a scene graph in drawing order and turns what each visible node shows into draw
// commands: z order (negative z beneath the parent's own content), the node transforms
// (anchor, scale including mirroring, rotation), colour and opacity with the cascade flags, and
// the clipping of scroll, list and page views.
// What one kind of node shows is the business of its painter (see NodePainters).

#include "engine/render/DrawList.h"
#include "engine/render/NodeDrawState.h"

namespace engine {

class Director;
class Node;

class SceneDrawer {
 public:
  // Appends the visible tree under root (root's own transform and colour included).
  static void collect(const Node* root, DrawList& list);
  // The frame the director shows: its visible scene, under the black overlay of a fade.
  static void collectDirector(const Director& director, DrawList& list);

 private:
  static void visit(const Node& node, const DrawTransform& parentToDesign, DrawColor inherited, const DrawClip& clip,
                    DrawList& list);
};

}  // namespace engine
