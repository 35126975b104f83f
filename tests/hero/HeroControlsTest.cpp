// The hero's controls called as the HUD and the partner's AI call them: the movement pad, the
// swipes and their MP, the tap, the jumps, the skill buttons, MP regeneration and the looks of
// the transformation.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/GameData.h"
#include "data/Global.h"
#include "data/Property.h"
#include "data/Skill.h"
#include "hero/Hero.h"
#include "hero/HeroFixture.h"

namespace {

using herotest::HeroFixture;

// Calls the hero's control methods directly and reads back its state, direction, MP and strike
// latch. MP lives in the property of a kind and not in the hero, so heroes of one kind share it
// and it carries over between cases; tests set it before they act. A swipe that takes effect
// clears the latch, and the end of the touch sets it again; ending a touch with the latch still
// set counts as a tap and attacks.
class HeroControls : public HeroFixture {
 protected:
  // Only relative changes are used, so the current amount is taken off first and the wanted one
  // added to zero.
  static void setMp(int kind, int mp) {
    Property& statistics = property(kind);
    statistics.subMp(statistics.getCurrentMp());
    statistics.addMp(mp);
  }
  Hero* standing(int kind, bool partner = false) {
    Hero* hero = makeHero(kind, 0, partner);
    // A new hero starts in hsMove, where the sword fighter refuses strikes, so it is put into
    // hsStand first.
    hero->updateState(hsStand);
    return hero;
  }
  Hero* inTheAir(int kind) {
    Hero* hero = standing(kind);
    // The state is entered directly and not by an upward swipe, which would use up the latch
    // before the test's own swipe.
    hero->updateState(hsJump);
    return hero;
  }
  static int cost(int kind, int button) {
    // Skill ids are a base per kind plus the button number, counted from 1: kind 1, button 3 gives
    // 120003.
    return GameData::getInstance()->getHeroSkill(kind, (kind == 0 ? 110000 : 120000) + button)->getCost();
  }
};

TEST_F(HeroControls, SwipesChargeTheirMpOrAreRefused) {
  struct Case {
    const char* name;
    int kind;
    bool air;
    int mp;
    std::function<void(Hero*)> swipe;
    int state;
    int mpAfter;
  };
  const auto dash = [](Hero* hero) { hero->strikeSlidingLeft(); };
  const auto down = [](Hero* hero) { hero->strikeSlidingDown(); };
  const auto up = [](Hero* hero) { hero->strikeSlidingUp(); };
  // Most rows sit on either side of a price: a dash passes with 15 MP and is refused with 14. An
  // uppercut that cannot be paid becomes a plain jump and costs nothing, and the dive of kind 1
  // works with 0 MP.
  const std::vector<Case> cases = {
      {"dash", 0, false, 15, dash, hsStrike1, 0},     {"dash", 0, false, 14, dash, hsStand, 14},
      {"dash", 1, true, 15, dash, hsStrike1, 0},      {"dash", 1, false, 14, dash, hsStand, 14},
      {"slam", 0, false, 20, down, hsStrike3, 0},     {"slam", 1, false, 19, down, hsStand, 19},
      {"dive", 0, true, 20, down, hsJumpd, 0},        {"dive", 0, true, 19, down, hsJump, 19},
      {"dive", 1, true, 0, down, hsJumpd, 0},         {"uppercut", 0, false, 15, up, hsStrike2, 0},
      {"uppercut", 0, false, 14, up, hsJump, 14},     {"uppercut", 1, false, 25, up, hsStrike2, 0},
      {"uppercut", 1, false, 24, up, hsJump, 24},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.name << " kind " << c.kind << " air " << c.air << " mp " << c.mp);
    Hero* hero = c.air ? inTheAir(c.kind) : standing(c.kind);
    setMp(c.kind, c.mp);
    c.swipe(hero);
    EXPECT_EQ(hero->getState(), c.state);
    EXPECT_EQ(property(c.kind).getCurrentMp(), c.mpAfter);
    // Only a refused swipe leaves the latch set.
    EXPECT_EQ(hero->getIsStrikeReady(), c.state == (c.air ? hsJump : hsStand));
    hero->removeFromParent();
  }
}

TEST_F(HeroControls, ThePartnerStrikesAndUsesSkillsWithoutMp) {
  for (int kind = 0; kind <= 1; ++kind) {
    SCOPED_TRACE(kind);
    setMp(kind, 0);
    Hero* partner = standing(kind, true);
    partner->strikeSlidingRight();
    EXPECT_EQ(partner->getState(), hsStrike1);
    EXPECT_EQ(partner->getDirection(), 1);
    // The strike state is left first, so that the skill is tried from standing.
    partner->updateState(hsStand);
    EXPECT_TRUE(kind == 0 ? partner->hero1stImpact4thBtn() : partner->hero2ndImpact4thBtn());
    EXPECT_EQ(partner->getState(), hsCompact4);
    EXPECT_EQ(property(kind).getCurrentMp(), 0);
    partner->removeFromParent();
  }
}

