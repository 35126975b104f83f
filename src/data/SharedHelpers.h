#pragma once
// The small free helpers every screen and actor stands on: the random and clock draws (both go
// through engine::Platform, so tests script them), the element factor, the per-frame step of a
// velocity and the bone-box placement used by every hit test.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"

namespace engine {
class Armature;
}  // namespace engine

// Uniform in [lo, hi], both ends included, from one draw of the platform's random source. A
// range given backwards (hi < lo) is a caller's fault: it logs and returns lo without a draw.
int getRandom(int lo, int hi);

// Wall-clock milliseconds kept to 32 bits; waits compare differences (now - start), which stay
// right across the wrap.
int32_t getCurrentTime();

// Element damage factor of an attack: 0 beats 2, 2 beats 1, 1 beats 0, 3 and 4 beat each other.
// Strong: (100 + both forces) / 100; weak: (100 - defender's force) / 100; otherwise 1; an
// attacker element outside 0..4 gives 0.
float getEleRelationship(int attackerEle, int attackerEleForce, int defenderEle, int defenderEleForce);

// Displacement over one frame: velocity (px/s) times the frame time (s).
engine::Vec2 getStepVelocity(const engine::Vec2& velocity, float dt);

// Angle in degrees of the vector from `from` to `to`, counter-clockwise from the positive x
// axis, in (-180, 180].
float getCustomAngle(const engine::Vec2& from, const engine::Vec2& to);

// A bone's display box (armature space, facing right) placed at position for a facing: 1 right,
// 0 left (mirrored about the position); any other facing gives the empty rectangle.
engine::Rect getBoundingBoxCollisionOfDirection(int facing, const engine::Rect& box, const engine::Vec2& position);

// As above, but only the origin is mirrored: facing 0 gives (position.x - box.x, position.y +
// box.y), so a left-facing box reaches from its origin towards smaller x by its width.
engine::Rect getBoundingBoxOriginOfDirection(int facing, const engine::Rect& box, const engine::Vec2& position);

// The display box of an armature's bone (the empty rectangle when it has no such bone or no
// armature is given), placed at position for a facing as above.
engine::Rect getBoneCollisionOfDirection(int facing, const engine::Armature* armature, const std::string& bone,
                                         const engine::Vec2& position);

// The centre half of the placed box: origin moved in by a quarter of its size, size halved.
engine::Rect getCenterHalfBoundingBoxCollisionOfDirection(int facing, const engine::Rect& box,
                                                           const engine::Vec2& position);

// True when a is no wider and no taller than b; positions are ignored.
bool checkRectAIsLessThanRectB(const engine::Rect& a, const engine::Rect& b);

// The number of a numbered name ("strike1offsetx0" .. "strike1offsetx9": prefix, then the number
// in plain decimal, as "%zu" writes it) when it is below count; otherwise -1.
int numberedName(std::string_view name, std::string_view prefix, size_t count);
