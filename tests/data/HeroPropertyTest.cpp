/*
 * Checks the hero statistics object that is filled from a row of hero.json and published as one
 * shared instance. The fixture writes two heroes and loads them, create(id) builds the hero from
 * its row, and sharedDataRead then answers with that hero until another create succeeds or
 * releaseProperty runs. The tests cover the upper cap of each statistic, the values taken from the
 * row, the handling of a failed create, and the refusal of slots and types out of range.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <limits>
#include <string>
#include <utility>

#include "data/FixtureTables.h"
#include "data/HeroLoad.h"
#include "data/HeroProperty.h"
#include "support/LogCapture.h"

namespace {

using datatest::heroRow;

// Twelve ids joined by colons; getSkillId reads them back by position, 0 for the first and 11 for
// the last.
constexpr const char* STAFF_SKILLS =
    "120001:120002:120003:120004:120005:120006:120007:120008:120009:120010:120011:120012";

class HeroPropertyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Hero 1 has values on both sides of the limits: initHp 120000 and initDex 10000 exceed their
    // caps of 99999 and 9999, while initWis -3 shows that a negative value passes unchanged. Hero
    // 0 keeps the default row, which gives a hero without skills.
    tables.write("hero.json", {heroRow(0),
                               heroRow(1)
                                   .set("initHp", 120000)
                                   .set("initMp", 80)
                                   .set("initPow", 12)
                                   .set("initDex", 10000)
                                   .set("initWis", -3)
                                   .set("initLuk", 7)
                                   .set("skill", STAFF_SKILLS)});
    ASSERT_TRUE(tables.loadAll());
  }
  // The shared instance outlives the fixture object, so it is released here; OneLiveInstance
  // expects to start with none.
  void TearDown() override { HeroProperty::releaseProperty(); }

  datatest::TableFixture tables;
  testsupport::LogCapture logs;
};

TEST_F(HeroPropertyTest, EachStatisticIsHeldAtTheCapOfItsKind) {
  struct Case {
    HeroProperty::PropertyType type;
    int cap;
  };
  const Case cases[] = {
      {HeroProperty::PROPERTY_MAX_HP, 99999}, {HeroProperty::PROPERTY_MAX_MP, 999},
      {HeroProperty::PROPERTY_POW, 9999},     {HeroProperty::PROPERTY_DEX, 9999},
      {HeroProperty::PROPERTY_WIS, 9999},     {HeroProperty::PROPERTY_LUK, 9999},
      {HeroProperty::PROPERTY_DMG, 999},      {HeroProperty::PROPERTY_MDMG, 999},
      {HeroProperty::PROPERTY_CAPACITY, 9999}, {HeroProperty::PROPERTY_ATK, 99999},
      {HeroProperty::PROPERTY_MATK, 99999},   {HeroProperty::PROPERTY_CRIT, 100},
      {HeroProperty::PROPERTY_CRIT_ADD, 150}, {HeroProperty::PROPERTY_IGNORE, 100},
      {HeroProperty::PROPERTY_ARMOR, 100},    {HeroProperty::PROPERTY_DEF, 9999},
      {HeroProperty::PROPERTY_MDEF, 9999},    {HeroProperty::PROPERTY_HIT, 9999},
      {HeroProperty::PROPERTY_MHIT, 9999},    {HeroProperty::PROPERTY_AVD, 9999},
      {HeroProperty::PROPERTY_MAVD, 9999},
  };
  // Ties the list to the enum: a new statistic type fails here until it gets a row with its cap.
  ASSERT_EQ(std::size(cases), static_cast<size_t>(HeroProperty::PROPERTY_TYPE_COUNT));
  HeroProperty* hero = HeroProperty::create(1);
  ASSERT_NE(hero, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type));
    // Stores just below, at and just above the cap, then the largest int. For a cap of 100 the
    // results are 99, 100, 100 and 100.
    const std::pair<int, int> stores[] = {{c.cap - 1, c.cap - 1},
                                          {c.cap, c.cap},
                                          {c.cap + 1, c.cap},
                                          {std::numeric_limits<int>::max(), c.cap},
                                          {-5, -5}};  // no lower bound
    for (const auto& [value, held] : stores) {
      // The same hero serves all the stores, so this also shows that a set replaces the held value
      // and does not add to it.
      hero->setHeroProperty(c.type, value);
      EXPECT_EQ(hero->getHeroProperty(c.type), held) << value;
    }
  }
}

TEST_F(HeroPropertyTest, StartsFromACopyOfItsRecord) {
  HeroProperty* hero = HeroProperty::create(1);
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(HeroProperty::sharedDataRead(), hero);
  EXPECT_EQ(hero->getHeroProperty(HeroProperty::PROPERTY_MAX_HP), 99999);  // 120000 capped
  EXPECT_EQ(hero->getHeroProperty(HeroProperty::PROPERTY_MAX_MP), 80);
  EXPECT_EQ(hero->getHeroProperty(HeroProperty::PROPERTY_POW), 12);
  EXPECT_EQ(hero->getHeroProperty(HeroProperty::PROPERTY_DEX), 9999);
  EXPECT_EQ(hero->getHeroProperty(HeroProperty::PROPERTY_WIS), -3);
  EXPECT_EQ(hero->getHeroProperty(HeroProperty::PROPERTY_LUK), 7);
  EXPECT_EQ(hero->getHeroProperty(HeroProperty::PROPERTY_DMG), 0);
  for (int slot = 0; slot < HeroProperty::SLOT_COUNT; ++slot) {
    // -1 marks an empty slot, for equipment and gems alike.
    EXPECT_EQ(hero->getHeroEquip(slot), -1);
    EXPECT_EQ(hero->getHeroGem(slot), -1);
  }
  // The copy answers after the loader has let its records go.
  HeroLoad::getInstance()->clearJson();
  EXPECT_EQ(hero->getSkillId(0), 120001);
  EXPECT_EQ(hero->getSkillId(11), 120012);
  // An index on either side of the twelve gives 0 and does not read outside the list.
  EXPECT_EQ(hero->getSkillId(12), 0);
  EXPECT_EQ(hero->getSkillId(-1), 0);
}

TEST_F(HeroPropertyTest, OneLiveInstance) {
  EXPECT_EQ(HeroProperty::sharedDataRead(), nullptr);
  HeroProperty* staff = HeroProperty::create(1);
  // A failed create returns null but leaves the current hero published, so a caller that ignores
  // the result goes on reading the earlier one.
  EXPECT_EQ(HeroProperty::create(5), nullptr);
  EXPECT_TRUE(logs.contains("hero.json has no hero 5"));
  EXPECT_EQ(HeroProperty::sharedDataRead(), staff);
  HeroProperty* sword = HeroProperty::create(0);
  ASSERT_NE(sword, nullptr);
  EXPECT_EQ(HeroProperty::sharedDataRead(), sword);
  EXPECT_EQ(sword->getSkillId(0), 0);  // its record has no skill list
  HeroProperty::releaseProperty();
  EXPECT_EQ(HeroProperty::sharedDataRead(), nullptr);
}

TEST_F(HeroPropertyTest, SlotsAndTypesOutsideTheirRangeAreRefused) {
  HeroProperty* hero = HeroProperty::create(1);
  ASSERT_NE(hero, nullptr);
  hero->setHeroEquip(1, 20003);
  EXPECT_EQ(hero->getHeroEquip(1), 20003);
  // -1 is accepted as an equipment id and empties the slot; only the slot number is checked for
  // range here.
  hero->setHeroEquip(1, -1);
  EXPECT_EQ(hero->getHeroEquip(1), -1);
  hero->setHeroEquip(3, 10001);
  hero->setHeroEquip(-1, 10001);
  // Counted before the getters run with bad arguments, so the two messages come from the refused
  // sets on slots 3 and -1.
  EXPECT_EQ(logs.count("no equipment slot"), 2u);
  EXPECT_EQ(hero->getHeroEquip(3), -1);
  EXPECT_EQ(hero->getHeroGem(-1), -1);

  hero->setHeroProperty(HeroProperty::PROPERTY_TYPE_COUNT, 5);
  hero->setHeroProperty(-1, 5);
  EXPECT_EQ(logs.count("no statistic of type"), 2u);
  EXPECT_EQ(hero->getHeroProperty(HeroProperty::PROPERTY_TYPE_COUNT), 0);
  EXPECT_EQ(hero->getHeroProperty(-1), 0);
  // The refused sets must not spill into a real statistic: maximum HP still has its starting
  // value.
  EXPECT_EQ(hero->getHeroProperty(HeroProperty::PROPERTY_MAX_HP), 99999);
}

}  // namespace
