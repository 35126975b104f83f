/*
 * Checks hero skills from three sides: the level and its entry in the save, the bonuses computed
 * from a table record, and the numbers put into description texts. The level tests change a skill
 * through GameData and read the save document back. The bonus test loads a one-row table of its
 * own, and the last test walks the committed skills, works out the expected text separately and
 * compares it with what the skill returns.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "InventoryFixture.h"
#include "data/GameData.h"
#include "data/Skill.h"
#include "data/SkillLoad.h"

namespace {

using inventorytest::InventoryFixture;

// Adds an independent way of filling descriptions to the inventory fixture, so that the expected
// texts don't come from the code under test.
class SkillTest : public InventoryFixture {
 protected:
  // Replaces the first '#' and, if a second number is given, the first '$'. With 16 and 44, "Power
  // +#, agility +$." becomes "Power +16, agility +44." Without a second number a '$' stays in the
  // text.
  static std::string filled(const std::string& disc, long long hash, std::optional<long long> dollar) {
    std::string text = disc;
    size_t at = text.find('#');
    if (at != std::string::npos) text.replace(at, 1, std::to_string(hash));
    at = text.find('$');
    if (dollar && at != std::string::npos) text.replace(at, 1, std::to_string(*dollar));
    return text;
  }
};

// setLv keeps the level between 1 and the maximum: 99 becomes the maximum and 0 becomes 1. Skill
// 110003 is the third of its hero, so its saved level is at row 2, column 1.
TEST_F(SkillTest, TheLevelStopsAtTheMaximumAndIsSaved) {
  Skill* skill = GameData::getInstance()->getHeroSkill(0, 110003);
  ASSERT_NE(skill, nullptr);
  EXPECT_EQ(skill->getLv(), 1);
  EXPECT_FALSE(skill->getIsLvMax());
  skill->setLv(99);
  EXPECT_EQ(skill->getLv(), skill->getMaxLevel());
  EXPECT_TRUE(skill->getIsLvMax());
  EXPECT_EQ(gamedata()["hero1stSkillVector"][2][1].GetInt(), skill->getMaxLevel());
  expectSaveInStep();
  skill->setLv(0);
  EXPECT_EQ(skill->getLv(), 1);
  expectSaveInStep();
}

TEST_F(SkillTest, EachSkillWritesItsOwnEntry) {
  GameData* data = GameData::getInstance();
  data->hero1SkillList.at(9)->setLv(4);
  EXPECT_EQ(gamedata()["hero1stSkillVector"][9][1].GetInt(), 4);
  data->hero2SkillList.at(11)->setLv(6);
  EXPECT_EQ(gamedata()["hero2ndSkillVector"][11][1].GetInt(), 6);
  expectSaveInStep();
  // The skills are fetched from the lists again after the restart. Row 10, next to the changed row
  // 11, must still be at level 1, which shows that the write hit one entry only.
  restart();
  EXPECT_EQ(data->hero1SkillList.at(9)->getLv(), 4);
  EXPECT_EQ(data->hero2SkillList.at(11)->getLv(), 6);
  EXPECT_EQ(data->hero2SkillList.at(10)->getLv(), 1);
}

// Kind 0 searches the first hero's list and kind 1 the second's. An id that exists but belongs to
// the other hero is not found, and any other kind gives null instead of falling back to a list.
TEST_F(SkillTest, HeroSkillsAreFoundByKindAndId) {
  GameData* data = GameData::getInstance();
  EXPECT_EQ(data->getHeroSkill(0, 110001), data->hero1SkillList.at(0));
  EXPECT_EQ(data->getHeroSkill(1, 120012), data->hero2SkillList.at(11));
  EXPECT_EQ(data->getHeroSkill(1, 110001), nullptr);
  EXPECT_EQ(data->getHeroSkill(2, 110001), nullptr);
  EXPECT_EQ(data->getHeroSkill(-1, 120001), nullptr);
}

// Scaled bonuses grow with the level; the others are the record's values at every level.
TEST_F(SkillTest, PassiveBonusesScaleAsTheirKeysSay) {
  const std::string row =
      R"([{"id": 110008, "name": "Iron Body", "iconId": "sk.png", "type": 1, "cost": 2, "useLevel": 3, "maxLevel": 10,)"
      R"( "dmgMod": 4, "modGrow": 5, "maxHp": 6, "maxMp": 7, "dmg": 8, "mDmg": 9, "pow": 4, "dex": 11, "wis": 12,)"
      R"( "luk": 13, "def": 14, "mDef": 15, "hit": 16, "mHit": 17, "avd": 18, "mAvd": 19, "crit": 20,)"
      R"( "critAdd": 21, "ignore": 22, "armor": 23, "effect": 24, "value1": 25, "value2": 26, "value3": 27,)"
      R"( "disc": "Power +#, agility +$.", "upGrade": 28}])";
  // The table has to be in place before create() looks up the id. Its bonus values differ from one
  // another, except that pow equals dmgMod, so a getter that reads the wrong field shows up.
  useTables({{"skill.json", row}});
  Skill* skill = Skill::create(110008);
  ASSERT_NE(skill, nullptr);
  skill->setLv(3);
  EXPECT_EQ(skill->getPow(), 12);
  // The text uses the level passed in, 4, and not the skill's own level 3: 4 * 4 = 16 and 4 * 11 =
  // 44.
  EXPECT_EQ(skill->getDisc(0, 4), "Power +16, agility +44.");
  EXPECT_TRUE(logs_.contains("strdisc = Power +16, agility +44."));
  // This id has no numbers under kind 1, so the marks stay as they are; a kind that is neither 0
  // nor 1 gives an empty text.
  EXPECT_EQ(skill->getDisc(1, 4), "Power +#, agility +$.");
  EXPECT_EQ(skill->getDisc(2, 1), "");

  // At level 1 scaled and fixed bonuses both equal the record, so this step checks which field
  // each getter reads. Level 2 below then tells the two groups apart.
  skill->setLv(1);
  const std::vector<int> once = {skill->getMaxMp(), skill->getMDmg(), skill->getDex(),    skill->getWis(),
                                 skill->getHit(),   skill->getCrit(), skill->getCritAdd(), skill->getIgnore(),
                                 skill->getArmor()};
  const std::vector<int> fixed = {skill->getMaxHp(), skill->getDmg(), skill->getLuk(), skill->getDef(),
                                  skill->getMDef(),  skill->getMHit(), skill->getAvd(), skill->getMAvd()};
  EXPECT_EQ(once, (std::vector<int>{7, 9, 11, 12, 16, 20, 21, 22, 23}));
  EXPECT_EQ(fixed, (std::vector<int>{6, 8, 13, 14, 15, 17, 18, 19}));
  // Damage is a base plus growth per level, dmgMod + level * modGrow, and the extra damage is
  // value1 + level * value2. The base itself does not grow: at level 2 the damage is 4 + 2 * 5 =
  // 14.
  EXPECT_EQ(skill->getHurtValue(), 4 + 5);
  EXPECT_EQ(skill->getExtraHurtValue(), 25 + 26);
  skill->setLv(2);
  EXPECT_EQ(skill->getMaxMp(), 14);
  EXPECT_EQ(skill->getArmor(), 46);
  EXPECT_EQ(skill->getMaxHp(), 6);
  EXPECT_EQ(skill->getLuk(), 13);
  EXPECT_EQ(skill->getHurtValue(), 4 + 2 * 5);
  EXPECT_EQ(skill->getHero2ndSkill12thValue(), 25 + 2 * 26);
  // These two return value1 and value3 as they stand, even though the skill is at level 2 here.
  EXPECT_EQ(skill->getHero1stSkill4thVertigoValue(), 25);
  EXPECT_EQ(skill->getHero1stSkill6thDuration(), 27);
}

// How a description number is formed from the record at a level L.
struct DiscNumber {
  enum Kind { NONE, DAMAGE, EXTRA, SCALED, FIXED } kind = NONE;
  // Points to the record's member to read. It is used by SCALED and FIXED only and must be set for
  // them, as reading through the null default is undefined.
  int SkillBase::*field = nullptr;

  // Works in long long, so level times growth can't overflow an int. NONE gives an empty result,
  // which tells filled() to leave the '$' alone.
  std::optional<long long> at(const SkillBase& s, long long level) const {
    switch (kind) {
      case DAMAGE:
        return s.dmgMod + level * s.modGrow;
      case EXTRA:
        return s.value1 + level * s.value2;
      case SCALED:
        return level * (s.*field);
      case FIXED:
        return s.*field;
      default:
        return std::nullopt;
    }
  }
};

// Every committed description gets its numbers, and none keeps a mark, at every level.
TEST_F(SkillTest, EveryCommittedDescriptionIsFilledIn) {
  const DiscNumber damage{DiscNumber::DAMAGE};
  const DiscNumber extra{DiscNumber::EXTRA};
  const DiscNumber none{};
  auto scaled = [](int SkillBase::*field) { return DiscNumber{DiscNumber::SCALED, field}; };
  auto fixed = [](int SkillBase::*field) { return DiscNumber{DiscNumber::FIXED, field}; };
  // Maps each skill id to its number for '#' and its number for '$'. The first must never be none,
  // because the test reads it without checking. A new skill in the table needs an entry here.
  const std::map<int, std::pair<DiscNumber, DiscNumber>> numbers = {
      {110001, {damage, none}},
      {110002, {damage, none}},
      {110003, {damage, none}},
      {110004, {damage, fixed(&SkillBase::value1)}},
      {110005, {damage, none}},
      {110006, {extra, fixed(&SkillBase::value3)}},
      {110007, {scaled(&SkillBase::hit), scaled(&SkillBase::crit)}},
      {110008, {scaled(&SkillBase::pow), scaled(&SkillBase::dex)}},
      {110009, {scaled(&SkillBase::armor), none}},
      {110010, {scaled(&SkillBase::ignore), none}},
      {110011, {scaled(&SkillBase::armor), scaled(&SkillBase::ignore)}},
      {110012, {extra, none}},
      {120001, {damage, none}},
      {120002, {damage, none}},
      {120003, {damage, none}},
      {120004, {damage, none}},
      {120005, {damage, none}},
      {120006, {damage, none}},
      {120007, {scaled(&SkillBase::mDmg), none}},
      {120008, {scaled(&SkillBase::wis), none}},
      {120009, {scaled(&SkillBase::maxMp), none}},
      {120010, {scaled(&SkillBase::crit), scaled(&SkillBase::ignore)}},
      {120011, {scaled(&SkillBase::critAdd), none}},
      {120012, {extra, none}},
  };
  const GameData* data = GameData::getInstance();
  // If the table had a record that neither hero carries, the loop below would pass without
  // checking it; comparing the totals catches that.
  ASSERT_EQ(data->hero1SkillList.size() + data->hero2SkillList.size(), SkillLoad::getInstance()->size());
  for (int kind = 0; kind <= 1; ++kind) {
    for (const Skill* skill : kind == 0 ? data->hero1SkillList : data->hero2SkillList) {
      const SkillBase& record = skill->getRecord();
      ASSERT_EQ(numbers.count(record.id), 1u) << record.id;
      const auto& [hash, dollar] = numbers.at(record.id);
      // The level is handed to getDisc, so every level can be checked without calling setLv and
      // touching the save.
      for (int level = 1; level <= record.maxLevel; ++level) {
        SCOPED_TRACE("skill " + std::to_string(record.id) + " level " + std::to_string(level));
        const std::string text = skill->getDisc(kind, level);
        EXPECT_EQ(text, filled(record.disc, *hash.at(record, level), dollar.at(record, level)));
        // filled() replaces just the first mark of each sort, so a repeated or unexpected mark
        // could survive in both texts and still compare equal. These two checks catch that.
        EXPECT_EQ(text.find('#'), std::string::npos);
        EXPECT_EQ(text.find('$'), std::string::npos);
      }
    }
  }
}

}  // namespace
