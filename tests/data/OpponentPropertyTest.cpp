/*
 * Runs one set of checks over EnemyProperty and BossProperty, which follow the same rules on
 * separate tables. Each kind supplies its table name and its two init calls, and the typed fixture
 * writes rows, loads them and hands out a bound fighter. Binding by id comes first, then the extra
 * init works out HP and attack for a level. The cases cover scaling and its limits, HP changes in
 * a fight, reading the row, and the state after a failed binding.
 */
#include <gtest/gtest.h>

#include <limits>

#include "data/FixtureTables.h"
#include "data/BossProperty.h"
#include "data/EnemyProperty.h"
#include "support/LogCapture.h"

namespace {

using datatest::opponentRow;
using datatest::TableFixture;

// The monster and boss statistics are one behaviour over two tables; every case runs on both.
struct EnemyKind {
  using Object = EnemyProperty;
  static constexpr const char* FILE = "enemy.json";
  static bool init(Object& object, int id) { return object.enemyPropertyInit(id); }
  static void extraInit(Object& object, int level) { object.enemyPropertyExtraInit(level); }
};
// Gives the same names as EnemyKind, so the typed tests can call init and extraInit without
// knowing the class behind them.
struct BossKind {
  using Object = BossProperty;
  static constexpr const char* FILE = "enemyboss.json";
  static bool init(Object& object, int id) { return object.bossPropertyInit(id); }
  static void extraInit(Object& object, int level) { object.bossPropertyExtraInit(level); }
};

// Kind must supply Object, FILE, init and extraInit; the tests use nothing else to tell the two
// classes apart.
template <class Kind>
class OpponentPropertyTest : public ::testing::Test {
 protected:
  void writeTable(const std::vector<datatest::FixtureRow>& rows) {
    tables.write(Kind::FILE, rows);
    ASSERT_TRUE(tables.loadAll());
  }
  // A fighter bound to row `id` at `level`.
  typename Kind::Object made(int id, int level) {
    typename Kind::Object object;
    // Not an assertion that returns, since those work only in functions returning void. On failure
    // the unbound object is still handed back and the caller's checks run on it.
    EXPECT_TRUE(Kind::init(object, id));
    Kind::extraInit(object, level);
    return object;
  }
  TableFixture tables;
};

using Kinds = ::testing::Types<EnemyKind, BossKind>;
TYPED_TEST_SUITE(OpponentPropertyTest, Kinds);

// Both values grow as initial + growth * level: 100 + 25 * 4 = 200 HP and 10 + 3 * 4 = 22 attack.
// HP stops at 999999999. Attack has no such cap but stops at the largest int: 2000000000 +
// 2000000000 * 2 is 6000000000, which must not wrap.
TYPED_TEST(OpponentPropertyTest, HpAndAttackScaleLinearlyWithTheCapOnHpOnly) {
  struct Case {
    int initHp, hpGrow, initAtk, atkGrow, level;
    int maxHp, atk;
  };
  const int intMax = std::numeric_limits<int>::max();
  const Case cases[] = {
      {100, 25, 10, 3, 4, 200, 22},
      {100, 25, 10, 3, 0, 100, 10},                                   // level 0: the row's values
      {999999998, 1, 0, 0, 1, 999999999, 0},                          // lands on the cap
      {999999997, 1, 0, 0, 1, 999999998, 0},                          // one below it
      {0, 2000000000, 0, 0, 3, 999999999, 0},                         // 6e9 would wrap 32 bits
      {2000000000, 2000000000, 2000000000, 2000000000, 2, 999999999, intMax},  // attack has no cap
  };
  std::vector<datatest::FixtureRow> rows;
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    // The position in the case list is also the row id, so made(i, level) below finds the row of
    // case i.
    rows.push_back(opponentRow(static_cast<int>(i))
                       .set("initHp", c.initHp)
                       .set("hpGrow", c.hpGrow)
                       .set("initAtk", c.initAtk)
                       .set("atkGrow", c.atkGrow));
  }
  // The this-> is required: the base class depends on the template parameter, so its members are
  // not found by plain name.
  this->writeTable(rows);
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    auto fighter = this->made(static_cast<int>(i), cases[i].level);
    EXPECT_EQ(fighter.getMaxHp(), cases[i].maxHp);
    // A fighter starts with full HP.
    EXPECT_EQ(fighter.getCurrentHp(), cases[i].maxHp);
    EXPECT_EQ(fighter.getAtk(), cases[i].atk);
    EXPECT_EQ(fighter.getCurrentLevel(), cases[i].level);
  }
}

