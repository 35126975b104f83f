// The hero's own attack objects: made in its states, bound to it under 1000 + kind, paused and
// resumed with it, and dropped from its list by kind.

#include <gtest/gtest.h>

#include <vector>

#include "engine/armature/ArmatureDataCache.h"
#include "enemy/Bullet.h"
#include "hero/Hero.h"
#include "hero/HeroFixture.h"

namespace herotest {
namespace {

class HeroBullet : public HeroFixture {
 protected:
  void SetUp() override {
    HeroFixture::SetUp();
    ASSERT_TRUE(engine::ArmatureDataCache::getInstance().addArmatureFile("h00_1.ExportJson"));
    ASSERT_TRUE(engine::ArmatureDataCache::getInstance().addArmatureFile("h01_1.ExportJson"));
  }
};

TEST_F(HeroBullet, AttackStatesMakeBoundObjectsThatPauseWithTheHero) {
  Hero* hero = makeHero(0);
  ASSERT_NE(hero, nullptr);
  hero->updateState(hsAttack1);
  auto* slash = dynamic_cast<Bullet*>(hero->getChildByTag(Hero::BULLET_TAG_BASE + 1));
  ASSERT_NE(slash, nullptr);
  EXPECT_TRUE(slash->getBinding());
  EXPECT_EQ(slash->getLocalZOrder(), Hero::BULLET_Z);
  ASSERT_EQ(hero->getHeroBulletVector().size(), 1u);
  hero->setPause();
  hero->setPause();
  EXPECT_TRUE(slash->getPause());
  hero->setResume();
  EXPECT_TRUE(slash->getPause());
  hero->setResume();
  EXPECT_FALSE(slash->getPause());
  hero->removeHeroBullet(1);
  EXPECT_EQ(hero->getChildByTag(Hero::BULLET_TAG_BASE + 1), nullptr);
  EXPECT_TRUE(hero->getHeroBulletVector().empty());
}

// The pause reaches the children under the tags of the hero's own kinds, the first and the last
// included, and nothing under the tag past them.
TEST_F(HeroBullet, PauseReachesEveryTagOfTheKindAndNoOther) {
  struct Case {
    int kind;
    int lastBulletKind;
  };
  for (const Case& c : {Case{0, 12}, Case{1, 22}}) {
    Hero* hero = makeHero(c.kind);
    ASSERT_NE(hero, nullptr);
    std::vector<Bullet*> bullets;
    for (int tag : {0, c.lastBulletKind, c.lastBulletKind + 1}) {
      Bullet* bullet = Bullet::createHeroBullet(c.kind, 0, 0, 1);
      ASSERT_NE(bullet, nullptr);
      hero->addChild(bullet, Hero::BULLET_Z, Hero::BULLET_TAG_BASE + tag);
      bullets.push_back(bullet);
    }
    hero->setPause();
    EXPECT_TRUE(bullets[0]->getPause()) << c.kind;
    EXPECT_TRUE(bullets[1]->getPause()) << c.kind;
    EXPECT_FALSE(bullets[2]->getPause()) << c.kind;
    hero->setResume();
    for (const Bullet* bullet : bullets) EXPECT_FALSE(bullet->getPause()) << c.kind;
  }
}

TEST_F(HeroBullet, StaffStrike3MakesAFrontAndABackObject) {
  ASSERT_TRUE(engine::ArmatureDataCache::getInstance().addArmatureFile("h01_2.ExportJson"));
  Hero* hero = makeHero(1);
  ASSERT_NE(hero, nullptr);
  hero->updateState(hsStrike3);
  ASSERT_EQ(hero->getHeroBulletVector().size(), 2u);
  EXPECT_EQ(hero->getHeroBulletVector().at(0)->getLocalZOrder(), Hero::BULLET_Z);
  EXPECT_EQ(hero->getHeroBulletVector().at(1)->getLocalZOrder(), Hero::BACK_BULLET_Z);
  EXPECT_EQ(hero->getHeroBulletVector().at(1)->getVariant(), 1);
}

}  // namespace
}  // namespace herotest
