// The wander and hunt chains of a monster, its per-frame mode switch and move step, and the map
// tests that keep walkers on their footing and flyers in the air.

#include <cmath>
#include <cstdlib>

#include "data/Global.h"
#include "data/SharedConstants.h"
#include "data/SharedHelpers.h"
#include "enemy/Enemy.h"
#include "engine/platform/Log.h"
#include "front/common/GameMap.h"

namespace {

// validId accepts 0 to 29, and lookups by enemyID into enemyStepRule, enemyModeRule and
// enemyRunPast in these methods come after that check.
constexpr int ID_COUNT = 30;
// The comparisons differ at the edge. A wait roll of 30 moves and 31 turns, a turn roll of 50
// moves and 51 waits, a rest roll of 70 waits and 71 turns, a strike roll of 50 attacks and 51
// waits.
constexpr int WAIT_ROLL = 31;     // r below: a finished wander wait moves
constexpr int TURN_ROLL = 50;     // r up to: a turn moves
constexpr int REST_ROLL = 71;     // r below: a finished move waits; an arrival attacks
constexpr int RUNNER_ROLL = 50;   // r above: a runner's hunt wait finds
constexpr int STRIKE_ROLL = 51;   // r below: attack rather than wait

int roll() { return getRandom(0, 100); }
bool validId(int id) { return id >= 0 && id < ID_COUNT; }
const EnemyStepRule& stepRule(int id) { return enemyStepRule[static_cast<size_t>(id)]; }
GameMap* roomMap() { return Global::getInstance()->gameMap; }

}  // namespace

// The chains run on aiPhase. The wait and move Init methods start a step only from phase 0 and set
// it to 1. The case1 and case2 Over methods act only in phase 2 and reset it to 0 before they
// choose the next step, because the next Init would refuse any other phase.
void Enemy::installAi(EnemyLinks& links) {
  links.case1WaitInit = [](Enemy& e) { e.case1WaitInit(); };
  links.case1WaitOver = [](Enemy& e) { e.case1WaitOver(); };
  links.case2WaitOver = [](Enemy& e) { e.case2WaitOver(); };
  links.case1MoveOver = [](Enemy& e) { e.case1MoveOver(); };
  links.case2MoveOver = [](Enemy& e) { e.case2MoveOver(); };
  links.case2AttackOver = [](Enemy& e) { e.case2AttackOver(); };
  links.attackHitOver = [](Enemy& e) { e.attackHitOver(); };
  links.attackLoopOver = [](Enemy& e) { e.attackLoopOver(); };
  links.modeStep = [](Enemy& e, float dt) { e.updateAiMode(dt); };
  links.moveStep = [](Enemy& e, float dt) { e.moveStep(dt); };
  links.attackStep = [](Enemy& e, float dt) {
    if (e.getDirection() == 0) {
      e.SprintmoveLeft(dt);
    } else {
      e.SprintmoveRight(dt);
    }
  };
  links.reactionSpeed = [](const Enemy& e) { return e.reactionSpeed(); };
  // attackHitMove asks this link before it pushes a monster. While the link is empty, that push is
  // tested against the map edges only.
  links.stepIsFree = [](const Enemy& e, const engine::Vec2& next) { return e.stepFree(next); };
}

// ---------------------------------------------------------------- helpers

bool Enemy::heroOffset(float& dx, float& dy) const {
  // dx and dy are written only when a lead position exists, so callers must test the result or
  // start from their own zeros. A positive dx puts the hero to the right of the monster.
  const auto& lead = links().leadPosition;
  const std::optional<engine::Vec2> hero = lead ? lead() : std::nullopt;
  if (!hero) return false;
  dx = hero->x - getPosition().x;
  dy = hero->y - getPosition().y;
  return true;
}

// A hero exactly above or below (dx of 0) counts as being on the right, so faceHero gives 1 and
// faceAway gives 0.
void Enemy::faceHero(float dx) { updateDirection(dx < 0 ? 0 : 1); }
void Enemy::faceAway(float dx) { updateDirection(dx < 0 ? 1 : 0); }
// The flip works only while direction is 0 or 1.
void Enemy::turnAround() { updateDirection(1 - direction); }

