// The fighting side of Enemy: hit reactions, knock-back, the fall and landing, and the
// monster's strikes on the heroes.

#include <algorithm>
#include <cmath>

#include "data/Global.h"
#include "data/Property.h"
#include "data/SharedConstants.h"
#include "data/SharedHelpers.h"
#include "enemy/Enemy.h"
#include "enemy/OpponentStrike.h"
#include "engine/platform/Log.h"
#include "front/common/GameMap.h"

namespace {

// The name arrays take their lengths from the knock-back tables, so a position found among the
// names is also the index of the step to apply.
const auto normalOffsetNames = knockbackEventNames<enemyKnockbackNormal.size()>(Enemy::NORMAL_OFFSET_EVENT);
const auto blastOffsetNames = knockbackEventNames<enemyKnockbackBlast.size()>(Enemy::BLAST_OFFSET_EVENT);
const auto highblastOffsetNames = knockbackEventNames<enemyKnockbackHighblast.size()>(Enemy::HIGHBLAST_OFFSET_EVENT);
const auto pursuitOffsetNames = knockbackEventNames<enemyKnockbackPursuit.size()>(Enemy::PURSUIT_OFFSET_EVENT);

template <size_t N>
bool inTable(const std::array<KnockbackStep, N>& table, int step) {
  // The sign is tested before the cast, which would turn a negative step into a huge index.
  return step >= 0 && static_cast<size_t>(step) < table.size();
}

}  // namespace

// ---------------------------------------------------------------- the hit

void Enemy::hitSetState(int kind, int damage) {
  // A hit takes HP first and chooses the reaction from what is left. Once the monster is in esDie,
  // further hits change nothing.
  if (currentState == esDie) return;
  // Negative damage becomes 0, so a hit can't add HP.
  damage = std::max(damage, 0);
  initEnemyBlowColor();
  const EnemyLinks& world = links();
  // Damage, the number effect and the combo count need HP left before the hit. A monster already
  // at 0 HP can still get a reaction below.
  if (enemyProperty->getCurrentHp() > 0) {
    if (damage != 0) setShowHpBar(true);
    enemyProperty->subHp(damage);
    if (world.appendDigitalEffect) world.appendDigitalEffect(0, damage, direction, getBlockCollision(getPosition()), getPosition());
    if (world.updateTotalCombo) world.updateTotalCombo();
  }
  // Read after subHp, so the hit that takes the last HP already counts as the killing one.
  const bool dying = enemyProperty->getCurrentHp() < 1;
  const int type = enemyProperty->getType();
  int reaction = -1;
  switch (kind) {
    case ht_normal:
      if (type != 0 && type != 1) break;
      if (dying) {
        reaction = esBlast;
      } else if (isAirborne()) {
        // In the air a normal hit gives esStay and skips the push along the ground.
        reaction = esStay;
      } else if (currentState == esBlast) {
        engine::log("不中断动作");
      } else {
        // The push goes away from the side the monster faces: right when it faces left (0), left
        // otherwise. It also puts the monster into the hunt.
        attackHitMove(engine::Vec2(direction == 0 ? PUSH_SPEED : -PUSH_SPEED, 0), Global::getInstance()->frameDelta);
        reaction = esNormal;
      }
      break;
    case ht_stay:
    case ht_pursuit:
      if (dying) {
        reaction = esBlast;
      } else if (currentState == esBlast) {
        engine::log("不中断动作");
      } else {
        reaction = kind == ht_stay ? esStay : esPursuit;
      }
      break;
    // Unlike the hits above, a blast is not held back by a blast already in progress.
    case ht_blast:
      reaction = esBlast;
      break;
    case ht_highblast:
      if (type == 0) {
        reaction = dying ? esBlast : isAirborne() ? esPursuit : esHighblast;
      } else if (type == 1) {
        // A type 1 monster that stands, moves or attacks gets the pursuit reaction instead of the
        // high blast, which is left for its other states on the ground. Type 0 gets the high blast
        // whenever it is alive and not airborne.
        const bool onItsWay = currentState == esStand || currentState == esMove || currentState == esAttack;
        reaction = dying ? esBlast : (isAirborne() || onItsWay) ? esPursuit : esHighblast;
      }
      break;
    default:
      break;
  }
  if (reaction < 0) return;
  // A paused monster plays no reaction, but one left at 0 HP must still fall and die.
  if (getPause()) {
    if (dying) launchOnResume = true;
    return;
  }
  updateState(reaction);
}