// The maximum is 100 + 25 * 4 = 200. The steps stop one short of it at 199, then 199 + 5 is held
// at 200, and 200 - 250 is held at 0.
TYPED_TEST(OpponentPropertyTest, HpStaysBetweenZeroAndTheMaximum) {
  this->writeTable({opponentRow(7).set("initHp", 100).set("hpGrow", 25)});
  auto fighter = this->made(7, 4);
  fighter.subHp(30);
  EXPECT_EQ(fighter.getCurrentHp(), 170);
  fighter.addHp(29);
  EXPECT_EQ(fighter.getCurrentHp(), 199);
  fighter.addHp(5);
  EXPECT_EQ(fighter.getCurrentHp(), 200);
  fighter.subHp(250);
  EXPECT_EQ(fighter.getCurrentHp(), 0);
  // A hit of the largest int on an empty bar must leave 0 and not wrap round to a positive value.
  fighter.subHp(std::numeric_limits<int>::max());
  EXPECT_EQ(fighter.getCurrentHp(), 0);
}

TYPED_TEST(OpponentPropertyTest, GettersReadTheFirstRowWithTheId) {
  // The values from def to gainGold run from 11 to 19 without a repeat, so a getter that reads a
  // neighbouring column fails. The second row has the same id and must be ignored.
  this->writeTable({opponentRow(3)
                        .set("name", "slime")
                        .set("jason", "e0301")
                        .set("ele", 2)
                        .set("eleForce", 15)
                        .set("atkType", 1)
                        .set("type", 1)
                        .set("def", 11)
                        .set("mDef", 12)
                        .set("hit", 13)
                        .set("mHit", 14)
                        .set("avd", 15)
                        .set("mAvd", 16)
                        .set("armor", 17)
                        .set("drop", 18)
                        .set("gainGold", 19),
                    opponentRow(3).set("name", "second row")});
  auto fighter = this->made(3, 1);
  EXPECT_EQ(fighter.getName(), "slime");
  EXPECT_EQ(fighter.getJason(), "e0301");
  EXPECT_EQ(fighter.getEle(), 2);
  EXPECT_EQ(fighter.getEleForce(), 15);
  EXPECT_EQ(fighter.getAtkType(), 1);
  EXPECT_EQ(fighter.getType(), 1);
  EXPECT_EQ(fighter.getDef(), 11);
  EXPECT_EQ(fighter.getMDef(), 12);
  EXPECT_EQ(fighter.getHit(), 13);
  EXPECT_EQ(fighter.getMHit(), 14);
  EXPECT_EQ(fighter.getAvd(), 15);
  EXPECT_EQ(fighter.getMAvd(), 16);
  EXPECT_EQ(fighter.getArmor(), 17);
  EXPECT_EQ(fighter.getDropID(), 18);
  EXPECT_EQ(fighter.getGainGold(), 19);
}

TYPED_TEST(OpponentPropertyTest, AnIdWithoutARowLeavesTheObjectUnboundAndNeutral) {
  this->writeTable({opponentRow(1).set("initHp", 100).set("initAtk", 9).set("drop", 4)});
  typename TypeParam::Object fighter;
  // Binding to a real row first proves that the failed binding below drops it; a fresh object
  // would be neutral anyway.
  ASSERT_TRUE(TypeParam::init(fighter, 1));
  testsupport::LogCapture log;
  EXPECT_FALSE(TypeParam::init(fighter, 42));
  EXPECT_TRUE(log.contains("42"));
  EXPECT_FALSE(fighter.isBound());
  // The extra init is allowed on an unbound object and yields zeros, not values from the earlier
  // row 1.
  TypeParam::extraInit(fighter, 5);
  EXPECT_EQ(fighter.getMaxHp(), 0);
  EXPECT_EQ(fighter.getCurrentHp(), 0);
  EXPECT_EQ(fighter.getAtk(), 0);
  // The neutral drop id is -1, unlike the other numbers, which fall back to 0.
  EXPECT_EQ(fighter.getDropID(), -1);
  EXPECT_EQ(fighter.getGainGold(), 0);
  EXPECT_EQ(fighter.getName(), "");
  EXPECT_EQ(fighter.getJason(), "");
}

}  // namespace
