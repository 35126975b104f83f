// The battle world with the monster subsystem installed: a room's spawns are real monsters and
// effects, and a monster's hit and death reach the battle world's numbers, combo and pick-ups.
// Stage 1-1's start room spawns ids 1 and 3 at level 1, at most 4 alive.

#include <gtest/gtest.h>

#include "battle/BattleFixture.h"
#include "battle/world/Box.h"
#include "battle/world/GameLayer.h"
#include "data/DropLoad.h"
#include "data/EnemyLoad.h"
#include "data/Global.h"
#include "enemy/Bullet.h"
#include "enemy/Enemy.h"
#include "enemy/EnemySubsystem.h"
#include "engine/base/RefPtr.h"
#include "front/common/GameMap.h"
#include "hero/Hero.h"
#include "hero/HeroState.h"

namespace {

class RoomMonsters : public battletest::BattleFixture {
 protected:
  RoomMonsters() {
    EnemyLoad::getInstance()->loadJson();
    DropLoad::getInstance()->loadJson();
    EnemySubsystem::install();
  }
  void TearDown() override {
    BattleFixture::TearDown();
    GameLayer::setEffectFactory(nullptr);
    Enemy::setLinks({});
  }
};

TEST_F(RoomMonsters, SpawnsAreMonstersThatFightAndDieIntoTheBattleWorld) {
  chooseStage(1, 1, 1);
  ASSERT_NE(enterRoom(0), nullptr);
  ASSERT_EQ(world()->getEnemies().size(), 4u);
  for (BattleOpponent* opponent : world()->getEnemies()) {
    auto* enemy = dynamic_cast<Enemy*>(opponent);
    ASSERT_NE(enemy, nullptr);
    EXPECT_TRUE(enemy->getPause());
  }
  ASSERT_GE(stepUntilState(PROCESS_STATE_FIGHT), 0);
  // Kept, as the battle world lets a dead monster go while the test still reads its numbers.
  engine::RefPtr<Enemy> enemy(dynamic_cast<Enemy*>(world()->getEnemies().at(0)));
  ASSERT_NE(enemy.get(), nullptr);
  EXPECT_FALSE(enemy->getPause());
  const int gold = Global::getInstance()->stageGold;
  const int mapChildren = static_cast<int>(world()->getGameMap()->getChildrenCount());

  enemy->hitSetState(ht_blast, enemy->getEnemyProperty()->getCurrentHp());
  EXPECT_NE(world()->getChildByTag(GameLayer::DIGITAL_TAG), nullptr);
  EXPECT_EQ(world()->getTotalCombo(), 1);
  EXPECT_EQ(enemy->getCurrentState(), esBlast);
  int frames = 0;
  while (!enemy->getDead() && frames < 600) {
    step();
    ++frames;
  }
  ASSERT_TRUE(enemy->getDead());
  EXPECT_EQ(Global::getInstance()->stageGold, gold + enemy->getEnemyProperty()->getGainGold());
  // Four coins, an HP and an MP refill came onto the map as the monster left it.
  EXPECT_GE(static_cast<int>(world()->getGameMap()->getChildrenCount()), mapChildren - 1 + 6);
}

// The start room's mushrooms and slimes are grade-1 walkers: they wander past a hero who leaves
// them alone, and only a normal hit sets them hunting. A hunting one walks up to the lead hero
// standing on its ground and strikes within its 8 s of hunt.
TEST_F(RoomMonsters, StartRoomMonstersStrikeTheHeroOnlyOnceANormalHitSetsThemHunting) {
  chooseStage(1, 1, 1);
  ASSERT_NE(enterRoom(0), nullptr);
  ASSERT_GE(stepUntilState(PROCESS_STATE_FIGHT), 0);
  Hero* lead = world()->getLeadHero();
  ASSERT_NE(lead, nullptr);
  int strikes = 0;
  EnemyLinks links = Enemy::links();
  links.heroes[0].updateHitState = [&strikes](int, int, int) { ++strikes; };
  links.heroes[0].updateBlastState = [&strikes](int, int, int) { ++strikes; };
  Enemy::setLinks(links);
  // Every monster but the first is thrown far off, the partner too. The first is kept, so that
  // a fight that kills it fails here rather than reading a monster the battle world let go.
  engine::RefPtr<Enemy> enemy(dynamic_cast<Enemy*>(world()->getEnemies().at(0)));
  ASSERT_NE(enemy.get(), nullptr);
  for (BattleOpponent* other : world()->getEnemies()) {
    if (other != enemy.get()) other->setPosition(2400, 192);
  }
  if (Hero* partner = world()->getPartnerHero()) partner->setPosition(2200, 192);
  const float ground = 192;
  auto standStill = [&](float x) {
    if (Hero* hero = world()->getLeadHero()) hero->setPosition(x, ground);
  };

  for (float gap : {40.0f, -40.0f}) {
    enemy->setPosition(800, ground);
    int frames = 0;
    while (frames < 600) {
      standStill(enemy->getPositionX() + gap);
      step();
      ++frames;
    }
    ASSERT_FALSE(enemy->getDead()) << gap;
    EXPECT_EQ(enemy->aiMode, eamWander) << gap;
  }
  EXPECT_EQ(strikes, 0);

  for (float gap : {250.0f, -250.0f}) {
    strikes = 0;
    enemy->setPosition(800, ground);
    enemy->updateDirection(gap > 0 ? 1 : 0);
    enemy->aiPhase = 0;
    enemy->hitSetState(ht_normal, 1);
    ASSERT_EQ(enemy->aiMode, eamHunt);
    int frames = 0;
    while (strikes == 0 && frames < 480) {
      standStill(800 + gap);
      step();
      ++frames;
    }
    ASSERT_FALSE(enemy->getDead()) << gap;
    EXPECT_GT(strikes, 0) << gap;
    EXPECT_NEAR(enemy->getPositionX(), 800 + gap, 60) << gap;
  }
}

TEST_F(RoomMonsters, AHeroBlowOnTheRoomsBoxOpensIt) {
  chooseStage(1, 1, 1);
  // Every draw 0: the stage rolls box kind 0.
  for (int i = 0; i < 64; ++i) random().push(0);
  ASSERT_NE(enterRoom(0), nullptr);
  ASSERT_EQ(world()->getBoxes().size(), 1u);
  Box* box = world()->getBoxes().at(0);
  auto* blow = dynamic_cast<Bullet*>(world()->createBullet(0, 1, 0, box->getPosition()));
  ASSERT_NE(blow, nullptr);
  blow->onFrameEvent(nullptr, "at1_hit1", 0, 0);
  EXPECT_TRUE(box->getOpen());
}

}  // namespace
