// The staff fighter's (kind 1) state machine: entering a state, its animation and callbacks, the
// transitions on completed animations, the lift steps and the dash that jumps out of sight.

#include <algorithm>
#include <initializer_list>

#include "battle/world/GameLayer.h"
#include "data/Global.h"
#include "data/SharedConstants.h"
#include "data/SharedHelpers.h"
#include "engine/platform/Log.h"
#include "hero/Hero.h"

namespace {

// States whose animation drops bolts or lifts the hero partway through. A state that creates its
// attack objects on entry alone, such as hsAttack1, has no need to be listed.
constexpr std::array<int, 8> FRAME_EVENT_STATES_2ND = {hsJumpd,   hsAttack2, hsStrike2, hsImpact2,
                                                       hsImpact3, hsImpact4, hsImpact5, hsImpact6};
// The attack object of the bolt chain, alive while hsAttack2 lasts.
constexpr int BOLT_CHAIN_BULLET = 5;
// attackStep is passed to createMapBullet as the object's number, so this count also limits the
// chain to numbers 0, 1 and 2.
constexpr int BOLT_KINDS = 3;

}  // namespace

// Enters a state in a fixed order: the change itself, the clean-up of the state left behind,
// visibility, the entry effects and last the animation. The visibility line comes before the
// entry, so hero2ndStrike1stHide has the final word during a dash.
void Hero::hero2ndUpdateState(int state) {
  if (!enterState(hero2ndState, hero2ndPreState, state)) return;
  // Takes the chain's object away however hsAttack2 ends, whether by a second tap, a hit or a
  // jump. Otherwise it would outlast the cast it belongs to.
  if (hero2ndPreState == hsAttack2 && state != hsAttack2) removeHeroBullet(BOLT_CHAIN_BULLET);
  // Only the dash keeps the staff fighter out of sight.
  if (state != hsStrike1) setVisible(true);
  hero2ndStateEntry(state);
  hero2ndUpdateAnimation(state);
}

// The tap works as a switch. On the ground the first tap starts hsAttack1, which runs on into the
// bolt chain of hsAttack2; another tap during the chain ends it through hsAtpass1. In the air a
// tap dives with hsJumpd.
void Hero::hero2ndUpdateAttack() {
  const auto in = [this](std::initializer_list<int> states) {
    return std::find(states.begin(), states.end(), hero2ndState) != states.end();
  };
  if (!isAttack && isOnGround && in({hsStand, hsMove, hsLanding, hsAtpass1, hsStpass1, hsStpass3})) {
    updateState(hsAttack1);
    // The text announces the start of the lightning attack.
    engine::log("开始 雷电攻击！！！！！！！");
  } else if (!isAttack && !isOnGround && in({hsJump, hsFlydown, hsStpass1, hsStpass2})) {
    updateState(hsJumpd);
    if (GameLayer* world = Global::getInstance()->gameLayer) world->appendSpeedLineEffect04(1, 2, direction);
  } else if (isAttack && hero2ndState == hsAttack2) {
    updateState(hsAtpass1);
  }
}

