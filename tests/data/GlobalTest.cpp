#include <gtest/gtest.h>

#include "data/Global.h"
#include "support/LogCapture.h"

namespace {

// Distinct addresses standing in for live objects: Global only compares them, never uses them.
template <class T>
T* standIn(int slot) {
  alignas(16) static char storage[16][16];
  return reinterpret_cast<T*>(storage[slot]);
}

}  // namespace

TEST(Global, FreshStateIsAFirstStart) {
  testsupport::LogCapture logs;
  Global global;
  EXPECT_TRUE(logs.contains("初始化 global"));
  EXPECT_EQ(global.currentHeroIndex, 0);
  EXPECT_EQ(global.partnerHeroIndex, 1);
  EXPECT_FLOAT_EQ(global.frameDelta, 1.0f / 60.0f);
  EXPECT_FALSE(global.isNight);
  EXPECT_EQ(global.stageGold + global.shownGold + global.stageBoxes + global.shownBoxes + global.stageHpLost, 0);
  EXPECT_EQ(global.roomIndex, 0);
  EXPECT_TRUE(global.roomMapName.empty());
  EXPECT_EQ(global.weaponImageCounts[0], 27);
  EXPECT_EQ(global.weaponImageCounts[1], 27);
  EXPECT_EQ(global.weaponImageCounts[2], 20);
  EXPECT_EQ(global.gameScene, nullptr);
  EXPECT_EQ(global.boss, nullptr);
}

TEST(Global, IsOneInstance) { EXPECT_EQ(Global::getInstance(), Global::getInstance()); }

// A destroyed object clears the fields that still point at it, and only those.
TEST(Global, ForgettingAnObjectClearsOnlyFieldsPointingAtIt) {
  Global global;
  Hero* lead = standIn<Hero>(0);
  Hero* partner = standIn<Hero>(1);
  Boss* boss = standIn<Boss>(2);
  GameScene* scene = standIn<GameScene>(3);
  global.leadHero = lead;
  global.partnerHero = partner;
  global.boss = boss;
  global.gameScene = scene;

  global.forget(standIn<Hero>(4));
  global.forget(standIn<Boss>(5));
  global.forget(standIn<GameScene>(6));
  EXPECT_EQ(global.leadHero, lead);
  EXPECT_EQ(global.partnerHero, partner);
  EXPECT_EQ(global.boss, boss);
  EXPECT_EQ(global.gameScene, scene);

  global.forget(partner);
  EXPECT_EQ(global.leadHero, lead);
  EXPECT_EQ(global.partnerHero, nullptr);
  global.forget(lead);
  global.forget(boss);
  global.forget(scene);
  EXPECT_EQ(global.leadHero, nullptr);
  EXPECT_EQ(global.boss, nullptr);
  EXPECT_EQ(global.gameScene, nullptr);
}
