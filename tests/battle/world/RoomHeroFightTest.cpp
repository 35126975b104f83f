// The heroes in a room with real monsters: a monster's strike reaches the lead through the
// monster subsystem's links, the sword hero's screen-wide skill hits every live monster (never
// the boss) with its critical hit-stop, which stills the lead and the monsters but not the
// partner or the boss, a hit wakes the partner's fight, the transformation button builds the
// transformation's layers and auras, and the defeat screen's revive stands the lead up again.
// Stage 1-1's start room spawns four monsters of ids 1 and 3 at level 1; its room 2 holds the
// real boss, whose strikes reach the lead through the same links.

#include <gtest/gtest.h>

#include <cmath>

#include "battle/BattleFixture.h"
#include "battle/FakeMonster.h"
#include "battle/hud/GameControlUILayer.h"
#include "battle/results/GameFail.h"
#include "battle/world/GameLayer.h"
#include "battle/world/GameScene.h"
#include "data/DropLoad.h"
#include "data/EnemyLoad.h"
#include "data/Global.h"
#include "data/Property.h"
#include "data/SharedHelpers.h"
#include "data/TownDataStartup.h"
#include "enemy/Boss.h"
#include "enemy/Bullet.h"
#include "enemy/Enemy.h"
#include "enemy/EnemySubsystem.h"
#include "enemy/OpponentStrike.h"
#include "engine/ui/Widget.h"
#include "front/common/GameMap.h"
#include "hero/AtSlow.h"
#include "hero/Buff.h"
#include "hero/Hero.h"