void Enemy::attackHitMove(const engine::Vec2& pushVelocity, float frameTime) {
  if (enemyID >= 0 && enemyID < 30) {
    // Being pushed starts or renews the hunt: the timer returns to 0 and a flyer begins to charge,
    // even if the step itself is then refused.
    huntTime = 0;
    aiMode = eamHunt;
    if (isFlyer(enemyID)) isCharging = true;
  }
  nextPosition = getPosition() + getStepVelocity(pushVelocity, frameTime);
  const EnemyLinks& ai = links();
  if (ai.stepIsFree) {
    // A refused push leaves the monster where it is; there is no partial step.
    if (ai.stepIsFree(*this, nextPosition)) setPosition(nextPosition);
    return;
  }
  // Until the modes' map tests are installed the push at least stays on the map.
  GameMap* map = Global::getInstance()->gameMap;
  if (map != nullptr && highblastCollisionDetection(map->getMapSizeInPixels(), nextPosition) == COLLISION_FREE)
    setPosition(nextPosition);
}

// ---------------------------------------------------------------- knock-back

bool Enemy::normalOffsetLogic(const std::string& event) {
  // Gives false when the event isn't one of this table's names, so a caller can tell whether it
  // was handled. The three methods below work the same way with their own tables.
  const int step = knockbackStepOfEvent(normalOffsetNames, event);
  if (step >= 0) normalOffset(step);
  return step >= 0;
}

bool Enemy::blastOffsetLogic(const std::string& event) {
  const int step = knockbackStepOfEvent(blastOffsetNames, event);
  if (step >= 0) blastOffset(step);
  return step >= 0;
}

bool Enemy::highblastOffsetLogic(const std::string& event) {
  const int step = knockbackStepOfEvent(highblastOffsetNames, event);
  if (step >= 0) highblastOffset(step);
  return step >= 0;
}

bool Enemy::pursuitOffsetLogic(const std::string& event) {
  const int step = knockbackStepOfEvent(pursuitOffsetNames, event);
  if (step >= 0) pursuitOffset(step);
  return step >= 0;
}

void Enemy::normalOffset(int step) {
  // A step outside the table is ignored.
  if (inTable(enemyKnockbackNormal, step)) applyKnockback(enemyKnockbackNormal[static_cast<size_t>(step)]);
}

void Enemy::blastOffset(int step) {
  if (inTable(enemyKnockbackBlast, step)) applyKnockback(enemyKnockbackBlast[static_cast<size_t>(step)]);
}

void Enemy::highblastOffset(int step) {
  if (inTable(enemyKnockbackHighblast, step)) applyKnockback(enemyKnockbackHighblast[static_cast<size_t>(step)]);
}

void Enemy::pursuitOffset(int step) {
  if (!inTable(enemyKnockbackPursuit, step)) return;
  if (applyKnockback(enemyKnockbackPursuit[static_cast<size_t>(step)]) == COLLISION_FREE)
    engine::log("pursuitOffset ex = %f, ey = %f", static_cast<double>(getPositionX()), static_cast<double>(getPositionY()));
}

CollisionResult Enemy::applyKnockback(const KnockbackStep& step) {
  // Away from the side the monster faces; the attack objects turn it toward the lead hero first.
  const engine::Vec2 offset(direction == 0 ? step.x : -step.x, step.y);
  // The tables hold offsets for a monster facing left. A step with x 12 moves it 12 to the right,
  // or 12 to the left when it faces right; y is not mirrored.
  nextPosition = getPosition() + offset;
  GameMap* map = Global::getInstance()->gameMap;
  // With no map there are no edges to test, so the step counts as free.
  const CollisionResult result =
      map != nullptr ? highblastCollisionDetection(map->getMapSizeInPixels(), nextPosition) : COLLISION_FREE;
  applyKnockbackStep(*this, result, nextPosition);
  return result;
}

// Tests the map edges alone and never the tiles, so a monster can be knocked over gaps and through
// the air. The sides are tested first: a body past both a side and the height limit gives
// COLLISION_SIDE.
CollisionResult Enemy::highblastCollisionDetection(const engine::Size& mapSize, const engine::Vec2& position) const {
  const engine::Rect box = getBlockCollision(position);
  const float w = box.size.width;
  const float h = box.size.height;
  if (position.x - w / 2 < 0 || position.x + w / 2 > mapSize.width) return COLLISION_SIDE;
  if (position.y + h > mapSize.height) return COLLISION_TOP;
  return COLLISION_FREE;
}

// ---------------------------------------------------------------- the fall

bool Enemy::checkLock(uint32_t tileId, int mode) {
  // Id 0 is an empty cell and has no properties to look up.
  if (tileId == 0) return false;
  GameMap* map = Global::getInstance()->gameMap;
  if (map == nullptr) return false;
  for (const auto& [key, value] : map->getPropertiesForGID(tileId)) {
    if (mode == LOCK_MODE_FALL) {
      // Every key but the last, "mapair", holds a falling monster.
      if (std::find(mapObjectName.begin(), mapObjectName.end() - 1, key) != mapObjectName.end() - 1) return true;
    } else if (mode == LOCK_MODE_FLYER) {
      // Flyers take only the first name as ground, so a tile that stops a fall need not count for
      // them. One matching property is enough in either mode.
      if (key == mapObjectName[0]) return true;
    }
  }
  return false;
}

