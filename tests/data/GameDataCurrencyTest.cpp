/*
 * Runs gold and diamonds through a table of held amounts and signed changes, and checks the
 * clamped result both in memory and in the save file. A separate test covers the starting amounts
 * and a restart.
 */
#include <gtest/gtest.h>

#include <climits>

#include "InventoryFixture.h"
#include "data/GameData.h"

namespace {

using inventorytest::InventoryFixture;

struct CurrencyCase {
  int held;
  int delta;
  int expected;
};

class GameDataCurrency : public InventoryFixture, public ::testing::WithParamInterface<CurrencyCase> {};

// Gold and diamonds follow the same clamp; each change lands in the save file at once.
TEST_P(GameDataCurrency, ClampsTheSumAndSavesIt) {
  const CurrencyCase& c = GetParam();
  GameData* data = GameData::getInstance();

  // Assigning the member directly sets up the held amount without passing through the clamp under
  // test.
  data->currentGold = c.held;
  data->setGold(c.delta);
  EXPECT_EQ(data->getCurrentGold(), c.expected);
  EXPECT_EQ(savedFile()["gamedata"]["currentGold"].GetInt(), c.expected);

  data->currentDiamond = c.held;
  data->setDiamond(c.delta);
  EXPECT_EQ(data->getCurrentDiamond(), c.expected);
  EXPECT_EQ(savedFile()["gamedata"]["currentDiamond"].GetInt(), c.expected);
  expectSaveInStep();
}

// The bounds are 0 and 999999999: 100 - 150 stops at 0, 999999989 + 100 stops at 999999999, and
// 999999989 + 9 = 999999998 is left as it is.
INSTANTIATE_TEST_SUITE_P(ClampTable, GameDataCurrency,
                         ::testing::Values(CurrencyCase{100, -150, 0}, CurrencyCase{100, -100, 0},
                                           CurrencyCase{100, -99, 1}, CurrencyCase{999999989, 100, 999999999},
                                           CurrencyCase{999999989, 9, 999999998},
                                           CurrencyCase{999999999, 0, 999999999}, CurrencyCase{0, 0, 0},
                                           // Sums past the 32-bit range still land on the bounds.
                                           CurrencyCase{999999999, INT_MAX, 999999999},
                                           CurrencyCase{999999999, INT_MIN, 0}, CurrencyCase{0, INT_MIN, 0}));

// The restart test takes no CurrencyCase, so it uses a fixture without the parameter interface.
class GameDataCurrencyStart : public InventoryFixture {};

TEST_F(GameDataCurrencyStart, AmountsComeFromTheSaveAndSurviveARestart) {
  GameData* data = GameData::getInstance();
  EXPECT_EQ(data->getCurrentGold(), 1000);
  EXPECT_EQ(data->getCurrentDiamond(), 100);
  data->setGold(-250);
  data->setDiamond(40);
  restart();
  // 1000 - 250 = 750 and 100 + 40 = 140, read back from the save after the restart.
  EXPECT_EQ(data->getCurrentGold(), 750);
  EXPECT_EQ(data->getCurrentDiamond(), 140);
}

}  // namespace
