#pragma once
// The answer of the bounds tests of heroes, monsters and the boss against the room map.

enum CollisionResult {
  COLLISION_FREE = 0,  // the step is free
  COLLISION_TOP = 1,   // the top of the map is reached: only the x part of the step applies
  COLLISION_SIDE = 2,  // a side is reached or the footing is missing: only the y part applies
};
