#pragma once
// 2D point or vector in points (y up); the basic coordinate type of the scene graph.

#include <cmath>

namespace engine {

struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2() = default;
  constexpr Vec2(float xValue, float yValue) : x(xValue), y(yValue) {}

  constexpr Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  Vec2& operator+=(const Vec2& o) { x += o.x; y += o.y; return *this; }
  Vec2& operator-=(const Vec2& o) { x -= o.x; y -= o.y; return *this; }
  Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
  constexpr bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }

  float length() const { return std::sqrt(x * x + y * y); }
  float distance(const Vec2& o) const { return (*this - o).length(); }
  // Angle from the x axis in degrees, counter-clockwise positive.
  float getAngleDegrees() const;

  static constexpr Vec2 zero() { return {0, 0}; }
};

// atan2 in degrees: the angle of (x, y) from the x axis, in (-180, 180].
float atan2Degrees(float y, float x);

inline float Vec2::getAngleDegrees() const { return atan2Degrees(y, x); }

inline float atan2Degrees(float y, float x) { return std::atan2(y, x) * 57.29577951308232f; }

}  // namespace engine
