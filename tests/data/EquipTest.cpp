#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "InventoryFixture.h"
#include "data/DataBase.h"
#include "data/Equip.h"
#include "data/GameData.h"
#include "engine/platform/Log.h"

namespace {

using inventorytest::InventoryFixture;

// Fixture equipment appended to the committed rows: 40000 + n for the effect cases, and pieces
// with one statistic rule each.
constexpr int NO_EFFECT = 41000;
constexpr int NEGATIVE_EFFECT = 41001;
constexpr int ROLLED_EFFECT = 41002;
constexpr int WALKING_EFFECT = 41003;
constexpr int UNMARKED_EFFECT = 41004;
constexpr int MISSING_EFFECT = 41005;
constexpr int MAX_HP_EFFECT = 41006;
constexpr int GROWING = 41010;

std::string equipRow(int id, int effect, int minValue, int maxValue, int useLevel, const std::string& stats) {
  return engine::formatString(
      R"({"id": %d, "name": "Piece %d", "iconId": "eq%d.png", "type": 0, "imageId": 1, "grade": 1, "useLevel": %d, %s,)"
      R"( "effect": %d, "minValue": %d, "maxValue": %d, "disc": "A piece.", "buy": 10, "sell": 5, "buyType": 0,)"
      R"( "dungeon": "{1,1,1}"})",
      id, id, id, useLevel, stats.c_str(), effect, minValue, maxValue);
}

const std::string NO_STATS =
    R"("dmg": 0, "mDmg": 0, "pow": 0, "dex": 0, "wis": 0, "luk": 0, "def": 0, "mDef": 0, "hit": 0, "mHit": 0,)"
    R"( "avd": 0, "mAvd": 0)";
const std::string GROWING_STATS =
    R"("dmg": 12, "mDmg": 0, "pow": 25, "dex": 10, "wis": 1, "luk": 0, "def": 30, "mDef": -4, "hit": 3, "mHit": 0,)"
    R"( "avd": 0, "mAvd": 0)";

// The low end of every effect row's roll v; 0, so that a roll of 0 can be scripted.
constexpr int VALUE_MIN = 0;

std::string effectRow(int effect, const char* disc) {
  return engine::formatString(R"({"effect": %d, "valueMin": %d, "valueMax": 10, "disc": "%s"})", effect, VALUE_MIN,
                              disc);
}

// Every effect id 2..20 has one row "E<id> +#"; 11 has a row without a mark before its real one,
// 12 only a row without a mark, 14 a text with two marks; 21 has no row.
std::string weaponEffects() {
  std::vector<std::string> rows;
  for (int id = 2; id <= 20; ++id) {
    if (id == 11) rows.push_back(effectRow(id, "No mark here"));
    if (id == 12) {
      rows.push_back(effectRow(id, "Freeze without a number"));
      continue;
    }
    const std::string disc = id == 11 ? "Burn +#%" : id == 14 ? "A#B#C" : "E" + std::to_string(id) + " +#";
    rows.push_back(effectRow(id, disc.c_str()));
  }
  std::string table = "[";
  for (size_t i = 0; i < rows.size(); ++i) table += (i ? "," : "") + rows[i];
  return table + "]";
}

// An effect fixed by the record, the roll v of its row and, for id 6, the second roll r.
struct EffectCase {
  int effectId;
  int useLevel;
  int v;
  std::optional<int> r;
  int value;
  std::string text;
};

const std::vector<EffectCase>& effectCases() {
  static const std::vector<EffectCase> cases = {
      {2, 30, 4, {}, 27, "E2 +27"},      // 30 × 4 / 10 + 30 / 2
      {3, 45, 7, {}, 53, "E3 +53"},      // 315 / 10 + 22, both divisions cut
      {4, 25, 8, {}, 32, "E4 +32"},      // 200 / 10 + 12
      {5, 1, 1, {}, 0, "E5 +0"},         // 1 / 10 + 1 / 2
      {5, 50, 3, {}, 40, "E5 +40"},      // 150 / 10 + 25
      {6, 45, 3, 250, 750, "E6 +750"},   // (45 / 20 + 1) × r, r in 100..900
      {6, 19, 10, 10000, 10000, "E6 +10000"},
      {6, 20, 2, 100, 200, "E6 +200"},   // r at the bottom of 100..400
      {7, 10, 6, {}, 60, "E7 +60"},
      {8, 10, 9, {}, 9, "E8 +9"},
      {9, 10, 6, {}, 6, "E9 +6"},
      {10, 10, 5, {}, 5, "E10 +5"},
      {13, 10, 4, {}, 4, "E13 +4"},
      {15, 10, 10, {}, 10, "E15 +10"},
      {16, 10, 9, {}, 9, "E16 +9"},
      {17, 10, 2, {}, 100, "E17 +100"},
      {18, 10, 6, {}, 60, "E18 +60"},
      {19, 10, 3, {}, 60, "E19 +60"},
      {20, 10, 4, {}, 0, "E20 +0"},      // no rule: the value stays, the text still takes it
      {14, 10, 3, {}, 3, "A3B#C"},       // only the first mark is replaced
  };
  return cases;
}

std::string fixtureEquipTable() {
  std::ifstream in(std::string(KIVOTRA_ASSETS_DIR) + "/data/equip.json");
  std::stringstream committed;
  committed << in.rdbuf();
  std::string table = committed.str();
  table.resize(table.rfind(']'));
  for (size_t i = 0; i < effectCases().size(); ++i) {
    const EffectCase& c = effectCases()[i];
    table += "," + equipRow(40000 + static_cast<int>(i), c.effectId, 0, 0, c.useLevel, NO_STATS);
  }
  table += "," + equipRow(NO_EFFECT, 0, 2, 19, 30, NO_STATS);
  table += "," + equipRow(NEGATIVE_EFFECT, -3, 2, 19, 30, NO_STATS);
  table += "," + equipRow(ROLLED_EFFECT, 1, 2, 19, 30, NO_STATS);
  table += "," + equipRow(WALKING_EFFECT, 11, 0, 0, 30, NO_STATS);
  table += "," + equipRow(UNMARKED_EFFECT, 12, 0, 0, 30, NO_STATS);
  table += "," + equipRow(MISSING_EFFECT, 21, 0, 0, 30, NO_STATS);
  table += "," + equipRow(MAX_HP_EFFECT, 6, 0, 0, 45, NO_STATS);
  table += "," + equipRow(GROWING, 0, 0, 0, 30, GROWING_STATS);
  return table + "]";
}

class EquipTest : public InventoryFixture {
 protected:
  void SetUp() override {
    InventoryFixture::SetUp();
    useTables({{"equip.json", fixtureEquipTable()}, {"weaponEffect.json", weaponEffects()}});
  }
  // A sentinel draw that stays queued when nothing is rolled.
  static constexpr uint32_t SENTINEL = 123456;
};

TEST_F(EquipTest, EffectValuesFollowTheRuleOfTheirId) {
  for (size_t i = 0; i < effectCases().size(); ++i) {
    const EffectCase& c = effectCases()[i];
    SCOPED_TRACE("effect " + std::to_string(c.effectId) + ", useLevel " + std::to_string(c.useLevel));
    scriptRoll(VALUE_MIN, c.v);
    if (c.r) scriptRoll(100, *c.r);
    Equip* piece = Equip::create(40000 + static_cast<int>(i));
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(random_->pending(), 0u);
    EXPECT_EQ(piece->getEffectID(), c.effectId);
    EXPECT_EQ(piece->getEffectValue(), c.value);
    EXPECT_EQ(piece->getEffectDisc(), c.text);
  }
}

TEST_F(EquipTest, NoEffectRollsNothing) {
  random_->push(SENTINEL);
  for (int id : {NO_EFFECT, NEGATIVE_EFFECT, MISSING_EFFECT}) {
    Equip* piece = Equip::create(id);
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->getEffectValue(), 0);
    EXPECT_EQ(piece->getEffectDisc(), "");
  }
  EXPECT_EQ(random_->pending(), 1u);
  EXPECT_EQ(Equip::create(NO_EFFECT)->getEffectID(), 0);
  EXPECT_EQ(Equip::create(NEGATIVE_EFFECT)->getEffectID(), -3);
  EXPECT_EQ(Equip::create(MISSING_EFFECT)->getEffectID(), 21);
}

