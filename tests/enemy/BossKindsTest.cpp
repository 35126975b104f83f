// The boss kinds other than the battle world's id 0, from a boss table of the test's own: a great
// boss (501..510) with its one attack animation, its larger armature, its lunge by HP band and its
// walk after every attack; id 3, whose HP bands are all 0, never chooses an attack; and an id
// outside the boss rules only flashes, keeping its frame-event strikes and knock-back.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "data/BossLoad.h"
#include "enemy/BossFixture.h"
#include "engine/platform/FileUtils.h"
#include "front/common/GameMap.h"
#include "support/TempDir.h"

namespace enemytest {
namespace {

std::string bossRow(int id) {
  return R"({"id": )" + std::to_string(id) +
         R"(, "name": "King", "jason": "eb01", "ele": 2, "eleForce": 20, "atkType": 0, "type": 0, "aiLv": 1,
            "initHp": 6000, "hpGrow": 4000, "initAtk": 120, "atkGrow": 60, "def": 60, "mDef": 50, "hit": 90,
            "mHit": 80, "avd": 10, "mAvd": 10, "armor": 20, "drop": 9, "gainGold": 300})";
}

class BossKinds : public BossFixture {
 protected:
  void SetUp() override {
    BossFixture::SetUp();
    std::ofstream(table_.file("enemyboss.json")) << "[" << bossRow(3) << "," << bossRow(503) << "," << bossRow(7) << "]";
    engine::FileUtils& files = engine::FileUtils::getInstance();
    const std::vector<std::string> paths = files.getSearchPaths();
    files.clearSearchPaths();
    files.addSearchPath(table_.path());
    for (const std::string& path : paths) files.addSearchPath(path);
    BossLoad::getInstance()->clearJson();
    BossLoad::getInstance()->loadJson();
  }
  void TearDown() override {
    // The shipped table again for the tests after this one.
    engine::FileUtils::getInstance().setAssetRoot(KIVOTRA_ASSETS_DIR);
    BossLoad::getInstance()->clearJson();
    BossLoad::getInstance()->loadJson();
    BossFixture::TearDown();
  }
  Boss* make(int id, engine::Vec2 position = {1000, 192}) {
    Boss* boss = Boss::createBoss(id, 1);
    if (boss == nullptr) return nullptr;
    boss->setPosition(position);
    map_->addChild(boss);
    return boss;
  }
  std::string playing(const Boss* boss) const { return boss->getArmature()->getAnimation()->getCurrentMovementID(); }

  testsupport::TempDir table_;
};

TEST_F(BossKinds, AGreatBossPlaysItsOneAttackAndWalksAfterEach) {
  Boss* boss = make(503);
  ASSERT_NE(boss, nullptr);
  EXPECT_FLOAT_EQ(boss->getArmature()->getScaleX(), Boss::GREAT_BOSS_SCALE);
  boss->updateDirection(0);
  EXPECT_FLOAT_EQ(boss->getArmature()->getScaleX(), -Boss::GREAT_BOSS_SCALE);
  for (int state : {bsImpact, bsAttack1, bsAttack3, bsAttack6}) {
    boss->updateState(state);
    EXPECT_EQ(playing(boss), "attack") << state;
  }
  boss->updateState(bsFury);
  EXPECT_EQ(playing(boss), "fury");
  boss->setAttackLv(1);
  boss->updateState(bsAttack4);
  random().push(0);  // movement offset
  complete(boss);
  EXPECT_EQ(boss->getAttackLv(), 5);
  EXPECT_EQ(boss->getCurrentAIState(), BAI_Movement);
}

TEST_F(BossKinds, AGreatBossLungesByItsHpBand) {
  struct Case {
    int percent;
    float x;  // after 0.5 s of the lunge toward the lead 600 px to the left
  };
  // Full HP: 200 px in 1.5 s; at most 20 %: 300 px in 0.5 s.
  for (const Case& c : {Case{100, 1000 - 200.0f / 3}, Case{20, 700}}) {
    SCOPED_TRACE(c.percent);
    Boss* boss = make(503);
    setHpPercent(boss, c.percent);
    boss->updateDirection(0);
    boss->updateState(bsAttack);
    step(30);
    EXPECT_NEAR(boss->getPositionX(), c.x, 1);
    map_->removeChild(boss, true);
  }
}

TEST_F(BossKinds, ABossWithoutHpBandsNeverChoosesAnAttack) {
  Boss* boss = make(3);
  ASSERT_NE(boss, nullptr);
  boss->updateState(bsStand);
  boss->updateAIState(BAI_Attack);
  EXPECT_EQ(boss->getCurrentState(), bsStand);
  EXPECT_FALSE(logs_.contains("攻击等级"));
}

TEST_F(BossKinds, AnIdOutsideTheRulesOnlyFlashesAndKeepsItsFrameEvents) {
  Boss* boss = make(7, {1000, 600});
  ASSERT_NE(boss, nullptr);
  boss->updateState(bsFlydown);
  EXPECT_TRUE(boss->getOnGround());  // no entry actions
  boss->updateAIState(BAI_Approach);
  EXPECT_EQ(boss->getCurrentState(), bsFlydown);
  step(20);
  EXPECT_EQ(boss->getPosition(), engine::Vec2(1000, 600));  // no fall, no walk
  complete(boss);
  EXPECT_EQ(boss->getCurrentState(), bsFlydown);
  boss->onFrameEvent(nullptr, "normaloffsetxy1", 0, 0);
  EXPECT_FLOAT_EQ(boss->getPositionX(), 972);
  EXPECT_FLOAT_EQ(boss->getBossActionFactor(), 0);
  pushRoll(99);
  boss->updateBlowState(bsNormal, 5);
  EXPECT_TRUE(boss->getBlowColorRunning());
  // A hit still plays its reaction; it is only its own ends and steps that such a boss lacks.
  EXPECT_EQ(boss->getCurrentState(), bsNormal);
  EXPECT_EQ(playing(boss), "normal");
}

}  // namespace
}  // namespace enemytest
