// The hero state machine of both kinds: the gates of a state change, the entry actions, the
// transitions on completed animations and the frame events, called as the armature calls them,
// and whole chains played by the real armatures, whose events carry the position steps.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/Global.h"
#include "data/Property.h"
#include "data/SharedConstants.h"
#include "engine/scene/Director.h"
#include "front/town/HomeCityScene.h"
#include "hero/Hero.h"
#include "hero/HeroFixture.h"

namespace {

using herotest::HeroFixture;

// Three tiles of 32, so 96. It is the height a jump adds at once on entry, and the same height the
// leap of kind 0 in hsImpact2 starts with.
constexpr float RAISE = 3 * 32;

// Picks the name table by kind: 0 reads the first, any other value the second. The state is used
// directly as the index, so it has to be a valid, non-negative state of that table.
const char* animationOf(int kind, int state) {
  return kind == 0 ? heroActionName[static_cast<size_t>(state)] : hero2ndActionName[static_cast<size_t>(state)];
}

// Calls the handler directly, without playing anything. The hero need not be in the given state:
// the transition follows from the animation's name, so a test can complete hsCompact5 on a hero
// that is still in hsMove.
void complete(Hero* hero, int state) {
  hero->animationEvent(hero->getArmature(), engine::MovementEventType::COMPLETE, animationOf(hero->getHeroID(), state));
}

// Adds nothing to the fixture and only names the suite of the plain tests. The table-driven tests
// derive their own classes from the same fixture, because they also need a parameter type.
class HeroStates : public HeroFixture {};

// ---------------------------------------------------------------- creation and gates

TEST_F(HeroStates, HeroIsCreatedWalkingAndAsThePartnerStandsBy) {
  for (int kind = 0; kind <= 1; ++kind) {
    SCOPED_TRACE(kind);
    Hero* lead = makeHero(kind);
    // An ASSERT, not an EXPECT, because the lines after it dereference the pointer.
    ASSERT_NE(lead, nullptr);
    EXPECT_EQ(lead->getState(), hsMove);
    EXPECT_EQ(lead->getArmature()->getAnimation()->getCurrentMovementID(), "1_move");
    EXPECT_EQ(lead->getDirection(), 1);
    EXPECT_TRUE(lead->getIsOnGround());
    EXPECT_FALSE(lead->getIsPartner());
    Hero* partner = makeHero(kind, 0, true);
    ASSERT_NE(partner, nullptr);
    // The partner differs from the lead in its AI state only. The state machine itself starts in
    // hsMove for both.
    EXPECT_EQ(partner->getAiState(), PAI_Standby);
    EXPECT_EQ(partner->getState(), hsMove);
  }
}

TEST_F(HeroStates, KindWithoutArmatureMakesNoHero) {
  EXPECT_EQ(Hero::createHero(2, false), nullptr);
  EXPECT_TRUE(logs_.contains("h02_0"));
}

TEST_F(HeroStates, PartnerMadeWithoutHpIsDeadAtOnceSoThatItsRevivalRuns) {
  // The HP has to be gone before the hero is made, because the check under test happens during
  // creation.
  drainHp(1);
  Hero* partner = makeHero(1, 0, true);
  ASSERT_NE(partner, nullptr);
  EXPECT_EQ(partner->getState(), hsDead);
  EXPECT_EQ(partner->getAiState(), PAI_Die);
  // The lead uses the same drained property of kind 1 and still starts in hsMove, so the check at
  // creation applies to the partner alone.
  Hero* lead = makeHero(1);
  EXPECT_EQ(lead->getState(), hsMove);
}

TEST_F(HeroStates, PausedOrWithoutHpTheStateStays) {
  for (int kind = 0; kind <= 1; ++kind) {
    SCOPED_TRACE(kind);
    Hero* hero = makeHero(kind);
    // The pause gate comes before everything else: it refuses even hsDead, which the HP gate
    // further down lets through.
    hero->setPause();
    hero->updateState(hsJump);
    EXPECT_EQ(hero->getState(), hsMove);
    hero->updateState(hsDead);
    EXPECT_EQ(hero->getState(), hsMove);
    hero->setResume();
    // With the pause lifted, the missing HP is the only gate left. It refuses hsStand but must let
    // hsDead pass, or a hero without HP could never die.
    drainHp(kind);
    hero->updateState(hsStand);
    EXPECT_EQ(hero->getState(), hsMove);
    hero->updateState(hsDead);
    EXPECT_EQ(hero->getState(), hsDead);
    // The previous state is still hsMove, so the refused requests for hsJump and hsStand were not
    // recorded on the way.
    EXPECT_EQ(kind == 0 ? hero->getHero1stPreState() : hero->getHero2ndPreState(), hsMove);
  }
}

TEST_F(HeroStates, RequestingTheCurrentStateRunsItsEntryAgain) {
  Hero* hero = makeHero(0);
  hero->updateState(hsJump);
  // There is no early return for an unchanged state. The second request counts another jump and
  // raises the hero again, 2 * 96 = 192 above the floor, and the previous state becomes hsJump
  // itself.
  hero->updateState(hsJump);
  EXPECT_EQ(hero->getJumpCount(), 2);
  EXPECT_FLOAT_EQ(hero->getPositionY(), FLOOR_Y + 2 * RAISE);
  EXPECT_EQ(hero->getHero1stPreState(), hsJump);
}

TEST_F(HeroStates, FacingMirrorsTheArmatureExceptOnALadder) {
  for (int kind = 0; kind <= 1; ++kind) {
    Hero* hero = makeHero(kind);
    hero->updateDirection(0);
    EXPECT_EQ(hero->getDirection(), 0);
    EXPECT_FLOAT_EQ(hero->getArmature()->getScaleX(), -1);
    // The hero faces 0 when it enters either state, so asking for 1 would show at once if the
    // request were accepted. The refusal lasts only as long as the state: after hsStand the same
    // request turns the hero.
    for (int onLadder : {hsLadder, hsClimb}) {
      hero->updateState(onLadder);
      hero->updateDirection(1);
      EXPECT_EQ(hero->getDirection(), 0) << kind << " " << onLadder;
    }
    hero->updateState(hsStand);
    hero->updateDirection(1);
    EXPECT_FLOAT_EQ(hero->getArmature()->getScaleX(), 1);
  }
}

TEST_F(HeroStates, BodyAndTargetBoxesFollowTheFacing) {
  Hero* hero = makeHero(1);
  // The boxes are computed for the position passed in, not for the place where the hero stands.
  const engine::Vec2 at(640, FLOOR_Y);
  // Bone "block" is (-20, 0, 40, 90), bone "hit1" (10, 10, 90, 70).
  EXPECT_EQ(hero->getBlockCollision(at), engine::Rect(620, FLOOR_Y, 40, 90));
  // Facing 1, the origin is 640 + 10 = 650. Facing 0, the offset is subtracted, which gives 640 -
  // 10 = 630, while the width stays 90.
  EXPECT_EQ(hero->getHit1Collision(at), engine::Rect(650, FLOOR_Y + 10, 90, 70));
  hero->updateDirection(0);
  // The body box runs from -20 to +20 around the hero, so it covers x 620 to 660 whichever way the
  // hero faces.
  EXPECT_EQ(hero->getBlockCollision(at), engine::Rect(620, FLOOR_Y, 40, 90));
  // Only the target box's origin is mirrored: it reaches left from there by its width.
  EXPECT_EQ(hero->getHit1Collision(at), engine::Rect(630, FLOOR_Y + 10, 90, 70));
}

// ---------------------------------------------------------------- entry actions

struct Start {
  // The defaults describe a hero at rest on the ground, facing 1 and coming from hsStand. A row of
  // the table may leave out trailing fields that do not matter to it.
  bool onGround = true;
  int jumpCount = 0;
  engine::Vec2 velocity;
  bool attack = false;
  int facing = 1;
  // The state entered before the one under test. It matters to hsFlydown, which counts a jump when
  // the hero comes from hsMove but none when it comes from hsStand.
  int previous = hsStand;
};

// What has to hold right after the entry, before any frame is stepped. The first four members have
// no initializer here, so a row should spell them out.
struct Entered {
  bool onGround;
  int jumpCount;
  engine::Vec2 velocity;
  bool attack;
  // Measured from FLOOR_Y, where the hero is created.
  float dy = 0;
};

struct EntryCase {
  // Becomes part of the test's name, so it must be unique in the table and made of letters, digits
  // and underscores. The trailing digit repeats the kind.
  const char* name;
  int kind;
  int state;
  Start start;
  Entered entered;
};

class EntryActions : public HeroFixture, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(EntryActions, SetFlagsVelocityAndPosition) {
  const EntryCase& c = GetParam();
  Hero* hero = makeHero(c.kind);
  // Entering the previous state runs that state's own entry actions, which reset flags and
  // velocity. The setters therefore come after it; placed before, their values would be
  // overwritten.
  hero->updateState(c.start.previous);
  hero->setIsOnGround(c.start.onGround);
  hero->setJumpCount(c.start.jumpCount);
  hero->setVelocity(c.start.velocity);
  hero->setAttack(c.start.attack);
  // The facing has to be set before the tested entry, because the leap of hsImpact2 takes its
  // direction from it.
  hero->updateDirection(c.start.facing);
  hero->updateState(c.state);
  EXPECT_EQ(hero->getState(), c.state);
  EXPECT_EQ(hero->getIsOnGround(), c.entered.onGround);
  EXPECT_EQ(hero->getJumpCount(), c.entered.jumpCount);
  EXPECT_EQ(hero->getVelocity(), c.entered.velocity);
  EXPECT_EQ(hero->getIsAttack(), c.entered.attack);
  EXPECT_FLOAT_EQ(hero->getPositionY(), FLOOR_Y + c.entered.dy);
}

// Both components are non-zero, so a row can tell which of them an entry keeps. A jump turns (100,
// -50) into (100, 540) and a dive into (100, 0), while a full stop gives (0, 0).
const engine::Vec2 MOVING(100, -50);

// Each row gives the start and then the result. FirstJumpRaises0 starts on the ground with count 0
// and ends in the air with count 1, the x velocity kept, y set to 540, the attack flag cleared and
// the hero 96 higher. A jump at count 2 leaves the count at 2. The leap of kind 0 adds 300 to the
// x velocity in the direction faced, so 10 becomes -290 when facing 0. Several pairs differ
// between the kinds only in whether the attack flag survives, which is what keeps or ends a chain.
INSTANTIATE_TEST_SUITE_P(
    BothKinds, EntryActions,
    ::testing::Values(
        EntryCase{"StandResetsTheGround0", 0, hsStand, {false, 2, MOVING, true}, {true, 0, {}, false}},
        EntryCase{"MoveResetsTheGround1", 1, hsMove, {false, 2, MOVING, true}, {true, 0, {}, false}},
        EntryCase{"FirstJumpRaises0", 0, hsJump, {true, 0, MOVING, true}, {false, 1, {100, 540}, false, RAISE}},
        EntryCase{"SecondJump1", 1, hsJump, {false, 1, MOVING, false}, {false, 2, {100, 540}, false, RAISE}},
        EntryCase{"ThirdJumpKeepsTheCount0", 0, hsJump, {false, 2, {}, false}, {false, 2, {0, 540}, false, RAISE}},
        EntryCase{"DiveKeepsTheRun0", 0, hsJumpd, {false, 1, MOVING, false}, {false, 1, {100, 0}, false}},
        EntryCase{"DiveKeepsTheRun1", 1, hsJumpd, {false, 1, MOVING, true}, {false, 1, {100, 0}, true}},
        EntryCase{"FallFromWalkingUsesAJump0", 0, hsFlydown, {true, 0, {}, true, 1, hsMove}, {false, 1, {}, false}},
        EntryCase{"FallFromStandingUsesNone1", 1, hsFlydown, {true, 0, {}, true, 1, hsStand}, {false, 0, {}, false}},
        EntryCase{"LandingEndsTheChain0", 0, hsLanding, {false, 2, MOVING, true}, {true, 0, {}, false}},
        EntryCase{"LandingKeepsTheChain1", 1, hsLanding, {false, 2, MOVING, true}, {true, 0, {}, true}},
        EntryCase{"ClimbKeepsTheChain0", 0, hsClimb, {true, 0, {}, true}, {false, 1, {}, true}},
        EntryCase{"ClimbEndsTheChain1", 1, hsClimb, {true, 0, {}, true}, {false, 1, {}, false}},
        EntryCase{"FirstAttackKeepsTheRun0", 0, hsAttack1, {true, 0, MOVING, false}, {true, 0, MOVING, true}},
        EntryCase{"FirstAttackStops1", 1, hsAttack1, {true, 0, MOVING, false}, {true, 0, {}, true}},
        EntryCase{"DashHoversInTheAir0", 0, hsStrike1, {false, 1, MOVING, false}, {false, 1, {}, false}},
        EntryCase{"DashKeepsTheRunOnTheGround0", 0, hsStrike1, {true, 0, MOVING, false}, {true, 0, MOVING, false}},
        EntryCase{"UppercutLeavesTheGround0", 0, hsStrike2, {true, 0, {}, true}, {false, 1, {}, false}},
        EntryCase{"UppercutKeepsTheChain1", 1, hsStrike2, {true, 0, {}, true}, {false, 1, {}, true}},
        EntryCase{"WindUpHoversInTheAir1", 1, hsCompact3, {false, 1, MOVING, false}, {false, 1, {}, false}},
        EntryCase{"WindUpKeepsTheRunOnTheGround0", 0, hsCompact6, {true, 0, MOVING, false}, {true, 0, MOVING, false}},
        EntryCase{"LeapLeftOfTheRealHero0", 0, hsImpact2, {true, 0, {10, 0}, false, 0},
                  {false, 0, {10 - 300, 750}, false, RAISE}},
        EntryCase{"LeapRight0", 0, hsImpact2, {true, 0, {}, false, 1}, {false, 0, {300, 750}, false, RAISE}},
        EntryCase{"SkillTwoLeavesTheGround1", 1, hsImpact2, {true, 0, MOVING, false}, {false, 1, MOVING, false}}),
    [](const ::testing::TestParamInfo<EntryCase>& info) { return std::string(info.param.name); });

TEST_F(HeroStates, ClonesLeapWithTheirOwnVelocity) {
  // Clone ids start at 1, so id 1 reads element 0. The real hero has id 0 and takes the velocity
  // from the table of entry actions instead.
  const std::vector<engine::Vec2> leaps = {{400, 760}, {500, 650}, {650, 720}, {800, 630}};
  for (int id = 1; id <= 4; ++id) {
    Hero* clone = makeHero(0, id);
    clone->updateState(hsImpact2);
    EXPECT_EQ(clone->getVelocity(), leaps[static_cast<size_t>(id - 1)]) << id;
  }
  // An id that matches neither the real hero nor one of the four clones gets no leap velocity, but
  // the rest of the entry still runs and takes it off the ground.
  Hero* unmarked = makeHero(0, -1);
  unmarked->updateState(hsImpact2);
  EXPECT_EQ(unmarked->getVelocity(), engine::Vec2(0, 0));
  EXPECT_FALSE(unmarked->getIsOnGround());
}

TEST_F(HeroStates, StaffFighterRemembersWhereItsStrikesBegan) {
  Hero* hero = makeHero(1, 0, false, {640, 300});
  hero->updateState(hsStrike2);
  EXPECT_FLOAT_EQ(hero->getStrike2StartY(), 300);
  // Moved between the two entries so that the two stored heights differ: 300 belongs to hsStrike2
  // and 420 to hsImpact2. Without the move, one value read for both would go unnoticed.
  hero->setPositionY(420);
  hero->updateState(hsImpact2);
  EXPECT_FLOAT_EQ(hero->getImpact2StartY(), 420);
}

TEST_F(HeroStates, SwordFighterSkillSixRaisesItsAttack) {
  // Cleared first, so that the flag found afterwards can only come from the entry.
  property(0).setSkillAtkAdd(false);
  makeHero(0)->updateState(hsImpact6);
  EXPECT_TRUE(property(0).getSkillAtkAdd());
}

TEST_F(HeroStates, DeadPartnerGoesToItsAiDeathTheLeadHasNone) {
  for (int kind = 0; kind <= 1; ++kind) {
    Hero* partner = makeHero(kind, 0, true);
    Hero* lead = makeHero(kind);
    // Partner and lead are both alive and enter hsDead by the same call. What differs is the AI
    // state: PAI_Die for the partner, and still 0 for the lead.
    partner->updateState(hsDead);
    lead->updateState(hsDead);
    EXPECT_EQ(partner->getAiState(), PAI_Die) << kind;
    EXPECT_EQ(lead->getAiState(), 0) << kind;
  }
}

// ---------------------------------------------------------------- completion transitions

struct CompletionCase {
  // One completed animation and the state it has to lead to. The completed state only selects the
  // animation's name; the hero is not put into it.
  int kind;
  int completed;
  bool onGround;
  int next;  // hsLadder: the state stays
};

class Completions : public HeroFixture, public ::testing::WithParamInterface<CompletionCase> {};

TEST_P(Completions, LeadToTheNextState) {
  const CompletionCase& c = GetParam();
  Hero* hero = makeHero(c.kind);
  // Nothing else leads into hsLadder, so it shows a completion that changes nothing.
  hero->updateState(hsLadder);
  // Set after the state entry, since entries write this flag too. It decides between hsStand and
  // hsFlydown for the completions that ask about the ground.
  hero->setIsOnGround(c.onGround);
  complete(hero, c.completed);
  EXPECT_EQ(hero->getState(), c.next) << animationOf(c.kind, c.completed);
}

// Built by loops because most rules are the same for both kinds. Rows that depend on the ground
// are added once for each value of the flag, and the others once with a fixed value.
std::vector<CompletionCase> completionCases() {
  std::vector<CompletionCase> cases;
  const int stays = hsLadder;
  for (int kind = 0; kind <= 1; ++kind) {
    // Relies on the order of the enum: the states from hsStand to hsFlydown form one run, and
    // completing any of their animations changes nothing. A state inserted into that run is tested
    // under the same rule.
    for (int state = hsStand; state <= hsFlydown; ++state) cases.push_back({kind, state, true, stays});
    for (bool ground : {true, false}) {
      // The common ending: a hero on the ground stands, and one in the air starts to fall.
      const int groundOrFall = ground ? hsStand : hsFlydown;
      for (int state : {hsHit, hsBlast, hsAtpass1, hsStpass1, hsImpact1, hsImpact4}) {
        cases.push_back({kind, state, ground, groundOrFall});
      }
      // After the wind-ups 3 and 6 only kind 1 has a release state to go to. Kind 0 is finished
      // with the wind-up and stands or falls.
      cases.push_back({kind, hsCompact3, ground, kind == 0 ? groundOrFall : hsImpact3});
      cases.push_back({kind, hsCompact6, ground, kind == 0 ? groundOrFall : hsImpact6});
      cases.push_back({kind, hsAtpass2, ground, kind == 0 ? groundOrFall : stays});
      cases.push_back({kind, hsAtpass3, ground, kind == 0 ? groundOrFall : stays});
      // Kind 1 stands after hsImpact5 even in the air, while kind 0 looks at the ground flag. For
      // hsImpact6 it is kind 1 that looks at the flag, and kind 0 stays where it is.
      cases.push_back({kind, hsImpact5, ground, kind == 0 ? groundOrFall : hsStand});
      cases.push_back({kind, hsImpact6, ground, kind == 0 ? stays : groundOrFall});
    }
    // The flag is false here on purpose: a landing ends in hsStand without asking about the
    // ground. The same holds for hsStpass3 below.
    cases.push_back({kind, hsLanding, false, hsStand});
    cases.push_back({kind, hsStrike1, true, hsStpass1});
    cases.push_back({kind, hsStrike2, true, hsStpass2});
    // The reverse case: the flag says ground, yet the recovery of the uppercut leads into the
    // fall.
    cases.push_back({kind, hsStpass2, true, hsFlydown});
    cases.push_back({kind, hsStrike3, false, hsStpass3});
    cases.push_back({kind, hsStpass3, false, hsStand});
    cases.push_back({kind, hsCompact1, true, hsImpact1});
    cases.push_back({kind, hsCompact2, true, hsImpact2});
    cases.push_back({kind, hsCompact4, true, hsImpact4});
    cases.push_back({kind, hsCompact5, true, hsImpact5});
  }
  // Kind 0 has a recovery after each of its three attacks, in which the next tap is accepted. Kind
  // 1 goes from its first attack straight into hsAttack2, whose completion changes nothing, so
  // that state lasts until something else ends it.
  cases.push_back({0, hsAttack1, true, hsAtpass1});
  cases.push_back({0, hsAttack2, true, hsAtpass2});
  cases.push_back({0, hsAttack3, true, hsAtpass3});
  cases.push_back({0, hsImpact2, true, stays});
  cases.push_back({0, hsImpact3, true, stays});
  cases.push_back({1, hsAttack1, true, hsAttack2});
  cases.push_back({1, hsAttack2, true, stays});
  cases.push_back({1, hsAttack3, true, stays});
  cases.push_back({1, hsImpact2, true, hsFlydown});
  cases.push_back({1, hsImpact3, false, hsStand});
  return cases;
}

// Without a name generator the tests are numbered, so the animation name in the failure message is
// what identifies a row.
INSTANTIATE_TEST_SUITE_P(BothKinds, Completions, ::testing::ValuesIn(completionCases()));

TEST_F(HeroStates, OnlyTheCompleteEventActs) {
  for (int kind = 0; kind <= 1; ++kind) {
    Hero* hero = makeHero(kind);
    // hsLanding is a state whose completion would lead to hsStand, so an event accepted by mistake
    // would be visible.
    hero->updateState(hsLanding);
    for (engine::MovementEventType type : {engine::MovementEventType::START, engine::MovementEventType::LOOP_COMPLETE}) {
      hero->animationEvent(hero->getArmature(), type, "7_landing");
    }
    // The event type is right but the name lacks its last letter. The whole name has to match; a
    // prefix is not enough.
    hero->animationEvent(hero->getArmature(), engine::MovementEventType::COMPLETE, "7_landin");
    EXPECT_EQ(hero->getState(), hsLanding) << kind;
  }
}

TEST_F(HeroStates, SkillFiveWalksWhileItsReleasePlays) {
  Hero* hero = makeHero(0);
  // Completing the wind-up sets the move flag together with hsImpact5, and completing the release
  // clears it again. If it were not cleared, the hero would stand with the flag still set.
  complete(hero, hsCompact5);
  EXPECT_TRUE(hero->getIsMove());
  EXPECT_EQ(hero->getState(), hsImpact5);
  complete(hero, hsImpact5);
  EXPECT_FALSE(hero->getIsMove());
  EXPECT_EQ(hero->getState(), hsStand);
}

TEST_F(HeroStates, LeadDeathLeadsToTheTownThePartnerAndClonesStay) {
  Hero* partner = makeHero(0, 0, true);
  Hero* clone = makeHero(0, 1);
  // The partner and the clone come first, while the fixture's scene is still running. Once the
  // lead's completion has replaced that scene, nothing could be shown about them.
  complete(partner, hsDead);
  complete(clone, hsDead);
  // A scene change takes effect while frames are stepped, so the check needs the same 40 steps
  // here as for the lead below. Checked at once, it would pass for any hero.
  step(40);
  EXPECT_EQ(director().getRunningScene(), scene());
  Hero* lead = makeHero(1);
  complete(lead, hsDead);
  step(40);
  EXPECT_NE(dynamic_cast<HomeCityScene*>(director().getRunningScene()), nullptr);
}

// ---------------------------------------------------------------- frame events

struct FrameEventCase {
  // One named event and the displacement it causes, relative to the start position. A move of (0,
  // 0) means that the event is ignored.
  int kind;
  const char* event;
  bool onGround;
  int facing;
  engine::Vec2 move;
};

class FrameEvents : public HeroFixture, public ::testing::WithParamInterface<FrameEventCase> {};

TEST_P(FrameEvents, StepTheHero) {
  const FrameEventCase& c = GetParam();
  const engine::Vec2 start(640, c.onGround ? FLOOR_Y : 600);
  Hero* hero = makeHero(c.kind, 0, false, start);
  hero->updateDirection(c.facing);
  hero->setIsOnGround(c.onGround);
  // The bone is null and both frame indices are 0, so the displacement can depend only on the
  // event's name and the state of the hero.
  hero->onFrameEvent(nullptr, c.event, 0, 0);
  EXPECT_EQ(hero->getPosition(), start + c.move) << c.event;
}

// The digit at the end of a name selects a step from a table that each kind has for itself:
// strike2offsety5 moves kind 1 by 14 and kind 0 not at all. Horizontal steps change sign with the
// facing; vertical ones do not. The steps of the plain attacks and of hsStrike3 need the ground,
// whereas the dash also steps in the air: strike1offsetx5 gives 20 there.
INSTANTIATE_TEST_SUITE_P(
    BothKinds, FrameEvents,
    ::testing::Values(FrameEventCase{0, "attack1offsetx", true, 1, {30, 0}},
                      FrameEventCase{0, "attack3offsetx", true, 0, {-30, 0}},
                      FrameEventCase{0, "attack2offsetx", false, 1, {0, 0}},
                      FrameEventCase{0, "strike1offsetx0", true, 0, {-50, 0}},
                      FrameEventCase{0, "strike1offsetx5", false, 1, {20, 0}},
                      FrameEventCase{0, "strike1offsetx9", false, 1, {2, 0}},
                      FrameEventCase{0, "strike2offsety1", false, 1, {0, 240}},
                      FrameEventCase{0, "stpass2offsety0", false, 1, {0, 3}},
                      FrameEventCase{0, "stpass2offsety5", false, 1, {0, -4}},
                      FrameEventCase{0, "strike3offsetx", true, 0, {-30, 0}},
                      FrameEventCase{0, "strike3offsetx", false, 1, {0, 0}},
                      FrameEventCase{0, "impact2offsety0", false, 1, {0, 0}},
                      FrameEventCase{0, "strike1offsetx10", false, 1, {0, 0}},
                      // Only the plain decimal form names a step.
                      FrameEventCase{0, "strike1offsetx05", false, 1, {0, 0}},
                      FrameEventCase{0, "strike1offsetx5a", false, 1, {0, 0}},
                      FrameEventCase{0, "strike1offsetx", false, 1, {0, 0}},
                      FrameEventCase{0, "strike2offsety5", false, 1, {0, 0}},
                      FrameEventCase{1, "strike2offsety2", false, 1, {0, 64}},
                      FrameEventCase{1, "strike2offsety5", false, 0, {0, 14}},
                      FrameEventCase{1, "impact2offsety0", false, 1, {0, 8}},
                      FrameEventCase{1, "strike1offsetx0", true, 1, {0, 0}},
                      FrameEventCase{1, "attack1offsetx", true, 1, {0, 0}},
                      FrameEventCase{1, "stpass2offsety0", false, 1, {0, 0}}));

TEST_F(HeroStates, AttackStepsStopAtTheLedgeAndTheSides) {
  // The platform of row 42 ends at column 29 (x 928..960); its top is y 448.
  Hero* onPlatform = makeHero(0, 0, false, {944, 448});
  // The step of 50 would end at 994, beyond the platform's edge at 960. It is dropped as a whole,
  // not shortened to the edge. The step of 2 that follows ends at 946 and is taken.
  onPlatform->onFrameEvent(nullptr, "strike1offsetx0", 0, 0);
  EXPECT_EQ(onPlatform->getPosition(), engine::Vec2(944, 448));
  onPlatform->onFrameEvent(nullptr, "strike1offsetx8", 0, 0);
  EXPECT_EQ(onPlatform->getPosition(), engine::Vec2(946, 448));
  // The next position has to move along with the position.
  EXPECT_EQ(onPlatform->getNextPosition(), engine::Vec2(946, 448));

  Hero* atTheSide = makeHero(0, 0, false, {MAP_WIDTH - 30, 600});
  // In the air there is no ledge to respect, so only the side of the map can stop the step. From
  // 30 before the side a step of 50 would end 20 beyond it and is dropped; facing 0, it leads to
  // 80 before the side.
  atTheSide->setIsOnGround(false);
  atTheSide->onFrameEvent(nullptr, "strike1offsetx0", 0, 0);
  EXPECT_EQ(atTheSide->getPosition(), engine::Vec2(MAP_WIDTH - 30, 600));
  atTheSide->updateDirection(0);
  atTheSide->onFrameEvent(nullptr, "strike1offsetx0", 0, 0);
  EXPECT_EQ(atTheSide->getPosition(), engine::Vec2(MAP_WIDTH - 80, 600));
}

TEST_F(HeroStates, RisesStopAtTheTopOfTheMap) {
  const float body = 90;  // the height of bone "block"
  Hero* rising = makeHero(0, 0, false, {640, MAP_HEIGHT - 100});
  rising->setIsOnGround(false);
  // The step of 240 has room for only 10, because the body of 90 has to stay inside the map.
  // Unlike a step to the side, this rise is cut to the room that is left.
  rising->onFrameEvent(nullptr, "strike2offsety1", 0, 0);
  EXPECT_FLOAT_EQ(rising->getPositionY(), MAP_HEIGHT - body);
  // One unit below the limit. The recovery's step of 3 would pass the limit and is dropped
  // entirely, so the hero keeps its height and is not moved up by the 1 that remains.
  Hero* recovering = makeHero(0, 0, false, {640, MAP_HEIGHT - body - 1});
  recovering->setIsOnGround(false);
  recovering->onFrameEvent(nullptr, "stpass2offsety0", 0, 0);
  EXPECT_FLOAT_EQ(recovering->getPositionY(), MAP_HEIGHT - body - 1);
  // Downward steps are not held back at the top: this one takes the hero from 91 to 94 below the
  // top of the map.
  recovering->onFrameEvent(nullptr, "stpass2offsety4", 0, 0);
  EXPECT_FLOAT_EQ(recovering->getPositionY(), MAP_HEIGHT - body - 4);
}

TEST_F(HeroStates, BoltsOfOneChainCycleThroughTheirKinds) {
  Hero* hero = makeHero(1);
  hero->updateState(hsAttack1);
  std::vector<int> kinds;
  for (int i = 0; i < 4; ++i) {
    // The step is read after the event has advanced it. It starts at 0 and wraps after 2, which
    // gives 1, 2, 0, 1 for four bolts.
    hero->onFrameEvent(nullptr, "at_bullet_h2_attack2", 0, 0);
    kinds.push_back(hero->getAttackStep());
  }
  EXPECT_EQ(kinds, (std::vector<int>{1, 2, 0, 1}));
  // Entering hsAttack1 again starts a new chain: the step returns to 0 although the last chain
  // left it at 1.
  hero->updateState(hsAttack1);
  EXPECT_EQ(hero->getAttackStep(), 0);
}

// ---------------------------------------------------------------- chains on the real armatures

struct ChainCase {
  const char* name;
  int kind;
  int first;
  bool onGround;
  int facing;
  // The sum of the steps of all the animations in the chain, relative to the start.
  engine::Vec2 move;
  // The state in which the chain comes to rest. For hsFlydown the run stops as soon as that state
  // is reached; otherwise 120 frames are played, so the state has to last that long.
  int last;
};

class Chains : public HeroFixture, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(Chains, PlayTheirAnimationsThroughWithTheirSteps) {
  const ChainCase& c = GetParam();
  // Column 50 has nothing between the floor and the top.
  const engine::Vec2 start(1600, c.onGround ? FLOOR_Y : 600);
  Hero* hero = makeHero(c.kind, 0, false, start);
  hero->updateDirection(c.facing);
  hero->setIsOnGround(c.onGround);
  // The only request of the test. From here on the armature's own events move the hero, and its
  // completions choose the states that follow.
  hero->updateState(c.first);
  // A chain that ends in the fall is looked at as the fall starts, before gravity carries it far.
  for (int frame = 0; frame < 120 && !(c.last == hsFlydown && hero->getState() == hsFlydown); ++frame) step();
  EXPECT_FLOAT_EQ(hero->getPositionX(), start.x + c.move.x);
  // Height gets a tolerance of 1, while the x position has to match the sum of the steps.
  EXPECT_NEAR(hero->getPositionY(), start.y + c.move.y, 1.0);
  EXPECT_EQ(hero->getState(), c.last);
}

// The sums span several animations. The uppercut rises 295 and its recovery sinks 4, which leaves
// 291; the recovery played alone shows the -4. The dash covers 289 either way, and the ground flag
// decides whether it ends in hsStand or hsFlydown. The bolt chain ends in hsAttack2 because that
// state does not finish by itself.
INSTANTIATE_TEST_SUITE_P(
    BothKinds, Chains,
    ::testing::Values(ChainCase{"DashRightCovers289", 0, hsStrike1, false, 1, {289, 0}, hsFlydown},
                      ChainCase{"DashLeftOnTheFloor", 0, hsStrike1, true, 0, {-289, 0}, hsStand},
                      ChainCase{"UppercutRises295AndFallsBack4", 0, hsStrike2, true, 1, {0, 291}, hsFlydown},
                      ChainCase{"RecoveryAloneFalls4", 0, hsStpass2, false, 1, {0, -4}, hsFlydown},
                      ChainCase{"TapAttackSteps30", 0, hsAttack1, true, 1, {30, 0}, hsStand},
                      ChainCase{"SlamSteps30", 0, hsStrike3, true, 0, {-30, 0}, hsStand},
                      ChainCase{"LandingStands", 1, hsLanding, false, 1, {0, 0}, hsStand},
                      ChainCase{"LiftRises146", 1, hsStrike2, true, 1, {0, 146}, hsFlydown},
                      ChainCase{"SkillTwoLiftRises146", 1, hsImpact2, true, 1, {0, 146}, hsFlydown},
                      ChainCase{"BoltChainLastsWhileItRepeats", 1, hsAttack1, true, 1, {0, 0}, hsAttack2},
                      ChainCase{"SkillOneReleasesAndStands", 1, hsCompact1, true, 1, {0, 0}, hsStand}),
    [](const ::testing::TestParamInfo<ChainCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- tap attacks

struct TapCase {
  const char* name;
  int kind;
  int state;
  bool attack;
  bool onGround;
  int next;
};

class TapAttacks : public HeroFixture, public ::testing::WithParamInterface<TapCase> {};

TEST_P(TapAttacks, AdvanceTheChainFromTheStatesThatAllowIt) {
  const TapCase& c = GetParam();
  Hero* hero = makeHero(c.kind);
  hero->updateState(c.state);
  // Both flags are set after the state entry, which writes them itself. The tap then finds exactly
  // the combination given in the row.
  hero->setAttack(c.attack);
  hero->setIsOnGround(c.onGround);
  // Each kind has its own entry point for a tap, and only the one that belongs to the hero's kind
  // is called.
  if (c.kind == 0) {
    hero->hero1stUpdateAttackQueue();
  } else {
    hero->hero2ndUpdateAttack();
  }
  EXPECT_EQ(hero->getState(), c.next);
}

// For kind 0 the recovery state decides which hit follows: hsAtpass1 leads to the second and
// hsAtpass2 to the third. From hsAtpass3 the chain starts over on the ground and turns into a dive
// in the air. For kind 1 a tap starts the bolts on the ground, dives from a fall or from the
// uppercut's recovery, and during hsAttack2 ends the chain through hsAtpass1. Rows whose next
// state equals the current one show taps that are lost.
INSTANTIATE_TEST_SUITE_P(
    BothKinds, TapAttacks,
    ::testing::Values(TapCase{"FirstTapAttacks0", 0, hsStand, false, true, hsAttack1},
                      TapCase{"FirstTapAttacksInTheAir0", 0, hsFlydown, false, false, hsAttack1},
                      TapCase{"TapDuringAnAttackIsLost0", 0, hsAttack1, true, true, hsAttack1},
                      TapCase{"SecondHitFromTheFirstRecovery0", 0, hsAtpass1, true, true, hsAttack2},
                      TapCase{"ThirdHitFromTheSecondRecovery0", 0, hsAtpass2, true, true, hsAttack3},
                      TapCase{"ChainRestartsOnTheGround0", 0, hsAtpass3, true, true, hsAttack1},
                      TapCase{"ChainEndsInADiveInTheAir0", 0, hsAtpass3, true, false, hsJumpd},
                      TapCase{"NoTapFromAStrike0", 0, hsStrike1, true, true, hsStrike1},
                      TapCase{"BoltsFromStanding1", 1, hsStand, false, true, hsAttack1},
                      TapCase{"BoltsFromTheDashRecovery1", 1, hsStpass1, false, true, hsAttack1},
                      TapCase{"NoBoltsWhileHit1", 1, hsHit, false, true, hsHit},
                      TapCase{"DiveFromAFall1", 1, hsFlydown, false, false, hsJumpd},
                      TapCase{"DiveFromTheUppercutRecovery1", 1, hsStpass2, false, false, hsJumpd},
                      TapCase{"NoDiveFromStandingInTheAir1", 1, hsStand, false, false, hsStand},
                      TapCase{"TapEndsTheBoltChain1", 1, hsAttack2, true, true, hsAtpass1},
                      TapCase{"TapDuringTheFirstBoltIsLost1", 1, hsAttack1, true, true, hsAttack1}),
    [](const ::testing::TestParamInfo<TapCase>& info) { return std::string(info.param.name); });

TEST_F(HeroStates, StaffBoltsStartWithTheirLogLine) {
  Hero* hero = makeHero(1);
  // hsStand on the ground is one of the states from which a tap starts the bolts, so the line has
  // to appear on this call.
  hero->updateState(hsStand);
  hero->hero2ndUpdateAttack();
  EXPECT_TRUE(logs_.contains("开始 雷电攻击！！！！！！！"));
}

// ---------------------------------------------------------------- callback binding

struct BindingCase {
  int kind;
  int state;
  // Whether entering the state makes the hero react to completed animations. The next field says
  // the same of frame events; a state may bind either one, both or neither.
  bool completion;
  bool frameEvents;
};

class CallbackBinding : public HeroFixture, public ::testing::WithParamInterface<BindingCase> {
 protected:
  // A fresh hero enters the state, then hsLadder, which binds nothing, so what the state bound
  // stays bound.
  Hero* boundBy(int kind, int state, engine::Vec2 position) {
    Hero* hero = makeHero(kind, 0, false, position);
    // The first entry makes the bindings under test. The second takes the hero to a state that
    // leaves them alone and that a completion visibly leaves.
    hero->updateState(state);
    hero->updateState(hsLadder);
    // Placed again because an entry may have moved the hero: a jump raises it by 96, and the dash
    // of kind 1 shifts it by 400.
    hero->setPosition(position);
    hero->setIsOnGround(false);
    // Only the steps of the frame events move it.
    hero->setVelocity({0, 0});
    return hero;
  }
};

TEST_P(CallbackBinding, StaysAsTheStateBoundIt) {
  const BindingCase& c = GetParam();
  Hero* completing = boundBy(c.kind, c.state, {640, 600});
  // Played on the armature directly, not through updateState, because entering hsLanding would
  // make bindings of its own and hide those under test.
  completing->getArmature()->getAnimation()->play("7_landing");
  step(20);
  // A completed landing leads to hsStand, so a hero still in hsLadder never received the
  // completion.
  EXPECT_EQ(completing->getState(), c.completion ? hsStand : hsLadder);

  // The dash carries its steps for kind 0, the lift for kind 1.
  const engine::Vec2 start(1280, 600);
  // A second hero, since the first may already have left hsLadder and been bound anew by the state
  // it went to.
  Hero* stepping = boundBy(c.kind, c.state, start);
  stepping->getArmature()->getAnimation()->play(c.kind == 0 ? "17_strike1" : "19_strike2");
  // Looked at before the fall that a completion may start carries it far.
  for (int frame = 0; frame < 30 && stepping->getState() == hsLadder; ++frame) step();
  const engine::Vec2 steps = c.kind == 0 ? engine::Vec2(289, 0) : engine::Vec2(0, 146);
  // If frame events are bound, the full sum of the animation's steps shows up: 289 to the side for
  // kind 0, 146 upwards for kind 1. If not, the animation plays and the hero stays at the start.
  const engine::Vec2 expected = c.frameEvents ? start + steps : start;
  EXPECT_FLOAT_EQ(stepping->getPositionX(), expected.x);
  EXPECT_NEAR(stepping->getPositionY(), expected.y, 1.0);
}

std::vector<BindingCase> bindingCases() {
  // The states of kind 0 that bind frame events, followed by those of kind 1. A state that starts
  // or stops binding them has to be added to or taken from its list.
  const std::vector<int> frames1st = {hsAttack1, hsAttack2, hsAttack3, hsStrike1, hsStrike2, hsStpass2,
                                      hsStrike3, hsImpact1, hsImpact2, hsImpact4, hsImpact5};
  const std::vector<int> frames2nd = {hsJumpd, hsAttack2, hsStrike2, hsImpact2, hsImpact3, hsImpact4, hsImpact5, hsImpact6};
  const auto in = [](const std::vector<int>& states, int state) {
    return std::find(states.begin(), states.end(), state) != states.end();
  };
  std::vector<BindingCase> cases;
  // Runs over the whole enum, so a new state is tested without a new row, with the expectation
  // that its place in the order and the two lists give it.
  for (int state = 0; state < HERO_STATE_COUNT; ++state) {
    if (state == hsDead || state == hsLadder) continue;
    // The completion binding is described by ranges of the enum: hsLanding to hsCompact6 for kind
    // 0, and for kind 1 hsLanding to hsAttack2 and then everything from hsStrike1 on. Reordering
    // the states changes what is expected here.
    cases.push_back({0, state, state >= hsLanding && state <= hsCompact6, in(frames1st, state)});
    const bool completion2nd = (state >= hsLanding && state <= hsAttack2) || state >= hsStrike1;
    cases.push_back({1, state, completion2nd, in(frames2nd, state)});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(BothKinds, CallbackBinding, ::testing::ValuesIn(bindingCases()));

TEST_F(HeroStates, PausedLeadWaitsForItsResumeToComplete) {
  Hero* hero = makeHero(0);
  hero->updateState(hsLanding);
  hero->setPause();
  // Three times the 20 steps that the binding test allows a landing to complete in, so only the
  // pause can be what holds the state.
  step(60);
  EXPECT_EQ(hero->getState(), hsLanding);
  hero->setResume();
  step(30);
  EXPECT_EQ(hero->getState(), hsStand);
}

// ---------------------------------------------------------------- the staff fighter's dash and bolt object

TEST_F(HeroStates, StaffDashJumpsOutOfSightAndBackInClampedIntoTheMap) {
  Hero* hero = makeHero(1, 0, false, {640, 600});
  // Entering the dash hides the hero and moves it by 400 at once, from 640 to 1040. There are no
  // steps to play, unlike the dash of kind 0.
  hero->updateState(hsStrike1);
  EXPECT_FALSE(hero->isVisible());
  EXPECT_EQ(hero->getPosition(), engine::Vec2(1040, 600));
  EXPECT_TRUE(logs_.contains("Hide hx = 1040.000000, hy = 600.000000"));
  // The recovery has to show the hero again; otherwise it would remain invisible after the dash.
  hero->updateState(hsStpass1);
  EXPECT_TRUE(hero->isVisible());

  Hero* nearTheEdge = makeHero(1, 0, false, {MAP_WIDTH - 100, 600});
  // From 100 before the side, the 400 would lead 300 beyond it. The target is clamped to 20 before
  // the side instead of being refused.
  nearTheEdge->updateState(hsStrike1);
  EXPECT_EQ(nearTheEdge->getPosition(), engine::Vec2(MAP_WIDTH - 20, 600));
  EXPECT_TRUE(nearTheEdge->getIsOnGround());
  // A hit during the dash shows the hero again.
  nearTheEdge->updateState(hsHit);
  EXPECT_TRUE(nearTheEdge->isVisible());
}

TEST_F(HeroStates, BoltChainObjectGoesWhenTheChainIsLeftByAnyRoute) {
  // A tap that ends the chain, a hit, and a plain change to hsStand: the object must go on each of
  // them, so its removal cannot hang on one particular way out.
  for (int next : {hsAtpass1, hsHit, hsStand}) {
    Hero* hero = makeHero(1);
    hero->updateState(hsAttack2);
    // A plain node with the tag of the bolt chain's object takes its place; the removal finds it
    // by the tag alone.
    hero->addChild(engine::Node::create(), 3, Hero::BULLET_TAG_BASE + 5);
    // Entering hsAttack2 again continues the chain, so this entry must leave the object in place.
    hero->updateState(hsAttack2);
    EXPECT_NE(hero->getChildByTag(Hero::BULLET_TAG_BASE + 5), nullptr);
    hero->updateState(next);
    EXPECT_EQ(hero->getChildByTag(Hero::BULLET_TAG_BASE + 5), nullptr) << next;
  }
}

TEST_F(HeroStates, RemovingAnAttackObjectKindRemovesEveryChildWithItsTag) {
  Hero* hero = makeHero(0);
  // Two children share the tag 1005, so finding none afterwards proves that the removal does not
  // stop at the first. 1004 and 1105 show that the tag has to match exactly, not just in its last
  // digit.
  for (int tag : {1005, 1005, 1004, 1105}) hero->addChild(engine::Node::create(), 3, tag);
  hero->removeHeroBullet(5);
  EXPECT_EQ(hero->getChildByTag(1005), nullptr);
  EXPECT_NE(hero->getChildByTag(1004), nullptr);
  EXPECT_NE(hero->getChildByTag(1105), nullptr);
}

// ---------------------------------------------------------------- wind-up zoom

TEST_F(HeroStates, SwordFighterWindUpZoomsTheRealHeroOnly) {
  Hero* hero = makeHero(0);
  // Facing 0 makes the x scale negative, which shows that the zoom keeps the mirroring: -1.3 and
  // then back to -1, never a positive value that would turn the hero around.
  hero->updateDirection(0);
  hero->updateState(hsCompact2);
  EXPECT_FLOAT_EQ(hero->getArmature()->getScaleX(), -1.3f);
  EXPECT_FLOAT_EQ(hero->getArmature()->getScaleY(), 1.3f);
  // The zoom is set at once on entry and has run back to normal size after a quarter of a second.
  stepSeconds(0.25);
  EXPECT_FLOAT_EQ(hero->getArmature()->getScaleX(), -1);
  EXPECT_FLOAT_EQ(hero->getArmature()->getScaleY(), 1);

  // Same kind and same state, but with a clone id: no zoom. The hero of kind 1 below has none
  // either, so both the kind and the id decide.
  Hero* clone = makeHero(0, 2);
  clone->updateState(hsCompact2);
  EXPECT_FLOAT_EQ(clone->getArmature()->getScaleY(), 1);
  Hero* staff = makeHero(1);
  staff->updateState(hsCompact2);
  EXPECT_FLOAT_EQ(staff->getArmature()->getScaleY(), 1);
}

}  // namespace