TEST_F(HeroControls, AWalkingSwordFighterCannotStrikeButTheStaffFighterCan) {
  // Both kinds get ample MP, so that a refusal comes from the walking state and not from the
  // price.
  setMp(0, 100);
  setMp(1, 100);
  Hero* sword = makeHero(0);
  Hero* staff = makeHero(1);
  ASSERT_EQ(sword->getState(), hsMove);
  for (Hero* hero : {sword, staff}) {
    hero->strikeSlidingDown();
  }
  EXPECT_EQ(sword->getState(), hsMove);
  EXPECT_EQ(staff->getState(), hsStrike3);
  // Ending the touch does not turn into an attack either.
  sword->strikeSlidingEnded();
  EXPECT_EQ(sword->getState(), hsMove);
}

TEST_F(HeroControls, TapAfterASwipeOnlyReleasesTheLatch) {
  setMp(0, 100);
  Hero* hero = standing(0);
  hero->strikeSlidingUp();
  ASSERT_EQ(hero->getState(), hsStrike2);
  hero->updateState(hsStand);
  // State and ground flag are put back by hand, which leaves the used latch as the reason for
  // refusing the next swipe.
  hero->setIsOnGround(true);
  hero->strikeSlidingDown();
  EXPECT_EQ(hero->getState(), hsStand) << "a second swipe in the same touch";
  hero->strikeSlidingEnded();
  EXPECT_EQ(hero->getState(), hsStand);
  EXPECT_TRUE(hero->getIsStrikeReady());
  // The first end of touch only set the latch again; this one finds it set and attacks.
  hero->strikeSlidingEnded();
  EXPECT_EQ(hero->getState(), hsAttack1);
}

TEST_F(HeroControls, TwoJumpsBeforeLandingAndAThirdSwipeOnlyUsesTheTouch) {
  // Without MP an upward swipe is a jump and not an uppercut.
  setMp(1, 0);
  Hero* hero = standing(1);
  hero->strikeSlidingUp();
  EXPECT_EQ(hero->getJumpCount(), 1);
  // Ending the touch sets the latch again; without this the second swipe would be ignored as part
  // of the same touch.
  hero->strikeSlidingEnded();
  hero->strikeSlidingUp();
  EXPECT_EQ(hero->getJumpCount(), 2);
  hero->strikeSlidingEnded();
  const float y = hero->getPositionY();
  hero->updateState(hsFlydown);
  // With two jumps used, this swipe changes neither state nor height, yet it still clears the
  // latch.
  hero->strikeSlidingUp();
  EXPECT_EQ(hero->getState(), hsFlydown);
  EXPECT_FLOAT_EQ(hero->getPositionY(), y);
  EXPECT_FALSE(hero->getIsStrikeReady());
}

TEST_F(HeroControls, ThePadWalksTurnsAndStops) {
  Hero* hero = standing(0);
  // Direction 0 is left and 1 is right. The hero starts facing right, so the turn shows.
  hero->moveSlidingLeftBegan();
  EXPECT_EQ(hero->getState(), hsMove);
  EXPECT_TRUE(hero->getIsMove());
  EXPECT_EQ(hero->getDirection(), 0);
  hero->moveSlidingRightMoved();
  EXPECT_EQ(hero->getDirection(), 1);
  hero->moveSlidingEnded();
  EXPECT_EQ(hero->getState(), hsStand);
  EXPECT_FALSE(hero->getIsMove());
  // The sword fighter's skill 5 keeps walking when the pad is let go.
  hero->updateState(hsImpact5);
  hero->setIsMove(true);
  // The flag was set by hand just before, so finding it still true shows that this call left it
  // alone.
  hero->moveSlidingEnded();
  EXPECT_TRUE(hero->getIsMove());
}

TEST_F(HeroControls, InTheAirTheStaffFighterAttackingTurnsLeftButNotRight) {
  Hero* hero = inTheAir(1);
  hero->updateState(hsAtpass1);
  // Facing right first makes the left turn visible; the direction then has to stay 0 through both
  // calls to the right.
  hero->updateDirection(1);
  hero->moveSlidingLeftMoved();
  EXPECT_EQ(hero->getDirection(), 0);
  hero->moveSlidingRightMoved();
  EXPECT_EQ(hero->getDirection(), 0);
  hero->moveSlidingRightBegan();
  EXPECT_EQ(hero->getDirection(), 0);
  EXPECT_FALSE(hero->getIsMove());
}

TEST_F(HeroControls, StunnedOrPausedEveryControlIsIgnored) {
  setMp(0, 100);
  Hero* stunned = standing(0);
  stunned->setIsStun(true);
  Hero* paused = standing(0);
  paused->setPause();
  for (Hero* hero : {stunned, paused}) {
    hero->moveSlidingLeftBegan();
    hero->strikeSlidingRight();
    hero->strikeSlidingUp();
    hero->strikeSlidingEnded();
    EXPECT_FALSE(hero->hero1stImpact1stBtn());
    EXPECT_EQ(hero->getState(), hsStand);
    EXPECT_EQ(hero->getDirection(), 1);
    EXPECT_TRUE(hero->getIsStrikeReady());
  }
  // Both heroes are of kind 0 and draw on the same MP, so one check covers the swipes and skills
  // tried on each.
  EXPECT_EQ(property(0).getCurrentMp(), 100);
}