void Enemy::flyerSplit(float dx, float dy, float speed) {
  const int iy = static_cast<int>(dy);
  const int ix = static_cast<int>(dx);
  // Gives the vertical axis its share of the speed by |dy| / (|dx| + |dy|); moveBy leaves the rest
  // to the horizontal. With dx 30, dy -10 and speed 80 this is -10 * 80 / 40 = -20, which leaves
  // 60 sideways. The offsets are cut to whole numbers first, and the branch for a zero iy also
  // prevents a division by zero when both are 0.
  verticalSpeed = iy == 0 ? 10.0f : static_cast<float>(iy) * speed / static_cast<float>(std::abs(iy) + std::abs(ix));
}

bool Enemy::stepFree(const engine::Vec2& next, CollisionResult* result) const {
  GameMap* map = roomMap();
  // Without a map no step is free, and result keeps the value the caller gave it.
  if (map == nullptr) return false;
  const engine::Size size = map->getMapSizeInPixels();
  const CollisionResult r = isFlyer(enemyID) ? moveCollisionDetection1(size, next) : moveCollisionDetection(size, next);
  if (result != nullptr) *result = r;
  return r == COLLISION_FREE;
}

CollisionResult Enemy::moveCollisionDetection(const engine::Size& mapSize, const engine::Vec2& p) const {
  const float half = getBlockCollision(p).size.width / 2;
  // The whole body width must stay on the map. With a width of 40 on a map 800 wide, x may run
  // from 20 to 780.
  if (p.x - half < 0 || p.x + half > mapSize.width) return COLLISION_SIDE;
  const GameMap* map = roomMap();
  if (map == nullptr) return COLLISION_SIDE;
  const engine::Vec2 tile = map->tileCoordForPosition(p);
  // A walker needs a tile under the tested point: id 0 is an empty cell, so stepping off a ledge
  // is refused just like a wall at the side.
  return map->getBlockTileId(static_cast<int>(tile.x), static_cast<int>(tile.y)) == 0 ? COLLISION_SIDE : COLLISION_FREE;
}

CollisionResult Enemy::moveCollisionDetection1(const engine::Size& mapSize, const engine::Vec2& p) const {
  const engine::Rect box = getBlockCollision(p);
  const float half = box.size.width / 2;
  if (p.x - half < 0 || p.x + half > mapSize.width) return COLLISION_SIDE;
  if (p.y + box.size.height > mapSize.height) return COLLISION_TOP;
  const GameMap* map = roomMap();
  if (map == nullptr) return COLLISION_SIDE;
  const engine::Vec2 tile = map->tileCoordForPosition(p);
  const int row = static_cast<int>(tile.y);
  const int found = groundRow(static_cast<int>(tile.x), row, LOCK_MODE_FLYER);
  // A flyer must have ground at least one row below it. From row 5, ground in row 6 or lower is
  // free, while row 5 is refused. The 0 that groundRow returns when it finds nothing is refused
  // too, so a flyer can't leave the area above ground.
  return found >= row + 1 ? COLLISION_FREE : COLLISION_SIDE;
}

// ---------------------------------------------------------------- moves

void Enemy::moveBy(int sign, float frameTime) {
  if (!validId(enemyID)) return;
  const float s = static_cast<float>(sign);
  CollisionResult result = COLLISION_FREE;
  if (isFlyer(enemyID)) {
    // The vertical speed is taken out of moveSpeed, so a steeper flight is slower sideways.
    nextPosition = getPosition() + getStepVelocity({s * (moveSpeed - std::fabs(verticalSpeed)), verticalSpeed}, frameTime);
    if (stepFree(nextPosition, &result)) {
      setPosition(nextPosition);
      return;
    }
    // A blocked flyer ends its move here in either mode. Both values must be set before the call:
    // case1MoveOver ignores phases other than 2, and it uses isBounced to turn the flyer and start
    // again at once.
    aiPhase = 2;
    isBounced = true;
    case1MoveOver();
    return;
  }
  nextPosition = getPosition() + getStepVelocity({s * moveSpeed, 0}, frameTime);
  if (stepFree(nextPosition, &result)) {
    setPosition(nextPosition);
    return;
  }
  const bool hunting = aiMode == eamHunt;
  // A grade-3 runner doesn't turn at an obstacle. If it was running in a hunt, the run ends as
  // though it had passed the hero; otherwise it stands still for this frame.
  if (stepRule(enemyID).mover == emRunner && gradeOf(enemyID) == 3) {
    if (hunting && isRunning) {
      isRunning = false;
      aiPhase = 2;
      runLocationOver();
    }
    return;
  }
  // A wandering walker keeps its current move and only turns, so the next frame's step goes the
  // other way.
  if (!hunting) {
    turnAround();
    return;
  }
  // A runner of another grade drops the blocked run and waits. Phase 0 is needed because
  // case2WaitInit refuses to start from the running phase.
  if (stepRule(enemyID).mover == emRunner && isRunning) {
    isRunning = false;
    aiPhase = 0;
    case2WaitInit();
  }
}