// Covers the effects due at the start of a state. Bolts that fall during the animation come from
// hero2ndOnFrameEvent instead.
void Hero::hero2ndStateEntry(int state) {
  if (sharedStateEntry(state, hero2ndPreState)) return;
  switch (state) {
    case hsClimb:
      isOnGround = false;
      jumpCount = 1;
      isAttack = false;
      break;
    case hsLanding:
      groundReset();
      break;
    case hsAttack1:
      // Stops leftover movement, so the hero casts on the spot.
      velocity = engine::Vec2(0, 0);
      isAttack = true;
      // Makes the chain that follows begin with bolt kind 0.
      attackStep = 0;
      createHeroBullet(3, 0);
      break;
    case hsAtpass1:
      removeHeroBullet(BOLT_CHAIN_BULLET);
      createHeroBullet(4, 0);
      break;
    case hsAttack2:
      createHeroBullet(BOLT_CHAIN_BULLET, 0);
      break;
    case hsStrike3:
      createHeroBullet(9, 0);
      createHeroBullet(9, 1);
      break;
    case hsImpact1:
      createHeroBullet(10, 0);
      createMapBullet(11, getPosition());
      break;
    case hsImpact3:
      createMapBullet(13, getPosition());
      break;
    case hsImpact4:
      createHeroBullet(17, 0);
      createHeroBullet(17, 1);
      createHeroBullet(18, 0);
      break;
    case hsImpact6:
      createMapBullet(21, getPosition());
      break;
    case hsStrike1:
      // hover() comes before the jump out of sight, and the jump follows the facing that dash()
      // set before it asked for this state.
      hover();
      hero2ndStrike1stHide();
      break;
    case hsStpass1:
      hero2ndStrike1stDisplay();
      break;
    case hsStrike2:
      // Kept before the lift steps raise the hero, so the bolts of the later frame events start
      // from the height of the take-off. impact2StartY serves skill 2 in the same way.
      strike2StartY = getPositionY();
      isOnGround = false;
      jumpCount = 1;
      break;
    case hsImpact2:
      impact2StartY = getPositionY();
      isOnGround = false;
      jumpCount = 1;
      break;
    default:
      break;
  }
}

void Hero::hero2ndUpdateAnimation(int state) {
  // Two ranges, because the states between hsAttack2 and hsStrike1 get no completion callback for
  // this kind. Both depend on the numeric order of the states.
  const bool completion = (state >= hsLanding && state <= hsAttack2) || (state >= hsStrike1 && state <= hsImpact6);
  const bool frameEvents =
      std::find(FRAME_EVENT_STATES_2ND.begin(), FRAME_EVENT_STATES_2ND.end(), state) != FRAME_EVENT_STATES_2ND.end();
  playStateAnimation(hero2ndActionName[static_cast<size_t>(state)], completion, frameEvents);
  startCloneFadeOrBlink();
}

// Object 6 is created first, while getPosition() is still the point of departure. The jump then
// happens in a single step, and hero2ndStrike1stDisplay marks the arrival when hsStpass1 begins.
void Hero::hero2ndStrike1stHide() {
  createMapBullet(6, getPosition());
  setVisible(false);
  const engine::Vec2 jump(direction == 0 ? -STRIKE1_JUMP_2ND : STRIKE1_JUMP_2ND, 0);
  // The full distance is only a wish: the collision correction decides where the hero really comes
  // out.
  nextPosition = moveCollisionDetectionCorrection(mapSizeInPixels(), getPosition() + jump);
  setPosition(nextPosition);
  engine::log("Hide hx = %f, hy = %f", static_cast<double>(nextPosition.x), static_cast<double>(nextPosition.y));
}

void Hero::hero2ndStrike1stDisplay() {
  createMapBullet(7, getPosition());
  setVisible(true);
}

// Moves the machine on when an animation has played out. hsAttack2 has no branch, so the bolt
// chain lasts until a tap or another state ends it.
void Hero::hero2ndAnimationEvent(const std::string& name) {
  const auto is = [&name](int state) { return name == hero2ndActionName[static_cast<size_t>(state)]; };
  if (is(hsLanding) || is(hsStpass3) || is(hsImpact3) || is(hsImpact5)) {
    // Going straight to hsStand assumes ground underfoot. That holds because skillButton refuses
    // skills 3 and 5 in the air and strikeSlidingDown picks hsStrike3 only on the ground.
    updateState(hsStand);
  } else if (is(hsHit) || is(hsBlast) || is(hsAtpass1) || is(hsStpass1) || is(hsImpact1) || is(hsImpact4) ||
             is(hsImpact6)) {
    groundOrFall();
  } else if (is(hsDead)) {
    if (!isPartner && heroBunshinID == 0) backToTown();
  } else if (is(hsAttack1)) {
    updateState(hsAttack2);
  } else if (is(hsStrike1)) {
    updateState(hsStpass1);
  } else if (is(hsStrike2)) {
    updateState(hsStpass2);
  } else if (is(hsStpass2) || is(hsImpact2)) {
    // Both moves took the hero off the ground on entry, so they finish in a fall without asking
    // isOnGround.
    updateState(hsFlydown);
  } else if (is(hsStrike3)) {
    updateState(hsStpass3);
  } else if (is(hsCompact1)) {
    updateState(hsImpact1);
  } else if (is(hsCompact2)) {
    updateState(hsImpact2);
  } else if (is(hsCompact3)) {
    updateState(hsImpact3);
  } else if (is(hsCompact4)) {
    updateState(hsImpact4);
  } else if (is(hsCompact5)) {
    updateState(hsImpact5);
  } else if (is(hsCompact6)) {
    updateState(hsImpact6);
  }
}

