// Moving a hero over the room map: the walk step, the airborne steps with gravity, the launch
// and the sword fighter's skill-2 leap, the landing scans and the solid-tile test.

#include <algorithm>
#include <initializer_list>

#include "data/Global.h"
#include "data/SharedConstants.h"
#include "data/SharedHelpers.h"
#include "engine/platform/Log.h"
#include "engine/tmx/TMXLayer.h"
#include "front/common/GameMap.h"
#include "hero/Hero.h"

namespace {

// Limits x to either side of zero and y to a range; xMax must not be negative and yMin must not
// exceed yMax, as std::clamp requires. The callers add the acceleration after clamping, so a
// step's speed can pass the limit by one frame's acceleration.
engine::Vec2 clampVelocity(const engine::Vec2& v, float xMax, float yMin, float yMax) {
  return engine::Vec2(std::clamp(v.x, -xMax, xMax), std::clamp(v.y, yMin, yMax));
}

// Keys of mapObjectName that make a tile solid for each landing-scan mode; "mapair" never does.
constexpr std::array<size_t, 11> SOLID_KEYS_MODE_1 = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
// Keys 1 to 4 are left out, so a tile that carries just those stops an ordinary fall but lets the
// hsImpact2 leap pass through.
constexpr std::array<size_t, 7> SOLID_KEYS_MODE_2 = {0, 5, 6, 7, 8, 9, 10};
// A landing needs solid ground less than this many rows below the feet's row.
constexpr int LANDING_WINDOW_ROWS = 3;
// Sunk feet are lifted onto the highest solid tile within this many rows ending at them.
constexpr int SUNK_SCAN_ROWS = 10;
constexpr int DIVE_BULLET = 0;
constexpr int LEAP_BULLET = 8;

}  // namespace

// Tests for a nonzero tile id and reads no properties, unlike checkLock, so a tile that is not
// solid for landing still counts here. A missing map or block layer counts as no tile.
bool Hero::blockTileAt(const engine::Vec2& p) {
  const GameMap* map = Global::getInstance()->gameMap;
  const engine::TMXLayer* block = map != nullptr ? map->getBlockLayer() : nullptr;
  return block != nullptr && block->getTileGIDAt(map->tileCoordForPosition(p)) != 0;
}

// The range test relies on the order of the state values: whatever is numbered from hsCompact1 to
// hsImpact6 holds the hero in place.
bool Hero::isWindUpOrSkill(int state) const {
  if (state < hsCompact1 || state > hsImpact6) return false;
  return !(heroID == 0 && state == hsImpact5);
}

void Hero::moveLeft(const engine::Size& mapSize, float dt) { walk(mapSize, dt, -1); }

void Hero::moveRight(const engine::Size& mapSize, float dt) { walk(mapSize, dt, 1); }

void Hero::walk(const engine::Size& mapSize, float dt, int side) {
  if (isStun || !isMove) return;
  const int state = getState();
  // The wind-ups and releases keep the hero in place (the sword fighter's skill 5 walks).
  if (isWindUpOrSkill(state)) return;
  const bool impact5 = heroID == 0 && state == hsImpact5;
  float speed = 0;
  if (impact5) {
    // Freezing does not slow this walk, unlike the ordinary one below.
    speed = 120;
  } else if (heroID == 0) {
    speed = isFreeze ? 120 : 240;
  } else if (heroID == 1) {
    speed = isFreeze ? 60 : 120;
  }
  nextPosition = getPosition() + getStepVelocity(engine::Vec2(side * speed, 0), dt);
  if (impact5) {
    if (attackCollisionDetection(mapSize, nextPosition) != COLLISION_SIDE) setPosition(nextPosition);
    return;
  }
  if (moveCollisionDetection(mapSize, nextPosition) == COLLISION_SIDE) return;
  // With no block tile at the new position the hero has walked off an edge; the step is still
  // taken, so the fall starts beyond it. The side test comes first, so a hero stopped by a wall
  // does not start falling.
  if (!blockTileAt(nextPosition)) updateState(hsFlydown);
  setPosition(nextPosition);
}