void Enemy::moveLeft(float frameTime) { moveBy(-1, frameTime); }
void Enemy::moveRight(float frameTime) { moveBy(1, frameTime); }

void Enemy::moveByFacing(float frameTime) {
  if (direction == 0) {
    moveLeft(frameTime);
  } else {
    moveRight(frameTime);
  }
}

void Enemy::arrive() {
  // Cleared before the chain goes on, so that later frames don't report the same arrival again.
  // case2MoveOver then needs phase 2.
  isApproaching = false;
  aiPhase = 2;
  case2MoveOver();
}

void Enemy::moveStep(float dt) {
  if (!validId(enemyID)) return;
  float dx = 0;
  float dy = 0;
  const bool hero = heroOffset(dx, dy);
  switch (stepRule(enemyID).mover) {
    case emFlyer:
      if (isApproaching && hero) {
        flyerSplit(dx, dy, moveSpeed);
        faceHero(dx);
        // A flyer has arrived only when it is close on both axes; walkers and runners look at dx
        // alone. The step below still runs in the frame of arrival.
        if (std::fabs(dx) <= static_cast<float>(stopDistanceX) && std::fabs(dy) <= static_cast<float>(stopDistanceY)) arrive();
      }
      moveByFacing(dt);
      return;
    case emWalker:
      moveByFacing(dt);
      // The offset is read again because the step just taken may have changed the distance.
      if (isApproaching && heroOffset(dx, dy) && std::fabs(dx) <= static_cast<float>(stopDistanceX)) arrive();
      return;
    case emRunner:
      if (hero && !isRunning) {
        if (isApproaching && std::fabs(dx) <= static_cast<float>(stopDistanceX)) arrive();
      } else if (hero) {
        const float past = static_cast<float>(stopDistanceX);
        // A run ends once the hero is behind the runner by more than stopDistanceX. With a
        // distance of 100, a runner facing left stops at dx 120 but not at dx 80, and one facing
        // right needs dx below -100.
        if ((direction == 0 && dx > past) || (direction == 1 && -dx > past)) {
          isRunning = false;
          aiPhase = 2;
          runLocationOver();
        }
      }
      moveByFacing(dt);
      return;
  }
}

// ---------------------------------------------------------------- mode rule

void Enemy::updateAiMode(float dt) {
  // A monster that is dying takes no more decisions.
  if (!validId(enemyID) || enemyProperty->getCurrentHp() < 1) return;
  const EnemyModeRule& rule = enemyModeRule[static_cast<size_t>(enemyID)];
  float dx = 0;
  float dy = 0;
  const bool hero = heroOffset(dx, dy);
  // Squared, to compare with the squared ranges without a root. With no hero it is 0, which would
  // pass as in range, so the kinds that read it return first.
  const float dist2 = dx * dx + dy * dy;
  switch (rule.kind) {
    case emkSight:
      if (!hero) return;
      if (aiMode == eamHunt) {
        // Sight begins by straight-line distance but is lost by horizontal distance only, so a
        // hero high above doesn't end the hunt.
        if (std::fabs(dx) >= rule.giveUpDx) aiMode = eamWander;
      } else if (dist2 <= rule.sightDist2) {
        aiMode = eamHunt;
        aiPhase = 0;
        case2WaitOver();
      }
      return;
    case emkBat:
      if (!hero) return;
      if (aiMode == eamHunt) {
        if (std::fabs(dx) >= rule.giveUpDx) {
          isCharging = false;
          aiMode = eamWander;
          engine::log("%s", rule.giveUpLog);
        } else if (dist2 <= rule.rangeDist2) {
          isCharging = true;
          // Logged only when the charge starts, not on every frame in range.
          if (aiPhase == 0) engine::log("%s", rule.rangeLog);
          case2AttackInit();
        }
      } else if (dist2 <= rule.sightDist2) {
        isCharging = true;
        aiMode = eamHunt;
        aiPhase = 0;
        case2AttackInit();
      }
      return;
    case emkHitOnly:
    case emkTimedSight:
      if (aiMode == eamHunt) {
        // attackHitMove sets huntTime back to 0, so a monster that keeps being pushed stays in the
        // hunt. For emkHitOnly that push is also the way in, since the sight test below is for
        // emkTimedSight alone.
        huntTime += dt;
        if (huntTime >= rule.huntSeconds) aiMode = eamWander;
      } else if (rule.kind == emkTimedSight && hero && std::fabs(dx) <= enemySightDx && std::fabs(dy) <= enemySightDy) {
        aiMode = eamHunt;
        aiPhase = 0;
        case2WaitOver();
      }
      return;
    case emkAlways:
      return;
  }
}

