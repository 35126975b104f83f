// The boss's fighting side: hits and the super armour, the death blast, knock-back, walking and
// dash steps at the map sides, the fall and landing, and its strikes on both heroes.

#include <gtest/gtest.h>

#include <cmath>

#include "data/Global.h"
#include "data/Property.h"
#include "enemy/BossFixture.h"
#include "front/common/GameMap.h"

namespace enemytest {
namespace {

using BossFight = BossFixture;

TEST_F(BossFight, SuperArmourRollAgainstArmour0And99) {
  struct Case {
    int armor;
    int roll;
    bool holds;
  };
  for (const Case& c : {Case{0, 0, true}, Case{0, 1, false}, Case{20, 20, true}, Case{20, 21, false},
                        Case{99, 99, true}}) {
    SCOPED_TRACE(testing::Message() << "armor " << c.armor << " roll " << c.roll);
    setArmor(c.armor);
    Boss* boss = spawnBoss();
    boss->updateState(bsStand);
    numbers_.clear();
    calls_.clear();
    pushRoll(c.roll);
    boss->updateBlowState(bsHighblast, 700);
    EXPECT_EQ(boss->getBossProperty()->getCurrentHp(), 10000 - 700);
    ASSERT_EQ(numbers_.size(), 1u);
    EXPECT_EQ(numbers_[0].value, 700);
    EXPECT_EQ(calls_, std::vector<std::string>{"updateTotalCombo"});
    EXPECT_EQ(boss->getCurrentAIState(), BAI_Blow);
    EXPECT_TRUE(boss->getBlowColorRunning());
    EXPECT_EQ(boss->getCurrentState(), c.holds ? bsStand : bsHighblast);
    EXPECT_TRUE(logs_.contains(c.holds ? "触发稳如泰山" : "未触发稳如泰山"));
    map_->removeChild(boss, true);
  }
}

TEST_F(BossFight, HitsInterruptOnlyStandingWalkingAttack1AndSoftReactions) {
  setArmor(0);
  for (int state = 0; state < 19; ++state) {
    SCOPED_TRACE(state);
    Boss* boss = spawnBoss();
    boss->updateState(state);
    pushRoll(50);
    boss->updateBlowState(bsNormal, 10);
    const bool interrupted = state == bsStand || state == bsMove || state == bsNormal || state == bsStay ||
                             state == bsPursuit || state == bsFlydown || state == bsAttack1;
    EXPECT_EQ(boss->getCurrentState(), interrupted ? bsNormal : state);
    EXPECT_EQ(boss->getBossProperty()->getCurrentHp(), 9990);
    map_->removeChild(boss, true);
  }
}

TEST_F(BossFight, TheHitThatEmptiesHpLeavesItAliveAndTheNextStartsTheDeathBlast) {
  Boss* boss = spawnBoss();
  boss->updateState(bsAttack3);
  // A negative damage heals nothing and shows 0.
  boss->getBossProperty()->subHp(100);
  const int hp = boss->getBossProperty()->getCurrentHp();
  pushRoll(99);
  boss->updateBlowState(bsNormal, -50);
  EXPECT_EQ(boss->getBossProperty()->getCurrentHp(), hp);
  ASSERT_FALSE(numbers_.empty());
  EXPECT_EQ(numbers_.back().value, 0);
  pushRoll(99);
  boss->updateBlowState(bsNormal, 20000);
  EXPECT_EQ(boss->getBossProperty()->getCurrentHp(), 0);
  EXPECT_EQ(boss->getCurrentState(), bsAttack3);
  EXPECT_TRUE(bossDeaths_.empty());
  numbers_.clear();
  boss->updateBlowState(bsNormal, 500);
  EXPECT_TRUE(numbers_.empty());
  EXPECT_EQ(boss->getCurrentState(), bsBlast);
  ASSERT_EQ(bossDeaths_.size(), 1u);
  EXPECT_FLOAT_EQ(bossDeaths_[0].x, 1000);
  // The blast ends in the fall, the landing in the death, and "die" in the dead, paused boss.
  complete(boss);
  EXPECT_EQ(boss->getCurrentState(), bsFlydown);
  boss->updateState(bsLanding);
  complete(boss);
  EXPECT_EQ(boss->getCurrentAIState(), BAI_Death);
  EXPECT_EQ(boss->getCurrentState(), bsDie);
  EXPECT_FALSE(boss->getDead());
  complete(boss);
  EXPECT_TRUE(boss->getDead());
  EXPECT_TRUE(boss->getPause());
}

TEST_F(BossFight, APausedBossPaysTheHitButKeepsItsStates) {
  Boss* boss = spawnBoss();
  boss->updateAIState(BAI_Standby);
  boss->setPause();
  pushRoll(99);
  boss->updateBlowState(bsBlast, 300);
  EXPECT_EQ(boss->getBossProperty()->getCurrentHp(), 9700);
  EXPECT_EQ(numbers_.size(), 1u);
  EXPECT_EQ(boss->getCurrentState(), bsStand);
  EXPECT_EQ(boss->getCurrentAIState(), BAI_Standby);
}

TEST_F(BossFight, ArmourHoldingWhileWalkingKeepsTheWalkingAi) {
  setArmor(99);
  lead_ = engine::Vec2(400, 192);
  Boss* boss = spawnBoss({1000, 192});
  random().push(0);  // stop distance 120
  boss->updateAIState(BAI_Approach);
  ASSERT_EQ(boss->getCurrentState(), bsMove);
  pushRoll(50);
  random().push(0);  // the new stop distance
  boss->updateBlowState(bsNormal, 10);
  EXPECT_EQ(boss->getCurrentAIState(), BAI_Approach);
  EXPECT_EQ(boss->getCurrentState(), bsMove);
  // It still stops when it reaches the hero.
  random().push(0);  // the movement offset
  for (int frame = 0; frame < 600 && boss->getCurrentAIState() == BAI_Approach; ++frame) step();
  EXPECT_EQ(boss->getCurrentAIState(), BAI_Movement);
  EXPECT_NEAR(boss->getPositionX(), 520, 3);
}

TEST_F(BossFight, KnockbackPushesAwayFromTheFacingAndStopsAtTheSides) {
  Boss* boss = spawnBoss({1000, 192});
  boss->onFrameEvent(nullptr, "highblastoffsetxy2", 0, 0);  // (33, 144), facing right
  EXPECT_FLOAT_EQ(boss->getPositionX(), 967);
  EXPECT_FLOAT_EQ(boss->getPositionY(), 336);
  boss->updateDirection(0);
  boss->onFrameEvent(nullptr, "blastoffsetxy1", 0, 0);  // (88, 58)
  EXPECT_FLOAT_EQ(boss->getPositionX(), 1055);
  EXPECT_FLOAT_EQ(boss->getPositionY(), 394);
  EXPECT_TRUE(logs_.contains("blast x = 1055.000000, y = 394.000000"));
  // Steps beyond the tables name nothing.
  boss->onFrameEvent(nullptr, "blastoffsetxy6", 0, 0);
  boss->onFrameEvent(nullptr, "highblastoffsetxy8", 0, 0);
  EXPECT_FLOAT_EQ(boss->getPositionX(), 1055);
  // At the left side only the lift applies.
  const float half = boss->getBlockCollision(boss->getPosition()).size.width / 2;
  Boss* edge = spawnBoss({half + 2, 192});
  edge->onFrameEvent(nullptr, "pursuitoffsetxy1", 0, 0);  // (58, 44), facing right
  EXPECT_FLOAT_EQ(edge->getPositionX(), half + 2);
  EXPECT_FLOAT_EQ(edge->getPositionY(), 236);
}

TEST_F(BossFight, WalkingAndDashStepsRefuseTheMapSides) {
  Boss* boss = spawnBoss();
  const float half = boss->getBlockCollision(boss->getPosition()).size.width / 2;
  const engine::Size map = map_->getMapSizeInPixels();
  boss->setPosition(half + 1, 192);
  boss->moveLeft(map, 1.0f / 60);
  EXPECT_FLOAT_EQ(boss->getPositionX(), half + 1);  // 2 px would cross the side
  boss->moveRight(map, 1.0f / 60);
  EXPECT_FLOAT_EQ(boss->getPositionX(), half + 3);  // 120 px/s
  lead_ = engine::Vec2(0, 192);
  boss->updateState(bsAttack2);  // faces left, dash step 25
  boss->onFrameEvent(nullptr, "attack2offsetx", 0, 0);
  EXPECT_FLOAT_EQ(boss->getPositionX(), half + 3);
  lead_ = engine::Vec2(2000, 192);
  boss->updateState(bsAttack2);
  boss->onFrameEvent(nullptr, "attack2offsetx", 0, 0);
  EXPECT_FLOAT_EQ(boss->getPositionX(), half + 28);
}

TEST_F(BossFight, FallLandsOnTheGroundAndReactionsInTheAirHoldTheHeight) {
  Boss* boss = spawnBoss({170, 600});
  boss->setVelocity({0, -800});
  boss->updateState(bsNormal);
  step(10);
  EXPECT_FLOAT_EQ(boss->getPositionY(), 600);  // only bsFlydown falls
  boss->updateState(bsFlydown);
  int frames = 0;
  while (boss->getCurrentState() == bsFlydown && frames < 300) {
    step();
    ++frames;
  }
  EXPECT_EQ(boss->getCurrentState(), bsLanding);
  EXPECT_FLOAT_EQ(std::fmod(boss->getPositionX(), 32.0f), 0);  // snapped to its tile
  EXPECT_FLOAT_EQ(boss->getPositionY(), 192);
  EXPECT_TRUE(boss->getOnGround());
  EXPECT_FLOAT_EQ(boss->getVelocity().y, 0);
  // It fell under gravity from rest: 408 px take about 0.8 s, less the rows the landing catches.
  EXPECT_GT(frames, 35);
}

TEST_F(BossFight, BossLandingAtTheMapEdgeCanWalkAwayAgain) {
  // The landing's snap to the tile's left edge used to leave a boss pushed against the left side
  // half over it, where every walking step was refused.
  const engine::Size map = map_->getMapSizeInPixels();
  Boss* boss = spawnBoss({170, 600});
  const float half = boss->getBlockCollision(boss->getPosition()).size.width / 2;
  ASSERT_GT(half, 32);  // wider than a tile: the snap to the tile's edge would cross the side
  boss->setPosition(half + 1, 600);  // as close to the side as a walk or knock-back leaves it
  boss->updateState(bsFlydown);
  int frames = 0;
  while (boss->getCurrentState() == bsFlydown && frames < 300) {
    step();
    ++frames;
  }
  ASSERT_EQ(boss->getCurrentState(), bsLanding);
  EXPECT_GE(boss->getBlockCollision(boss->getPosition()).getMinX(), 0);
  const float landed = boss->getPositionX();
  boss->moveRight(map, 1.0f / 60);
  EXPECT_FLOAT_EQ(boss->getPositionX(), landed + 2);  // 120 px/s
}

TEST_F(BossFight, StrikesRollPerHeroAndDealTheFactorOfTheState) {
  Property& lead = *Global::getInstance()->heroProperty1;
  ASSERT_EQ(lead.getDef(), 0);
  lead_ = engine::Vec2(1100, 192);
  Boss* boss = spawnBoss();
  struct Case {
    int state;
    const char* event;
    int heroLevel;
    int roll;
    int damage;  // -1: missed
  };
  // Level 1: attack 180, hit 90; chance floor(√90 + 100 + 5 × (1 − hero level)), at least 5.
  for (const Case& c : {Case{bsAttack2, "attack_rect", 1, 99, 180}, Case{bsAttack6, "attack_rect2", 1, 0, 270},
                        Case{bsAttack3, "attack_rect2", 1, 0, 0}, Case{bsAttack2, "attack_rect", 30, 4, 180},
                        Case{bsAttack2, "attack_rect", 30, 5, -1}}) {
    SCOPED_TRACE(testing::Message() << "state " << c.state << " roll " << c.roll);
    lead.initLevel(c.heroLevel);
    boss->setPosition(1000, 192);
    heroBody_[0] = std::nullopt;
    heroBody_[1] = std::nullopt;
    boss->updateState(c.state);
    step(22);  // the reach shows while the strike lands
    heroBody_[0] = boss->getHitCollision("hit", boss->getPosition());
    strikes_.clear();
    logs_.clear();
    pushRoll(c.roll);
    boss->onFrameEvent(nullptr, c.event, 0, 0);
    if (c.damage < 0) {
      EXPECT_TRUE(strikes_.empty());
      EXPECT_TRUE(logs_.contains("未击中主角"));
      continue;
    }
    ASSERT_EQ(strikes_.size(), 1u);
    EXPECT_EQ(strikes_[0].hero, 0);
    EXPECT_EQ(strikes_[0].damage, c.damage);
    EXPECT_EQ(strikes_[0].blast, std::string(c.event) == "attack_rect2");
    EXPECT_EQ(strikes_[0].direction, boss->getDirection());
  }
  lead.initLevel(1);
  // Both heroes under the reach: the lead first, each with its own roll.
  heroBody_[1] = heroBody_[0];
  strikes_.clear();
  pushRoll(0);
  pushRoll(99);
  boss->onFrameEvent(nullptr, "attack_rect", 0, 0);
  ASSERT_EQ(strikes_.size(), 2u);
  EXPECT_EQ(strikes_[0].hero, 0);
  EXPECT_EQ(strikes_[1].hero, 1);
}

}  // namespace
}  // namespace enemytest
