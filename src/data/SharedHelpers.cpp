/*
 * Plain arithmetic behind draws, element factors, hit boxes and numbered names; apart from the
 * random and clock readings taken from engine::Platform, results depend on the arguments alone.
 * The box helpers are layered: a bone name resolves to its display box, the box is placed for a
 * facing, and the centre half is cut from the placed result. Input out of range gives a fixed
 * fallback instead of an error, so callers have to recognise it themselves.
 */
#include "data/SharedHelpers.h"

#include <cmath>

#include "engine/armature/Armature.h"
#include "engine/armature/Bone.h"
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
  // For getRandom(5, 10) span is 6, so a draw of 20 gives offset 2 and the result 7. span wraps to
  // 0 only when the range covers all 32-bit values, and then the draw itself is the offset.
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
  // Attacker element 0 with force 20 against element 2 with force 10 gives 130, so 1.3; against
  // element 1 with force 10 it gives 90, so 0.9, and the attacker's own force plays no part.
  if (defenderEle == STRONG_AGAINST[attackerEle]) {
    percent = 100 + int64_t{attackerEleForce} + defenderEleForce;
  } else if (defenderEle == WEAK_AGAINST[attackerEle]) {
    percent = 100 - int64_t{defenderEleForce};
  }
  return static_cast<float>(percent) / 100.0f;
}

engine::Vec2 getStepVelocity(const engine::Vec2& velocity, float dt) { return velocity * dt; }

float getCustomAngle(const engine::Vec2& from, const engine::Vec2& to) {
  // The radians-to-degrees factor the game has always used, kept so that angles match exactly.
  constexpr float DEGREES_PER_RADIAN = 57.29578f;
  const engine::Vec2 d = to - from;
  return std::atan2(d.y, d.x) * DEGREES_PER_RADIAN;
}

engine::Rect getBoneCollisionOfDirection(int facing, const engine::Armature* armature, const std::string& bone,
                                         const engine::Vec2& position) {
  // A missing armature or bone is not returned early: a default Rect is placed like a real box, so
  // its origin is still shifted by position.
  const engine::Bone* found = armature ? armature->getBone(bone) : nullptr;
  return getBoundingBoxCollisionOfDirection(facing, found ? found->getDisplayBox() : engine::Rect(), position);
}

engine::Rect getBoundingBoxCollisionOfDirection(int facing, const engine::Rect& box, const engine::Vec2& position) {
  const engine::Vec2& origin = box.origin;
  const engine::Size& size = box.size;
  if (facing == 1) return {position.x + origin.x, position.y + origin.y, size.width, size.height};
  // The box's far edge becomes its left edge. With origin.x 10, width 30 and position.x 100,
  // facing 1 covers 110 to 140 and facing 0 covers 60 to 90.
  if (facing == 0) return {position.x - (origin.x + size.width), position.y + origin.y, size.width, size.height};
  return {};
}

engine::Rect getBoundingBoxOriginOfDirection(int facing, const engine::Rect& box, const engine::Vec2& position) {
  if (facing == 1) return {position.x + box.origin.x, position.y + box.origin.y, box.size.width, box.size.height};
  // The same box gives x 90 here with the width still 30. The rectangle does not record which way
  // it extends, so the caller must take that from facing.
  if (facing == 0) return {position.x - box.origin.x, position.y + box.origin.y, box.size.width, box.size.height};
  return {};
}

engine::Rect getCenterHalfBoundingBoxCollisionOfDirection(int facing, const engine::Rect& box,
                                                           const engine::Vec2& position) {
  if (facing != 0 && facing != 1) return {};
  engine::Rect placed = getBoundingBoxCollisionOfDirection(facing, box, position);
  // Moving in by a quarter while halving the size keeps the centre in place: a box from 60 to 90
  // becomes 67.5 to 82.5.
  return {placed.origin.x + placed.size.width / 4.0f, placed.origin.y + placed.size.height / 4.0f,
          placed.size.width / 2.0f, placed.size.height / 2.0f};
}

bool checkRectAIsLessThanRectB(const engine::Rect& a, const engine::Rect& b) {
  return a.size.width <= b.size.width && a.size.height <= b.size.height;
}

int numberedName(std::string_view name, std::string_view prefix, size_t count) {
  // Read rather than compared with each number written out: frame events name steps this way
  // every frame of an attack. "x01" is not "x1".
  if (name.size() <= prefix.size() || name.substr(0, prefix.size()) != prefix) return -1;
  // The size test above leaves at least one character here, so front() is valid and a bare prefix
  // is not read as 0.
  const std::string_view digits = name.substr(prefix.size());
  if (digits.size() > 1 && digits.front() == '0') return -1;
  size_t number = 0;
  for (const char digit : digits) {
    if (digit < '0' || digit > '9') return -1;
    number = number * 10 + static_cast<size_t>(digit - '0');
    // Tested after each digit, because further digits could only make the number larger; stopping
    // here also keeps a long digit string from overflowing. With count 10, "12" passes at 1 and
    // fails at 12.
    if (number >= count) return -1;
  }
  return static_cast<int>(number);
}
