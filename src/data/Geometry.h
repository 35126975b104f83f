#pragma once
// The two small geometric values that the shared helpers and constants trade in: a 2D vector
// (points, velocities, tile coordinates) and an axis-aligned rectangle with its origin at the
// lower left. Kept as plain aggregates so that they can give way to the engine's math types.

struct Vec2 {
  float x = 0.0f;
  float y = 0.0f;
};

struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;
};
