#include <gtest/gtest.h>

#include <string>

#include "data/SharedConstants.h"

namespace {

TEST(SharedConstants, SkinTablesFollowTheirNumberRule) {
  ASSERT_EQ(weaponImage10.size(), 27u);
  ASSERT_EQ(weaponImage11.size(), 27u);
  ASSERT_EQ(weaponImage20.size(), 20u);
  ASSERT_EQ(weaponImage20b.size(), 20u);
  EXPECT_STREQ(weaponImage10[0], "w10001.png");
  EXPECT_STREQ(weaponImage10[26], "w10027.png");
  EXPECT_STREQ(weaponImage11[9], "w11010.png");
  EXPECT_STREQ(weaponImage20[19], "w20020.png");
  EXPECT_STREQ(weaponImage20b[0], "w20001_1.png");
  EXPECT_STREQ(weaponImage20b[19], "w20020_1.png");
}

TEST(SharedConstants, SecondHeroTableIsTheHeroActionsThenItsAttackObjects) {
  ASSERT_EQ(hero2ndActionName.size(), heroActionName.size() + hero2BulletActionName.size());
  for (size_t i = 0; i < heroActionName.size(); ++i) EXPECT_STREQ(hero2ndActionName[i], heroActionName[i]);
  for (size_t i = 0; i < hero2BulletActionName.size(); ++i) {
    EXPECT_STREQ(hero2ndActionName[35 + i], hero2BulletActionName[i]);
  }
  // The index of a hero action is its state number, which its name also carries.
  for (size_t i = 0; i < heroActionName.size(); ++i) {
    EXPECT_EQ(std::string(heroActionName[i]).rfind(std::to_string(i) + "_", 0), 0u) << heroActionName[i];
  }
}

TEST(SharedConstants, IndexedNamesThatOtherTablesAndMapsRelyOn) {
  EXPECT_STREQ(mapObjectName[8], "mapbox");
  EXPECT_STREQ(mapObjectName[10], "mapland");
  EXPECT_STREQ(mapObjectName[11], "mapair");
  EXPECT_STREQ(enemyActionName[10], "die");
  EXPECT_STREQ(enemyActionName[11], "bullet");
  EXPECT_STREQ(bossActionName[18], "attack");
  EXPECT_STREQ(frameEventName[21], "at_bullet_h2_impact6");
  EXPECT_STREQ(mapVectorKey[3], "map4Vector");
  EXPECT_STREQ(difficultyName[2], "hell");
  EXPECT_FLOAT_EQ(gravityVec.y, -1200.0f);
  EXPECT_FLOAT_EQ(bunshinOffset3.x, -10.0f);
}

}  // namespace