TEST_F(EquipTest, AnEffectOfOneRollsItsIdFirst) {
  scriptRoll(2, 8);
  scriptRoll(VALUE_MIN, 5);
  Equip* piece = Equip::create(ROLLED_EFFECT);
  EXPECT_EQ(piece->getEffectID(), 8);
  EXPECT_EQ(piece->getEffectValue(), 5);
  EXPECT_EQ(piece->getEffectDisc(), "E8 +5");
}

// A roll of 0 leaves the HP roll's bounds inverted (100 above 0): it takes its lower bound, as
// every inverted roll does, and draws nothing.
TEST_F(EquipTest, AMaximumHpRollOfZeroTakesTheLowestBonus) {
  scriptRoll(VALUE_MIN, 0);
  random_->push(SENTINEL);
  Equip* piece = Equip::create(MAX_HP_EFFECT);
  ASSERT_NE(piece, nullptr);
  EXPECT_EQ(random_->pending(), 1u);
  EXPECT_EQ(piece->getEffectValue(), 300);  // (45 / 20 + 1) × 100
  EXPECT_EQ(piece->getEffectDisc(), "E6 +300");
}

// A row without a mark does not end the walk: the next row of the id rolls again.
TEST_F(EquipTest, ARowWithoutAMarkPassesToTheNextRowOfTheId) {
  scriptRoll(VALUE_MIN, 3);
  scriptRoll(VALUE_MIN, 7);
  Equip* walking = Equip::create(WALKING_EFFECT);
  EXPECT_EQ(random_->pending(), 0u);
  EXPECT_EQ(walking->getEffectValue(), 7);
  EXPECT_EQ(walking->getEffectDisc(), "Burn +7%");

  scriptRoll(VALUE_MIN, 4);
  Equip* unmarked = Equip::create(UNMARKED_EFFECT);
  EXPECT_EQ(unmarked->getEffectValue(), 4);
  EXPECT_EQ(unmarked->getEffectDisc(), "Freeze without a number");
}

