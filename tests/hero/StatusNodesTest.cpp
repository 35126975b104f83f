// The auras on a hero (the sword hero's attack-up and the transformation's), the status marks,
// the transformation backdrop's scroll, and the content of the status armatures.

#include <gtest/gtest.h>

#include "data/Global.h"
#include "data/Property.h"
#include "data/SharedConstants.h"
#include "engine/armature/ArmatureDataCache.h"
#include "engine/base/WeakRef.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "hero/Buff.h"
#include "hero/Debuff.h"
#include "hero/Hero.h"
#include "hero/HeroBunshinBackgroundLayer.h"
#include "hero/HeroFixture.h"

namespace {

using herotest::HeroFixture;

// Adds the status armatures to the hero fixture. The attack-up flag lives in the shared hero
// property, not in a test's own hero, so a value left by an earlier test would be seen here; SetUp
// therefore clears it after the base set-up.
class StatusNodes : public HeroFixture {
 protected:
  void SetUp() override {
    HeroFixture::SetUp();
    engine::ArmatureDataCache& cache = engine::ArmatureDataCache::getInstance();
    for (const char* file : {"bufflist.ExportJson", "debuff.ExportJson", "at_slow.ExportJson"}) {
      // A failed ASSERT in SetUp keeps the test body from running, so a missing armature is
      // reported by its file name and not as a puzzling null aura later.
      ASSERT_TRUE(cache.addArmatureFile(file)) << file;
    }
    // The state tests' entry into state 34 sets it for the run.
    Global::getInstance()->heroProperty1->setSkillAtkAdd(false);
  }
  // The tag is the base plus the type, so auras of different types can hang on one hero and be
  // told apart. Gives null when no such child is there.
  static Buff* aura(const Hero* hero, int type) {
    return dynamic_cast<Buff*>(hero->getChildByTag(Hero::BUFF_TAG_BASE + type));
  }
  // Counts by class and not by tag, so a replaced aura that still hung on the hero would show up
  // as a second one.
  static int auraCount(const Hero* hero) {
    int count = 0;
    for (engine::Node* child : hero->getChildren()) count += dynamic_cast<Buff*>(child) != nullptr ? 1 : 0;
    return count;
  }
  static bool attackUp() { return Global::getInstance()->heroProperty1->getSkillAtkAdd(); }
};

TEST_F(StatusNodes, SkillSixWindUpStartsTheAttackUpAuraWhichHoldsTheFlagForThirtySeconds) {
  Hero* hero = makeHero(0);
  ASSERT_FALSE(attackUp());
  hero->updateState(hsCompact6);
  // Reports the wind-up's end by hand, so the aura starts without stepping through the whole
  // animation.
  hero->animationEvent(hero->getArmature(), engine::MovementEventType::COMPLETE, heroActionName[hsCompact6]);
  Buff* first = aura(hero, BUFF_ATTACK_UP);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->getLocalZOrder(), 2);
  EXPECT_EQ(first->getArmature()->getAnimation()->getCurrentMovementID(), "buff1");
  EXPECT_TRUE(attackUp());

  // Uses up 20 of the first aura's 30 seconds, so that its end and the second aura's fall at
  // clearly different times.
  stepSeconds(20);
  // A second aura replaces the first and runs its own 30 s.
  hero->createHeroBuff(BUFF_ATTACK_UP);
  EXPECT_EQ(auraCount(hero), 1);
  EXPECT_NE(aura(hero, BUFF_ATTACK_UP), first);
  // Lets go of whatever the replacement left in the pool; the flag must outlast the first aura
  // because the second now holds it.
  drainPool();
  EXPECT_TRUE(attackUp());
  // 20 + 11 = 31 s after the first aura began: its own time would be over, while the second has
  // run only 11 s. Another 19.1 s brings the second to 30.1 s and ends it.
  stepSeconds(11);
  EXPECT_NE(aura(hero, BUFF_ATTACK_UP), nullptr);
  EXPECT_TRUE(attackUp());
  stepSeconds(19.1);
  EXPECT_EQ(aura(hero, BUFF_ATTACK_UP), nullptr);
  EXPECT_FALSE(attackUp());
}