// ---------------------------------------------------------------- wander

void Enemy::case1WaitInit() {
  if (!validId(enemyID) || aiPhase != 0) return;
  const EnemyStepRule& rule = stepRule(enemyID);
  loopCount = 0;
  loopTarget = getRandom(rule.wanderWaitMin, rule.wanderWaitMax);
  aiPhase = 1;
  updateState(esStand);
}

void Enemy::case1WaitOver() {
  // The loop counters are reset before the guard, so they change even when the phase makes this
  // call do nothing else. The other wait and move Over methods do the same.
  loopCount = 0;
  loopTarget = 1;
  if (!validId(enemyID) || aiPhase != 2) return;
  aiPhase = 0;
  if (stepRule(enemyID).alwaysMoveAfterWait || roll() < WAIT_ROLL) {
    case1MoveInit();
  } else {
    case1SteeringInit();
  }
}

void Enemy::case1SteeringInit() {
  if (!validId(enemyID) || aiPhase != 0) return;
  loopCount = 0;
  loopTarget = 1;
  // Turning takes no phase of its own: aiPhase stays 0, so the move or wait chosen next can start
  // at once.
  turnAround();
  if (roll() <= TURN_ROLL) {
    case1MoveInit();
  } else {
    case1WaitInit();
  }
}

void Enemy::case1MoveInit() {
  if (!validId(enemyID)) return;
  const EnemyStepRule& rule = stepRule(enemyID);
  // Speeds are set before the phase test, so a call that starts no move still refreshes them.
  moveSpeed = kindMoveSpeed();
  if (isFlyer(enemyID)) {
    if (isBounced) {
      isBounced = false;
      // After a bounce the flyer keeps its climb rate but reverses it, while case1MoveOver has
      // already turned it sideways.
      verticalSpeed = -verticalSpeed;
    } else {
      // Drawn within plus or minus moveSpeed, so that the horizontal remainder in moveBy doesn't
      // drop below 0.
      verticalSpeed = static_cast<float>(getRandom(-static_cast<int>(moveSpeed), static_cast<int>(moveSpeed)));
    }
  }
  // The grade-3 eagle and bee hunt from creation and never start a wander move.
  if (aiPhase != 0 || rule.arrival == eaAttack) return;
  loopCount = 0;
  loopTarget = getRandom(rule.wanderMoveMin, rule.wanderMoveMax);
  aiPhase = 1;
  updateState(esMove);
}

void Enemy::case1MoveOver() {
  loopCount = 0;
  loopTarget = 1;
  if (!validId(enemyID) || aiPhase != 2) return;
  aiPhase = 0;
  // isBounced stays set here because case1MoveInit still has to read it, and clears it there.
  if (isFlyer(enemyID) && isBounced) {
    turnAround();
    case1MoveInit();
  } else if (roll() < REST_ROLL) {
    case1WaitInit();
  } else {
    case1SteeringInit();
  }
}

// ---------------------------------------------------------------- hunt

