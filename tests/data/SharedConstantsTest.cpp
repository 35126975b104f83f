/*
 * Turns the shared name tables into lists of strings and compares them with texts written out
 * here. The helpers at the top bring both table types into one form, and build the long skin lists
 * from a number rule. The first test compares whole tables; the later ones pin single positions,
 * the link between the hero tables and two vector constants. No test changes shared state, so they
 * can run in any order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SharedConstants.h"

namespace {

using Names = std::vector<std::string>;

// Copies the C strings into std::string, so that a later comparison looks at the text and not at
// the pointers.
template <size_t Count>
Names namesOf(const std::array<const char*, Count>& table) {
  return Names(table.begin(), table.end());
}

// Overload for the skin tables, read through size() and operator[] by index. Copying each entry
// into a string at once keeps the result independent of how the table holds its text.
template <size_t Count>
Names namesOf(const SkinImageTable<Count>& table) {
  Names names;
  for (size_t i = 0; i < table.size(); ++i) names.emplace_back(table[i]);
  return names;
}

// "w", then firstNumber + i, then the suffix, for i = 0..count - 1.
Names skinNames(int firstNumber, int count, const std::string& suffix) {
  // With firstNumber 20001, count 20 and suffix "_1.png" this gives "w20001_1.png" up to
  // "w20020_1.png", as 20001 + 19 = 20020.
  Names names;
  for (int i = 0; i < count; ++i) names.push_back("w" + std::to_string(firstNumber + i) + suffix);
  return names;
}

// 35 names, where the number before the underscore equals the position, 0 to 34. A new name in the
// middle would shift every later one.
const Names HERO_ACTIONS = {
    "0_stand",     "1_move",      "2_ladder",    "3_climb",     "4_jump",      "5_jumpd",     "6_flydown",
    "7_landing",   "8_hit",       "9_blast",     "10_dead",     "11_attack1",  "12_atpass1",  "13_attack2",
    "14_atpass2",  "15_attack3",  "16_atpass3",  "17_strike1",  "18_stpass1",  "19_strike2",  "20_stpass2",
    "21_strike3",  "22_stpass3",  "23_compact1", "24_impact1",  "25_compact2", "26_impact2",  "27_compact3",
    "28_impact3",  "29_compact4", "30_impact4",  "31_compact5", "32_impact5",  "33_compact6", "34_impact6"};

// 23 names without a number prefix. They stand at 0 to 22 in the second hero's own table and at 35
// to 57 in the combined one.
const Names HERO2_BULLET_ACTIONS = {
    "attack1_1", "attack1_2", "attack1_3", "attack1_4", "attack1_5", "attack1_6", "strike1_1", "strike1_2",
    "strike2_1", "strike3_1", "impact1_1", "impact1_2", "impact2_1", "impact3_1", "impact3_2", "impact3_3",
    "impact3_4", "impact4_1", "impact4_2", "impact5_1", "impact6_1", "impact6_2", "impact6_3"};

// Takes the first list by value, so appending to it leaves HERO_ACTIONS unchanged for the other
// case that uses it.
Names joined(Names first, const Names& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// Every name table whole, in index order: the armatures, room maps, skins and the save look
// these texts up, so one mistyped or shifted entry breaks them.
TEST(SharedConstants, NameTablesHoldTheirTextsInOrder) {
  // The table name is carried along for the failure message, since the compared lists don't say
  // which constant they came from.
  struct Case {
    const char* table;
    Names actual;
    Names expected;
  };
  const Case cases[] = {
      {"mapVectorKey", namesOf(mapVectorKey), {"map1Vector", "map2Vector", "map3Vector", "map4Vector"}},
      {"difficultyName", namesOf(difficultyName), {"normal", "hard", "hell"}},
      {"tipsFontName", {tipsFontName}, {"Arial-BoldMT"}},
      {"attackRectName", namesOf(attackRectName), {"attack_rect", "attack_rect2"}},
      {"attackOffsetEventName", {attackOffsetEventName}, {"attack2offsetx"}},
      {"boxActionName", namesOf(boxActionName), {"box", "stand", "iconappear", "backlight"}},
      {"mapObjectName", namesOf(mapObjectName),
       {"ground", "platform", "ladderup1", "ladderup2", "ladderup3", "ladderdown1", "ladderdown2", "ladderdown3",
        "mapbox", "mapexit", "mapland", "mapair"}},
      {"enemyActionName", namesOf(enemyActionName),
       {"stand", "move", "attack", "normal", "stay", "blast", "highblast", "pursuit", "flydown", "landing", "die",
        "bullet"}},
      {"bossActionName", namesOf(bossActionName),
       {"stand", "move", "normal", "stay", "blast", "highblast", "pursuit", "flydown", "landing", "die", "fury",
        "impact", "attack1", "attack2", "attack3", "attack4", "attack5", "attack6", "attack"}},
      {"heroActionName", namesOf(heroActionName), HERO_ACTIONS},
      {"hero1BulletActionName", namesOf(hero1BulletActionName),
       {"jumpd_1", "attack1_1", "attack2_1", "attack3_1", "strike1_1", "strike2_1", "strike3_1", "impact1_1",
        "impact2_1", "impact3_1", "impact4_1", "impact5_1", "impact5_2"}},
      {"hero2BulletActionName", namesOf(hero2BulletActionName), HERO2_BULLET_ACTIONS},
      {"hero2ndActionName", namesOf(hero2ndActionName), joined(HERO_ACTIONS, HERO2_BULLET_ACTIONS)},
      {"frameEventName", namesOf(frameEventName),
       {"at1_hit1", "at1_hit2", "at1_hit3", "at1_hit4", "at1_hit5", "at2_hit1", "at2_hit2", "at2_hit3",
        "at2_hit4", "at2_hit5", "at_slow", "at_resume", "at_shake", "at_alwaysshake", "at_bullet_h1_impact4",
        "at_bullet_h2_jumpd", "at_bullet_h2_attack2", "at_bullet_h2_strike2", "at_bullet_h2_impact2",
        "at_bullet_h2_impact3", "at_bullet_h2_impact5", "at_bullet_h2_impact6"}},
      {"weaponImage10", namesOf(weaponImage10), skinNames(10001, 27, ".png")},
      {"weaponImage11", namesOf(weaponImage11), skinNames(11001, 27, ".png")},
      {"weaponImage20", namesOf(weaponImage20), skinNames(20001, 20, ".png")},
      {"weaponImage20b", namesOf(weaponImage20b), skinNames(20001, 20, "_1.png")},
  };
  // Vector equality covers length as well as order, so a missing or extra entry fails too. EXPECT
  // lets the remaining tables be compared after a mismatch.
  for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected) << c.table;
}

TEST(SharedConstants, SkinTablesFollowTheirNumberRule) {
  // The sizes are asserted first because the lines below index up to the last entry, 26 or 19, and
  // must not read past the end of a shorter table.
  ASSERT_EQ(weaponImage10.size(), 27u);
  ASSERT_EQ(weaponImage11.size(), 27u);
  ASSERT_EQ(weaponImage20.size(), 20u);
  ASSERT_EQ(weaponImage20b.size(), 20u);
  EXPECT_STREQ(weaponImage10[0], "w10001.png");
  // The last index is 26, and 10001 + 26 = 10027.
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
    // The offset 35 is the number of hero actions, so index 35 must hold "attack1_1". Adding a
    // hero action moves this boundary, and the literal has to move with it.
    EXPECT_STREQ(hero2ndActionName[35 + i], hero2BulletActionName[i]);
  }
  // The index of a hero action is its state number, which its name also carries.
  for (size_t i = 0; i < heroActionName.size(); ++i) {
    // rfind with position 0 tests only the start of the name. The underscore belongs to the prefix
    // so that index 1 matches "1_move" but would not match "11_attack1".
    EXPECT_EQ(std::string(heroActionName[i]).rfind(std::to_string(i) + "_", 0), 0u) << heroActionName[i];
  }
}

TEST(SharedConstants, IndexedNamesThatOtherTablesAndMapsRelyOn) {
  EXPECT_STREQ(mapObjectName[8], "mapbox");
  EXPECT_STREQ(mapObjectName[10], "mapland");
  EXPECT_STREQ(mapObjectName[11], "mapair");
  // The same word can sit at different positions in the two action tables: "die" is 10 for enemies
  // but 9 for bosses, so an index from one table must not be used in the other.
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
