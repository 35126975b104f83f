// What sets the thirty monster ids apart in the hunt: their speeds, the find step with its
// approach, retreat or wait, the attack start, the dash or charge of the attack and how many
// attack loops make one attack.

#include <cmath>

#include "data/SharedConstants.h"
#include "data/SharedHelpers.h"
#include "enemy/Enemy.h"

namespace {

constexpr int ID_COUNT = 30;

// The table lookups below rely on this test, because at() would turn a negative id into a huge
// index.
bool validId(int id) { return id >= 0 && id < ID_COUNT; }
size_t at(int id) { return static_cast<size_t>(id); }

}  // namespace

float Enemy::kindMoveSpeed() const {
  if (!validId(enemyID)) return 0;
  // Grades count from 1, so grade 1 reads column 0.
  const float speed = enemyMoveSpeed[at(kindOf(enemyID))][at(gradeOf(enemyID) - 1)];
  return kindOf(enemyID) == ekBat && isCharging ? speed * enemyChargeFactor : speed;
}

float Enemy::reactionSpeed() const {
  if (!validId(enemyID)) return moveSpeed;
  const size_t kind = at(kindOf(enemyID));
  const size_t grade = at(gradeOf(enemyID) - 1);
  float speed = currentState == esBlast ? enemyBlastSpeed[kind][grade] : enemyMoveSpeed[kind][grade];
  if (kindOf(enemyID) == ekBat && isCharging) speed *= enemyChargeFactor;
  return speed;
}

bool Enemy::inWindow(const EnemyWindow& window, float dx, float dy) const {
  // A positive radius2 selects a circle instead of the box and is already squared: at 10000, an
  // offset of 60, 80 gives 3600 + 6400 and is just inside.
  if (window.radius2 > 0) return dx * dx + dy * dy <= window.radius2;
  return std::fabs(dy) <= window.y && std::fabs(dx) <= window.x;
}

void Enemy::enterAttack() {
  updateState(esAttack);
  if (kindOf(enemyID) == ekMouse) updateState(esBullet);
}

void Enemy::startApproach(float dx) {
  loopCount = 0;
  loopTarget = getRandom(enemyApproachLoopsMin, enemyApproachLoopsMax);
  isApproaching = true;
  faceHero(dx);
}

// Chooses the next hunt step: an attack if the hero is inside the find window, otherwise what the
// kind's finder prescribes. Setting aiPhase to 0 re-arms case2AttackInit; with an unknown id or no
// hero, nothing else happens.
void Enemy::case2FindInit() {
  aiPhase = 0;
  float dx = 0;
  float dy = 0;
  if (!validId(enemyID) || !heroOffset(dx, dy)) return;
  const EnemyApproach& rule = enemyApproach[at(enemyID)];
  const EnemyWindow& window = enemyWindow[at(enemyID)].find;
  if (inWindow(window, dx, dy)) {
    if (rule.finder == efBat) isCharging = true;
    faceHero(dx);
    enterAttack();
    return;
  }
  switch (rule.finder) {
    case efFlyer:
    case efBat:
      startApproach(dx);
      stopDistanceX = getRandom(rule.stopMin, rule.stopMax);
      stopDistanceY = getRandom(enemyApproachStopYMin, enemyApproachStopYMax);
      moveSpeed = rule.finder == efBat ? enemyBatApproachSpeed : kindMoveSpeed();
      flyerSplit(dx, dy, moveSpeed);
      case2MoveInit();
      // Only the first approach after a sighting or a hit flies at the charge's speed.
      if (rule.finder == efBat) isCharging = false;
      return;
    case efWalker:
      // A walker approaches only while the hero is within window.y of its height; with window.y 40
      // and dy 50 it faces away for a random number of loops.
      if (std::fabs(dy) <= window.y) {
        startApproach(dx);
        stopDistanceX = getRandom(rule.stopMin, rule.stopMax);
      } else {
        loopCount = 0;
        loopTarget = getRandom(enemyRetreatLoopsMin, enemyRetreatLoopsMax);
        faceAway(dx);
      }
      case2MoveInit();
      return;
    case efRunner:
      if (std::fabs(dx) > rule.holdDx) {
        startApproach(dx);
        stopDistanceX = getRandom(rule.stopMin, rule.stopMax);
        case2MoveInit();
      } else {
        case2WaitInit();
      }
      return;
    case efDasher:
      startApproach(dx);
      // With a box window, the else branch means the hero is near enough in x but not in height,
      // so arrival leads to a wait, not an attack.
      if (std::fabs(dx) > window.x) {
        attackOnArrival = true;
        stopDistanceX = getRandom(rule.stopMin, rule.stopMax);
      } else {
        waitOnArrival = true;
        stopDistanceX = getRandom(enemyWaitStopMin, enemyWaitStopMax);
      }
      case2MoveInit();
      return;
  }
}

