#pragma once
// The soak player's sense of direction: the buttons on the running screen that lead on towards a
// battle (the town's world-map button; on the world map the stage flags, the chapter arrows and
// the difficulties; the stage panel's next button; the pre-battle start; the pause dialog's
// resume), with the close buttons of the windows that may stand in the way. Purely random taps seldom get through that chain, so a share of the soak's taps
// follows it, and the run fights across stages and difficulties instead of idling in the menus.

#include <vector>

#include "engine/base/Vec2.h"

namespace engine {
class Node;
}

class SoakRoad {
 public:
  // The middles of those buttons that a tap would reach now; empty when the screen has none.
  static std::vector<engine::Vec2> onwardButtons(engine::Node* root);
};