namespace {

class RoomHeroFight : public battletest::BattleFixture {
 protected:
  RoomHeroFight() {
    EnemyLoad::getInstance()->loadJson();
    DropLoad::getInstance()->loadJson();
    EnemySubsystem::install();
  }
  void SetUp() override {
    BattleFixture::SetUp();
    ASSERT_TRUE(TownDataStartup::run());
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
  // The start room in its fight, the lead of that kind.
  void fight(int leadKind) {
    Global* global = Global::getInstance();
    global->currentHeroIndex = leadKind;
    global->partnerHeroIndex = 1 - leadKind;
    chooseStage(1, 1, 1);
    ASSERT_NE(enterRoom(0), nullptr);
    ASSERT_GE(stepUntilState(PROCESS_STATE_FIGHT), 0);
    ASSERT_NE(lead(), nullptr);
    ASSERT_NE(partner(), nullptr);
  }
  Hero* lead() const { return world()->getLeadHero(); }
  Hero* partner() const { return world()->getPartnerHero(); }
  std::vector<Enemy*> monsters() const {
    std::vector<Enemy*> found;
    for (BattleOpponent* opponent : world()->getEnemies()) {
      if (auto* enemy = dynamic_cast<Enemy*>(opponent)) found.push_back(enemy);
    }
    return found;
  }
  AtSlow* hitStop() const {
    for (engine::Node* child : world()->getChildren()) {
      if (auto* slow = dynamic_cast<AtSlow*>(child)) return slow;
    }
    return nullptr;
  }
  void scriptRoll(int roll) {
    random().push(static_cast<uint32_t>(roll % 10));
    random().push(static_cast<uint32_t>(roll / 10));
  }
};

TEST_F(RoomHeroFight, MonsterStrikeReachesTheLeadThroughTheBattleLinks) {
  fight(0);
  Enemy* enemy = monsters().at(0);
  enemy->updateState(esAttack);
  step(22);  // the reach shows while the strike lands
  lead()->setPosition(enemy->getPosition());
  lead()->updateState(hsStand);
  Property* statistics = Global::getInstance()->heroProperty1;
  const int hp = statistics->getCurrentHp();
  world()->removeChildByTag(GameLayer::DIGITAL_TAG);
  scriptRoll(0);   // the monster's hit roll lands
  scriptRoll(99);  // the lead's super armour fails
  enemy->atkHeroLogic("attack_rect");
  EXPECT_LT(statistics->getCurrentHp(), hp);
  EXPECT_EQ(lead()->getDamageTaken(), hp - statistics->getCurrentHp());
  EXPECT_EQ(lead()->getState(), hsHit);
  EXPECT_TRUE(lead()->getIsGod());
  EXPECT_NE(world()->getChildByTag(GameLayer::DIGITAL_TAG), nullptr);
}

TEST_F(RoomHeroFight, ScreenWideHitUsesTheSwordValuesOnEveryMonsterButNeverTheBoss) {
  fight(1);  // the staff hero leads; the values are still the sword hero's
  auto* boss = battletest::FakeMonster::create(0, 1);
  world()->getGameMap()->addChild(boss, GameLayer::ENEMY_Z, GameLayer::BOSS_TAG);
  const Property& sword = *Global::getInstance()->heroProperty1;
  ASSERT_GT(sword.getCrit(), 0);
  const std::vector<Enemy*> all = monsters();
  ASSERT_EQ(all.size(), 4u);
  std::vector<int> before;
  for (Enemy* enemy : all) before.push_back(enemy->getEnemyProperty()->getCurrentHp());
  lead()->updateDirection(1);
  // The first monster's hit is critical; every later draw (the others' rolls and the sparks'
  // places) is a 9, so no other hit is.
  scriptRoll(0);
  for (int i = 0; i < 40; ++i) random().push(9);
  lead()->hitAllEnemyLogic();

  for (size_t i = 0; i < all.size(); ++i) {
    SCOPED_TRACE(i);
    const EnemyProperty& target = *all[i]->getEnemyProperty();
    const bool physical = sword.getAType() == 0;
    const double defence = physical ? target.getDef() : target.getMDef();
    const double relation = getEleRelationship(sword.getEle(), sword.getEleForce(), target.getEle(), target.getEleForce());
    int damage = static_cast<int>(std::floor((physical ? sword.getAtk() : sword.getMAtk()) *
                                             ((sword.getIgnore() + 100) - std::sqrt(defence)) / 100 * relation));
    if (i == 0) damage = static_cast<int>(static_cast<float>(damage) * static_cast<float>(sword.getCritAdd()) / 100.0f);
    EXPECT_EQ(target.getCurrentHp(), std::max(before[i] - damage, 0));
    EXPECT_EQ(all[i]->getDirection(), 0);
  }
  EXPECT_EQ(boss->pauses, 0);
  // The critical's hit-stop stills the lead and the monsters, not the partner or the boss.
  ASSERT_NE(hitStop(), nullptr);
  EXPECT_TRUE(lead()->getIsPause());
  EXPECT_FALSE(partner()->getIsPause());
  EXPECT_FALSE(boss->paused);
  for (Enemy* enemy : all) {
    EXPECT_TRUE(enemy->getDead() || enemy->getPause());
  }
  stepSeconds(1);
  EXPECT_EQ(hitStop(), nullptr);
  EXPECT_FALSE(lead()->getIsPause());
  for (Enemy* enemy : all) {
    EXPECT_TRUE(enemy->getDead() || !enemy->getPause());
  }
}

TEST_F(RoomHeroFight, BossStrikesTheLeadButTheScreenWideHitAndTheHitStopLeaveItAlone) {
  Global::getInstance()->currentHeroIndex = 0;
  Global::getInstance()->partnerHeroIndex = 1;
  chooseStage(1, 1, 1);
  ASSERT_NE(enterRoom(2), nullptr);  // the boss room
  ASSERT_GE(stepUntilState(PROCESS_STATE_FIGHT), 0);
  auto* boss = dynamic_cast<Boss*>(world()->getGameMap()->getChildByTag(GameLayer::BOSS_TAG));
  ASSERT_NE(boss, nullptr);
  ASSERT_NE(lead(), nullptr);

  // The boss's strike goes through the same links as a monster's.
  Property* statistics = Global::getInstance()->heroProperty1;
  const int hp = statistics->getCurrentHp();
  lead()->updateState(hsStand);
  scriptRoll(0);   // the boss's hit roll lands
  scriptRoll(99);  // the lead's super armour fails
  OpponentStrike::strikeHero(0, "attack_rect", lead()->getBlockCollision(lead()->getPosition()),
                             OpponentStrike::of(*boss->getBossProperty(), 1.0f, 1));
  EXPECT_LT(statistics->getCurrentHp(), hp);
  EXPECT_EQ(lead()->getState(), hsHit);

  const int bossHp = boss->getBossProperty()->getCurrentHp();
  scriptRoll(0);
  lead()->hitAllEnemyLogic();
  EXPECT_EQ(boss->getBossProperty()->getCurrentHp(), bossHp);
  world()->createAtSlow();
  EXPECT_TRUE(lead()->getIsPause());
  EXPECT_FALSE(boss->getPause());
  EXPECT_FALSE(partner()->getIsPause());
}

TEST_F(RoomHeroFight, OverlappingHitStopsHoldTheFightUntilTheLastEnds) {
  fight(0);
  // "Animation1" plays 9 frames.
  world()->createAtSlow();
  step(5);
  world()->createAtSlow();
  Enemy* enemy = monsters().at(0);
  step(6);  // the first has ended
  EXPECT_TRUE(lead()->getIsPause());
  EXPECT_TRUE(enemy->getPause());
  step(10);
  EXPECT_FALSE(lead()->getIsPause());
  EXPECT_FALSE(enemy->getPause());
  EXPECT_EQ(hitStop(), nullptr);
}

TEST_F(RoomHeroFight, HitWakesThePartnersFightOnlyWithAnOpponentInItsSearch) {
  fight(0);
  Hero* helper = partner();  // the staff hero: 700 × 200 px
  helper->setAiState(PAI_Standby);
  for (Enemy* enemy : monsters()) enemy->setPosition(helper->getPosition() + engine::Vec2(1500, 0));
  helper->updateState(hsStand);
  scriptRoll(99);
  helper->updateHitState(0, 1, 1);
  EXPECT_EQ(helper->getAiState(), PAI_Standby);

  stepSeconds(2.1);  // the invincibility is over
  helper->setAiState(PAI_Standby);
  for (Enemy* enemy : monsters()) enemy->setPosition(helper->getPosition() + engine::Vec2(1500, 0));
  monsters().at(0)->setPosition(helper->getPosition() + engine::Vec2(-690, 0));
  helper->updateState(hsStand);
  scriptRoll(99);
  helper->updateHitState(0, 1, 1);
  EXPECT_EQ(helper->getAiState(), PAI_Fight);
}

TEST_F(RoomHeroFight, TransformationButtonAddsTheLayersAndAurasThatGoAfterThirtySeconds) {
  fight(0);
  GameScene* scene = battleScene();
  auto* hud = dynamic_cast<GameControlUILayer*>(scene->getChildByTag(GameScene::HUD_TAG));
  ASSERT_NE(hud, nullptr);
  Hero::installLeadControls();
  hud->henshinBtnCallback();
  EXPECT_NE(scene->getChildByTag(GameScene::HERO_BUNSHIN_BG_TAG), nullptr);
  EXPECT_NE(scene->getChildByTag(GameScene::HERO_BUNSHIN_FG_TAG), nullptr);
  EXPECT_NE(lead()->getChildByTag(Hero::BUFF_TAG_BASE + BUFF_BACK_BUNSHIN), nullptr);
  stepSeconds(30.25);
  EXPECT_EQ(scene->getChildByTag(GameScene::HERO_BUNSHIN_BG_TAG), nullptr);
  EXPECT_EQ(scene->getChildByTag(GameScene::HERO_BUNSHIN_FG_TAG), nullptr);
  EXPECT_EQ(lead()->getChildByTag(Hero::BUFF_TAG_BASE + BUFF_FRONT_BUNSHIN), nullptr);
  EXPECT_EQ(lead()->getChildByTag(Hero::BUFF_TAG_BASE + BUFF_BACK_BUNSHIN), nullptr);
}

TEST_F(RoomHeroFight, ReviveStandsTheDeadLeadUp) {
  fight(0);
  Property* statistics = Global::getInstance()->heroProperty1;
  statistics->subHp(statistics->getCurrentHp());
  lead()->updateState(hsDead);
  ASSERT_EQ(lead()->getState(), hsDead);
  battleScene()->gameFail();
  auto* screen = dynamic_cast<GameFail*>(battleScene()->getChildByTag(GameScene::GAME_FAIL_TAG));
  ASSERT_NE(screen, nullptr);
  engine::Widget* button = engine::Widget::findByTag(screen, GameFail::REVIVE_TAG);
  ASSERT_NE(button, nullptr);
  screen->touchEvent(button, engine::TouchEventType::ENDED);
  step(45);  // "click" ends before the death would lead to the town
  EXPECT_EQ(battleScene()->getChildByTag(GameScene::GAME_FAIL_TAG), nullptr);
  EXPECT_GT(statistics->getCurrentHp(), 0);
  EXPECT_EQ(lead()->getState(), hsStand);
}

}  // namespace
