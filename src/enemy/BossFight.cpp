// The boss's fighting side: the reaction to a hero's hit with the super-armour roll, walking and
// the bounds tests, the knock-back steps and the bsAttack2 dash, the fall and landing, and its
// strikes on the heroes.

#include <algorithm>
#include <string>

#include "data/Global.h"
#include "data/SharedConstants.h"
#include "data/SharedHelpers.h"
#include "enemy/Boss.h"
#include "enemy/Enemy.h"
#include "enemy/OpponentStrike.h"
#include "engine/platform/Log.h"
#include "front/common/GameMap.h"

namespace {

// Each list is sized by its knock-back table, and an event's place in the list is the step index
// into that table, so the two must keep the same length and order.
const auto normalOffsetNames = knockbackEventNames<bossKnockbackNormal.size()>(Enemy::NORMAL_OFFSET_EVENT);
const auto blastOffsetNames = knockbackEventNames<bossKnockbackBlast.size()>(Enemy::BLAST_OFFSET_EVENT);
const auto highblastOffsetNames = knockbackEventNames<bossKnockbackHighblast.size()>(Enemy::HIGHBLAST_OFFSET_EVENT);
const auto pursuitOffsetNames = knockbackEventNames<bossKnockbackPursuit.size()>(Enemy::PURSUIT_OFFSET_EVENT);

template <size_t N>
const KnockbackStep* stepOf(const std::array<KnockbackStep, N>& table, int step) {
  // The negative test comes before the cast, which would turn -1 into a huge index. Null lets the
  // public offset methods ignore a step the table lacks.
  return step >= 0 && static_cast<size_t>(step) < N ? &table[static_cast<size_t>(step)] : nullptr;
}

// The states a hit that beats the super armour interrupts.
bool interruptible(int state) {
  // In the states not listed, such as bsFury, bsLanding or the later attacks, a hit still costs HP
  // and shows its number, but the action plays on.
  switch (state) {
    case bsStand:
    case bsMove:
    case bsNormal:
    case bsStay:
    case bsPursuit:
    case bsFlydown:
    case bsAttack1:
      return true;
    default:
      return false;
  }
}

}  // namespace

// ---------------------------------------------------------------- the hit

void Boss::updateBlowState(int kind, int damage) {
  const EnemyLinks& world = Enemy::links();
  engine::log("updateBlowState AI状态 转为 BAI_Blow");
  initBossBlowColor();
  // Read before BAI_Blow overwrites it, since an armoured walk must be put back into this state.
  const int aiBefore = currentAIState;
  updateAIState(BAI_Blow);
  const engine::Vec2 at = getPosition();
  // This branch returns before the damage, the combo and the armour roll, so super armour cannot
  // stop the final blast.
  if (bossProperty->getCurrentHp() < 1) {
    engine::log("updateBlowState 状态 转为 bsBlast");
    updateState(bsBlast);
    if (world.appendBossDieEffect) world.appendBossDieEffect(at);
    return;
  }
  // Clamped so that a negative value can neither reach subHp nor be shown as a number.
  damage = std::max(damage, 0);
  engine::log("Boss------------------= %d", damage);
  bossProperty->subHp(damage);
  if (world.appendDigitalEffect) world.appendDigitalEffect(0, damage, direction, getBlockCollision(at), at);
  if (world.updateTotalCombo) world.updateTotalCombo();
  const int units = getRandom(0, 9);
  const int roll = units + 10 * getRandom(0, 9);
  engine::log("updateBlowState armor ======= %d", roll);
  // The comparison includes the armour value itself: armour 30 holds on rolls 0 to 30, which is 31
  // of 100, and armour 0 still holds on a roll of 0.
  if (roll <= bossProperty->getArmor()) {
    engine::log("触发稳如泰山");
    // A walk the armour kept going still needs its AI to stop it.
    if (currentState == bsMove && (aiBefore == BAI_Approach || aiBefore == BAI_Movement)) updateAIState(aiBefore);
    return;
  }
  engine::log("未触发稳如泰山");
  if (!interruptible(currentState)) return;
  // The kind is used directly as the state number below, so a value outside the reaction range
  // would start an unrelated action.
  if (kind < bsNormal || kind > bsPursuit) {
    engine::logWarning("Boss %d: hit kind %d is no reaction; it keeps its action", bossID, kind);
    return;
  }
  updateState(kind);
}

