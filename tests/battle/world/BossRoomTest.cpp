// The boss room of stage 1-1 played headless with the real boss: it stands on its tile from the
// start, starts its AI once the banners end, fills the HUD's boss bars, takes the attack
// objects' hits through their boss target, dies by the death blast and its landing, and its
// death clears the room into the results screen. The heroes are the real ones, far from the
// boss while it dies.

#include <gtest/gtest.h>

#include "battle/BattleFixture.h"
#include "battle/hud/GameControlUILayer.h"
#include "battle/world/GameLayer.h"
#include "battle/world/GameScene.h"
#include "data/TownDataStartup.h"
#include "data/Global.h"
#include "enemy/Boss.h"
#include "enemy/Bullet.h"
#include "enemy/Enemy.h"
#include "enemy/EnemySubsystem.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"
#include "front/common/GameMap.h"

namespace {

class BossRoom : public battletest::BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    // The heroes need their statistics: a lead at 0 HP dies when the death blast resumes it.
    ASSERT_TRUE(TownDataStartup::run());
    EnemySubsystem::install();
    Global::getInstance()->boss = nullptr;
  }
  void TearDown() override {
    BattleFixture::TearDown();
    GameLayer::setBossLinks({});
    GameLayer::setEffectFactory(nullptr);
    GameLayer::setBulletFactory(nullptr);
    Enemy::setLinks({});
    Bullet::setLinks({});
  }
  Boss* boss() const { return dynamic_cast<Boss*>(world()->getGameMap()->getChildByTag(GameLayer::BOSS_TAG)); }
  // A hit as an attack object lands it.
  void hitBoss(int kind, int damage) {
    const std::optional<BulletLinks::BossTarget> target = Bullet::links().boss();
    ASSERT_TRUE(target.has_value());
    target->updateBlowState(kind, damage);
  }
  float bossBar(const char* name) const {
    const GameControlUILayer* hud = Global::getInstance()->gameControlUILayer;
    auto* bar = dynamic_cast<engine::LoadingBar*>(engine::Widget::findByName(hud->getLayout(), name));
    return bar != nullptr ? bar->getPercent() : -1;
  }
};

TEST_F(BossRoom, PlayedToTheBossDeathAndTheResultsScreen) {
  chooseStage(1, 1, 1);
  ASSERT_NE(enterRoom(2), nullptr);
  Boss* made = boss();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(Global::getInstance()->boss, made);
  EXPECT_EQ(made->getPosition(), world()->getGameMap()->positionForTileCoord(GameLayer::BOSS_TILE));
  EXPECT_EQ(made->getLocalZOrder(), GameLayer::ENEMY_Z);
  EXPECT_EQ(made->getBossProperty()->getMaxHp(), 10000);  // level 1
  EXPECT_TRUE(made->getArmature()->getAnimation()->getCurrentMovementID().empty());

  ASSERT_GE(stepUntilState(PROCESS_STATE_FIGHT), 0);
  EXPECT_TRUE(logs_.contains("updateAIState 当前AI状态：currentAIState = 0"));
  EXPECT_FALSE(made->getArmature()->getAnimation()->getCurrentMovementID().empty());
  step(10);
  EXPECT_FLOAT_EQ(bossBar("progressBar_3"), 100);
  // The pause dialog holds the boss with the rest of the room.
  const engine::Vec2 before = made->getPosition();
  world()->setPause();
  EXPECT_TRUE(made->getPause());
  step(10);
  EXPECT_EQ(made->getPosition(), before);
  world()->setResume();
  EXPECT_FALSE(made->getPause());

  hitBoss(2, 4000);
  step();
  EXPECT_FLOAT_EQ(bossBar("progressBar_3"), 60);
  EXPECT_FLOAT_EQ(bossBar("progressBar_4"), 60);
  hitBoss(2, 6000);
  EXPECT_EQ(made->getBossProperty()->getCurrentHp(), 0);
  EXPECT_FALSE(made->getDead());
  step(30);
  hitBoss(2, 100);  // at 0 HP: the death blast
  EXPECT_TRUE(logs_.contains("Boss死亡触发暂停"));
  EXPECT_EQ(made->getCurrentState(), bsBlast);
  EXPECT_TRUE(made->getPause());  // the death effect holds the fight
  hitBoss(2, 100);
  EXPECT_EQ(logs_.count("Boss死亡触发暂停"), 1u);

  ASSERT_GE(stepUntilState(PROCESS_STATE_WIN, 1500), 0);
  EXPECT_TRUE(logs_.contains("bsLanding AI状态 转为 BAI_Death"));
  EXPECT_EQ(logs_.count("敌人死光了"), 1u);
  EXPECT_EQ(Global::getInstance()->boss, nullptr);
  EXPECT_EQ(world()->getGameMap()->getChildByTag(GameLayer::BOSS_TAG), nullptr);
  EXPECT_FALSE(Bullet::links().boss().has_value());
  step();
  EXPECT_NE(Global::getInstance()->gameWinLayer, nullptr);
}

TEST_F(BossRoom, ABossThatCannotBeMadeLeavesARoomThatClearsWithItsMonsters) {
  GameLayer::setBossLinks({[](int, int) -> BattleOpponent* { return nullptr; }, nullptr});
  chooseStage(1, 1, 1);
  ASSERT_NE(enterRoom(2), nullptr);
  EXPECT_TRUE(logs_.contains("boss 0 at level 1 cannot be made"));
  EXPECT_EQ(Global::getInstance()->boss, nullptr);
  ASSERT_GE(stepUntilState(PROCESS_STATE_FIGHT), 0);
  step();
  EXPECT_EQ(logs_.count("敌人死光了"), 1u);
  step(5);
  EXPECT_EQ(logs_.count("敌人死光了"), 1u);
}

}  // namespace