// Turns the marks in an animation into bolts and lift steps. Apart from the chain's event, which
// returns early, a name goes on to the two offset helpers, so a single handler serves both uses.
void Hero::hero2ndOnFrameEvent(const std::string& name) {
  const engine::Rect box = getHit1Collision(getPosition());
  if (name == frameEventName[EVENT_H2_ATTACK2]) {
    // Fired before the step advances, so a new chain drops 0, 1, 2, 0 and so on.
    createMapBullet(attackStep, box.origin);
    // The bolts of one chain cycle through their three kinds.
    attackStep = (attackStep + 1) % BOLT_KINDS;
    return;
  }
  if (name == frameEventName[EVENT_H2_JUMPD]) {
    createMapBullet(7, getPosition());
  } else if (name == frameEventName[EVENT_H2_STRIKE2]) {
    const int bolts = getRandom(2, 3);
    // The x is asked for again for each bolt, while the height stays at the take-off although the
    // hero has risen since.
    for (int i = 0; i < bolts; ++i) createMapBullet(8, engine::Vec2(hit1BoxPointX(), strike2StartY));
  } else if (name == frameEventName[EVENT_H2_IMPACT2]) {
    createMapBullet(12, engine::Vec2(hit1BoxPointX(), impact2StartY));
  } else if (name == frameEventName[EVENT_H2_IMPACT3]) {
    for (int i = 0; i < 2; ++i) {
      // Read once per round so that objects 14 and 15 of a pair stand at the same x.
      const float x = hit1BoxPointX();
      createMapBullet(14, engine::Vec2(x, getPositionY()));
      createMapBullet(15, engine::Vec2(x, getPositionY()));
    }
  } else if (name == frameEventName[EVENT_H2_IMPACT5]) {
    createMapBullet(19, engine::Vec2(box.origin.x, getPositionY()));
  }
  hero2ndStrike2ndOffsetLogic(name);
  hero2ndImpact2ndOffsetLogic(name);
}

void Hero::hero2ndStrike2ndOffsetLogic(const std::string& name) {
  // Hands the table's size to numberedEvent, so an index that comes back as 0 or more can be used
  // on liftStepTable directly.
  const int i = numberedEvent(name, STRIKE2_OFFSET_PREFIX, liftStepTable.size());
  if (i >= 0) hero2ndStrike2ndOffset(i);
}

void Hero::hero2ndStrike2ndOffset(int i) { stepUp(liftStepTable[static_cast<size_t>(i)], true); }

void Hero::hero2ndImpact2ndOffsetLogic(const std::string& name) {
  // The same scheme with its own prefix and table, so skill 2 can rise by different steps than the
  // uppercut.
  const int i = numberedEvent(name, IMPACT2_OFFSET_PREFIX, impact2LiftStepTable.size());
  if (i >= 0) hero2ndImpact2ndOffset(i);
}

void Hero::hero2ndImpact2ndOffset(int i) { stepUp(impact2LiftStepTable[static_cast<size_t>(i)], true); }