TEST_F(HeroControls, SkillButtonsPayTheSkillsCostAndEnterTheirWindUp) {
  using Button = bool (Hero::*)();
  // The outer index is the kind, the inner one the button number less one.
  const std::vector<std::vector<Button>> buttons = {
      {&Hero::hero1stImpact1stBtn, &Hero::hero1stImpact2ndBtn, &Hero::hero1stImpact3rdBtn, &Hero::hero1stImpact4thBtn,
       &Hero::hero1stImpact5thBtn, &Hero::hero1stImpact6thBtn},
      {&Hero::hero2ndImpact1stBtn, &Hero::hero2ndImpact2ndBtn, &Hero::hero2ndImpact3rdBtn, &Hero::hero2ndImpact4thBtn,
       &Hero::hero2ndImpact5thBtn, &Hero::hero2ndImpact6thBtn}};
  for (int kind = 0; kind <= 1; ++kind) {
    for (int button = 1; button <= 6; ++button) {
      SCOPED_TRACE(testing::Message() << "kind " << kind << " button " << button);
      const Button press = buttons[static_cast<size_t>(kind)][static_cast<size_t>(button - 1)];
      Hero* hero = standing(kind);
      const int price = cost(kind, button);
      // A price of 0 would make the refused case below start from -1 MP.
      ASSERT_GT(price, 0);
      setMp(kind, price - 1);
      EXPECT_FALSE((hero->*press)());
      EXPECT_EQ(hero->getState(), hsStand);
      EXPECT_EQ(property(kind).getCurrentMp(), price - 1);
      setMp(kind, price);
      EXPECT_TRUE((hero->*press)());
      // Wind-up states lie two apart: button 1 gives hsCompact1 and button 4 gives hsCompact1 + 6.
      EXPECT_EQ(hero->getState(), hsCompact1 + 2 * (button - 1));
      EXPECT_EQ(property(kind).getCurrentMp(), 0);
      // Another kind's button does nothing.
      setMp(kind, 100);
      // Standing again, the hero cannot refuse merely because the last wind-up is still running.
      hero->updateState(hsStand);
      EXPECT_FALSE((hero->*buttons[static_cast<size_t>(1 - kind)][static_cast<size_t>(button - 1)])());
      EXPECT_EQ(hero->getState(), hsStand);
      hero->removeFromParent();
    }
  }
}

TEST_F(HeroControls, TheStaffFightersSkillsThreeAndFiveNeedTheGround) {
  setMp(1, 200);
  Hero* hero = inTheAir(1);
  EXPECT_FALSE(hero->hero2ndImpact3rdBtn());
  EXPECT_FALSE(hero->hero2ndImpact5thBtn());
  // Skill 4 still works in the air, so being airborne does not block every skill. It comes last
  // because success leaves the jump state.
  EXPECT_TRUE(hero->hero2ndImpact4thBtn());
}

TEST_F(HeroControls, EveryHeroAddsTwoMpASecondToTheControlledKind) {
  Global::getInstance()->currentHeroIndex = 0;
  setMp(0, 0);
  setMp(1, 0);
  makeHero(0);
  // MP arrives in one lump on the 60th step, not spread over the second, so 59 steps still show 0.
  step(59);
  EXPECT_EQ(property(0).getCurrentMp(), 0);
  step(1);
  EXPECT_EQ(property(0).getCurrentMp(), 2);
  // The partner's share goes to the controlled kind as well.
  makeHero(1, 0, true);
  step(60);
  // Two heroes now add 2 each to the 2 already there, giving 6.
  EXPECT_EQ(property(0).getCurrentMp(), 6);
  EXPECT_EQ(property(1).getCurrentMp(), 0);
  // Starting from a full bar shows that regeneration stops at the maximum.
  setMp(0, property(0).getMaxMp());
  step(60);
  EXPECT_EQ(property(0).getCurrentMp(), property(0).getMaxMp());
}

TEST_F(HeroControls, TransformationShowsItsSkinsAndTheEquipmentComesBack) {
  for (int kind = 0; kind <= 1; ++kind) {
    SCOPED_TRACE(kind);
    Hero* hero = makeHero(kind);
    engine::Armature* armature = hero->getArmature();
    const std::vector<std::string> weapons = kind == 0 ? std::vector<std::string>{"1", "2", "3"}
                                                       : std::vector<std::string>{"1", "2"};
    hero->heroBunshin();
    EXPECT_EQ(armature->getBone("0")->getDisplayIndex(), 0);
    for (const std::string& bone : weapons) EXPECT_EQ(armature->getBone(bone)->getDisplayIndex(), kind == 0 ? 25 : 0);
    hero->heroResumeNormal();
    // The looks to return to are read from the property of the kind, which holds the equipped hat
    // and weapon.
    EXPECT_EQ(armature->getBone("0")->getDisplayIndex(), property(kind).getCurrentHatImageID());
    for (const std::string& bone : weapons) {
      EXPECT_EQ(armature->getBone(bone)->getDisplayIndex(), property(kind).getCurrentWeaponImageID());
    }
  }
}

}  // namespace
