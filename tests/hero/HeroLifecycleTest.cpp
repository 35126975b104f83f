// The hero object around its states: the skins of the equipment, the clones' fade and life, the
// invincibility blink and nested pauses.

#include <gtest/gtest.h>

#include "data/GameData.h"
#include "data/Global.h"
#include "data/Property.h"
#include "data/SharedConstants.h"
#include "engine/armature/ArmatureDataCache.h"
#include "front/common/GameMap.h"
#include "hero/Hero.h"
#include "hero/HeroFixture.h"

namespace {

using herotest::HeroFixture;

// Adds the helpers of the skin tests: one changes the equipment in the kind's property, the other
// reads the image a bone displays. A hero takes on a change when it is made or when updateWeapon
// is called, so the tests put pieces on before makeHero.
class HeroLifecycle : public HeroFixture {
 protected:
  // Wears a new piece of that equipment id in the slot of the kind's hero.
  void wear(int kind, int slot, int equipId) {
    Equip* piece = GameData::getInstance()->addEquip(equipId);
    // A failed ASSERT leaves only this helper; the calling test goes on with the slot unchanged.
    ASSERT_NE(piece, nullptr);
    property(kind).updateEquip(slot, equipId, piece->getMarkID());
  }
  static std::string shown(const Hero* hero, const char* bone) {
    return hero->getArmature()->getBone(bone)->getDisplayImage();
  }
};

// ---------------------------------------------------------------- skins

TEST_F(HeroLifecycle, WeaponAndHatBonesShowTheWornPieces) {
  // For the ids used in these tests the image index is one less than the id's last digits: 10003
  // gives 2, 20002 gives 1 and 11008 gives 7.
  wear(0, 0, 10003);  // sword image 2
  wear(0, 1, 20002);  // hat image 1
  Hero* sword = makeHero(0);
  for (const char* bone : {"1", "2", "3"}) EXPECT_EQ(shown(sword, bone), weaponImage10[2]) << bone;
  EXPECT_EQ(shown(sword, "0"), weaponImage20[1]);
  EXPECT_EQ(shown(sword, "0_1"), weaponImage20b[1]);
  // The bone holds every image of the table and shows one of them, so changing the weapon only
  // needs another display index.
  EXPECT_EQ(sword->getArmature()->getBone("1")->getDisplayCount(), weaponImage10.size());

  wear(1, 0, 11008);  // staff image 7
  Hero* staff = makeHero(1);
  for (const char* bone : {"1", "2"}) EXPECT_EQ(shown(staff, bone), weaponImage11[7]) << bone;
  // An empty hat slot (-1) shows nothing on the hat bones.
  EXPECT_EQ(shown(staff, "0"), "");
  EXPECT_EQ(shown(staff, "0_1"), "");
}

TEST_F(HeroLifecycle, EmptiedSlotShowsNothingOnceTheHeroDressesAgain) {
  wear(0, 0, 10002);
  Hero* hero = makeHero(0);
  EXPECT_EQ(shown(hero, "1"), weaponImage10[1]);
  // This empties the slot in the property only; the bones follow when updateWeapon runs.
  property(0).updateEquip(0, -1, 0);
  hero->updateWeapon(0);
  for (const char* bone : {"1", "2", "3"}) EXPECT_EQ(hero->getArmature()->getBone(bone)->getDisplayIndex(), -1);
}

TEST_F(HeroLifecycle, ImageIdPastTheSkinsShowsNothing) {
  // An armature of the kind whose weapon and hat bones come without skins: the hero adds as
  // many as Global counts, so a smaller count leaves the worn image id past the skins.
  engine::ArmatureDataCache& cache = engine::ArmatureDataCache::getInstance();
  // The regular file has to go first, so that the bare one is what the hero of kind 0 is built
  // from.
  cache.removeArmatureFile("h00_0.ExportJson");
  ASSERT_TRUE(cache.addArmatureFile(KIVOTRA_TESTDATA_DIR "/hero/bare_h00_0.ExportJson"));
  Global* global = Global::getInstance();
  const int counts[3] = {global->weaponImageCounts[0], global->weaponImageCounts[1], global->weaponImageCounts[2]};
  // Three weapon skins have the indexes 0 to 2, so the worn image 3 lies just past them. The hat
  // count of 2 still covers the worn image 1, which shows that each bone is checked against its
  // own skins.
  global->weaponImageCounts[0] = 3;
  global->weaponImageCounts[2] = 2;
  wear(0, 0, 10004);  // image 3
  wear(0, 1, 20002);  // image 1
  Hero* hero = makeHero(0);
  // The counts are shared by the whole process. They go back before the next ASSERT, which could
  // otherwise end the test with the small ones still in place.
  std::copy(std::begin(counts), std::end(counts), global->weaponImageCounts);
  ASSERT_NE(hero, nullptr);
  for (const char* bone : {"1", "2", "3"}) {
    EXPECT_EQ(hero->getArmature()->getBone(bone)->getDisplayCount(), 3u) << bone;
    EXPECT_EQ(shown(hero, bone), "") << bone;
  }
  EXPECT_EQ(shown(hero, "0"), weaponImage20[1]);
  EXPECT_EQ(hero->getArmature()->getBone("0_1")->getDisplays(),
            (std::vector<std::string>{weaponImage20b[0], weaponImage20b[1]}));
}

// ---------------------------------------------------------------- clones

TEST_F(HeroLifecycle, CloneFadesAndGoesOneSecondAfterItsLastStateChange) {
  // An id above 0 makes a clone, 0 is the real hero and -1 an unmarked one; only clones fade.
  Hero* clone = makeHero(0, 1);
  EXPECT_EQ(clone->getArmature()->getOpacity(), Hero::CLONE_OPACITY);
  // The clone takes itself off the map, which could destroy it. This reference keeps the pointer
  // valid for the last getParent check and is given back at the end.
  clone->retain();
  clone->updateState(hsStand);
  stepSeconds(0.9);
  EXPECT_EQ(clone->getArmature()->getOpacity(), Hero::CLONE_OPACITY);
  EXPECT_NE(clone->getParent(), nullptr);
  // The checks lie on both sides of the fade: full opacity at 0.9 s, fading at 0.95 s, off the map
  // by 1.05 s.
  stepSeconds(0.05);
  EXPECT_LT(clone->getArmature()->getOpacity(), Hero::CLONE_OPACITY);
  stepSeconds(0.1);
  EXPECT_EQ(clone->getParent(), nullptr);
  clone->release();
}

TEST_F(HeroLifecycle, CloneThatKeepsChangingStateStays) {
  Hero* clone = makeHero(0, 4);
  // Six changes 0.5 s apart cover 3 s, three times a clone's life, while no single gap reaches the
  // one second. Alternating the two states makes each call a real change.
  for (int i = 0; i < 6; ++i) {
    clone->updateState(i % 2 == 0 ? hsStand : hsMove);
    stepSeconds(0.5);
  }
  EXPECT_EQ(clone->getParent(), map_);
  EXPECT_EQ(clone->getArmature()->getOpacity(), Hero::CLONE_OPACITY);
}

TEST_F(HeroLifecycle, RealAndUnmarkedHeroesNeverFade) {
  Hero* real = makeHero(0, 0);
  Hero* unmarked = makeHero(0, -1);
  real->updateState(hsStand);
  unmarked->updateState(hsStand);
  stepSeconds(2);
  EXPECT_EQ(real->getParent(), map_);
  EXPECT_EQ(unmarked->getParent(), map_);
  EXPECT_EQ(real->getArmature()->getOpacity(), 255);
  EXPECT_EQ(unmarked->getArmature()->getOpacity(), 255);
}

// ---------------------------------------------------------------- invincibility blink

TEST_F(HeroLifecycle, InvincibleRealHeroBlinksFromItsNextStateUntilTheInvincibilityEnds) {
  Hero* hero = makeHero(1);
  hero->setGod();
  step();
  EXPECT_EQ(hero->getArmature()->getOpacity(), 255);
  hero->updateState(hsHit);
  // Down to 100 and back up in 0.06 s each (frames of 1/60 s land between the turns).
  step(4);
  // Four frames are 0.067 s, just past the low turn at 0.06 s, and seven are 0.117 s, just short
  // of the high turn at 0.12 s. The opacity is therefore near 100 or 255 but not on it, hence the
  // bounds 120 and 240.
  EXPECT_LE(hero->getArmature()->getOpacity(), 120);
  step(3);
  EXPECT_GE(hero->getArmature()->getOpacity(), 240);
  step(4);
  EXPECT_LE(hero->getArmature()->getOpacity(), 120);
  // The state change stops the blink and starts it again.
  hero->updateState(hsStand);
  // Exactly one action proves that the old blink was stopped; without that, two would run and
  // fight over the opacity.
  EXPECT_EQ(hero->getArmature()->getNumberOfRunningActions(), 1u);
  stepSeconds(2);
  EXPECT_FALSE(hero->getIsGod());
  EXPECT_EQ(hero->getArmature()->getOpacity(), 255);
  EXPECT_EQ(hero->getArmature()->getNumberOfRunningActions(), 0u);
}

TEST_F(HeroLifecycle, InvincibleCloneOrUnmarkedHeroDoesNotBlink) {
  Hero* clone = makeHero(0, 3);
  Hero* unmarked = makeHero(0, -1);
  for (Hero* hero : {clone, unmarked}) {
    hero->setGod();
    hero->updateState(hsHit);
  }
  // At 0.06 s a blink would be at its lowest point, 100, so a wrongly started one could not be
  // missed.
  stepSeconds(0.06);
  EXPECT_EQ(clone->getArmature()->getOpacity(), Hero::CLONE_OPACITY);
  EXPECT_EQ(unmarked->getArmature()->getOpacity(), 255);
}

// ---------------------------------------------------------------- pauses

TEST_F(HeroLifecycle, PausesNestAndTheLastResumeActs) {
  Hero* hero = makeHero(0);
  hero->setPause();
  hero->setPause();
  hero->setResume();
  EXPECT_TRUE(hero->getIsPause());
  EXPECT_TRUE(hero->getArmature()->getAnimation()->isPaused());
  // A new hero is in hsMove, and a state asked for during a pause does not replace it.
  hero->updateState(hsJump);
  EXPECT_EQ(hero->getState(), hsMove);
  hero->setResume();
  EXPECT_FALSE(hero->getIsPause());
  EXPECT_FALSE(hero->getArmature()->getAnimation()->isPaused());
  // A resume with nothing paused is not kept for later.
  hero->setResume();
  // If the count could drop to -1, the next setPause would only bring it to 0 and the hero would
  // keep running.
  EXPECT_EQ(hero->getPauseCount(), 0);
  hero->setPause();
  EXPECT_TRUE(hero->getIsPause());
}

TEST_F(HeroLifecycle, PausedHeroKeepsItsInvincibilityUntilResumed) {
  Hero* hero = makeHero(0);
  hero->setGod();
  hero->setPause();
  // Three seconds outlast the invincibility. One frame after the resume it is over, so the pause
  // holds back its end, not its clock.
  stepSeconds(3);
  EXPECT_TRUE(hero->getIsGod());
  hero->setResume();
  step();
  EXPECT_FALSE(hero->getIsGod());
}

TEST_F(HeroLifecycle, LethalHitWhilePausedKillsOnResume) {
  for (int kind = 0; kind <= 1; ++kind) {
    Hero* hero = makeHero(kind);
    hero->setPause();
    hero->setPause();
    // Draining changes only the property; the hero does not act on the empty HP until the last of
    // its two pauses is lifted.
    drainHp(kind);
    hero->setResume();
    EXPECT_EQ(hero->getState(), hsMove) << kind;
    hero->setResume();
    EXPECT_EQ(hero->getState(), hsDead) << kind;
    EXPECT_EQ(hero->getArmature()->getAnimation()->getCurrentMovementID(), "10_dead");
  }
}

TEST_F(HeroLifecycle, DestroyedHeroLeavesNoPointerInGlobal) {
  Hero* hero = makeHero(0);
  Global::getInstance()->leadHero = hero;
  hero->removeFromParent();
  // Draining the pool drops what the autorelease pool may still hold, so the hero is really
  // destroyed before the pointer is checked.
  drainPool();
  EXPECT_EQ(Global::getInstance()->leadHero, nullptr);
}

}  // namespace