TEST_F(StatusNodes, AttackUpFlagGoesWithTheRoomThatHeldTheAura) {
  Hero* hero = makeHero(0);
  hero->createHeroBuff(BUFF_ATTACK_UP);
  ASSERT_TRUE(attackUp());
  // No time is stepped here, so the flag can only fall because the aura goes with its hero, not
  // because 30 s ran out.
  hero->removeFromParent();
  drainPool();
  EXPECT_FALSE(attackUp());
}

TEST_F(StatusNodes, TransformationAurasEndItAfterThirtySecondsAndFadeOut) {
  Hero* hero = makeHero(0);
  Global::getInstance()->leadHero = hero;
  hero->heroBunshin();
  Buff* front = aura(hero, BUFF_FRONT_BUNSHIN);
  Buff* back = aura(hero, BUFF_BACK_BUNSHIN);
  ASSERT_NE(front, nullptr);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(front->getLocalZOrder(), 2);
  EXPECT_EQ(back->getLocalZOrder(), -1);
  EXPECT_EQ(back->getLifeMs(), 30000);
  EXPECT_EQ(hero->getArmature()->getBone("1")->getDisplayIndex(), 25);

  stepSeconds(29.9);
  EXPECT_EQ(hero->getArmature()->getBone("1")->getDisplayIndex(), 25);
  // 29.9 + 0.12 = 30.02 s, just past the 30000 ms life. The aura has ended but is still a child
  // while it fades; 0.25 s later both are gone.
  stepSeconds(0.12);
  EXPECT_TRUE(back->getIsEnded());
  EXPECT_TRUE(logs_.contains("Buff::removeHeroBunshinLayer"));
  // The equipment's skins are back; the auras still fade.
  EXPECT_EQ(hero->getArmature()->getBone("1")->getDisplayIndex(), property(0).getCurrentWeaponImageID());
  EXPECT_NE(aura(hero, BUFF_FRONT_BUNSHIN), nullptr);
  stepSeconds(0.25);
  EXPECT_EQ(auraCount(hero), 0);
}

TEST_F(StatusNodes, StatusMarksPlayTheirTypeAndFlameAndIceGoWithTheirAnimation) {
  Hero* hero = makeHero(0);
  for (int type : {DEBUFF_BURN, DEBUFF_FREEZE}) {
    SCOPED_TRACE(type);
    Debuff* mark = Debuff::createDebuff(type);
    ASSERT_NE(mark, nullptr);
    hero->addChild(mark);
    EXPECT_EQ(mark->getArmature()->getAnimation()->getCurrentMovementID(), Debuff::debuffActionName[type]);
    // A life of 0 ms means no timer is behind the removal checked below.
    EXPECT_EQ(mark->getLifeMs(), 0);
    // The mark may be destroyed while time is stepped, so it is watched through a weak reference;
    // the raw pointer must not be used after that.
    const engine::WeakRef<Debuff> shown(mark);
    stepSeconds(1);
    EXPECT_EQ(shown.get(), nullptr);
  }
  // An unknown type gives null instead of a node, for marks and auras alike.
  EXPECT_EQ(Debuff::createDebuff(3), nullptr);
  EXPECT_EQ(Buff::createBuff(4), nullptr);
}

TEST_F(StatusNodes, BackdropStripsScrollLeftAndJumpBackInTheSameFrame) {
  HeroBunshinBackgroundLayer* backdrop = HeroBunshinBackgroundLayer::create();
  ASSERT_NE(backdrop, nullptr);
  scene()->addChild(backdrop);
  const float width = engine::Director::getInstance().getWinSize().width;
  engine::Node* first = backdrop->getChildByTag(101);
  engine::Node* second = backdrop->getChildByTag(104);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(first->getLocalZOrder(), 0);
  EXPECT_EQ(second->getLocalZOrder(), 1);
  EXPECT_FLOAT_EQ(second->getPositionX(), width);
  step();
  EXPECT_FLOAT_EQ(first->getPositionX(), -25);
  EXPECT_FLOAT_EQ(second->getPositionX(), width - 25);
  // Places the strip one 25 point step short of the jump. With a width of 960 it stands at -935,
  // the step takes it to -960, and the same step must put it at 960.
  first->setPositionX(-width + 25);
  step();
  EXPECT_FLOAT_EQ(first->getPositionX(), width);
}

}  // namespace
