// The sword fighter's (kind 0) state machine: entering a state, its animation and callbacks, the
// transitions on completed animations and the position steps of the frame events.

#include <algorithm>

#include "data/Global.h"
#include "data/Property.h"
#include "data/SharedConstants.h"
#include "engine/actions/ScaleTo.h"
#include "engine/platform/Log.h"
#include "hero/Hero.h"

namespace {

// States whose entry binds the frame-event callback; the completion callback is bound by
// every state from hsLanding to hsCompact6.
constexpr std::array<int, 11> FRAME_EVENT_STATES_1ST = {hsAttack1, hsAttack2, hsAttack3, hsStrike1, hsStrike2, hsStpass2,
                                                       hsStrike3, hsImpact1, hsImpact2, hsImpact4, hsImpact5};

// These are the wind-ups that skillButton starts. It steps by two from one to the next, so a range
// test from hsCompact1 to hsCompact6 would also catch the states in between.
bool isCompact(int state) {
  return state == hsCompact1 || state == hsCompact2 || state == hsCompact3 || state == hsCompact4 ||
         state == hsCompact5 || state == hsCompact6;
}

}  // namespace

// When enterState refuses the change, nothing else happens, so a refused request neither creates a
// second attack object nor restarts the animation.
void Hero::hero1stUpdateState(int state) {
  if (!enterState(hero1stState, hero1stPreState, state)) return;
  hero1stStateEntry(state);
  hero1stUpdateAnimation(state);
}

// A tap from strikeSlidingEnded lands here. Nothing is stored for later: a tap during hsAttack1
// itself matches no branch and is lost, while one during hsAtpass1 leads on to hsAttack2.
void Hero::hero1stUpdateAttackQueue() {
  // The next hit is taken only while the recovery of the previous one plays.
  if (!isAttack) {
    updateState(hsAttack1);
  } else if (hero1stState == hsAtpass1) {
    updateState(hsAttack2);
  } else if (hero1stState == hsAtpass2) {
    updateState(hsAttack3);
  } else if (hero1stState == hsAtpass3) {
    // On the ground the combo starts over, with attackStep set back to 0 by the entry of
    // hsAttack1. In the air the third recovery leads into hsJumpd instead.
    updateState(isOnGround ? hsAttack1 : hsJumpd);
  }
}

// Applies what a state does at the moment it begins, after sharedStateEntry has had the first
// chance to handle it. Attack objects 9, 10 and 12 are absent here because they come later, from
// the end of an animation or from a frame event.
void Hero::hero1stStateEntry(int state) {
  if (sharedStateEntry(state, hero1stPreState)) return;
  switch (state) {
    case hsClimb:
      isOnGround = false;
      // Counts as one jump already used, so updateJumpCount grants one jump fewer than the table's
      // limit. hsStrike2 does the same.
      jumpCount = 1;
      break;
    case hsLanding:
      groundReset();
      isAttack = false;
      break;
    case hsAttack1:
      // attackStep tells hero1stAttackQueueOffset which row of attackStepTable to use when the
      // swing's frame event arrives, so it has to match the hit being entered.
      attackStep = 0;
      isAttack = true;
      createHeroBullet(1, 0);
      break;
    case hsAttack2:
      attackStep = 1;
      createHeroBullet(2, 0);
      break;
    case hsAttack3:
      attackStep = 2;
      createHeroBullet(3, 0);
      break;
    case hsStrike1:
      hover();
      createHeroBullet(4, 0);
      break;
    case hsStrike2:
      isOnGround = false;
      jumpCount = 1;
      // The uppercut can break off a combo. If the flag stayed set, hero1stUpdateAttackQueue would
      // find no recovery state to continue from and would ignore taps.
      isAttack = false;
      createHeroBullet(5, 0);
      break;
    case hsStrike3:
      createHeroBullet(6, 0);
      break;
    case hsImpact1:
      createHeroBullet(7, 0);
      break;
    case hsImpact5:
      createHeroBullet(11, 0);
      break;
    case hsImpact2: {
      raise();
      // The id selects the leap, one row for the hero and each clone. A bad id leaves after
      // raise() has run but before the leap and attack object 8.
      if (heroBunshinID < 0 || heroBunshinID >= static_cast<int>(impact2LeapTable.size())) {
        engine::logError("Hero: no skill-2 leap for bunshin id %d; the hero only rises", heroBunshinID);
        break;
      }
      const engine::Vec2 leap = impact2LeapTable[static_cast<size_t>(heroBunshinID)];
      // The table is written for facing right, so x is mirrored for direction 0: a leap of (100,
      // 300) becomes (-100, 300). It is added to the velocity that raise() left, not put in its
      // place.
      velocity = velocity + engine::Vec2(direction == 0 ? -leap.x : leap.x, leap.y);
      createHeroBullet(8, 0);
      break;
    }
    case hsImpact6:
      Global::getInstance()->heroProperty1->setSkillAtkAdd(true);
      break;
    default:
      break;
  }
}