// ---------------------------------------------------------------- walking and bounds

void Boss::moveLeft(const engine::Size& size, float time) { moveBy(-1, size, time); }

void Boss::moveRight(const engine::Size& size, float time) { moveBy(1, size, time); }

void Boss::moveBy(float sign, const engine::Size& size, float time) {
  const int row = tableRow();
  // moveLeft and moveRight are public and can be called for an id without a table row; such a boss
  // gets speed 0. The stored velocity carries no sign, which is applied only to the step.
  walkVelocity = engine::Vec2(row >= 0 ? bossWalkSpeed[static_cast<size_t>(row)] : 0.0f, 0);
  nextPosition = getPosition() + getStepVelocity(engine::Vec2(sign * walkVelocity.x, 0), time);
  // A step that would cross a side is refused whole, not shortened, so the boss may stop a little
  // before the edge. COLLISION_TOP does not stop a walk.
  if (moveCollisionDetection(size, nextPosition) == COLLISION_SIDE) return;
  setPosition(nextPosition);
}

// The point is the middle of the feet: half the width counts to each side and the full height
// upward. With a box 100 wide on a map of 1000, x from 50 to 950 is free, both ends included. The
// side is tested before the top, and the floor not at all, as flydown looks for the ground itself.
CollisionResult Boss::boundsTest(const engine::Size& size, const engine::Vec2& point) const {
  const engine::Rect box = getBlockCollision(point);
  const float w = box.size.width;
  const float h = box.size.height;
  if (point.x - w / 2 < 0 || point.x + w / 2 > size.width) return COLLISION_SIDE;
  if (point.y + h > size.height) return COLLISION_TOP;
  return COLLISION_FREE;
}

CollisionResult Boss::moveCollisionDetection(const engine::Size& size, const engine::Vec2& point) const {
  return boundsTest(size, point);
}

CollisionResult Boss::attackCollisionDetection(const engine::Size& size, const engine::Vec2& point) const {
  return boundsTest(size, point);
}

CollisionResult Boss::blowCollisionDetection(const engine::Size& size, const engine::Vec2& point) const {
  return boundsTest(size, point);
}

int Boss::XattackCollisionDetection(const engine::Size& size, const engine::Vec2& point) const {
  const float w = getBlockCollision(point).size.width;
  if (point.x - w / 2 < 0) return LUNGE_EDGE_LEFT;
  if (point.x + w / 2 > size.width) return LUNGE_EDGE_RIGHT;
  // Both sides are already ruled out by the same sums, so only COLLISION_TOP or COLLISION_FREE can
  // come back from here.
  return boundsTest(size, point);
}

engine::Vec2 Boss::moveCollisionDetectionCorrection(const engine::Size& size, const engine::Vec2& point) const {
  const engine::Rect box = getBlockCollision(point);
  const float w = box.size.width;
  const float h = box.size.height;
  // Only one axis is corrected per call: a point over both the left side and the top keeps its y.
  // With a box 100 wide, x 30 becomes 50.
  if (point.x - w / 2 < 0) return {w / 2, point.y};
  if (point.x + w / 2 > size.width) return {size.width - w / 2, point.y};
  if (point.y + h > size.height) return {point.x, size.height - h};
  return point;
}

// ---------------------------------------------------------------- knock-back and dash

bool Boss::knockbackLogic(const std::string& event) {
  // Stays negative when no list knows the event, and the result then tells the caller that the
  // event was not a knock-back step. The lists are asked in turn and the first match ends the
  // search.
  int step = -1;
  if ((step = knockbackStepOfEvent(normalOffsetNames, event)) >= 0) {
    normalOffset(step);
  } else if ((step = knockbackStepOfEvent(blastOffsetNames, event)) >= 0) {
    blastOffset(step);
  } else if ((step = knockbackStepOfEvent(highblastOffsetNames, event)) >= 0) {
    highblastOffset(step);
  } else if ((step = knockbackStepOfEvent(pursuitOffsetNames, event)) >= 0) {
    pursuitOffset(step);
  }
  return step >= 0;
}

