/*
 * Checks the counted goods Item, Gem and Chip: adding and subtracting hold the count to its range,
 * create gives null for an id that its own table lacks, and the getters answer with the values of
 * the table row. InventoryFixture loads the tables before each body runs, so the ids written here
 * must exist in the committed tables. The row comparisons take their expected values straight from
 * the loaders and so follow the data.
 */
#include <gtest/gtest.h>

#include "InventoryFixture.h"
#include "data/Chip.h"
#include "data/ChipLoad.h"
#include "data/Gem.h"
#include "data/GemLoad.h"
#include "data/Item.h"

namespace {

using inventorytest::InventoryFixture;

class GoodsStack : public InventoryFixture {};

TEST_F(GoodsStack, CountsStayWithinZeroAndTheStock) {
  Item* potion = Item::create(1001);
  ASSERT_NE(potion, nullptr);
  EXPECT_EQ(potion->getNum(), 0);
  EXPECT_EQ(potion->getStock(), 99);
  potion->addNum(120);
  EXPECT_EQ(potion->getNum(), 99);
  potion->subNum(150);
  EXPECT_EQ(potion->getNum(), 0);
  potion->addNum(98);
  potion->addNum(1);
  EXPECT_EQ(potion->getNum(), 99);
  potion->subNum(99);
  EXPECT_EQ(potion->getNum(), 0);
}

// A count above the stock (a table changed between runs) comes down with the next add.
TEST_F(GoodsStack, AddingNothingBringsAnOverfullStackDownToTheStock) {
  Gem* ruby = Gem::create(9001);
  // Subtracting a negative amount is not held to the stock, 0 - (-150) = 150, so it reaches a
  // count that addNum would have clamped.
  ruby->subNum(-150);
  ASSERT_EQ(ruby->getNum(), 150);
  ruby->addNum(0);
  EXPECT_EQ(ruby->getNum(), ruby->getStock());
}

TEST_F(GoodsStack, UnknownIdsMakeNoStack) {
  EXPECT_EQ(Chip::create(424242), nullptr);
  EXPECT_EQ(Gem::create(1001), nullptr);
  EXPECT_EQ(Item::create(9001), nullptr);
}

TEST_F(GoodsStack, StacksAnswerTheirRecordsValues) {
  const GemBase& row = *GemLoad::getInstance()->at(3);
  Gem* gem = Gem::create(row.id);
  EXPECT_EQ(gem->getName(), row.name);
  EXPECT_EQ(gem->getPow(), row.pow);
  EXPECT_EQ(gem->getMAvd(), row.mAvd);
  EXPECT_EQ(gem->getUseLevel(), row.useLevel);
  EXPECT_EQ(gem->getDungeon(1, 2), row.dungeonArray[1][2]);
  EXPECT_EQ(gem->getDungeon(0, 3), 0);

  for (const auto& chipRow : *ChipLoad::getInstance()) {
    if (chipRow->isMake != 1) continue;
    Chip* recipe = Chip::create(chipRow->id);
    // This must stop the test on a mismatch, because the size bounds the loop below that indexes
    // the row's own array.
    ASSERT_EQ(recipe->getIsReadySize(), chipRow->isReadySize);
    EXPECT_EQ(recipe->getType(), chipRow->tpye);
    EXPECT_EQ(recipe->getMakeToID(), chipRow->makeToId);
    EXPECT_EQ(recipe->getIsReady(), chipRow->isReady);
    for (int a = 0; a < recipe->getIsReadySize(); ++a) {
      for (int i = 0; i < 3; ++i) EXPECT_EQ(recipe->getIsRadyArray(a, i), chipRow->isReadyArray[a][i]);
    }
    EXPECT_EQ(recipe->getIsRadyArray(recipe->getIsReadySize(), 0), 0);
    EXPECT_EQ(recipe->getIsRadyArray(0, 3), 0);
  }
}

}  // namespace