// The caller must make sure there is a map. Returns the row of the ground, or 0 when the search
// finds none.
int Enemy::groundRow(int column, int row, int lockMode) {
  const GameMap* map = Global::getInstance()->gameMap;
  const int lastRow = static_cast<int>(map->getMapSize().height) - 1;
  auto solid = [&](int r) { return checkLock(map->getBlockTileId(column, r), lockMode); };
  int ground = 0;
  // A solid tile just above means the point is already inside the ground, so the search goes up to
  // find its surface. Otherwise it goes down to the nearest solid row.
  if (solid(row - 1)) {
    for (int r = row; r >= std::max(row - LANDING_SEARCH_UP, 0); --r) {
      // There is no break, so the highest solid row in reach wins. From row 10 with rows 7 to 10
      // solid and a reach of at least 3, the result is 7.
      if (solid(r)) ground = r;
    }
  } else {
    for (int r = row; r <= lastRow; ++r) {
      if (solid(r)) {
        ground = r;
        break;
      }
    }
  }
  return ground;
}

int Enemy::landingRow(const engine::Vec2& tile) {
  const int row = static_cast<int>(tile.y);
  const int ground = groundRow(static_cast<int>(tile.x), row, LOCK_MODE_FALL);
  // Ground too far below gives -1, which means the fall goes on. If LANDING_CATCH_BELOW were 2,
  // row 10 would accept ground in row 11 and refuse row 12.
  return ground < row + LANDING_CATCH_BELOW ? ground : -1;
}

std::optional<engine::Vec2> Enemy::landingPoint(const engine::Vec2& next, float bodyWidth) {
  const GameMap* map = Global::getInstance()->gameMap;
  if (map == nullptr) return std::nullopt;
  engine::Vec2 tile = map->tileCoordForPosition(next);
  const engine::Size tiles = map->getMapSize();
  // Keeps the lookup inside the map when the body has flown past an edge: with 50 columns the
  // result is between 0 and 49.
  tile.x = std::clamp(tile.x, 0.0f, tiles.width - 1);
  tile.y = std::clamp(tile.y, 0.0f, tiles.height - 1);
  const int ground = landingRow(tile);
  if (ground < 0) return std::nullopt;
  engine::Vec2 point = map->positionForTileCoord(engine::Vec2(tile.x, static_cast<float>(ground)));
  // The snap to the tile's left edge must not leave the body over the map's side: there the
  // map tests refuse every walking step and the fighter could never walk away.
  const float half = bodyWidth / 2;
  const float width = map->getMapSizeInPixels().width;
  // std::clamp needs its lower bound not to exceed the upper one. A body wider than the map would
  // break that, so it keeps the snapped x.
  if (half * 2 <= width) point.x = std::clamp(point.x, half, width - half);
  return point;
}

void Enemy::flydown(const engine::Size& /*mapSize*/, float frameTime) {
  // The limits apply before gravity is added, so the speed used in this frame can pass them by one
  // frame's gravity.
  velocity.x = std::clamp(velocity.x, -enemyFallClamp.maxX, enemyFallClamp.maxX);
  velocity.y = std::clamp(velocity.y, enemyFallClamp.minY, enemyFallClamp.maxY);
  velocity = velocity + enemyGravity * frameTime;
  nextPosition = getPosition() + velocity * frameTime;
  updateState(esFlydown);
  // updateState may not have taken the new state, so a landing is looked for only if the monster
  // really is falling.
  if (currentState == esFlydown) {
    if (const auto landing = landingPoint(nextPosition, getBlockCollision(nextPosition).size.width)) {
      // The landing point replaces the fall step, so the body is set on the ground instead of
      // inside it.
      nextPosition = *landing;
      updateState(esLanding);
    }
  }
  setPosition(nextPosition);
}

// ---------------------------------------------------------------- strikes on the heroes

float Enemy::getEnemyActionFactor() const { return enemyActionFactor[currentState == esAttack ? 1 : 0]; }

void Enemy::atkHeroLogic(const std::string& event) { attackHero(0, event); }

void Enemy::atkPartnerLogic(const std::string& event) { attackHero(1, event); }

void Enemy::attackHero(int which, const std::string& event) {
  // The hit box, factor and direction are read at the moment of the event, so the strike follows
  // the monster's current position and state. The index is 0 from atkHeroLogic and 1 from
  // atkPartnerLogic.
  OpponentStrike::strikeHero(which, event, getHitCollision("hit", getPosition()),
                             OpponentStrike::of(*enemyProperty, getEnemyActionFactor(), direction));
}