void Hero::hero1stUpdateAnimation(int state) {
  // The test relies on the numeric order of the states. A new state placed between the two ends
  // gets the completion callback too and then needs a branch in hero1stAnimationEvent if it is to
  // lead anywhere.
  const bool completion = state >= hsLanding && state <= hsCompact6;
  const bool frameEvents =
      std::find(FRAME_EVENT_STATES_1ST.begin(), FRAME_EVENT_STATES_1ST.end(), state) != FRAME_EVENT_STATES_1ST.end();
  // The name played here is the one hero1stAnimationEvent compares against the same table, which
  // is how the end of an animation is traced back to its state.
  playStateAnimation(heroActionName[static_cast<size_t>(state)], completion, frameEvents);
  if (isCompact(state)) heroCompactScaleLogic();
  startCloneFadeOrBlink();
}

// Makes the figure jump to COMPACT_SCALE and shrink back to normal size during a wind-up. Clones,
// whose heroBunshinID is not 0, keep their size.
void Hero::heroCompactScaleLogic() {
  if (heroBunshinID != 0) return;
  const float side = direction == 0 ? -1.0f : 1.0f;
  // A negative x scale mirrors the figure to face left. The action has to end at the same sign,
  // since otherwise the figure would turn over through zero width while shrinking.
  armature->setScale(side * COMPACT_SCALE, COMPACT_SCALE);
  armature->runAction(engine::ScaleTo::create(COMPACT_SCALE_SECONDS, side, 1.0f));
}

// Moves the machine on when an animation has played out: a hit goes to its recovery, a wind-up to
// its skill. The end of hsImpact2 has no branch, so it changes no state here.
void Hero::hero1stAnimationEvent(const std::string& name) {
  const auto is = [&name](int state) { return name == heroActionName[static_cast<size_t>(state)]; };
  if (is(hsLanding)) {
    updateState(hsStand);
  } else if (is(hsHit) || is(hsBlast) || is(hsAtpass1) || is(hsAtpass2) || is(hsAtpass3) || is(hsStpass1) ||
             is(hsImpact1) || is(hsImpact4)) {
    groundOrFall();
  } else if (is(hsDead)) {
    // The death of a partner or a clone does not end the stay; just the lead's own body takes the
    // player back to town.
    if (!isPartner && heroBunshinID == 0) backToTown();
  } else if (is(hsAttack1)) {
    updateState(hsAtpass1);
  } else if (is(hsAttack2)) {
    updateState(hsAtpass2);
  } else if (is(hsAttack3)) {
    updateState(hsAtpass3);
  } else if (is(hsStrike1)) {
    updateState(hsStpass1);
  } else if (is(hsStrike2)) {
    updateState(hsStpass2);
  } else if (is(hsStpass2)) {
    updateState(hsFlydown);
  } else if (is(hsStrike3)) {
    updateState(hsStpass3);
  } else if (is(hsStpass3)) {
    // No ground test is needed, because strikeSlidingDown chooses hsStrike3 only on the ground.
    updateState(hsStand);
  } else if (is(hsCompact1)) {
    updateState(hsImpact1);
  } else if (is(hsCompact2)) {
    updateState(hsImpact2);
  } else if (is(hsCompact3)) {
    // Skill 3 has no separate impact state here: its attack object appears as the wind-up ends,
    // after the hero has already gone on to the next state.
    groundOrFall();
    createHeroBullet(9, 0);
  } else if (is(hsCompact4)) {
    updateState(hsImpact4);
  } else if (is(hsCompact5)) {
    // Keeps the hero moving through hsImpact5 without the pad. moveSlidingEnded leaves the flag
    // alone in that state, so letting go of the pad does not stop the skill; the completion branch
    // below clears it.
    isMove = true;
    updateState(hsImpact5);
  } else if (is(hsImpact5)) {
    isMove = false;
    groundOrFall();
    createMapBullet(12, getPosition());
  } else if (is(hsCompact6)) {
    createHeroBuff(0);
    groundOrFall();
  }
}

