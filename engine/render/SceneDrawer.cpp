/*
 * Turns a scene graph into a flat list of draw commands by a depth-first walk. collect gathers
 * what the starting node's ancestors impose on it (transform, colour, opacity and clip) and hands
 * it to visit, which folds in each node's own values, lets NodePainters append the content and
 * recurses into the children. Everything inherited travels down as arguments, so nothing is kept
 * between calls. The order of the walk is the painting order.
 */
#include "engine/render/SceneDrawer.h"

#include "engine/render/ExactFit.h"
#include "engine/render/NodePainters.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

constexpr DrawColor OPAQUE_WHITE{255, 255, 255, 255};

// Treats 0 to 255 as 0 to 1 and rounds down: 255 leaves a value unchanged, and 128 by 128 gives
// 64.
uint8_t multiply(uint8_t value, uint8_t by) { return static_cast<uint8_t>(value * by / 255); }

DrawTransform toDrawTransform(const AffineTransform& t) { return {t.a, t.b, t.c, t.d, t.tx, t.ty}; }

// A clipping view's box as seen (its bounds in design space), within the clip around it.
DrawClip clipOf(const Node& view, const DrawTransform& toDesign, const DrawClip& outer) {
  const Size size = view.getContentSize();
  // A clip is an upright rectangle, so a turned view clips to the bounds around its box, not to
  // the turned box.
  const DrawBounds bounds = toDesign.boundsOfBox(size.width, size.height);
  return outer.within(bounds.minX, bounds.minY, bounds.maxX - bounds.minX, bounds.maxY - bounds.minY);
}

}  // namespace

void SceneDrawer::collect(const Node* root, DrawList& list) {
  if (!root) return;
  // The root's parent still shapes it: a subtree drawn alone sits where it sits in its scene.
  DrawTransform parentToDesign;
  if (root->getParent()) parentToDesign = toDrawTransform(root->getParent()->getNodeToWorldTransform());
  DrawColor inherited = OPAQUE_WHITE;
  if (const Node* parent = root->getParent()) {
    const Color3B color = parent->getDisplayedColor();
    // Without the cascade flag the parent's colour stops at the parent, and the root starts from
    // white.
    if (parent->isCascadeColorEnabled()) inherited = DrawColor{color.r, color.g, color.b, 255};
    if (parent->isCascadeOpacityEnabled()) inherited.a = parent->getDisplayedOpacity();
  }
  // Clipping views above the root still clip it.
  DrawClip clip;
  for (const Node* above = root->getParent(); above; above = above->getParent()) {
    if (above->clipsChildren()) clip = clipOf(*above, toDrawTransform(above->getNodeToWorldTransform()), clip);
  }
  visit(*root, parentToDesign, inherited, clip, list);
}

void SceneDrawer::collectDirector(const Director& director, DrawList& list) {
  collect(director.getVisibleScene(), list);
  const uint8_t overlay = director.getFadeOverlayOpacity();
  if (overlay == 0) return;
  DrawCommand fade;
  fade.kind = DrawCommand::Kind::Fill;
  fade.width = ExactFit::DESIGN_WIDTH;
  fade.height = ExactFit::DESIGN_HEIGHT;
  fade.color = DrawColor{0, 0, 0, overlay};
  list.add(fade);
}

void SceneDrawer::visit(const Node& node, const DrawTransform& parentToDesign, DrawColor inherited, const DrawClip& clip,
                        DrawList& list) {
  // Returning before the children are reached hides the whole subtree, not just this node.
  if (!node.isVisible()) return;
  NodeDrawState state;
  state.toDesign = toDrawTransform(node.getNodeToParentTransform()).then(parentToDesign);
  state.clip = clip;
  DrawClip childClip = clip;
  // Only the children get the narrowed clip; the view's own content is still painted under the
  // clip around it.
  if (node.clipsChildren()) childClip = clipOf(node, state.toDesign, clip);
  const Color3B own = node.getColor();
  state.color = DrawColor{multiply(own.r, inherited.r), multiply(own.g, inherited.g), multiply(own.b, inherited.b),
                          multiply(node.getOpacity(), inherited.a)};
  // What the children multiply by. A node of opacity 128 under an inherited 128 shows at 64; its
  // children inherit 64 with the opacity cascade and 255 without it.
  DrawColor passed = OPAQUE_WHITE;
  if (node.isCascadeColorEnabled()) passed = DrawColor{state.color.r, state.color.g, state.color.b, 255};
  if (node.isCascadeOpacityEnabled()) passed.a = state.color.a;

  const auto& children = node.getChildren();
  size_t next = 0;
  // Relies on the children being sorted by z order: the loop stops at the first one that is not
  // negative, and the loop after paint carries on from there.
  for (; next < children.size() && children.at(next)->getLocalZOrder() < 0; ++next) {
    visit(*children.at(next), state.toDesign, passed, childClip, list);
  }
  NodePainters::paint(node, state, list);
  for (; next < children.size(); ++next) visit(*children.at(next), state.toDesign, passed, childClip, list);
}

}  // namespace engine