void Boss::normalOffset(int step) {
  if (const KnockbackStep* s = stepOf(bossKnockbackNormal, step)) applyKnockback(*s, "normal");
}

void Boss::blastOffset(int step) {
  if (const KnockbackStep* s = stepOf(bossKnockbackBlast, step)) applyKnockback(*s, "blast");
}

void Boss::highblastOffset(int step) {
  if (const KnockbackStep* s = stepOf(bossKnockbackHighblast, step)) applyKnockback(*s, "highblast");
}

void Boss::pursuitOffset(int step) {
  if (const KnockbackStep* s = stepOf(bossKnockbackPursuit, step)) applyKnockback(*s, "pursuit");
}

void Boss::applyKnockback(const KnockbackStep& step, const char* name) {
  // Away from the side it faces: the attack objects turn the boss toward the lead hero first.
  nextPosition = getPosition() + engine::Vec2(direction == 0 ? step.x : -step.x, step.y);
  // The bounds are tested with the box at the target point, not where the boss stands. The log
  // reads the position back afterwards, so it shows where the boss really ended up.
  applyKnockbackStep(*this, blowCollisionDetection(mapSize(), nextPosition), nextPosition);
  engine::log("%s x = %f, y = %f", name, static_cast<double>(getPositionX()), static_cast<double>(getPositionY()));
}

void Boss::dashStepLogic() {
  // The dash goes toward the side the boss faces, opposite to a knock-back. LUNGE_REACH spread
  // over DASH_STEPS is 200 / 8 = 25 px an event. A step over the side is dropped whole.
  nextPosition = getPosition() + engine::Vec2(direction == 0 ? -dashStep : dashStep, 0);
  if (attackCollisionDetection(mapSize(), nextPosition) == COLLISION_SIDE) return;
  setPosition(nextPosition);
}

// ---------------------------------------------------------------- the fall

void Boss::flydown(float time) {
  // Only bsFlydown moves the boss by its velocity: a launch rises by its knock-back steps, and
  // a reaction in the air holds it where it is until it falls again.
  if (isOnGround || currentState != bsFlydown) return;
  // The boss falls straight down, whatever sideways velocity was set before.
  velocity.x = 0;
  // Leftover upward speed is cut to 0, so the fall begins at once. Because gravity is added after
  // the clamp, the speed can pass FALL_MIN_Y by one frame's share: at -1000 px/s² and 0.02 s,
  // -1200 becomes -1220 and is clamped again next frame.
  velocity.y = std::clamp(velocity.y, FALL_MIN_Y, 0.0f);
  velocity = velocity + gravityVec * time;
  nextPosition = getPosition() + velocity * time;
  // Tests the point the boss would reach, so the landing replaces the target before it is applied,
  // and the position is set once for both outcomes.
  if (const auto landing = Enemy::landingPoint(nextPosition, getBlockCollision(nextPosition).size.width)) {
    nextPosition = *landing;
    updateState(bsLanding);
  }
  setPosition(nextPosition);
}

// ---------------------------------------------------------------- strikes on the heroes

void Boss::atkHeroLogic(const std::string& event) { strike(0, event); }

void Boss::atkPartnerLogic(const std::string& event) { strike(1, event); }

// Both heroes are struck through the same box, that of the "hit" bone where the boss stands now,
// mirrored by its facing; which is 0 for the lead hero and 1 for the partner. If the armature has
// no such bone, the box is empty.
void Boss::strike(int which, const std::string& event) {
  OpponentStrike::strikeHero(which, event, getHitCollision("hit", getPosition()),
                             OpponentStrike::of(*bossProperty, getBossActionFactor(), direction));
}