void Hero::moveJump(const engine::Size& mapSize, float dt) {
  if (isOnGround) return;
  const int state = getState();
  const float side = heroID == 0 ? (isFreeze ? 120.0f : 240.0f) : (isFreeze ? 60.0f : 120.0f);
  bool fallAfterwards = false;
  if (heroID == 0 && state >= hsAttack1 && state <= hsAtpass3) {
    // The zero limits drop the sideways and upward speed carried over from the jump. airAttackSink
    // serves both as the acceleration and, through its y, as the lowest y speed.
    velocity = clampVelocity(velocity, 0, airAttackSink.y, 0) + airAttackSink * dt;
  } else if (state == hsJumpd && (heroID == 0 || heroID == 1)) {
    const engine::Vec2 acceleration = heroID == 0 ? diveAcceleration : gravityVec;
    // Both kinds share the dive's speed limit, but kind 1 gathers speed by ordinary gravity.
    velocity = clampVelocity(velocity, side, diveAcceleration.y, 0) + acceleration * dt;
  } else if ((heroID == 0 && isOneOf(state, {hsStand, hsMove, hsJump, hsFlydown, hsHit, hsDead, hsStpass1})) ||
             (heroID == 1 &&
              isOneOf(state, {hsStand, hsMove, hsJump, hsFlydown, hsHit, hsDead, hsStpass1, hsStpass2}))) {
    velocity = clampVelocity(velocity, side, gravityVec.y, jumpVelocity.y) + gravityVec * dt;
    fallAfterwards = true;
  }
  // This must precede the landing check, which accepts hsFlydown but not hsJump: a hero still
  // rising is not put down on ground it passes.
  if (fallAfterwards && velocity.y <= 0 && state != hsFlydown) updateState(hsFlydown);
  nextPosition = getPosition() + getStepVelocity(velocity, dt);
  // A landing rewrites nextPosition to the ground found, so it has to run before the collision
  // test and applyStep use that position.
  checkLandingDoSth();
  applyStep(moveCollisionDetection(mapSize, nextPosition));
}

void Hero::blastOffset(const engine::Size& mapSize, float dt) {
  if (!isOnGround) {
    // Gravity applies in the air alone; on the ground the velocity is kept as it is and the
    // landing scan is skipped.
    velocity = clampVelocity(velocity, 720, gravityVec.y, jumpVelocity.y) + gravityVec * dt;
  }
  nextPosition = getPosition() + getStepVelocity(velocity, dt);
  if (!isOnGround) hero1stCheckLandingDoSth();
  applyStep(hitCollisionDetection(mapSize, nextPosition));
}

void Hero::hero1stImpact2ndOffset(const engine::Size& mapSize, float dt) {
  // The table entry gives the leap's limits, x for the sideways speed and y for the rise. An id
  // outside the table leaves the velocity unchanged.
  if (!isOnGround && heroBunshinID >= 0 && heroBunshinID < static_cast<int>(impact2LeapTable.size())) {
    const engine::Vec2 leap = impact2LeapTable[static_cast<size_t>(heroBunshinID)];
    velocity = clampVelocity(velocity, leap.x, gravityVec.y, leap.y) + gravityVec * dt;
  }
  nextPosition = getPosition() + getStepVelocity(velocity, dt);
  hero1stCheckLandingDoSth();
  applyStep(moveCollisionDetection(mapSize, nextPosition));
}

// Moves the hero by as much of nextPosition as the collision allows. A side hit keeps x, so the
// hero still slides along a wall. At a top hit with y at 100, a next y of 104 changes x alone,
// while 96 is taken in full.
void Hero::applyStep(CollisionResult result) {
  if (result == COLLISION_SIDE) {
    setPositionY(nextPosition.y);
  } else if (result == COLLISION_TOP && nextPosition.y >= getPositionY()) {
    // Only a hero that still rises is held at the top; one above it may come down.
    setPositionX(nextPosition.x);
  } else {
    setPosition(nextPosition);
  }
}

void Hero::checkLandingDoSth() {
  if (heroID == 0) {
    hero1stCheckLandingDoSth();
  } else if (heroID == 1) {
    hero2ndCheckLandingDoSth();
  }
}