// aiPhase is the latch of one attack: 0 lets it start, 1 means it runs, 2 that it is over. Further
// calls are ignored until a find step resets it.
void Enemy::case2AttackInit() {
  if (!validId(enemyID) || aiPhase != 0) return;
  aiPhase = 1;
  const EnemyDash& dash = enemyDash[at(enemyID)];
  const bool looped = dash.loopLimit > 0;
  if (looped) {
    huntTime = 0;
    attackLoops = 0;
    if (kindOf(enemyID) == ekBat) isCharging = true;
  } else {
    loopCount = 0;
    loopTarget = 1;
  }
  float dx = 0;
  float dy = 0;
  // The hero may have moved since the find step, so the attack window is tested afresh; a failure
  // goes back to case2FindInit, which returns aiPhase to 0.
  if (!heroOffset(dx, dy) || !inWindow(enemyWindow[at(enemyID)].attack, dx, dy)) {
    case2FindInit();
    return;
  }
  faceHero(dx);
  // The dash sets off from its last step's target, unless the map refused that step (it may lie
  // off a ledge or be the untouched start for a monster that never moved).
  if (dash.speed > 0 && stepFree(nextPosition)) setPosition(nextPosition);
  enterAttack();
}

void Enemy::sprint(int sign, float frameTime) {
  if (!validId(enemyID)) return;
  const EnemyDash& dash = enemyDash[at(enemyID)];
  const float s = static_cast<float>(sign);
  if (kindOf(enemyID) == ekBat) {
    // The two axes share moveSpeed: at 200 with verticalSpeed -60, the bat flies 140 sideways.
    nextPosition = getPosition() + getStepVelocity({s * (moveSpeed - std::fabs(verticalSpeed)), verticalSpeed}, frameTime);
    isCharging = true;
    if (!stepFree(nextPosition)) {
      aiPhase = 2;
      case2MoveOver();
      return;
    }
  } else if (dash.speed > 0) {
    nextPosition = getPosition() + getStepVelocity({s * dash.speed, 0}, frameTime);
    if (!stepFree(nextPosition)) {
      if (dash.turnsInHunt && aiMode == eamHunt) turnAround();
      return;
    }
  } else {
    return;
  }
  setPosition(nextPosition);
  float dx = 0;
  float dy = 0;
  if (dash.turnBack <= 0 || !heroOffset(dx, dy)) return;
  // With turnBack 120, a dash in direction 0 carries on at dx 119 and turns at 120, so it can
  // overshoot the hero first.
  if (direction == 0 && dx >= dash.turnBack) {
    updateDirection(1);
  } else if (direction == 1 && -dx >= dash.turnBack) {
    updateDirection(0);
  }
}

void Enemy::SprintmoveLeft(float frameTime) { sprint(-1, frameTime); }
void Enemy::SprintmoveRight(float frameTime) { sprint(1, frameTime); }

// A kind with loopLimit 3 replays on the first two calls and finishes on the third; a kind without
// a limit finishes on the first, since case2AttackInit set loopTarget to 1.
void Enemy::attackLoopOver() {
  if (!validId(enemyID)) return;
  const EnemyDash& dash = enemyDash[at(enemyID)];
  bool done = false;
  if (dash.loopLimit > 0) {
    attackLoops += 1;
    done = attackLoops >= dash.loopLimit;
    if (done) {
      attackLoops = 0;
      if (kindOf(enemyID) == ekBat) isCharging = false;
    }
  } else {
    done = ++loopCount >= loopTarget;
    if (done) {
      loopCount = 0;
      if (enemyStepRule[at(enemyID)].afterAttack == eoRepeat) ++attackRepeat;
    }
  }
  if (!done) {
    updateState(esAttack);
    return;
  }
  // Set before the hand-over, so that a find step started from there can put aiPhase back to 0
  // without being overwritten.
  aiPhase = 2;
  case2AttackOver();
}
