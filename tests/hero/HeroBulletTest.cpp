// The hero's own attack objects: made in its states, bound to it under 1000 + kind, paused and
// resumed with it, and dropped from its list by kind.

#include <gtest/gtest.h>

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
