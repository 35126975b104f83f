/*
 * Checks how a drop table turns three scripted random digits into an outcome. Each test binds a
 * Drop to a table id, queues digits through the fixture and then rolls, so the digits must be
 * queued before isDrop is called.
 */
#include <gtest/gtest.h>

#include "data/Drop.h"
#include "StageTablesFixture.h"

namespace {

class DropRolls : public StageTablesFixture {
 protected:
  // Scripts the three draws of the roll `value` (units, tens, hundreds).
  void roll(int value) {
    // Hundreds are not reduced modulo 10, so the value must stay within 0 to 999; 237 queues 7, 3,
    // 2.
    draws({static_cast<uint32_t>(value % 10), static_cast<uint32_t>(value / 10 % 10), static_cast<uint32_t>(value / 100)});
  }
};

TEST_F(DropRolls, EveryRollPicksTheFirstOutcomeAboveIt) {
  for (int value = 0; value < 1000; ++value) {
    // A fresh Drop for each value, because a miss keeps the flag and index of an earlier success
    // and would hide the expected -1.
    Drop drop;
    ASSERT_TRUE(drop.dropInit(201));
    roll(value);
    bool dropped = drop.isDrop();
    int expected = value < 100 ? 0 : value < 300 ? 1 : -1;
    EXPECT_EQ(dropped, expected >= 0) << value;
    EXPECT_EQ(drop.getDropFlag(), expected >= 0) << value;
    EXPECT_EQ(drop.getConfigIndex(), expected) << value;
  }
}

TEST_F(DropRolls, DrawsAreUnitsThenTensThenHundreds) {
  Drop drop;
  ASSERT_TRUE(drop.dropInit(201));
  draws({7, 3, 2});  // 237: the item outcome
  ASSERT_TRUE(drop.isDrop());
  EXPECT_EQ(drop.getConfigIndex(), 1);
  EXPECT_EQ(drop.getDropConfig(), (DropConfig{2, 1001, 300}));
  draws({2, 3, 7});  // 732: nothing, the earlier outcome stays
  EXPECT_FALSE(drop.isDrop());
  EXPECT_TRUE(drop.getDropFlag());
  EXPECT_EQ(drop.getConfigIndex(), 1);
  // Two rolls used exactly six draws, so a miss takes three as well.
  EXPECT_EQ(random_->pending(), 0u);
}

TEST_F(DropRolls, BindsTablesById) {
  Drop drop;
  EXPECT_FALSE(drop.dropInit(999));
  EXPECT_EQ(drop.getDropCount(), 0);
  EXPECT_FALSE(drop.isDrop());
  EXPECT_EQ(drop.getDropConfig(), (DropConfig{0, 0, 0}));
  ASSERT_TRUE(drop.dropInit(201));
  EXPECT_EQ(drop.getDropID(), 201);
  EXPECT_EQ(drop.getDropCount(), 2);
  EXPECT_FALSE(drop.getDropFlag());
  EXPECT_EQ(drop.getConfigIndex(), -1);
}

// Rolling until success is only safe on a table where some outcome has a threshold above 0.
TEST_F(DropRolls, TellsWhetherATableCanEverSucceed) {
  struct Case {
    int id;
    bool canSucceed;
  };
  for (Case c : {Case{201, true}, Case{202, false}, Case{203, false}}) {
    Drop drop;
    ASSERT_TRUE(drop.dropInit(c.id));
    EXPECT_EQ(drop.canSucceed(), c.canSucceed) << c.id;
    // Zero is the lowest roll: if no threshold lies above it, no other roll can succeed either.
    roll(0);
    EXPECT_EQ(drop.isDrop(), c.canSucceed) << c.id;
  }
  Drop unbound;
  EXPECT_FALSE(unbound.canSucceed());
}

}  // namespace
