// The hits a hero takes (reaction class by kind and state, super armour, HP loss and death,
// invincibility, knock-back and launch), the clear rating and the stage's HP loss, the pick-up
// flashes and the status effects with their timers and tints.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "data/Global.h"
#include "data/Property.h"
#include "engine/armature/ArmatureDataCache.h"
#include "engine/base/WeakRef.h"
#include "hero/Debuff.h"
#include "hero/Hero.h"
#include "hero/HeroFixture.h"

namespace {

using herotest::HeroFixture;

// Hits a hero in chosen states and checks its state, HP, invincibility and counters afterwards.
// The random source is scripted, so a roll has to be queued before a hit that may test the super
// armour, and the count of pending numbers shows whether it was drawn. HP belongs to the kind's
// property and outlives a hero, so tests refill it between cases. Timed effects are moved on by
// stepping frames.
enum class Expect { Open, Armoured, Immune };

// States are listed by number, and one found in neither table is Immune. States 14, 15 and 16 are
// open for kind 0 but missing from the list of kind 1, so the same hit that makes the sword
// fighter flinch does nothing to the staff fighter.
Expect expectedClass(int kind, int state) {
  static constexpr std::array<int, 14> open1st = {0, 1, 4, 6, 7, 11, 12, 13, 14, 15, 16, 18, 20, 22};
  static constexpr std::array<int, 11> open2nd = {0, 1, 4, 6, 7, 11, 12, 13, 18, 20, 22};
  static constexpr std::array<int, 9> armoured = {5, 17, 19, 21, 24, 26, 28, 30, 32};
  // The tables differ in length and so in type, which is why the parameter is generic.
  const auto in = [state](const auto& table) { return std::find(table.begin(), table.end(), state) != table.end(); };
  if (kind == 0 ? in(open1st) : in(open2nd)) return Expect::Open;
  if (in(armoured)) return Expect::Armoured;
  return Expect::Immune;
}

class HeroDamage : public HeroFixture {
 protected:
  void SetUp() override {
    HeroFixture::SetUp();
    ASSERT_TRUE(engine::ArmatureDataCache::getInstance().addArmatureFile("debuff.ExportJson"));
  }
  // The roll d1 + 10 × d2 of the super armour.
  void scriptRoll(int roll) {
    // The units digit is queued before the tens because the numbers are drawn in that order: a
    // roll of 37 queues 7, then 3.
    random().push(static_cast<uint32_t>(roll % 10));
    random().push(static_cast<uint32_t>(roll / 10));
  }
  // Adding a whole maximum is enough to refill from any amount, even from 0.
  static void heal(int kind) { property(kind).addHp(property(kind).getMaxHp()); }
  static int hp(int kind) { return property(kind).getCurrentHp(); }
};

// ---------------------------------------------------------------- classification

TEST_F(HeroDamage, EveryStateOfBothKindsReactsByItsClass) {
  for (int kind = 0; kind <= 1; ++kind) {
    // The test rolls 99 to get past the super armour, and a roll up to the armour value holds, so
    // the armour has to be lower.
    ASSERT_LT(property(kind).getArmor(), 99);
    for (int state = 0; state < HERO_STATE_COUNT; ++state) {
      SCOPED_TRACE(testing::Message() << "kind " << kind << " state " << state);
      heal(kind);
      Hero* hero = makeHero(kind);
      hero->updateState(state);
      // If the state had not been taken, the hit would be judged against the wrong class.
      ASSERT_EQ(hero->getState(), state);
      const int before = hp(kind);
      const size_t pending = random().pending();
      scriptRoll(99);
      hero->updateHitState(0, 10, 1);
      switch (expectedClass(kind, state)) {
        case Expect::Immune:
          EXPECT_EQ(hp(kind), before);
          EXPECT_FALSE(hero->getIsGod());
          EXPECT_EQ(hero->getDamageTaken(), 0);
          // Both queued numbers are still there: an immune state ends the hit before any roll.
          EXPECT_EQ(random().pending(), pending + 2);
          break;
        case Expect::Armoured:
          EXPECT_EQ(hp(kind), before - 10);
          EXPECT_TRUE(hero->getIsGod());
          EXPECT_EQ(hero->getState(), state);
          // An armoured state loses HP and becomes invincible, but needs no roll to keep its
          // state.
          EXPECT_EQ(random().pending(), pending + 2);
          break;
        case Expect::Open:
          EXPECT_EQ(hp(kind), before - 10);
          EXPECT_TRUE(hero->getIsGod());
          EXPECT_EQ(hero->getState(), hsHit);
          // Both numbers were drawn, so the super armour was tried and failed before the flinch.
          EXPECT_EQ(random().pending(), pending);
          break;
      }
      while (random().pending() > pending) random().next();
      hero->removeFromParent();
    }
  }
}

TEST_F(HeroDamage, SuperArmourHoldsOnARollUpToTheArmour) {
  const int armour = property(0).getArmor();
  struct Case {
    int roll;
    bool holds;
  };
  // The two cases sit on the boundary: a roll equal to the armour holds, one above it does not.
  for (const Case& c : {Case{armour, true}, Case{armour + 1, false}}) {
    SCOPED_TRACE(c.roll);
    heal(0);
    Hero* hero = makeHero(0);
    hero->updateState(hsStand);
    // Clears earlier messages, so that the log check below sees only those of this hit.
    logs_.clear();
    scriptRoll(c.roll);
    hero->updateHitState(0, 5, 1);
    EXPECT_EQ(hero->getState(), c.holds ? hsStand : hsHit);
    EXPECT_TRUE(logs_.contains(c.holds ? "触发稳如泰山" : "未触发稳如泰山"));
    hero->removeFromParent();
  }
}

TEST_F(HeroDamage, FlinchFacesTheAttackerAndStepsAwayFromIt) {
  struct Case {
    int attackerDirection;
    int facing;
    float dx;  // 1800 px/s over one frame, away from the attacker
  };
  for (const Case& c : {Case{1, 0, 30}, Case{0, 1, -30}}) {
    SCOPED_TRACE(c.attackerDirection);
    heal(0);
    // Set by hand because the position is read right after the hit, with no step in between: 1800
    // / 60 = 30 px.
    Global::getInstance()->frameDelta = 1.0f / 60;
    Hero* hero = makeHero(0);
    hero->updateState(hsStand);
    scriptRoll(99);
    hero->updateHitState(0, 5, c.attackerDirection);
    EXPECT_EQ(hero->getDirection(), c.facing);
    EXPECT_NEAR(hero->getPositionX(), 640 + c.dx, 0.01);
    hero->removeFromParent();
  }
}

TEST_F(HeroDamage, LaunchingHitPushesBackLaunchesAndLeavesTheRatingAlone) {
  heal(1);
  Hero* hero = makeHero(1);
  hero->updateState(hsStand);
  const int before = hp(1);
  scriptRoll(99);
  hero->updateBlastState(0, 40, 1);
  EXPECT_EQ(hp(1), before - 40);
  EXPECT_EQ(hero->getState(), hsBlast);
  EXPECT_EQ(hero->getDirection(), 0);
  // Direction 1 pushes towards positive x while the hero turns to face 0, the side the blow came
  // from.
  EXPECT_FLOAT_EQ(hero->getVelocity().x, 720);
  // The 40 HP are gone, yet the counter behind the clear rating stays at 0, unlike after
  // updateHitState.
  EXPECT_EQ(hero->getDamageTaken(), 0);
}

// ---------------------------------------------------------------- HP, death, invincibility

TEST_F(HeroDamage, LethalHitRequestsDeathWithoutInvincibilityOrRoll) {
  Hero* hero = makeHero(0);
  hero->updateState(hsStand);
  const size_t pending = random().pending();
  // The damage exceeds the HP by 500, so the check below also shows that HP stops at 0.
  hero->updateHitState(0, hp(0) + 500, 1);
  EXPECT_EQ(hp(0), 0);
  EXPECT_EQ(hero->getState(), hsDead);
  EXPECT_FALSE(hero->getIsGod());
  // No roll was queued for this hit, and none was taken from the source.
  EXPECT_EQ(random().pending(), pending);
  // Dead is immune: nothing more is counted.
  const int taken = hero->getDamageTaken();
  hero->updateHitState(0, 10, 1);
  EXPECT_EQ(hero->getDamageTaken(), taken);
}

TEST_F(HeroDamage, SecondHitWithinTwoSecondsIsIgnoredAndTheNextOneLands) {
  heal(0);
  Hero* hero = makeHero(0);
  hero->updateState(hsStand);
  scriptRoll(99);
  hero->updateHitState(0, 10, 1);
  const int after = hp(0);
  stepSeconds(1.9);
  // This much damage would kill if it landed, so unchanged HP shows that the hit was ignored.
  hero->updateHitState(0, 100000, 1);
  EXPECT_EQ(hp(0), after);
  // Brings the time since the first hit to 2.1 s, just past the protection.
  stepSeconds(0.2);
  EXPECT_FALSE(hero->getIsGod());
  EXPECT_EQ(hero->getArmature()->getOpacity(), 255);
  // The next hit has to meet an open state again for its roll to be used.
  hero->updateState(hsStand);
  scriptRoll(99);
  hero->updateHitState(0, 10, 1);
  EXPECT_EQ(hp(0), after - 10);
}

TEST_F(HeroDamage, StageHpLossCountsTheControlledKindUpToTheHpLeft) {
  Global* global = Global::getInstance();
  // Decides which kind counts towards the stage's loss: hits on kind 0 do, the partner's do not.
  global->currentHeroIndex = 0;
  global->stageHpLost = 0;
  heal(0);
  heal(1);
  Hero* lead = makeHero(0);
  Hero* partner = makeHero(1, 0, true);
  lead->updateState(hsStand);
  partner->updateState(hsStand);
  scriptRoll(99);
  lead->updateHitState(0, 7, 1);
  EXPECT_EQ(global->stageHpLost, 7);
  scriptRoll(99);
  partner->updateHitState(0, 9, 1);
  EXPECT_EQ(global->stageHpLost, 7);
  // Waits out the lead's invincibility, without which the lethal hit would be ignored.
  stepSeconds(2.1);
  lead->updateState(hsStand);
  const int left = hp(0);
  lead->updateHitState(0, left + 1000, 1);
  // Only HP really lost is added: with 93 left, a hit of 1093 adds 93 and the total becomes 100.
  EXPECT_EQ(global->stageHpLost, 7 + left);
}

// ---------------------------------------------------------------- clear rating

TEST_F(HeroDamage, ClearRatingFallsWithTheDamageTaken) {
  const int maxHp = property(0).getMaxHp();
  // The closest ratios, 1.495 and 1.5, are 0.005 apart, which is one whole HP at a maximum of 200.
  ASSERT_GE(maxHp, 200);
  struct Case {
    double ratio;
    int rating;
  };
  // 1.495 rates 3: the rating never rises with more damage.
  for (const Case& c : {Case{0, 3}, Case{1.49, 3}, Case{1.495, 3}, Case{1.5, 2}, Case{4.995, 2}, Case{5, 1}, Case{6, 1}}) {
    SCOPED_TRACE(c.ratio);
    Hero* hero = makeHero(0);
    hero->updateState(hsJumpd);  // armoured: damage without a flinch
    // Rounded up so that the ratio is really reached: 1.5 times 201 is 301.5 and becomes 302.
    // Rounding down would fall just short of the limit.
    const int damage = static_cast<int>(std::ceil(c.ratio * maxHp));
    // One hit at a time, each under the HP left, so that none kills.
    int dealt = 0;
    while (dealt < damage) {
      heal(0);
      // With a maximum of 200, damage of 1000 is dealt as five bites of 199 and one of 5. A ratio
      // of 0 skips the loop.
      const int bite = std::min(damage - dealt, maxHp - 1);
      hero->updateHitState(0, bite, 1);
      dealt += bite;
      // Each bite has to wait out the invincibility of the one before, or it would not count.
      stepSeconds(2.05);
      hero->updateState(hsJumpd);
    }
    // An exact total shows that no bite was lost or counted twice.
    EXPECT_EQ(hero->getDamageTaken(), damage);
    EXPECT_EQ(hero->getStartLevel(), c.rating);
    hero->removeFromParent();
  }
}

// ---------------------------------------------------------------- pick-up flashes

TEST_F(HeroDamage, PickUpFlashesFadeToWhiteWithinTheirTime) {
  Hero* hero = makeHero(0);
  hero->initHeroAddPoint(0);
  EXPECT_TRUE(hero->getIsRedPoint());
  EXPECT_EQ(hero->getArmature()->getColor(), engine::Color3B(255, 150, 150));
  step();
  // The faded channels rise by 8 in a frame, from 150 to 158.
  EXPECT_EQ(hero->getTint(), engine::Color3B(255, 158, 158));
  stepSeconds(0.25);
  EXPECT_FALSE(hero->getIsRedPoint());
  EXPECT_EQ(hero->getArmature()->getColor(), engine::Color3B(255, 255, 255));

  hero->initHeroAddPoint(1);
  EXPECT_EQ(hero->getAddPointType(), 1);
  EXPECT_EQ(hero->getTint(), engine::Color3B(150, 150, 255));
  step(12);  // 200 ms: still running
  // Twelve frames of 8 add 96, giving 246; the next step ends the flash at white.
  EXPECT_EQ(hero->getTint(), engine::Color3B(246, 246, 255));
  EXPECT_TRUE(hero->getIsBluePoint());
  step();
  EXPECT_FALSE(hero->getIsBluePoint());
  EXPECT_EQ(hero->getTint(), engine::Color3B(255, 255, 255));
}

TEST_F(HeroDamage, NoPickUpFlashWhileAStatusEffectRuns) {
  Hero* hero = makeHero(0);
  hero->initHeroDebuff(DEBUFF_FREEZE);
  // The red flash is used because the blue one has the same tint as the freeze and would not show
  // up below.
  hero->initHeroAddPoint(0);
  EXPECT_FALSE(hero->getIsRedPoint());
  EXPECT_EQ(hero->getTint(), engine::Color3B(150, 150, 255));
}

// ---------------------------------------------------------------- status effects

TEST_F(HeroDamage, StunLocksTheControlsForFiveSecondsUnderItsStars) {
  Hero* hero = makeHero(0);
  hero->updateState(hsStand);
  hero->initHeroDebuff(DEBUFF_STUN);
  EXPECT_TRUE(hero->getIsStun());
  // The stars were added last, so they are the last child.
  auto* stars = dynamic_cast<Debuff*>(hero->getChildren().back());
  ASSERT_NE(stars, nullptr);
  EXPECT_EQ(stars->getType(), DEBUFF_STUN);
  EXPECT_FLOAT_EQ(stars->getPositionY(), hero->getBlockCollision(hero->getPosition()).size.height);
  // From standing, this tap would start an attack if the stun did not block it.
  hero->strikeSlidingEnded();
  EXPECT_EQ(hero->getState(), hsStand);
  stepSeconds(4.9);
  EXPECT_TRUE(hero->getIsStun());
  // A weak reference is taken while the stars still exist, since the plain pointer must not be
  // used after their end. Null later shows that the object is gone, not merely hidden.
  const engine::WeakRef<Debuff> shown(stars);
  stepSeconds(0.15);
  EXPECT_FALSE(hero->getIsStun());
  EXPECT_EQ(shown.get(), nullptr);
}

TEST_F(HeroDamage, StunSetLateInTheRoomIsNotEndedAtOnceByTheStunTimer) {
  Hero* hero = makeHero(0);
  // Waits longer than a stun lasts, so a timer counting from the hero's creation would end the
  // stun on its first step.
  stepSeconds(6);
  hero->setIsStun(true);
  step();
  EXPECT_TRUE(hero->getIsStun());
  stepSeconds(5.05);
  EXPECT_FALSE(hero->getIsStun());
}

TEST_F(HeroDamage, BurnPulsesTakesFivePercentEachSecondAndEndsAfterTenSeconds) {
  heal(0);
  Hero* hero = makeHero(0);
  hero->updateState(hsStand);
  hero->initHeroDebuff(DEBUFF_BURN);
  EXPECT_TRUE(hero->getIsBurn());
  EXPECT_EQ(hero->getTint(), engine::Color3B(255, 150, 150));
  step();
  EXPECT_EQ(hero->getTint(), engine::Color3B(255, 153, 153));
  const int start = hp(0);
  stepSeconds(1.01);
  // Integer arithmetic rounds the loss down: from 199 HP, 995 / 100 takes 9.
  EXPECT_EQ(hp(0), start - start * 5 / 100);
  int flames = 0;
  for (engine::Node* child : hero->getChildren()) {
    if (auto* mark = dynamic_cast<Debuff*>(child); mark != nullptr && mark->getType() == DEBUFF_BURN) ++flames;
  }
  // More than one flame after about a second means that marks keep being added while the burn
  // runs.
  EXPECT_GE(flames, 2);
  // The pulse turns at 255 and at 150.
  for (int i = 0; i < 40; ++i) {
    // At 3 per step, the 105 between 150 and 255 takes 35 steps, so 40 steps are enough to include
    // a turn.
    step();
    EXPECT_GE(hero->getTint().g, 150);
    EXPECT_EQ(hero->getTint().g, hero->getTint().b);
  }
  // With the steps above, this brings the burn to about 10.8 s, past its end.
  stepSeconds(9.1);
  EXPECT_FALSE(hero->getIsBurn());
  EXPECT_EQ(hero->getTint(), engine::Color3B(255, 255, 255));
}

TEST_F(HeroDamage, FreezeTintsBlueUntilItEndsAfterFifteenSeconds) {
  Hero* hero = makeHero(0);
  hero->updateState(hsStand);
  hero->initHeroDebuff(DEBUFF_FREEZE);
  EXPECT_TRUE(hero->getIsFreeze());
  EXPECT_EQ(hero->getDebuffType(), DEBUFF_FREEZE);
  stepSeconds(14.9);
  EXPECT_TRUE(hero->getIsFreeze());
  // Only blue is checked while the effect runs; the other two channels are compared once it has
  // ended.
  EXPECT_EQ(hero->getTint().b, 255);
  stepSeconds(0.2);
  EXPECT_FALSE(hero->getIsFreeze());
  EXPECT_EQ(hero->getTint(), engine::Color3B(255, 255, 255));
}

}  // namespace