void Hero::hero1stCheckLandingDoSth() {
  // The state is copied because updateState is called further down, while the branches must go by
  // the state the hero landed in.
  const int state = hero1stState;
  int mode = 0;
  if (isOneOf(state, {hsJumpd, hsFlydown, hsHit, hsBlast}) || (state >= hsAttack1 && state <= hsAtpass3)) {
    mode = 1;
  } else if (state == hsImpact2) {
    mode = 2;
  }
  // In states without a mode no scan runs, so nextPosition stays untouched.
  if (mode == 0 || !landingScan(mode)) return;
  if (state == hsJumpd) {
    removeHeroBullet(DIVE_BULLET);
    groundReset();
    updateState(hsStrike3);
  } else if (state >= hsAttack1 && state <= hsAtpass3) {
    // The attack goes on standing.
    groundReset();
  } else if (state == hsImpact2) {
    removeHeroBullet(LEAP_BULLET);
    updateState(hsLanding);
  } else {
    updateState(hsLanding);
  }
}

void Hero::hero2ndCheckLandingDoSth() {
  const int state = hero2ndState;
  if (!isOneOf(state, {hsJumpd, hsFlydown, hsHit, hsBlast}) || !landingScan(1)) return;
  if (state == hsJumpd) {
    groundReset();
    updateState(hsStrike3);
  } else {
    updateState(hsLanding);
  }
}

// Looks for ground in the column of nextPosition. On true, nextPosition has been moved onto that
// ground; on false it is unchanged. Rows count downward from the top of the map, while y grows
// upward.
bool Hero::landingScan(int mode) {
  const GameMap* map = Global::getInstance()->gameMap;
  const engine::TMXLayer* block = map != nullptr ? map->getBlockLayer() : nullptr;
  if (block == nullptr) return false;
  const engine::Size tiles = map->getMapSize();
  const int width = static_cast<int>(tiles.width);
  const int height = static_cast<int>(tiles.height);
  if (width < 1 || height < 1) return false;
  const engine::Vec2 coord = map->tileCoordForPosition(nextPosition);
  const int tx = std::clamp(static_cast<int>(coord.x), 0, width - 1);
  const int ty = std::clamp(static_cast<int>(coord.y), 0, height - 1);
  const auto solid = [&](int row) { return checkLock(static_cast<int>(block->getTileGIDAt(tx, row)), mode); };
  int row = -1;
  if (solid(ty - 1)) {
    // A solid tile just above the feet's row means they have sunk into the ground. With ty at 20
    // this tries rows 11 to 20 from the top and takes the first solid one.
    for (int r = std::max(0, ty - SUNK_SCAN_ROWS + 1); r <= ty && row < 0; ++r) {
      if (solid(r)) row = r;
    }
  } else {
    for (int r = ty; r < height && row < 0; ++r) {
      if (solid(r)) row = r;
    }
  }
  if (heroID == 0 && mode == 1) engine::log("tempTiley = %d", row < 0 ? 0 : row);
  if (row < 0) {
    // Over a column without ground the hero falls on, down to the map's bottom edge.
    if (nextPosition.y > 0) return false;
    // The bottom edge acts as ground at y 0, so a hero over a pit lands there.
    nextPosition = engine::Vec2(map->positionForTileCoord(engine::Vec2(static_cast<float>(tx), 0)).x, 0);
    return true;
  }
  // With ty at 20, ground in rows 20 to 22 is accepted and row 23 is still too far. A row from the
  // sunk scan is never below ty, so it passes.
  if (row >= ty + LANDING_WINDOW_ROWS) return false;
  nextPosition = map->positionForTileCoord(engine::Vec2(static_cast<float>(tx), static_cast<float>(row)));
  return true;
}

bool Hero::checkLock(int gid, int mode) const {
  if (gid == 0) return false;
  const GameMap* map = Global::getInstance()->gameMap;
  if (map == nullptr) return false;
  const engine::TmxProperties& properties = map->getPropertiesForGID(static_cast<uint32_t>(gid));
  // The lambda is generic because the two key arrays differ in size. A key's presence is enough;
  // its value is not read.
  const auto hasKey = [&properties](const auto& keys) {
    return std::any_of(keys.begin(), keys.end(),
                       [&properties](size_t k) { return properties.count(mapObjectName[k]) > 0; });
  };
  if (mode == 1) return hasKey(SOLID_KEYS_MODE_1);
  if (mode == 2) return hasKey(SOLID_KEYS_MODE_2);
  return false;
}
