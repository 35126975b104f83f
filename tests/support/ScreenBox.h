#pragma once
// The box a node covers on the screen, for tests that check what overlaps what.

#include "engine/base/Rect.h"
#include "engine/scene/Node.h"

namespace testsupport {

inline engine::Rect screenBox(const engine::Node* node) {
  const engine::Rect box = node->getBoundingBox();
  const engine::Node* parent = node->getParent();
  if (parent == nullptr) return box;
  const engine::Vec2 low = parent->convertToWorldSpace(box.origin);
  const engine::Vec2 high = parent->convertToWorldSpace(engine::Vec2(box.getMaxX(), box.getMaxY()));
  return engine::Rect(low.x, low.y, high.x - low.x, high.y - low.y);
}

}  // namespace testsupport