// Exact names are tried first. What is left goes to three helpers that each look for their own
// prefix, and a name none of them knows has no effect.
void Hero::hero1stOnFrameEvent(const std::string& name) {
  if (std::find(ATTACK_OFFSET_EVENTS.begin(), ATTACK_OFFSET_EVENTS.end(), name) != ATTACK_OFFSET_EVENTS.end()) {
    hero1stAttackQueueOffset();
  } else if (name == STRIKE3_OFFSET_EVENT) {
    hero1stStrike3rdOffset();
  } else if (name == frameEventName[EVENT_H1_IMPACT4]) {
    createMapBullet(10, getPosition());
  } else {
    hero1stStrike1stOffsetLogic(name);
    hero1stStrike2ndOffsetLogic(name);
    hero1stStpass2ndOffsetLogic(name);
  }
}

void Hero::hero1stAttackQueueOffset() {
  // Steps belong to swings on the ground; the same animation played in the air leaves the position
  // to the fall.
  if (!isOnGround) return;
  if (attackStep < 0 || attackStep >= static_cast<int>(attackStepTable.size())) return;
  stepForward(attackStepTable[static_cast<size_t>(attackStep)]);
}

void Hero::hero1stStrike3rdOffset() {
  if (isOnGround) stepForward(STRIKE3_STEP);
}

void Hero::hero1stStrike1stOffsetLogic(const std::string& name) {
  // numberedEvent is given the table's size and returns a negative number for a name that is not
  // its own. The sign must be tested before the cast to size_t, which would turn -1 into a huge
  // index.
  const int i = numberedEvent(name, STRIKE1_OFFSET_PREFIX, strike1StepTable.size());
  if (i >= 0) hero1stStrike1stOffset(i);
}

// Unlike the steps of the combo and of hsStrike3, this one does not ask for ground, so the dash
// covers distance in the air as well.
void Hero::hero1stStrike1stOffset(int i) { stepForward(strike1StepTable[static_cast<size_t>(i)]); }

void Hero::hero1stStrike2ndOffsetLogic(const std::string& name) {
  const int i = numberedEvent(name, STRIKE2_OFFSET_PREFIX, strike2StepTable.size());
  if (i >= 0) hero1stStrike2ndOffset(i);
}

void Hero::hero1stStrike2ndOffset(int i) { stepUp(strike2StepTable[static_cast<size_t>(i)], true); }

void Hero::hero1stStpass2ndOffsetLogic(const std::string& name) {
  const int i = numberedEvent(name, STPASS2_OFFSET_PREFIX, stpass2StepTable.size());
  if (i >= 0) hero1stStpass2ndOffset(i);
}

void Hero::hero1stStpass2ndOffset(int i) { stepUp(stpass2StepTable[static_cast<size_t>(i)], false); }