void Enemy::case2WaitInit() {
  if (!validId(enemyID) || aiPhase != 0) return;
  const EnemyStepRule& rule = stepRule(enemyID);
  loopCount = 0;
  loopTarget = getRandom(rule.huntWaitMin, rule.huntWaitMax);
  aiPhase = 1;
  updateState(esStand);
}

void Enemy::case2WaitOver() {
  loopCount = 0;
  loopTarget = 1;
  if (!validId(enemyID) || aiPhase != 2) return;
  aiPhase = 0;
  if (stepRule(enemyID).mover == emRunner && roll() <= RUNNER_ROLL) {
    runLocation();
  } else {
    case2FindInit();
  }
}

void Enemy::case2MoveInit() {
  if (!validId(enemyID)) return;
  // Brings back the normal speed, which a run may have replaced with its own.
  moveSpeed = kindMoveSpeed();
  if (aiPhase != 0) return;
  aiPhase = 1;
  updateState(esMove);
}

void Enemy::case2MoveOver() {
  loopCount = 0;
  loopTarget = 1;
  if (!validId(enemyID) || aiPhase != 2) return;
  aiPhase = 0;
  switch (stepRule(enemyID).arrival) {
    case eaRollAttack:
      if (roll() < REST_ROLL) {
        case2AttackInit();
      } else {
        case2WaitInit();
      }
      return;
    case eaRun:
      runLocation();
      return;
    case eaByFlag:
      // The flag serves one arrival and is cleared before the attack, so the next arrival waits
      // unless it is set again.
      if (attackOnArrival) {
        attackOnArrival = false;
        case2AttackInit();
      } else {
        // Also a move that ends with neither flag, one begun while wandering: it waits and
        // finds again instead of standing until the next hit.
        waitOnArrival = false;
        case2WaitInit();
      }
      return;
    case eaAttack:
      case2AttackInit();
      return;
  }
}

void Enemy::case2AttackOver() {
  if (!validId(enemyID) || aiPhase != 2) return;
  aiPhase = 0;
  const EnemyStepRule& rule = stepRule(enemyID);
  switch (rule.afterAttack) {
    case eoRun:
      runLocation();
      return;
    case eoRepeat:
      // With attackRepeats at 3, counts 1 and 2 lead to another attack, while 3 resets the count
      // and waits. A count of 0 waits as well.
      if (attackRepeat >= 1 && attackRepeat < rule.attackRepeats) {
        case2AttackInit();
      } else {
        attackRepeat = 0;
        case2WaitInit();
      }
      return;
    case eoWait:
      case2WaitInit();
      return;
  }
}

void Enemy::runLocation() {
  if (!validId(enemyID) || stepRule(enemyID).mover != emRunner) return;
  moveSpeed = enemyRunSpeed[gradeOf(enemyID) == 2 ? 0 : 1];
  if (aiPhase != 0) return;
  const EnemyRunPast& past = enemyRunPast[static_cast<size_t>(enemyID)];
  loopCount = 0;
  loopTarget = getRandom(enemyRunLoopsMin, enemyRunLoopsMax);
  // During a run this is the distance to go past the hero, not the distance at which to stop
  // before him.
  stopDistanceX = getRandom(past.min, past.max);
  isRunning = true;
  aiPhase = 1;
  float dx = 0;
  float dy = 0;
  // The facing is chosen once, at the start. moveStep doesn't turn a runner toward the hero, which
  // lets it run through and past him.
  if (heroOffset(dx, dy)) faceHero(dx);
  updateState(esMove);
}

void Enemy::runLocationOver() {
  if (!validId(enemyID) || aiPhase != 2) return;
  aiPhase = 0;
  // Only grade 2 rolls here; runners of other grades go straight to the attack.
  if (gradeOf(enemyID) == 2 && roll() >= STRIKE_ROLL) {
    case2WaitInit();
  } else {
    case2AttackInit();
  }
}

void Enemy::attackHitOver() {
  // A hit can interrupt a step in any phase, so this resets the phase without first asking for 2.
  aiPhase = 0;
  if (!validId(enemyID) || enemyProperty->getCurrentHp() < 1) return;
  if (stepRule(enemyID).strikeBackRolls && roll() >= STRIKE_ROLL) {
    case2WaitInit();
  } else {
    case2AttackInit();
  }
}
