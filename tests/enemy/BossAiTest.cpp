// The boss AI: attack levels from the HP left, the openers forced the first time a level is
// reached, the rolls of each level by distance window, the chains that follow each animation's
// end, and the approach and the walk past the hero.

#include <gtest/gtest.h>

#include "enemy/BossFixture.h"
#include "front/common/GameMap.h"

namespace enemytest {
namespace {

class BossAi : public BossFixture {
 protected:
  // The boss at (1000, 192) with the lead dx to its left and dy above, `percent` of its HP left.
  Boss* bossAt(int percent, float dx = 1000, float dy = 0) {
    lead_ = engine::Vec2(1000 - dx, 192 + dy);
    // Draws an earlier case scripted but did not take are dropped.
    while (random().pending() > 0) random().next();
    Boss* boss = spawnBoss({1000, 192});
    setHpPercent(boss, percent);
    return boss;
  }
  static void clearOpeners() { Boss::isFirstUseAttackLv() = {false, false, false, false, false}; }
};

TEST_F(BossAi, AttackLevelFollowsTheHpBands) {
  clearOpeners();
  struct Case {
    int percent;
    int level;
  };
  for (const Case& c : {Case{100, 0}, Case{81, 0}, Case{80, 1}, Case{61, 1}, Case{60, 2}, Case{41, 2}, Case{40, 3},
                        Case{21, 3}, Case{20, 4}, Case{1, 4}, Case{0, 4}}) {
    SCOPED_TRACE(c.percent);
    Boss* boss = bossAt(c.percent);
    boss->updateAIState(BAI_Attack);
    EXPECT_EQ(boss->getAttackLv(), c.level);
    EXPECT_TRUE(logs_.contains("攻击等级 ： attlv ========================= " + std::to_string(c.level)));
    map_->removeChild(boss, true);
  }
}

TEST_F(BossAi, OpenersAreForcedOnceWhateverTheDistance) {
  Boss* boss = bossAt(80);  // the lead is 1000 px away: outside every window
  boss->updateAIState(BAI_Attack);
  EXPECT_EQ(boss->getCurrentState(), bsAttack2);
  EXPECT_FALSE(Boss::isFirstUseAttackLv()[1]);
  boss->updateAIState(BAI_Attack);  // the second time level 1 approaches
  EXPECT_EQ(boss->getCurrentAIState(), BAI_Approach);
  EXPECT_EQ(boss->getCurrentState(), bsMove);

  setHpPercent(boss, 60);
  boss->updateAIState(BAI_Attack);
  EXPECT_EQ(boss->getCurrentState(), bsAttack3);
  setHpPercent(boss, 40);
  random().push(3);  // attack4 loops: 5 + 3
  boss->updateAIState(BAI_Attack);
  EXPECT_EQ(boss->getCurrentState(), bsAttack4);
  EXPECT_EQ(boss->getLoopTarget(), 8);
  setHpPercent(boss, 20);
  pickUps_.clear();
  boss->updateAIState(BAI_Attack);
  EXPECT_EQ(boss->getCurrentState(), bsImpact);
  EXPECT_EQ(boss->getLoopTarget(), 15);
  ASSERT_EQ(pickUps_.size(), 1u);
  EXPECT_EQ(pickUps_[0].sub, Boss::IMPACT_MARK_SUB);
  EXPECT_EQ(Boss::isFirstUseAttackLv(), (std::array<bool, 5>{false, false, false, false, false}));
}

TEST_F(BossAi, DroppingStraightToLevel4KeepsTheLowerOpenersForLater) {
  Boss* boss = bossAt(10);
  boss->updateAIState(BAI_Attack);
  EXPECT_EQ(boss->getCurrentState(), bsImpact);
  EXPECT_EQ(Boss::isFirstUseAttackLv(), (std::array<bool, 5>{false, true, true, true, false}));
}

TEST_F(BossAi, RollsPerLevelAndWindow) {
  clearOpeners();
  struct Case {
    int percent;
    float dx;
    float dy;
    int roll;  // -1: the choice takes no roll
    int state;
    int loopTarget;
  };
  // Windows: near 180 x 110, mid 200 x 110, far 400 x 210. attack4 loops draw 5..8 (5 here).
  const Case cases[] = {
      {10, 300, 0, 39, bsAttack3, 0},  {10, 300, 0, 40, bsAttack4, 5},  {10, 300, 0, 89, bsAttack4, 5},
      {10, 300, 0, 90, bsImpact, 15},  {10, 500, 0, 82, bsAttack4, 0},  {10, 500, 0, 83, bsImpact, 15},
      {10, 300, 211, 82, bsAttack4, 0}, {30, 300, 0, 79, bsAttack3, 0}, {30, 300, 0, 80, bsAttack4, 5},
      {30, 500, 0, -1, bsAttack4, 5},  {50, 100, 0, 19, bsAttack1, 0},  {50, 100, 0, 20, bsAttack2, 0},
      {50, 100, 0, 79, bsAttack2, 0},  {50, 100, 0, 80, bsAttack3, 0},  {50, 190, 0, 74, bsAttack2, 0},
      {50, 190, 0, 75, bsAttack3, 0},  {50, 300, 0, -1, bsAttack3, 0},  {50, 100, 150, -1, bsAttack3, 0},
      {50, 401, 0, -1, bsMove, 0},     {70, 100, 0, 29, bsAttack1, 0},  {70, 100, 0, 30, bsAttack2, 0},
      {70, 190, 0, -1, bsAttack2, 0},  {70, 201, 0, -1, bsMove, 0},     {100, 180, 110, -1, bsAttack1, 0},
      {100, 181, 0, -1, bsMove, 0},    {100, 150, 111, -1, bsMove, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.percent << " % dx " << c.dx << " dy " << c.dy << " roll " << c.roll);
    Boss* boss = bossAt(c.percent, c.dx, c.dy);
    if (c.roll >= 0) pushRoll(c.roll);
    random().push(0);  // the loops or the stop distance
    boss->updateAIState(BAI_Attack);
    EXPECT_EQ(boss->getCurrentState(), c.state);
    EXPECT_EQ(boss->getCurrentAIState(), c.state == bsMove ? BAI_Approach : BAI_Attack);
    EXPECT_EQ(boss->getLoopTarget(), c.loopTarget);
    map_->removeChild(boss, true);
  }
}

TEST_F(BossAi, TheImpactChainEndsInFuryAndFuryInANewAttack) {
  Boss* boss = bossAt(10, 300);
  boss->updateAIState(BAI_Attack);
  ASSERT_EQ(boss->getCurrentState(), bsImpact);
  complete(boss);  // the impact's own end counts no loop
  EXPECT_EQ(boss->getCurrentState(), bsAttack5);
  for (int played = 1; played < 15; ++played) {
    complete(boss);
    ASSERT_EQ(boss->getCurrentState(), bsAttack5) << played;
  }
  complete(boss);
  EXPECT_EQ(boss->getCurrentState(), bsAttack3);
  complete(boss);
  EXPECT_EQ(boss->getCurrentState(), bsAttack6);
  random().push(1);  // fury loops: 1 + 1
  complete(boss);
  EXPECT_EQ(boss->getCurrentAIState(), BAI_Fury);
  EXPECT_EQ(boss->getCurrentState(), bsFury);
  complete(boss);
  EXPECT_EQ(boss->getCurrentState(), bsFury);
  pushRoll(0);
  complete(boss);
  EXPECT_EQ(boss->getCurrentAIState(), BAI_Attack);
  EXPECT_EQ(boss->getCurrentState(), bsAttack3);  // level 4 in the far window, roll 0
}

TEST_F(BossAi, AttackEndsByLevelAndAHitShortensARepeat) {
  clearOpeners();
  struct Case {
    int percent;
    int aiState;
    int state;
  };
  for (const Case& c : {Case{100, BAI_Movement, bsMove}, Case{70, BAI_Standby, bsStand}, Case{50, BAI_Standby, bsStand},
                        Case{30, BAI_Fury, bsFury}}) {
    SCOPED_TRACE(c.percent);
    Boss* boss = bossAt(c.percent, 100);
    boss->setAttackLv(c.percent == 100 ? 0 : c.percent == 70 ? 1 : c.percent == 50 ? 2 : 3);
    boss->updateState(bsAttack1);
    complete(boss);
    EXPECT_EQ(boss->getCurrentAIState(), c.aiState);
    EXPECT_EQ(boss->getCurrentState(), c.state);
    map_->removeChild(boss, true);
  }
  // attack4 repeats to its target; a hit in between clears the count and ends it at once.
  Boss* boss = bossAt(30, 300);
  pushRoll(80);
  random().push(0);  // 5 plays
  boss->updateAIState(BAI_Attack);
  ASSERT_EQ(boss->getCurrentState(), bsAttack4);
  for (int played = 1; played < 5; ++played) {
    complete(boss);
    ASSERT_EQ(boss->getCurrentState(), bsAttack4);
  }
  EXPECT_EQ(boss->getLoopCount(), 4);
  pushRoll(99);
  boss->updateBlowState(bsNormal, 1);  // attack4 is not interrupted
  EXPECT_EQ(boss->getCurrentState(), bsAttack4);
  EXPECT_EQ(boss->getLoopTarget(), 0);
  complete(boss);
  EXPECT_EQ(boss->getCurrentAIState(), BAI_Fury);
}

TEST_F(BossAi, StandLoopsThenWalksPastOrApproachesByTheMoveRoll) {
  for (int roll : {49, 50}) {
    SCOPED_TRACE(roll);
    Boss* boss = bossAt(100, 500);
    random().push(1);  // standby loops: 2 + 1
    boss->updateAIState(BAI_Standby);
    EXPECT_EQ(boss->getLoopTarget(), 3);
    complete(boss);
    complete(boss);
    EXPECT_EQ(boss->getCurrentState(), bsStand);
    pushRoll(roll);
    complete(boss);
    EXPECT_EQ(boss->getCurrentAIState(), roll < 50 ? BAI_Movement : BAI_Approach);
    EXPECT_EQ(boss->getCurrentState(), bsMove);
    map_->removeChild(boss, true);
  }
}

TEST_F(BossAi, ReactionsEndInAnAttackOnTheGroundOrAFallAndTheLandingDecides) {
  clearOpeners();
  Boss* boss = bossAt(100, 100);
  boss->updateState(bsNormal);
  complete(boss);
  EXPECT_EQ(boss->getCurrentAIState(), BAI_Attack);
  EXPECT_EQ(boss->getCurrentState(), bsAttack1);
  for (int reaction : {bsStay, bsBlast, bsHighblast, bsPursuit}) {
    boss->updateState(reaction);
    if (reaction == bsStay) {
      boss->updateState(bsFlydown);  // in the air
      boss->updateState(bsStay);
    }
    complete(boss);
    EXPECT_EQ(boss->getCurrentState(), bsFlydown) << reaction;
  }
  complete(boss);  // a falling boss waits for the ground
  EXPECT_EQ(boss->getCurrentState(), bsFlydown);
  boss->updateState(bsLanding);
  complete(boss);
  EXPECT_EQ(boss->getCurrentAIState(), BAI_Attack);
  setHpPercent(boss, 0);
  boss->updateState(bsLanding);
  complete(boss);
  EXPECT_TRUE(logs_.contains("bsLanding AI状态 转为 BAI_Death"));
  EXPECT_EQ(boss->getCurrentState(), bsDie);
  complete(boss);
  EXPECT_TRUE(boss->getDead());
}

TEST_F(BossAi, ApproachStopsNearTheHeroThenWalksPastItToAttack) {
  Boss* boss = bossAt(100, 600);  // lead at x 400
  random().push(0);  // stop distance 120
  boss->updateAIState(BAI_Approach);
  EXPECT_EQ(boss->getCurrentState(), bsMove);
  EXPECT_EQ(boss->getDirection(), 0);
  step(30);
  EXPECT_NEAR(boss->getPositionX(), 940, 0.5);  // 120 px/s
  random().push(0);  // movement offset 120: past the hero to x 280
  int frames = 0;
  while (boss->getCurrentAIState() == BAI_Approach && frames++ < 600) step();
  EXPECT_EQ(boss->getCurrentAIState(), BAI_Movement);
  EXPECT_LE(boss->getPositionX(), 520);
  EXPECT_NEAR(boss->getMoveTarget().x, 280, 0.01);
  frames = 0;
  while (boss->getCurrentAIState() == BAI_Movement && frames++ < 600) step();
  EXPECT_LE(boss->getPositionX(), 280);
  // Full HP and 120 px from the hero: inside the near window.
  EXPECT_EQ(boss->getCurrentAIState(), BAI_Attack);
  EXPECT_EQ(boss->getCurrentState(), bsAttack1);
  EXPECT_EQ(boss->getDirection(), 1);
}

TEST_F(BossAi, CloseToTheHeroItStandsAndWithoutRoomBeyondItAttacksAtOnce) {
  Boss* close = bossAt(100, 140);
  random().push(0);
  close->updateAIState(BAI_Approach);
  EXPECT_EQ(close->getCurrentAIState(), BAI_Standby);
  EXPECT_EQ(close->getCurrentState(), bsStand);
  // The hero near the left side: no room beyond it for the boss's block box.
  clearOpeners();
  lead_ = engine::Vec2(100, 192);
  Boss* boss = spawnBoss({300, 192});
  setHpPercent(boss, 50);
  random().push(0);  // movement offset 120: x -20
  pushRoll(0);
  boss->updateAIState(BAI_Movement);
  EXPECT_EQ(boss->getCurrentAIState(), BAI_Attack);
  EXPECT_EQ(boss->getCurrentState(), bsAttack2);  // level 2 in the mid window, from where it stands
  EXPECT_FLOAT_EQ(boss->getPositionX(), 300);
}

}  // namespace
}  // namespace enemytest
