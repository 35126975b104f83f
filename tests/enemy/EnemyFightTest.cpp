// The monster's fighting side: the reaction matrix, the push and knock-back by facing, the fall
// and its landing search, and its strikes on the heroes with scripted rolls.

#include <gtest/gtest.h>

#include <cmath>

#include "data/Global.h"
#include "data/Property.h"
#include "data/SharedHelpers.h"
#include "enemy/EnemyFixture.h"
#include "front/common/GameMap.h"

namespace enemytest {
namespace {

using EnemyFight = EnemyFixture;

TEST_F(EnemyFight, ReactionMatrixByKindHpAndState) {
  struct Case {
    int id;  // 1 walks (type 0), 0 flies (type 1)
    int state;
    int kind;
    bool fatal;
    int after;
  };
  const Case cases[] = {
      {1, esStand, ht_normal, false, esNormal},     {1, esFlydown, ht_normal, false, esStay},
      {1, esBlast, ht_normal, false, esBlast},      {1, esStand, ht_normal, true, esBlast},
      {1, esMove, ht_stay, false, esStay},          {1, esBlast, ht_stay, false, esBlast},
      {1, esStand, ht_stay, true, esBlast},         {1, esStand, ht_blast, false, esBlast},
      {1, esStand, ht_highblast, false, esHighblast}, {1, esPursuit, ht_highblast, false, esPursuit},
      {1, esNormal, ht_highblast, true, esBlast},   {0, esStand, ht_highblast, false, esPursuit},
      {0, esAttack, ht_highblast, false, esPursuit}, {0, esNormal, ht_highblast, false, esHighblast},
      {1, esStand, ht_pursuit, false, esPursuit},   {1, esBlast, ht_pursuit, false, esBlast},
      {1, esStand, ht_pursuit, true, esBlast},      {1, esStand, 9, false, esStand},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "id " << c.id << " state " << c.state << " kind " << c.kind);
    Enemy* enemy = spawn(c.id, {400, 300});
    enemy->updateState(c.state);
    const int hp = enemy->getEnemyProperty()->getCurrentHp();
    enemy->hitSetState(c.kind, c.fatal ? hp : 1);
    EXPECT_EQ(enemy->getCurrentState(), c.after);
  }
}

TEST_F(EnemyFight, HitCostsHpShowsANumberAndCountsTheCombo) {
  Enemy* enemy = spawn(1, {400, 300});
  const int hp = enemy->getEnemyProperty()->getCurrentHp();
  calls_.clear();
  enemy->hitSetState(ht_stay, 30);
  EXPECT_EQ(enemy->getEnemyProperty()->getCurrentHp(), hp - 30);
  ASSERT_EQ(numbers_.size(), 1u);
  EXPECT_EQ(numbers_[0].value, 30);
  EXPECT_EQ(calls_, std::vector<std::string>{"updateTotalCombo"});
  // Damage is never negative: it heals nothing.
  enemy->hitSetState(ht_stay, -50);
  EXPECT_EQ(enemy->getEnemyProperty()->getCurrentHp(), hp - 30);
  EXPECT_EQ(numbers_.back().value, 0);
  // A monster in its death animation ignores hits; one at 0 HP gets no number.
  enemy->hitSetState(ht_blast, hp);
  const size_t shown = numbers_.size();
  enemy->hitSetState(ht_blast, 5);
  EXPECT_EQ(numbers_.size(), shown);
  enemy->updateState(esDie);
  enemy->hitSetState(ht_blast, 5);
  EXPECT_EQ(enemy->getCurrentState(), esDie);
}

TEST_F(EnemyFight, HitsWhilePausedCostHpButPlayNoReactionAndAFatalOneLaunchesOnResume) {
  Enemy* enemy = spawn(1, {400, 300});
  enemy->setPause();
  enemy->hitSetState(ht_normal, 10);
  EXPECT_EQ(enemy->getCurrentState(), esStand);
  EXPECT_EQ(enemy->aiMode, eamHunt);  // the push still switches it to hunting
  EXPECT_EQ(numbers_.size(), 1u);
  enemy->setResume();
  EXPECT_EQ(enemy->getCurrentState(), esStand);

  // Regression: a critical's hit-stop used to leave a monster alive at 0 HP for good.
  enemy->setPause();
  enemy->hitSetState(ht_normal, enemy->getEnemyProperty()->getCurrentHp());
  EXPECT_EQ(enemy->getCurrentState(), esStand);
  enemy->setResume();
  EXPECT_EQ(enemy->getCurrentState(), esBlast);
}

TEST_F(EnemyFight, NormalHitPushesAwayFromTheSideItFaces) {
  for (int facing : {0, 1}) {
    SCOPED_TRACE(facing);
    Enemy* enemy = spawn(1, {400, 192});
    enemy->updateDirection(facing);
    enemy->hitSetState(ht_normal, 1);
    EXPECT_FLOAT_EQ(enemy->getPositionX(), facing == 0 ? 430 : 370);
    EXPECT_EQ(enemy->aiMode, eamHunt);
    EXPECT_FLOAT_EQ(enemy->huntTime, 0);
  }
  Enemy* eagle = spawn(0, {400, 300});
  eagle->hitSetState(ht_normal, 1);
  EXPECT_TRUE(eagle->isCharging);
}

TEST_F(EnemyFight, KnockbackMirrorsByFacingAndStopsAtTheMapEdges) {
  Enemy* enemy = spawn(1, {400, 300});
  enemy->updateDirection(1);
  enemy->blastOffset(1);
  EXPECT_FLOAT_EQ(enemy->getPositionX(), 312);
  EXPECT_FLOAT_EQ(enemy->getPositionY(), 350);
  // At the right edge (2560 px) the x stays while the y follows the table.
  const float half = enemy->getBlockCollision({0, 0}).size.width / 2;
  enemy->updateDirection(0);
  enemy->setPosition(2560 - half - 5, 300);
  enemy->highblastOffset(2);
  EXPECT_FLOAT_EQ(enemy->getPositionX(), 2560 - half - 5);
  EXPECT_FLOAT_EQ(enemy->getPositionY(), 412);
  // Near the top (1792 px) only the x moves.
  enemy->setPosition(400, 1780);
  enemy->pursuitOffset(1);
  EXPECT_FLOAT_EQ(enemy->getPositionX(), 412);
  EXPECT_FLOAT_EQ(enemy->getPositionY(), 1780);
  EXPECT_EQ(enemy->highblastCollisionDetection({2560, 1792}, {400, 300}), COLLISION_FREE);
}

TEST_F(EnemyFight, FallLandsOnTheGroundSnappedToTheTileAndLaterFallsStartFast) {
  Enemy* enemy = spawn(1, {170, 1500});
  enemy->updateState(esFlydown);
  int frames = 0;
  while (enemy->getCurrentState() == esFlydown && frames < 300) {
    step();
    ++frames;
  }
  ASSERT_EQ(enemy->getCurrentState(), esLanding);
  EXPECT_FLOAT_EQ(enemy->getPositionX(), 160);
  EXPECT_FLOAT_EQ(enemy->getPositionY(), 192);
  EXPECT_LT(enemy->velocity.y, -600);
  // The velocity is kept: the next fall starts at the clamped speed, about 10 px a frame.
  enemy->setPosition(170, 1500);
  enemy->updateState(esFlydown);
  step();
  EXPECT_NEAR(enemy->getPositionY(), 1500 - 610.0f / 60, 0.01);
}

TEST_F(EnemyFight, LandingSearchInsideTheGroundAndInAnEmptyColumn) {
  // Inside the ground (rows 50..55): back up to the topmost solid row within nine above.
  Enemy* enemy = spawn(1, {170, 120});
  enemy->updateState(esFlydown);
  enemy->flydown({2560, 1792}, 1.0f / 60);
  EXPECT_EQ(enemy->getCurrentState(), esLanding);
  EXPECT_FLOAT_EQ(enemy->getPositionY(), 192);
  // Outside the map the column is clamped and probed safely.
  enemy->setPosition(-500, 192 + 20);
  enemy->updateState(esFlydown);
  enemy->flydown({2560, 1792}, 1.0f / 60);
  EXPECT_EQ(enemy->getCurrentState(), esLanding);
  EXPECT_FLOAT_EQ(enemy->getPositionX(), enemy->getBlockCollision(enemy->getPosition()).size.width / 2);
  EXPECT_EQ(map_->getBlockTileId(-1, 50), 0u);
  EXPECT_EQ(map_->getBlockTileId(80, 50), 0u);
  EXPECT_FALSE(Enemy::checkLock(0, Enemy::LOCK_MODE_FALL));
}

TEST_F(EnemyFight, MonsterLandingAtTheMapEdgeCanWalkAwayAgain) {
  // Knocked against a side, the body stays just inside the map; the landing's snap to the
  // tile's left edge used to put it half over the left side, where no step was ever free.
  struct Case {
    float x;
    int awayDirection;
    float step;
  };
  for (const Case& c : {Case{26, 1, 2}, Case{2560 - 26, 0, -2}, Case{2560 - 40, 0, -2}}) {
    Enemy* enemy = spawn(1, {c.x, 400});
    enemy->updateState(esFlydown);
    int frames = 0;
    while (enemy->getCurrentState() == esFlydown && frames < 300) {
      step();
      ++frames;
    }
    ASSERT_EQ(enemy->getCurrentState(), esLanding) << c.x;
    const engine::Rect body = enemy->getBlockCollision(enemy->getPosition());
    EXPECT_GE(body.getMinX(), 0) << c.x;
    EXPECT_LE(body.getMaxX(), 2560) << c.x;
    EXPECT_FLOAT_EQ(enemy->getPositionY(), 192);
    const float landed = enemy->getPositionX();
    enemy->moveSpeed = 120;
    enemy->updateDirection(c.awayDirection);
    c.awayDirection == 1 ? enemy->moveRight(1.0f / 60) : enemy->moveLeft(1.0f / 60);
    EXPECT_FLOAT_EQ(enemy->getPositionX(), landed + c.step) << c.x;
  }
}

TEST_F(EnemyFight, SolidTilesByMode) {
  const uint32_t ground = map_->getBlockTileId(0, 51);
  EXPECT_TRUE(Enemy::checkLock(ground, Enemy::LOCK_MODE_FALL));
  EXPECT_TRUE(Enemy::checkLock(ground, Enemy::LOCK_MODE_FLYER));
  EXPECT_FALSE(Enemy::checkLock(ground, 2));
  const uint32_t platform = map_->getBlockTileId(34, 46);
  EXPECT_TRUE(Enemy::checkLock(platform, Enemy::LOCK_MODE_FALL));
  EXPECT_FALSE(Enemy::checkLock(platform, Enemy::LOCK_MODE_FLYER));
}

TEST_F(EnemyFight, StrikeRollsItsChanceAndDealsTheFormulaDamage) {
  // Mushroom LV1 at level 1: hit 70, attack 45, element 2 against the unbound hero's 0 (factor 1).
  Property& lead = *Global::getInstance()->heroProperty1;
  ASSERT_EQ(lead.getAvd(), 0);
  ASSERT_EQ(lead.getDef(), 0);
  struct Case {
    int heroLevel;
    int roll;  // units + 10 × tens
    bool lands;
  };
  // chance = floor(√70 + 100 − √0 + 5 × (1 − hero level)): 113 at level 1, 93 at 4, 5 at the floor.
  for (const Case& c : {Case{1, 99, true}, Case{4, 92, true}, Case{4, 93, false}, Case{30, 4, true}, Case{30, 5, false}}) {
    SCOPED_TRACE(testing::Message() << "hero level " << c.heroLevel << " roll " << c.roll);
    lead.initLevel(c.heroLevel);
    Enemy* enemy = spawn(1, {400, 192});
    heroBody_[0] = std::nullopt;
    enemy->updateState(esAttack);
    step(22);  // the reach shows while the strike lands
    heroBody_[0] = enemy->getHitCollision("hit", enemy->getPosition());
    strikes_.clear();
    logs_.clear();
    random().push(static_cast<uint32_t>(c.roll % 10));
    random().push(static_cast<uint32_t>(c.roll / 10));
    enemy->atkHeroLogic("attack_rect2");
    if (c.lands) {
      ASSERT_EQ(strikes_.size(), 1u);
      EXPECT_EQ(strikes_[0].damage, 45);
      EXPECT_TRUE(strikes_[0].blast);
      EXPECT_EQ(strikes_[0].hero, 0);
      EXPECT_EQ(strikes_[0].direction, 0);
    } else {
      EXPECT_TRUE(strikes_.empty());
      EXPECT_TRUE(logs_.contains("未击中主角"));
    }
  }
  lead.initLevel(1);
  // Outside the attack animation (the mouse's bullet) a strike counts a fifth.
  Enemy* enemy = spawn(1, {400, 192});
  heroBody_[0] = std::nullopt;
  enemy->updateState(esBullet);
  step(22);
  heroBody_[0] = enemy->getHitCollision("hit", enemy->getPosition());
  strikes_.clear();
  random().push(0);
  random().push(0);
  enemy->atkHeroLogic("attack_rect");
  ASSERT_EQ(strikes_.size(), 1u);
  EXPECT_EQ(strikes_[0].damage, 9);
  EXPECT_FALSE(strikes_[0].blast);
}

TEST_F(EnemyFight, BothHeroesUnderTheReachEachRollTheirOwnAndTheStrikeComesWithItsFrameEvent) {
  Enemy* enemy = spawn(1, {400, 192});
  heroBody_[0] = heroBody_[1] = engine::Rect(300, 150, 200, 150);
  for (uint32_t value : {0u, 0u, 9u, 9u}) random().push(value);  // the lead rolls 0, the partner 99
  enemy->updateState(esAttack);
  step(21);  // "attack_rect" at frame 20
  ASSERT_EQ(strikes_.size(), 2u);
  EXPECT_EQ(strikes_[0].hero, 0);
  EXPECT_FALSE(strikes_[0].blast);
  EXPECT_EQ(strikes_[1].hero, 1);
  step(6);  // "attack_rect2" at frame 26
  ASSERT_EQ(strikes_.size(), 4u);
  EXPECT_TRUE(strikes_[2].blast && strikes_[3].blast);
}

TEST_F(EnemyFight, AHiddenOrMissingReachHitsNothing) {
  Enemy* enemy = spawn(1, {400, 192});
  heroBody_[0] = engine::Rect(300, 150, 200, 150);
  enemy->updateState(esAttack);  // the reach is hidden at the attack's start
  ASSERT_EQ(enemy->getHitCollision("hit", enemy->getPosition()).size.width, 0);
  const size_t pending = random().pending();
  enemy->atkHeroLogic("attack_rect");
  EXPECT_TRUE(strikes_.empty());
  EXPECT_EQ(random().pending(), pending);
  EXPECT_EQ(enemy->getHitCollision("nosuchbone", enemy->getPosition()).size.width, 0);
  // A hero clear of the reach, or none, is not rolled for.
  heroBody_[0] = std::nullopt;
  step(22);
  const engine::Rect reach = enemy->getHitCollision("hit", enemy->getPosition());
  ASSERT_GT(reach.size.width, 0);
  // A hero whose body box is empty stands inside the reach as a point, yet is not struck.
  heroBody_[0] = engine::Rect(reach.origin.x + reach.size.width / 2, reach.origin.y + reach.size.height / 2, 0, 0);
  enemy->atkHeroLogic("attack_rect");
  EXPECT_TRUE(strikes_.empty());
  EXPECT_EQ(random().pending(), pending);
  heroBody_[0] = engine::Rect(5000, 5000, 10, 10);
  heroBody_[1] = std::nullopt;
  enemy->atkHeroLogic("attack_rect");
  enemy->atkPartnerLogic("attack_rect");
  EXPECT_TRUE(strikes_.empty());
}

}  // namespace
}  // namespace enemytest
