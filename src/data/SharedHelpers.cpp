#include "data/SharedHelpers.h"

#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"

int getRandom(int lo, int hi) {
  if (hi < lo) {
    engine::logWarning("getRandom(%d, %d): upper bound below lower bound, returning %d", lo, hi, lo);
    return lo;
  }
  // Unsigned arithmetic so that the widest range neither overflows nor divides by zero.
  uint32_t span = static_cast<uint32_t>(hi) - static_cast<uint32_t>(lo) + 1u;
  uint32_t draw = engine::Platform::nextRandom();
  uint32_t offset = span == 0 ? draw : draw % span;
  return static_cast<int>(static_cast<uint32_t>(lo) + offset);
}

int32_t getCurrentTime() { return static_cast<int32_t>(engine::Platform::currentTimeMillis()); }

float getEleRelationship(int attackerEle, int attackerEleForce, int defenderEle, int defenderEleForce) {
  // Per attacker element 0..4: the defender element it beats and the one it loses to (-1: none).
  static constexpr int STRONG_AGAINST[5] = {2, 0, 1, 4, 3};
  static constexpr int WEAK_AGAINST[5] = {1, 2, 0, -1, -1};
  if (attackerEle < 0 || attackerEle > 4) return 0.0f;
  // Forces come from the tables; 64-bit sums keep extreme values from overflowing.
  int64_t percent = 100;
  if (defenderEle == STRONG_AGAINST[attackerEle]) {
    percent = 100 + int64_t{attackerEleForce} + defenderEleForce;
  } else if (defenderEle == WEAK_AGAINST[attackerEle]) {
    percent = 100 - int64_t{defenderEleForce};
  }
  return static_cast<float>(percent) / 100.0f;
}

Vec2 getStepVelocity(Vec2 velocity, float dt) { return {velocity.x * dt, velocity.y * dt}; }

Rect getBoundingBoxCollisionOfDirection(int facing, Rect box, Vec2 position) {
  if (facing == 1) return {position.x + box.x, position.y + box.y, box.width, box.height};
  if (facing == 0) return {position.x - (box.x + box.width), position.y + box.y, box.width, box.height};
  return {};
}

Rect getCenterHalfBoundingBoxCollisionOfDirection(int facing, Rect box, Vec2 position) {
  if (facing != 0 && facing != 1) return {};
  Rect placed = getBoundingBoxCollisionOfDirection(facing, box, position);
  return {placed.x + placed.width / 4.0f, placed.y + placed.height / 4.0f, placed.width / 2.0f, placed.height / 2.0f};
}

bool checkRectAIsLessThanRectB(Rect a, Rect b) { return a.width <= b.width && a.height <= b.height; }