struct GrowthCase {
  int level;
  float rate;
  // dmg, mDmg, pow, dex, wis, def, mDef, hit after one step from the record's values.
  std::vector<int> stats;
};

std::vector<int> statsOf(const Equip& piece) {
  return {piece.getDmg(), piece.getMDmg(), piece.getPow(), piece.getDex(),
          piece.getWis(), piece.getDef(),  piece.getMDef(), piece.getHit()};
}

// The record holds dmg 12, mDmg 0, pow 25, dex 10, wis 1, def 30, mDef -4, hit 3. The products
// are rounded to single precision before the ceiling: 10 × 0.1f and 30 × 0.1f round to 1 and 3,
// 10 × 0.3f and 30 × 0.3f to 3 and 9 (in double precision they would gain one more).
TEST_F(EquipTest, OneEnhancementStepGrowsByTheNewLevelsRate) {
  const std::vector<GrowthCase> cases = {
      {-1, 0.1f, {12, 0, 25, 10, 1, 30, -4, 3}}, {0, 0.1f, {12, 0, 25, 10, 1, 30, -4, 3}},
      {1, 0.1f, {15, 0, 28, 11, 2, 33, -4, 4}},  {6, 0.1f, {15, 0, 28, 11, 2, 33, -4, 4}},
      {7, 0.2f, {15, 0, 30, 12, 2, 36, -4, 4}},  {8, 0.2f, {15, 0, 30, 12, 2, 36, -4, 4}},
      {9, 0.3f, {15, 0, 33, 13, 2, 39, -4, 4}},  {10, 0.3f, {15, 0, 33, 13, 2, 39, -4, 4}},
  };
  for (const GrowthCase& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    Equip* piece = Equip::create(GROWING);
    piece->setLv(c.level);
    EXPECT_FLOAT_EQ(piece->getGrowthRate(), c.rate);
    piece->updateEquipProperty();
    EXPECT_EQ(statsOf(*piece), c.stats);
    EXPECT_EQ(piece->getLuk() + piece->getMHit() + piece->getAvd() + piece->getMAvd(), 0);
  }
}

// What a step to a level adds to a statistic, as the bag previews it before the raise.
TEST_F(EquipTest, TheGainOfAStepToALevelIsTheCeilingAtThatLevelsRate) {
  struct Case {
    int value;
    int level;
    int gain;
  };
  for (const Case& c : {Case{23, 6, 3}, Case{23, 7, 5}, Case{23, 9, 7}, Case{10, 1, 1}, Case{10, 9, 3}, Case{30, 9, 9}}) {
    EXPECT_EQ(Equip::stepGain(c.value, c.level), c.gain) << c.value << " at level " << c.level;
  }
}

