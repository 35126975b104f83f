#pragma once
// One step of a knock-back table: how far a reaction's frame event moves a monster or the boss,
// in px, away from the side it faces (x) and upward (y); and the frame events that name the
// steps, a prefix followed by the step ("normaloffsetxy0"..).

#include <algorithm>
#include <array>
#include <string>

#include "data/CollisionResult.h"
#include "engine/scene/Node.h"

struct KnockbackStep {
  float x;
  float y;
};

template <size_t N>
std::array<std::string, N> knockbackEventNames(const char* prefix) {
  std::array<std::string, N> names;
  for (size_t i = 0; i < N; ++i) names[i] = prefix + std::to_string(i);
  return names;
}

// The step an event names exactly, or -1.
template <size_t N>
int knockbackStepOfEvent(const std::array<std::string, N>& names, const std::string& event) {
  const auto found = std::find(names.begin(), names.end(), event);
  return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

// Moves `node` to as much of `next` as the bounds test allowed: only the height at a side, only
// the x at the top, the whole step when free.
inline void applyKnockbackStep(engine::Node& node, CollisionResult result, const engine::Vec2& next) {
  switch (result) {
    case COLLISION_SIDE:
      node.setPositionY(next.y);
      break;
    case COLLISION_TOP:
      node.setPositionX(next.x);
      break;
    case COLLISION_FREE:
      node.setPosition(next);
      break;
  }
}
