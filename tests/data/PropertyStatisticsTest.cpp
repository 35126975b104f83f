#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "data/FixtureTables.h"
#include "data/DataBase.h"
#include "data/Equip.h"
#include "data/GameData.h"
#include "data/Gem.h"
#include "data/Property.h"
#include "data/Skill.h"

namespace {

using datatest::equipRow;
using datatest::FixtureRow;
using datatest::gemRow;
using datatest::heroRow;
using datatest::skillRow;

constexpr const char* HERO0_SKILLS =
    "110001:110002:110003:110004:110005:110006:110007:110008:110009:110010:110011:110012";

// A hero of kind 0 bound to a fixture record, with owned pieces, gems and skills placed by hand
// into the inventory.
class PropertyStatisticsTest : public ::testing::Test {
 protected:
  void load(FixtureRow hero, std::vector<FixtureRow> skills, std::vector<FixtureRow> pieces,
            std::vector<FixtureRow> gems) {
    tables.write("hero.json", {hero.set("id", 0).set("skill", HERO0_SKILLS)});
    tables.write("skill.json", skills);
    tables.write("equip.json", pieces);
    tables.write("gem.json", gems);
    ASSERT_TRUE(tables.loadAll());
    ASSERT_TRUE(property.heroPropertyInit(0));
  }
  // An owned piece restored from a save entry, so its bonus effect is the one given (its record
  // must have "effect" 1, a rolled effect, for the saved id to count).
  Equip* own(int id, int markID, int effectID = 0, int effectValue = 0) {
    DataBase* db = DataBase::getInstance();
    db->addEquip(true, 0, 1, id, markID, effectID, effectValue, "");
    Equip* piece = Equip::createEquip(static_cast<int>((*db)["gamedata"]["equipVector"].Size()) - 1);
    EXPECT_NE(piece, nullptr);
    GameData::getInstance()->equipList.pushBack(piece);
    return piece;
  }
  void ownGem(int id) {
    Gem* gem = Gem::create(id);
    ASSERT_NE(gem, nullptr);
    gem->addNum(1);
    GameData::getInstance()->gemList.pushBack(gem);
  }
  // All twelve skills of kind 0 at level 1, the given ones at their level.
  void learnSkills(std::map<int, int> levels = {}) {
    for (int id = 110001; id <= 110012; ++id) {
      Skill* skill = Skill::create(id);
      ASSERT_NE(skill, nullptr) << id;
      if (levels.count(id)) skill->setLv(levels[id]);
      GameData::getInstance()->hero1SkillList.pushBack(skill);
    }
  }
  // Level, star and badge set; maximum HP and MP first, then the nineteen statistics.
  void compute(int level, int star, int badge) {
    property.initStarLevel(star, badge);
    property.initLevel(level);
    property.initExp(0);
    property.updateHeroProperty();
  }
  static std::vector<FixtureRow> plainSkills() {
    std::vector<FixtureRow> rows;
    for (int id = 110001; id <= 110012; ++id) rows.push_back(skillRow(id));
    return rows;
  }

