// The boss body: creation and Global::boss, the drop, the entry actions and lunges of the
// states, the action factor, the counted pause and the boxes' mirroring.

#include <gtest/gtest.h>

#include "data/Global.h"
#include "engine/armature/ArmatureDataCache.h"
#include "enemy/BossFixture.h"
#include "front/common/GameMap.h"

namespace enemytest {
namespace {

using BossBody = BossFixture;

// Covers both ways creation can fail, no table row and no armature, and then who holds the global
// pointer while two bosses exist.
TEST_F(BossBody, OnlyABossWhoseInitSucceededStandsInGlobal) {
  Global* global = Global::getInstance();
  EXPECT_EQ(Boss::createBoss(7, 1), nullptr);  // no row in "enemyboss.json"
  EXPECT_EQ(global->boss, nullptr);
  // Row 0 exists, so taking the armature out of the cache makes the later part of the creation
  // fail. It is put back afterwards because the spawns below need it.
  engine::ArmatureDataCache::getInstance().removeArmatureFile("eb01.ExportJson");
  EXPECT_EQ(Boss::createBoss(0, 1), nullptr);
  EXPECT_EQ(global->boss, nullptr);
  engine::ArmatureDataCache::getInstance().addArmatureFile("eb01.ExportJson");

  Boss* first = spawnBoss();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(global->boss, first);
  EXPECT_EQ(first->getDirection(), 1);
  EXPECT_FLOAT_EQ(first->getArmature()->getScaleX(), 1);
  // Level 1: HP 6000 + 4000, full; no animation before the AI starts.
  EXPECT_EQ(first->getBossProperty()->getMaxHp(), 10000);
  EXPECT_EQ(first->getBossProperty()->getCurrentHp(), 10000);
  EXPECT_TRUE(first->getArmature()->getAnimation()->getCurrentMovementID().empty());
  Boss* second = spawnBoss();
  // The first boss keeps the place; a second one does not take it over.
  EXPECT_EQ(global->boss, first);
  map_->removeChild(first, true);
  step();
  // The second boss is still on the map here, yet the pointer becomes null and does not pass to
  // it.
  EXPECT_EQ(global->boss, nullptr);  // a removed boss leaves nothing dangling
  map_->removeChild(second, true);
}

// The last spawn argument is the drop roll: 0 wins and 999 loses.
TEST_F(BossBody, ASuccessfulDropRollIsWonBeforeTheFight) {
  Boss* lucky = spawnBoss({1000, 192}, 1, 0);
  ASSERT_NE(lucky, nullptr);
  ASSERT_EQ(Global::getInstance()->wonDrops.size(), 1u);
  // The very same drop object is listed, not an equal copy.
  EXPECT_EQ(Global::getInstance()->wonDrops.at(0), lucky->getBossDrop());
  // Emptied so that the check after the losing roll sees only that roll's effect.
  Global::getInstance()->wonDrops.clear();
  Boss* unlucky = spawnBoss({1000, 192}, 1, 999);
  ASSERT_NE(unlucky, nullptr);
  // A lost roll still leaves the boss its drop data; it just isn't listed as won.
  EXPECT_NE(unlucky->getBossDrop(), nullptr);
  EXPECT_TRUE(Global::getInstance()->wonDrops.empty());
}

// Attack4 shows the limit: a lead 600 px away moves the boss only 200, to 800, while one 100 px
// away is reached at 1100. Attack6 has no such limit and stands at the lead's x after one frame,
// its facing unchanged. The dash of attack2 is split into equal steps: 200 / 8 = 25 for the far
// lead and 80 / 8 = 10 for the one at 1080.
TEST_F(BossBody, EntryActionsFaceTheLeadAndLunge) {
  struct Case {
    int state;
    float leadX;
    int facing;
    float x;  // after `frames`
    int frames;
    float dashStep;
  };
  // The boss stands at x 1000; the lunges and the dash reach at most 200 px.
  for (const Case& c : {Case{bsAttack1, 400, 0, 1000, 1, 0}, Case{bsAttack2, 400, 0, 1000, 1, 25},
                        Case{bsAttack2, 1080, 1, 1000, 1, 10}, Case{bsAttack3, 1300, 1, 1000, 1, 0},
                        Case{bsAttack4, 400, 0, 800, 25, 0}, Case{bsAttack4, 1100, 1, 1100, 25, 0},
                        Case{bsAttack5, 400, 0, 800, 13, 0}, Case{bsAttack6, 400, 1, 400, 1, 0},
                        Case{bsAttack, 400, 1, 1000, 1, 0}}) {
    SCOPED_TRACE(testing::Message() << "state " << c.state << " lead x " << c.leadX);
    lead_ = engine::Vec2(c.leadX, 192);
    Boss* boss = spawnBoss();
    // Gives the boss a fall to stop, otherwise the zero velocity expected of attack1 and attack2
    // below would prove nothing.
    boss->setVelocity({0, -300});
    boss->updateState(c.state);
    EXPECT_EQ(boss->getArmature()->getAnimation()->getCurrentMovementID(), bossActionName[static_cast<size_t>(c.state)]);
    step(c.frames);
    EXPECT_EQ(boss->getDirection(), c.facing);
    EXPECT_FLOAT_EQ(boss->getPositionX(), c.x);
    EXPECT_FLOAT_EQ(boss->getDashStep(), c.dashStep);
    if (c.state == bsAttack1 || c.state == bsAttack2) {
      EXPECT_FLOAT_EQ(boss->getVelocity().y, 0);
    }
    // Removed so that the next case starts with a fresh boss at x 1000.
    map_->removeChild(boss, true);
  }
}

TEST_F(BossBody, ReactionsLaunchAndLandingGrounds) {
  Boss* boss = spawnBoss();
  for (int state : {bsBlast, bsHighblast, bsPursuit, bsFlydown}) {
    // Puts the boss back on the ground before each reaction, so each one has to lift it by itself.
    boss->updateState(bsLanding);
    EXPECT_TRUE(boss->getOnGround());
    boss->setVelocity({0, -500});
    boss->updateState(state);
    EXPECT_FALSE(boss->getOnGround()) << state;
  }
  boss->updateState(bsLanding);
  EXPECT_TRUE(boss->getOnGround());
  EXPECT_FLOAT_EQ(boss->getVelocity().y, 0);
  // A reaction stops the fall it interrupts.
  boss->setVelocity({0, -500});
  boss->updateState(bsNormal);
  EXPECT_FLOAT_EQ(boss->getVelocity().y, 0);
}

TEST_F(BossBody, ActionFactorByState) {
  Boss* boss = spawnBoss();
  // Index = state: only the striking attacks deal a share of the attack.
  const float factors[19] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.6f, 1.0f, 0, 1.0f, 1.0f, 1.5f, 1.0f};
  // One boss passes through all the states in order, so a factor left over from the previous state
  // would show: state 14 must give 0 right after the 1.0 of state 13.
  for (int state = 0; state < 19; ++state) {
    boss->updateState(state);
    EXPECT_FLOAT_EQ(boss->getBossActionFactor(), factors[state]) << state;
  }
}

// Pauses are counted: two calls need two resumes, and after the first resume the boss is still
// paused.
TEST_F(BossBody, PauseIsCountedAndHoldsStatesAndAi) {
  Boss* boss = spawnBoss();
  boss->updateState(bsStand);
  boss->setPause();
  boss->setPause();
  EXPECT_TRUE(boss->getArmature()->getAnimation()->isPaused());
  // Both changes are requested during the pause and must be ignored, leaving the stand and the AI
  // state the boss had before.
  boss->updateState(bsAttack1);
  boss->updateAIState(BAI_Fury);
  EXPECT_EQ(boss->getCurrentState(), bsStand);
  EXPECT_EQ(boss->getCurrentAIState(), BAI_Approach);
  boss->setResume();
  EXPECT_TRUE(boss->getPause());
  boss->setResume();
  EXPECT_FALSE(boss->getPause());
  EXPECT_FALSE(boss->getArmature()->getAnimation()->isPaused());
  // The count must not drop below zero here. At -1, the next pause would only bring it back to 0
  // and the boss would keep moving.
  boss->setResume();  // a resume with none pending does nothing
  boss->setPause();
  EXPECT_TRUE(boss->getPause());
}

// Boxes are computed for the position passed in. Facing right, the hit box lies wholly at or
// beyond x 1000; facing left, it lies wholly at or before it.
TEST_F(BossBody, BoxesMirrorByFacing) {
  Boss* boss = spawnBoss();
  const engine::Vec2 at(1000, 192);
  const engine::Rect right = boss->getHitCollision("hit", at);
  EXPECT_GE(right.getMinX(), 1000);
  boss->updateDirection(0);
  EXPECT_FLOAT_EQ(boss->getArmature()->getScaleX(), -1);
  const engine::Rect left = boss->getHitCollision("hit", at);
  EXPECT_LE(left.getMaxX(), 1000);
  // Mirroring must keep the width positive and unchanged, although the scale is now -1.
  EXPECT_FLOAT_EQ(left.size.width, right.size.width);
  const engine::Rect block = boss->getBlockCollision(at);
  // The block box is centred on the position, so turning round does not shift it.
  EXPECT_FLOAT_EQ(block.origin.x + block.size.width / 2, 1000);
  EXPECT_GT(block.size.width, 0);
  EXPECT_FLOAT_EQ(boss->getCenterHalfBlockCollision(at).size.width, block.size.width / 2);
  EXPECT_GT(boss->getIgnoreCollision(at).size.width, block.size.width);
}

}  // namespace
}  // namespace enemytest
