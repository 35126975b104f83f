// The monster body: creation by id, the completion table, drops, the HP bar, the hit flash,
// the counted pause and the frame-event names.

#include <gtest/gtest.h>

#include "data/EnemyLoad.h"
#include "data/Global.h"
#include "enemy/EnemyFixture.h"
#include "engine/armature/ArmatureDataCache.h"
#include "engine/ui/LoadingBar.h"

namespace enemytest {
namespace {

using EnemyBody = EnemyFixture;

// Ids do not split into modes by order: 25 wanders, while 20 and 29 hunt. A wanderer starts its
// wait during creation, but a hunter must make no call until its first update.
TEST_F(EnemyBody, CreationBranchesById) {
  struct Case {
    int id;
    int aiMode;
    const char* text;
    bool waitInit;
  };
  for (const Case& c : {Case{0, eamWander, "创建小怪老鹰LV1", true}, Case{19, eamWander, "创建小怪蝎子LV2", true},
                        Case{25, eamWander, "创建小怪蝙蝠LV3", true}, Case{20, eamHunt, "创建小怪老鹰LV3", false},
                        Case{29, eamHunt, "创建小怪蝎子LV3", false}}) {
    SCOPED_TRACE(c.id);
    // Both records grow over the whole test, and creation itself writes to them, so they are
    // emptied before each spawn.
    calls_.clear();
    logs_.clear();
    Enemy* enemy = spawn(c.id);
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(enemy->aiMode, c.aiMode);
    EXPECT_EQ(enemy->getCurrentState(), esStand);
    EXPECT_EQ(enemy->getDirection(), 0);
    EXPECT_FLOAT_EQ(enemy->getArmature()->getScaleX(), -1);
    EXPECT_TRUE(logs_.contains(c.text));
    // Builds a list of one entry for a wanderer and an empty list for a hunter.
    EXPECT_EQ(calls_, std::vector<std::string>(c.waitInit ? 1 : 0, "case1WaitInit"));
    // A hunter decides once the battle world has placed it, on its first update.
    step();
    if (!c.waitInit) {
      EXPECT_EQ(calls_, std::vector<std::string>{"case2WaitOver"});
    }
  }
  // These are the ids just outside both ends of the accepted range, 0 to 29.
  EXPECT_EQ(Enemy::createEnemy(30, 1), nullptr);
  EXPECT_EQ(Enemy::createEnemy(-1, 1), nullptr);
}

TEST_F(EnemyBody, CreationFailsWithoutItsArmature) {
  // Creation looks the armature up in the cache, so taking out the file of id 3 is enough to make
  // it fail. The fixture adds the armature files again when the next test is set up.
  engine::ArmatureDataCache::getInstance().removeArmatureFile("e03.ExportJson");
  EXPECT_EQ(Enemy::createEnemy(3, 1), nullptr);
}

TEST_F(EnemyBody, CompletionTable) {
  Enemy* enemy = spawn(1);
  calls_.clear();
  // Stand repeats until its target, then the wait of the mode ends.
  enemy->loopTarget = 2;
  complete(enemy);
  EXPECT_EQ(enemy->loopCount, 1);
  EXPECT_TRUE(calls_.empty());
  // The second completion reaches the target of 2: the count returns to 0 for the next round, and
  // the phase moves on before the mode's callback is recorded.
  complete(enemy);
  EXPECT_EQ(enemy->loopCount, 0);
  EXPECT_EQ(enemy->aiPhase, 2);
  EXPECT_EQ(calls_, std::vector<std::string>{"case1WaitOver"});

  struct Case {
    int state;
    int aiMode;
    bool approaching;
    int loopTarget;
    const char* call;  // empty: the animation replays
    int stateAfter;
  };
  // The loop target matters only in some rows. A bullet with target 2 goes from count 0 to 1 and
  // replays, while target 1 ends it at once. An approaching hunter replays its move even at target
  // 1, and the launched states go to the fall without a callback.
  for (const Case& c : {Case{esStand, eamHunt, false, 1, "case2WaitOver", esStand},
                        Case{esMove, eamWander, false, 1, "case1MoveOver", esMove},
                        Case{esMove, eamHunt, true, 1, "", esMove},
                        Case{esMove, eamHunt, false, 1, "case2MoveOver", esMove},
                        Case{esMove, eamHunt, false, 3, "", esMove},
                        Case{esAttack, eamHunt, false, 1, "attackLoopOver", esAttack},
                        Case{esNormal, eamHunt, false, 1, "attackHitOver", esNormal},
                        Case{esBlast, eamHunt, false, 1, "", esFlydown},
                        Case{esHighblast, eamHunt, false, 1, "", esFlydown},
                        Case{esPursuit, eamHunt, false, 1, "", esFlydown},
                        Case{esStay, eamHunt, false, 1, "", esFlydown},
                        Case{esLanding, eamHunt, false, 1, "attackHitOver", esLanding},
                        Case{esBullet, eamHunt, false, 2, "", esBullet},
                        Case{esBullet, eamHunt, false, 1, "case2AttackOver", esBullet}}) {
    SCOPED_TRACE(testing::Message() << "state " << c.state << " mode " << c.aiMode);
    // One monster runs through all the rows, so every field a row depends on is set again, after
    // the state change, to keep leftovers of the previous row out.
    enemy->updateState(c.state);
    enemy->aiMode = c.aiMode;
    enemy->isApproaching = c.approaching;
    enemy->loopTarget = c.loopTarget;
    enemy->loopCount = 0;
    calls_.clear();
    complete(enemy);
    EXPECT_EQ(calls_, std::string(c.call).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.call});
    EXPECT_EQ(enemy->getCurrentState(), c.stateAfter);
  }
  // A flyer held in the air strikes back as it starts to fall.
  Enemy* eagle = spawn(0);
  // The walker in the table above makes the same change from stay to fall without any call, so
  // this one depends on the monster's kind.
  eagle->updateState(esStay);
  calls_.clear();
  complete(eagle);
  EXPECT_EQ(eagle->getCurrentState(), esFlydown);
  EXPECT_EQ(calls_, std::vector<std::string>{"attackHitOver"});
}

TEST_F(EnemyBody, LandingAtNoHpDiesAndPaysItsDrops) {
  // Roll 0 wins the first outcome of drop 11: goods type 3.
  Enemy* enemy = spawn(1, {400, 192}, 1, 0);
  // The drop is rolled during creation, so the win is already recorded before the monster is hurt.
  ASSERT_EQ(Global::getInstance()->wonDrops.size(), 1u);
  // Death takes the monster off its parent, which could release the last reference. This one keeps
  // it alive for the checks that follow.
  engine::RefPtr<Enemy> keep(enemy);
  // HP is taken off directly instead of through hitSetState, so that no hit reaction changes the
  // state before the landing is set.
  enemy->getEnemyProperty()->subHp(enemy->getEnemyProperty()->getMaxHp());
  enemy->updateState(esLanding);
  complete(enemy);
  EXPECT_TRUE(logs_.contains("死亡动画----"));
  EXPECT_EQ(enemy->getCurrentState(), esDie);
  // The first completion only ends the landing and starts the death animation. The second ends
  // that animation, and only then is the monster dead, removed and paid out.
  EXPECT_FALSE(enemy->getDead());
  complete(enemy);
  EXPECT_TRUE(enemy->getDead());
  EXPECT_TRUE(enemy->getPause());
  EXPECT_EQ(enemy->getParent(), nullptr);
  const int gold = enemy->getEnemyProperty()->getGainGold();  // 11
  EXPECT_EQ(Global::getInstance()->stageGold, gold);
  EXPECT_EQ(Global::getInstance()->stageBoxes, 1);
  ASSERT_EQ(pickUps_.size(), 7u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(pickUps_[static_cast<size_t>(i)].sub, 0);
    // The division is whole: 11 gold gives four coins that each carry 2, while the stage total
    // above still receives the full 11.
    EXPECT_EQ(pickUps_[static_cast<size_t>(i)].gold, gold / 4);
  }
  EXPECT_EQ(pickUps_[4].sub, 4);
  EXPECT_EQ(pickUps_[5].sub, 5);
  EXPECT_EQ(pickUps_[6].sub, 2);
  const float half = enemy->getBlockCollision({400, 192}).size.width / 2;
  for (const PickUp& pickUp : pickUps_) {
    EXPECT_GE(pickUp.position.x, 400 - half - 1);
    EXPECT_LE(pickUp.position.x, 400 + half);
    EXPECT_FLOAT_EQ(pickUp.position.y, 192);
  }
  EXPECT_TRUE(logs_.contains("enemy drop 0 = 3, 1 = 5002, 2 = 120"));
}

// The losing roll takes away only the box: six pick-ups remain of the seven a win gives. dropGoods
// is called directly, so no death has to be played.
TEST_F(EnemyBody, FailedDropRollStillPaysGoldCoinsAndRefillsButNoBox) {
  Enemy* enemy = spawn(1, {400, 192}, 1, 999);
  EXPECT_TRUE(Global::getInstance()->wonDrops.empty());
  enemy->dropGoods();
  EXPECT_EQ(Global::getInstance()->stageBoxes, 0);
  EXPECT_EQ(Global::getInstance()->stageGold, 11);
  EXPECT_EQ(pickUps_.size(), 6u);
  EXPECT_TRUE(logs_.contains("enemy 没有掉落"));
}

TEST_F(EnemyBody, HpBarStandsAboveTheArmatureAndHides300MsAfterTheLastHit) {
  Enemy* enemy = spawn(1);
  auto* frame = enemy->getChildByTag(Enemy::HP_BAR_FRAME_TAG);
  auto* bar = dynamic_cast<engine::LoadingBar*>(enemy->getChildByTag(Enemy::HP_BAR_TAG));
  ASSERT_NE(frame, nullptr);
  ASSERT_NE(bar, nullptr);
  // The bar must stand higher than the rise alone, which shows that a height is added to it.
  EXPECT_GT(bar->getPositionY(), Enemy::HP_BAR_RISE);
  EXPECT_FALSE(bar->isVisible());
  EXPECT_FLOAT_EQ(bar->getPercent(), 100);
  const int maxHp = enemy->getEnemyProperty()->getMaxHp();
  enemy->hitSetState(ht_normal, maxHp / 4);
  EXPECT_TRUE(bar->isVisible() && frame->isVisible());
  step(12);  // 0.2 s, then a second hit
  enemy->hitSetState(ht_normal, maxHp / 4);
  step(1);
  // Each hit takes a quarter rounded down, so the expected share is worked out the same way: 101
  // HP would lose 25 twice and keep 51, about 50.5 percent.
  EXPECT_NEAR(bar->getPercent(), 100.0 * (maxHp - 2 * (maxHp / 4)) / maxHp, 1e-3);
  // The second hit starts the 300 ms afresh. With this step 17 frames, about 283 ms, have passed
  // since it, though 29 since the first. The next three make 20 frames, about 333 ms, and the bar
  // is gone.
  step(16);
  EXPECT_TRUE(bar->isVisible());
  step(3);
  EXPECT_FALSE(bar->isVisible());
  EXPECT_FALSE(frame->isVisible());
  // A hit that costs nothing does not bring the bar up.
  enemy->hitSetState(ht_stay, 0);
  EXPECT_FALSE(bar->isVisible());
}

// A table row whose HP comes to 0 would give 0 / 0 for the bar.
TEST_F(EnemyBody, AMonsterWithoutHpHasAnEmptyBar) {
  EnemyBase* row = nullptr;
  for (const auto& record : *EnemyLoad::getInstance()) {
    if (record->id == 1) row = record.get();
  }
  ASSERT_NE(row, nullptr);
  // The table outlives this test, so the row is put back right after the spawn. That comes before
  // the assertions, because a failing one leaves the function and would otherwise keep the zeros
  // in place.
  const EnemyBase kept = *row;
  row->initHp = 0;
  row->hpGrow = 0;
  Enemy* enemy = spawn(1);
  *row = kept;
  ASSERT_NE(enemy, nullptr);
  ASSERT_EQ(enemy->getEnemyProperty()->getMaxHp(), 0);
  // The result has to be a plain 0, because a floating-point 0 / 0 gives NaN, which compares equal
  // to nothing.
  EXPECT_EQ(enemy->hpPercent(), 0);
}

TEST_F(EnemyBody, HitFlashFadesToWhiteHoldsRedThenEnds) {
  Enemy* enemy = spawn(1);
  enemy->hitSetState(ht_stay, 1);
  EXPECT_EQ(enemy->getBlowColor().g, 150);
  step(1);
  EXPECT_EQ(enemy->getBlowColor().g, 155);
  step(17);  // 300 ms of rising by 5 a frame
  // Eighteen frames have passed since the hit, each adding 5 to the starting 150, which gives 240.
  EXPECT_EQ(enemy->getBlowColor().g, 240);
  EXPECT_EQ(enemy->getBlowColor().b, 240);
  step(1);  // then one phase of steady red
  EXPECT_TRUE(logs_.contains("闪一次结束"));
  EXPECT_EQ(enemy->getBlowColor().g, 150);
  EXPECT_EQ(enemy->getArmature()->getColor().g, 150);
  // The red phase lasts about as long as the rise: after 18 more frames the flash is still
  // running, and the next two end it.
  step(18);
  EXPECT_EQ(enemy->getBlowColor().g, 150);
  EXPECT_TRUE(enemy->getBlowColorRunning());
  step(2);
  EXPECT_EQ(logs_.count("结束"), 2u);
  EXPECT_FALSE(enemy->getBlowColorRunning());
  // At 255 the armature is drawn without a tint, so the flash leaves no colour behind.
  EXPECT_EQ(enemy->getArmature()->getColor().g, 255);
}

TEST_F(EnemyBody, PauseIsCountedAndAResumeWithNonePendingDoesNothing) {
  Enemy* enemy = spawn(1);
  enemy->setResume();  // a group resume for a monster made after the pause
  EXPECT_FALSE(enemy->getPause());
  enemy->setPause();
  enemy->setPause();
  // A state change asked for during a pause is dropped, and the monster keeps standing.
  enemy->updateState(esMove);
  EXPECT_EQ(enemy->getCurrentState(), esStand);
  EXPECT_TRUE(enemy->getArmature()->getAnimation()->isPaused());
  // Two pauses need two resumes. Had the early resume pushed the count to -1, the two pauses would
  // have raised it only to 1 and this first resume would already free the monster.
  enemy->setResume();
  EXPECT_TRUE(enemy->getPause());
  enemy->setResume();
  EXPECT_FALSE(enemy->getPause());
  EXPECT_FALSE(enemy->getArmature()->getAnimation()->isPaused());
  EXPECT_TRUE(logs_.contains("恢复"));
}

TEST_F(EnemyBody, FrameEventsNameTheirStepExactly) {
  struct Case {
    const char* event;
    float dx;
  };
  // Facing left, every step pushes to the right by the x of its table.
  for (const Case& c : {Case{"normaloffsetxy1", 28}, Case{"blastoffsetxy10", 3}, Case{"highblastoffsetxy3", 8},
                        Case{"pursuitoffsetxy0", 14}, Case{"highblastoffsetxy13", 0}, Case{"normaloffsetxy", 0},
                        Case{"blastoffsetxy01", 0}, Case{"attack_rect3", 0}}) {
    SCOPED_TRACE(c.event);
    // Each event gets a new monster at x 400, so pushes do not add up: "normaloffsetxy1" must end
    // at 428. A bare prefix or a step written as 01 must not move it.
    Enemy* enemy = spawn(1, {400, 300});
    enemy->onFrameEvent(nullptr, c.event, 0, 0);
    EXPECT_FLOAT_EQ(enemy->getPositionX(), 400 + c.dx);
  }
  // "highblastoffsetxy3" is the highblast's step 3, not a blast step.
  Enemy* enemy = spawn(1, {400, 300});
  // The name contains "blastoffsetxy3", so a search inside the string would take it for a blast
  // step. The refused call must also move nothing, since the y checked below holds one push of 83
  // only.
  EXPECT_FALSE(enemy->blastOffsetLogic("highblastoffsetxy3"));
  EXPECT_TRUE(enemy->highblastOffsetLogic("highblastoffsetxy3"));
  EXPECT_FLOAT_EQ(enemy->getPositionY(), 300 + 83);
}

}  // namespace
}  // namespace enemytest