  datatest::TableFixture tables;
  datatest::SaveFixture save;
  Property property;
};

TEST_F(PropertyStatisticsTest, EveryFormulaOnAHandComputedHero) {
  std::vector<FixtureRow> skills = plainSkills();
  skills[0].set("pow", 100);  // an active skill: never counted
  skills[6].set("useLevel", 5).set("pow", 2).set("crit", 1).set("maxHp", 50);  // passive, level 3
  skills[7].set("useLevel", 20).set("dmg", 30);                                 // passive, locked
  skills[8].set("ignore", 2);
  skills[9].set("armor", 5);
  load(heroRow(0)
           .set("initHp", 5000)
           .set("hpGrow", 30)
           .set("initMp", 80)
           .set("initPow", 10)
           .set("initDex", 8)
           .set("initWis", 6)
           .set("initLuk", 4)
           .set("powGrow", 1.5)
           .set("dexGrow", 1.0)
           .set("wisGrow", 0.5)
           .set("lukGrow", 0.25),
       skills,
       {equipRow(10001).set("effect", 1).set("dmg", 12).set("pow", 5).set("def", 7).set("hit", 3),
        equipRow(20001).set("effect", 1).set("type", 10).set("dex", 2).set("mDef", 5).set("avd", 1)},
       {gemRow(9001).set("pow", 3).set("def", 2).set("mDmg", 5), gemRow(9002).set("pow", 1000), gemRow(9003)});
  own(10001, 0, 2, 4);   // worn weapon, bonus effect pow +4
  own(10001, 1, 2, 50);  // the same id, another markID, not worn
  own(20001, 1, 10, 20);  // worn hat, critical bonus +20
  ownGem(9001);
  ownGem(9002);  // owned, in no slot
  learnSkills({{110007, 3}});
  property.updateEquip(0, 10001, 0);
  property.updateEquip(1, 20001, 1);
  property.updateGem(0, 9001);
  property.updateGem(1, 9001);  // the same gem twice counts twice
  property.updateGem(2, 9003);  // not owned: nothing
  compute(10, 2, 0);

  // pow 10 + 10 x 1.5 x 2 + 5 (piece) + 4 (effect) + 2 x 3 (skill) + 3 x 2 (gems)
  EXPECT_EQ(property.getPow(), 61);
  EXPECT_EQ(property.getDex(), 30);  // 8 + 20 + 2
  EXPECT_EQ(property.getWis(), 16);  // 6 + 10
  EXPECT_EQ(property.getLuk(), 9);   // 4 + 5
  EXPECT_EQ(property.getDmg(), 112);   // 100 + 12; the locked skill's 30 is not counted
  EXPECT_EQ(property.getMDmg(), 110);  // 100 + 5 x 2
  EXPECT_EQ(property.getMaxHp(), 5410);  // 5000 + 300 x 1.2 + 50
  EXPECT_EQ(property.getCurrentHp(), 5410);
  EXPECT_EQ(property.getMaxMp(), 80);
  EXPECT_EQ(property.getCurrentMp(), 80);
  // 50 + 4 x 14 (skill levels) + 5 + 61/30 + 30/30 + 16/30 + 9/30 + 112 + 110 + 120
  EXPECT_EQ(property.getCapacity(), 456);
  EXPECT_EQ(property.getAtk(), 306);   // (244 + 30) x 112 / 100
  EXPECT_EQ(property.getMAtk(), 80);   // (64 + 9) x 110 / 100
  EXPECT_EQ(property.getCrit(), 18);   // 15 + 1 x 3
  EXPECT_EQ(property.getCritAdd(), 70);  // 50 + 20
  EXPECT_EQ(property.getIgnore(), 2);
  EXPECT_EQ(property.getArmor(), 5);
  EXPECT_EQ(property.getDef(), 110);   // 15 + 73.2 + 6.4 + 4.5 + 7 + 4 = 110.1
  EXPECT_EQ(property.getMDef(), 68);   // 15 + 24.4 + 19.2 + 4.5 + 5 = 68.1
  EXPECT_EQ(property.getHit(), 48);    // 9 + 36 + 3
  EXPECT_EQ(property.getMHit(), 26);   // 16 + 10.8
  EXPECT_EQ(property.getAvd(), 49);    // 18 + 30 + 1
  EXPECT_EQ(property.getMAvd(), 34);   // 18 + 16
}

TEST_F(PropertyStatisticsTest, CapsHoldAtTheirBoundary) {
  struct Case {
    const char* what;
    int initPow, initHp;
    double powGrow;
    int hpGrow, level, star, badge;
    int pow, maxHp;
  };
  const Case cases[] = {
      {"below both caps", 9998, 99998, 0.0, 0, 1, 1, 0, 9998, 99998},
      {"exactly at the caps", 9999, 99999, 0.0, 0, 1, 1, 0, 9999, 99999},
      {"badges push pow over", 9990, 0, 0.0, 0, 1, 5, 1, 9999, 0},
      {"level 200, star 5, large growth", 0, 0, 50.0, 0, 200, 5, 0, 9999, 0},
      {"maxHp formula past 100000", 0, 90000, 0.0, 100, 200, 5, 0, 0, 99999},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    tables.write("hero.json", {heroRow(0)
                                   .set("initPow", c.initPow)
                                   .set("initHp", c.initHp)
                                   .set("powGrow", c.powGrow)
                                   .set("hpGrow", c.hpGrow)
                                   .set("skill", HERO0_SKILLS)});
    ASSERT_TRUE(tables.loadAll());
    ASSERT_TRUE(property.heroPropertyInit(0));
    compute(c.level, c.star, c.badge);
    EXPECT_EQ(property.getPow(), c.pow);
    EXPECT_EQ(property.getMaxHp(), c.maxHp);
    EXPECT_EQ(property.getCurrentHp(), c.maxHp);
  }
}

TEST_F(PropertyStatisticsTest, DamageAttackAndPercentCaps) {
  std::vector<FixtureRow> skills = plainSkills();
  skills[0].set("maxLevel", 3000);
  skills[6].set("crit", 90).set("ignore", 101).set("armor", 100).set("dmg", 2000).set("mDmg", 998).set("maxMp", 5000);
  load(heroRow(0).set("initPow", 9999).set("initDex", 9999).set("initWis", 9999), skills,
       {equipRow(10001).set("effect", 1)}, {});
  own(10001, 0, 10, 99);
  learnSkills({{110001, 3000}});
  property.updateEquip(0, 10001, 0);
  compute(1, 1, 0);
  EXPECT_EQ(property.getCrit(), 100);      // 90 + 15
  EXPECT_EQ(property.getCritAdd(), 149);   // 50 + 99 stays below 150
  EXPECT_EQ(property.getIgnore(), 100);
  EXPECT_EQ(property.getArmor(), 100);
  EXPECT_EQ(property.getDmg(), 999);
  EXPECT_EQ(property.getMDmg(), 999);      // 998 + 100
  EXPECT_EQ(property.getMaxMp(), 999);
  EXPECT_EQ(property.getAtk(), 99999);     // (4 x 9999 + 9999) x 999 / 100 = 499450
  EXPECT_EQ(property.getMAtk(), 99999);    // 4 x 9999 x 999 / 100 = 399560
  EXPECT_EQ(property.getDef(), 9999);      // 20997.9
  EXPECT_EQ(property.getCapacity(), 9999);  // 4 x 3011 skill levels alone pass it

  GameData::getInstance()->equipList.erase(0);
  own(10001, 0, 10, 101);
  compute(1, 1, 0);
  EXPECT_EQ(property.getCritAdd(), 150);   // 50 + 101 is capped
}

// pow is a double-precision sum, the defensive statistics single-precision ones; both truncate.
TEST_F(PropertyStatisticsTest, PrecisionOfTheAttributeAndDefenceSums) {
  load(heroRow(0).set("initPow", 18).set("initDex", 1).set("initWis", 1).set("initLuk", 1), plainSkills(), {}, {});
  compute(1, 1, 0);
  // 0.5 + 21.6 + 0.4 + 0.5 is 23 in single precision (22.999999999999996 in double).
  EXPECT_EQ(property.getDef(), 23);

  tables.write("hero.json", {heroRow(0).set("powGrow", 0.29).set("skill", HERO0_SKILLS)});
  ASSERT_TRUE(tables.loadAll());
  ASSERT_TRUE(property.heroPropertyInit(0));
  compute(100, 1, 0);
  // 100 x 0.29 is 28.999999999999996 in double precision (29 in single).
  EXPECT_EQ(property.getPow(), 28);
}

TEST_F(PropertyStatisticsTest, PassiveSkillCountsFromItsUseLevel) {
  std::vector<FixtureRow> skills = plainSkills();
  skills[11].set("useLevel", 30).set("dex", 4);
  load(heroRow(0), skills, {}, {});
  learnSkills({{110012, 2}});
  compute(29, 1, 0);
  EXPECT_EQ(property.getDex(), 0);
  compute(30, 1, 0);
  EXPECT_EQ(property.getDex(), 8);
}

TEST_F(PropertyStatisticsTest, HpAndMpOperations) {
  load(heroRow(0).set("initHp", 33).set("initMp", 200), plainSkills(), {}, {});
  compute(1, 1, 0);
  property.addHpByPoint();  // 33 x 3 / 100 truncates to 0
  EXPECT_EQ(property.getCurrentHp(), 33);
  property.subHp(40);
  EXPECT_EQ(property.getCurrentHp(), 0);
  property.addHp(10);
  EXPECT_EQ(property.getCurrentHp(), 10);
  property.addHp(100);
  EXPECT_EQ(property.getCurrentHp(), 33);
  property.addHpByItem();  // at full HP: 33 + 16, past the maximum
  EXPECT_EQ(property.getCurrentHp(), 49);

  property.subMp(150);
  EXPECT_EQ(property.getCurrentMp(), 50);
  property.addMpByPoint();
  EXPECT_EQ(property.getCurrentMp(), 56);
  property.addMpByItem();
  EXPECT_EQ(property.getCurrentMp(), 156);
  property.addMp(1000);
  EXPECT_EQ(property.getCurrentMp(), 200);
  property.subMp(201);
  EXPECT_EQ(property.getCurrentMp(), 0);
}

// Every statistic a hero shows, by name, so that a difference names what moved.
std::map<std::string, int> statisticsOf(const Property& hero) {
  return {{"pow", hero.getPow()},         {"dex", hero.getDex()},         {"wis", hero.getWis()},
          {"luk", hero.getLuk()},         {"dmg", hero.getDmg()},         {"mDmg", hero.getMDmg()},
          {"capacity", hero.getCapacity()}, {"atk", hero.getAtk()},       {"mAtk", hero.getMAtk()},
          {"crit", hero.getCrit()},       {"critAdd", hero.getCritAdd()}, {"ignore", hero.getIgnore()},
          {"armor", hero.getArmor()},     {"def", hero.getDef()},         {"mDef", hero.getMDef()},
          {"hit", hero.getHit()},         {"mHit", hero.getMHit()},       {"avd", hero.getAvd()},
          {"mAvd", hero.getMAvd()},       {"maxHp", hero.getMaxHp()},     {"currentHp", hero.getCurrentHp()},
          {"maxMp", hero.getMaxMp()},     {"currentMp", hero.getCurrentMp()}};
}

// One worn piece whose only bonus is effect id k, worth EFFECT_VALUE, against the same hero
// wearing a piece without it. The ids 2..10 raise the statistic they name by the value; the
// others act in combat or on the results screen and change no statistic. Where the raised
// statistic feeds others (the attributes into attack, defence and combat power, dmg and mDmg
// into attack), the whole hero must match one wearing a piece that carries the same amount as
// its own statistic instead.
TEST_F(PropertyStatisticsTest, EachBonusEffectRaisesOnlyTheStatisticItNames) {
  constexpr int EFFECT_VALUE = 7;
  constexpr int PLAIN_PIECE = 10001;
  struct Case {
    int effectId;
    const char* statistic;  // null: no statistic changes
    int referencePiece;     // 0: no other statistic may change
  };
  const Case cases[] = {
      {2, "pow", 10002},  {3, "dex", 10003},     {4, "wis", 10004},     {5, "luk", 10005},
      {6, "maxHp", 0},    {7, "maxMp", 0},       {8, "dmg", 10006},     {9, "mDmg", 10007},
      {10, "critAdd", 0}, {11, nullptr, 0},      {12, nullptr, 0},      {13, nullptr, 0},
      {14, nullptr, 0},   {15, nullptr, 0},      {16, nullptr, 0},      {17, nullptr, 0},
      {18, nullptr, 0},   {19, nullptr, 0},
  };
  std::vector<FixtureRow> pieces = {equipRow(PLAIN_PIECE).set("effect", 1)};
  const std::pair<int, const char*> references[] = {{10002, "pow"}, {10003, "dex"}, {10004, "wis"},
                                                    {10005, "luk"}, {10006, "dmg"}, {10007, "mDmg"}};
  for (const auto& [id, statistic] : references) pieces.push_back(equipRow(id).set(statistic, EFFECT_VALUE));
  // Below every cap; maximum HP stays within its thousand, so combat power does not see +7.
  load(heroRow(0).set("initHp", 1200).set("initMp", 90).set("initPow", 40).set("initDex", 31).set("initWis", 22)
           .set("initLuk", 13),
       plainSkills(), pieces, {});
  learnSkills();
  own(PLAIN_PIECE, 0);
  for (const auto& reference : references) own(reference.first, 0);

  auto wearing = [this](int id, int markID) {
    property.updateEquip(Property::WEAPON_SLOT, id, markID);
    compute(1, 1, 0);
    return statisticsOf(property);
  };
  const std::map<std::string, int> plain = wearing(PLAIN_PIECE, 0);
  int markID = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE("effect " + std::to_string(c.effectId));
    own(PLAIN_PIECE, ++markID, c.effectId, EFFECT_VALUE);
    const std::map<std::string, int> withEffect = wearing(PLAIN_PIECE, markID);
    std::map<std::string, int> expected = c.referencePiece ? wearing(c.referencePiece, 0) : plain;
    if (c.statistic) {
      EXPECT_EQ(withEffect.at(c.statistic), plain.at(c.statistic) + EFFECT_VALUE) << c.statistic;
      if (!c.referencePiece) expected[c.statistic] += EFFECT_VALUE;
    }
    if (c.effectId == 6) expected["currentHp"] += EFFECT_VALUE;
    if (c.effectId == 7) expected["currentMp"] += EFFECT_VALUE;
    EXPECT_EQ(withEffect, expected);
  }
}

TEST(PropertyUnboundTest, AnUnboundHeroAnswersNeutralValues) {
  datatest::TableFixture tables;
  datatest::SaveFixture save;
  Property property;
  EXPECT_FALSE(property.heroPropertyInit(0));  // no hero table at all
  EXPECT_FALSE(property.heroPropertyExtraInit());
  property.initLevel(10);
  property.updateHeroProperty();
  EXPECT_EQ(property.getMaxHp(), 0);
  EXPECT_EQ(property.getPow(), 0);
  EXPECT_EQ(property.getCapacity(), 0);
  EXPECT_EQ(property.getCrit(), 0);
  EXPECT_EQ(property.getEquip(0), nullptr);
  EXPECT_EQ(property.getCurrentWeaponImageID(), -1);
  EXPECT_EQ(property.getName(), "");
}

}  // namespace