TEST_F(EquipTest, EnhancingStepByStepCompounds) {
  Equip* piece = Equip::create(GROWING);
  EXPECT_EQ(piece->getDmgAndMDmgGrowthRate(), 3);
  for (int level = 1; level <= 7; ++level) {
    piece->setLv(level);
    piece->updateEquipProperty();
  }
  // pow: 25 → 28 → 31 → 35 → 39 → 43 → 48 at 0.1, then + ceil(48 × 0.2) = 10.
  EXPECT_EQ(piece->getPow(), 58);
  EXPECT_EQ(piece->getDmg(), 12 + 7 * 3);
  EXPECT_EQ(piece->getMDmg(), 0);
}

// A paid enhancement is kept: the level goes into the piece's entry at once, and the next start
// rebuilds the statistics step by step up to it.
TEST_F(EquipTest, AnEnhancedLevelSurvivesARestart) {
  GameData* data = GameData::getInstance();
  data->addEquip(GROWING);
  Equip* second = data->addEquip(GROWING);
  for (int level = 1; level <= 8; ++level) {
    second->setLv(level);
    second->updateEquipProperty();
  }
  EXPECT_EQ(gamedata()["equipVector"][3]["equip_lv"].GetInt(), 8);
  EXPECT_EQ(gamedata()["equipVector"][2]["equip_lv"].GetInt(), 0);
  expectSaveInStep();
  const std::vector<int> enhanced = statsOf(*second);

  restart();
  const Equip* restored = data->equipList.at(3);
  EXPECT_EQ(restored->getMarkID(), 2);
  EXPECT_EQ(restored->getLv(), 8);
  EXPECT_EQ(statsOf(*restored), enhanced);
  EXPECT_EQ(statsOf(*data->equipList.at(2)), (std::vector<int>{12, 0, 25, 10, 1, 30, -4, 3}));
  expectSaveInStep();
}

TEST_F(EquipTest, ASavedLevelNoEnhancementReachesIsBroughtToTheHighest) {
  GameData::getInstance()->addEquip(GROWING);
  gamedata()["equipVector"][2]["equip_lv"].SetInt(12);
  DataBase::getInstance()->upDataDB();
  restart();
  EXPECT_EQ(GameData::getInstance()->equipList.at(2)->getLv(), Equip::MAX_LEVEL);
  EXPECT_TRUE(logs_.contains("has level 12"));
  expectSaveInStep();
}

TEST_F(EquipTest, ARestoredPieceKeepsItsEffectButNotItsText) {
  scriptRoll(2, 8);
  scriptRoll(VALUE_MIN, 5);
  GameData::getInstance()->addEquip(ROLLED_EFFECT);
  restart();
  const Equip* restored = GameData::getInstance()->equipList.at(2);
  EXPECT_EQ(restored->getEffectID(), 8);
  EXPECT_EQ(restored->getEffectValue(), 5);
  EXPECT_EQ(restored->getEffectDisc(), "");
}

TEST_F(EquipTest, RecordValuesAndSources) {
  Equip* piece = Equip::create(GROWING);
  EXPECT_EQ(piece->getName(), "Piece 41010");
  EXPECT_EQ(piece->getIconID(), "eq41010.png");
  EXPECT_EQ(piece->getUseLevel(), 30);
  EXPECT_EQ(piece->getSell(), 5);
  EXPECT_EQ(piece->getImageID(), 1);
  // "{1,1,1}" alone repeats its last value into the other two sources.
  EXPECT_EQ(piece->getDungeon(0, 2), 1);
  EXPECT_EQ(piece->getDungeon(2, 0), 1);
  EXPECT_EQ(piece->getDungeon(3, 0), 0);
  EXPECT_EQ(piece->getDungeon(0, -1), 0);
  EXPECT_EQ(Equip::create(424242), nullptr);
}

TEST_F(EquipTest, ABoundPieceKeepsItsRecordAndIdentityWhenAnInitFindsNoRecord) {
  Equip* piece = Equip::create(GROWING);
  ASSERT_NE(piece, nullptr);
  const int markID = piece->getMarkID();
  EXPECT_FALSE(piece->init(424242, markID + 5));
  EXPECT_EQ(piece->getID(), GROWING);
  EXPECT_EQ(piece->getMarkID(), markID);
  // The same through a save entry that names an id the table lacks.
  gamedata()["equipVector"][0]["ID"].SetInt(424242);
  gamedata()["equipVector"][0]["markID"].SetInt(markID + 7);
  EXPECT_FALSE(piece->init(0));
  EXPECT_EQ(piece->getID(), GROWING);
  EXPECT_EQ(piece->getMarkID(), markID);
  EXPECT_EQ(piece->getName(), "Piece 41010");
}

}  // namespace
