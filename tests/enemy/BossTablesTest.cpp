// The boss tables: the row of each id, and each table's values in the rows that hold them,
// zero elsewhere.

#include <gtest/gtest.h>

#include "enemy/BossTables.h"

namespace {

// Rows 15 to 24 belong to the great bosses 501 to 510. Every row not listed is expected to hold
// zeros, so filling a new row in the tables means adding it here.
constexpr int FILLED_ROWS[] = {0, 3, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24};

bool filled(int row) {
  for (int r : FILLED_ROWS) {
    if (r == row) return true;
  }
  return false;
}

TEST(BossTables, RowOfEachId) {
  struct Case {
    int id;
    int row;
  };
  // The cases sit on both sides of each range's ends: 14 and 15, 500 and 501, 510 and 511. A great
  // boss's row is its id less 486, so 501 gives 15 and 510 gives 24. Id 14 still has a row
  // although that row is empty, while -1 means no row at all.
  for (const Case& c : {Case{0, 0}, Case{3, 3}, Case{14, 14}, Case{501, 15}, Case{510, 24}, Case{15, -1},
                        Case{500, -1}, Case{511, -1}, Case{-1, -1}}) {
    EXPECT_EQ(bossTableRow(c.id), c.row) << c.id;
  }
}

TEST(BossTables, DistancesAndLoops) {
  for (int row = 0; row < BOSS_TABLE_ROWS; ++row) {
    SCOPED_TRACE(row);
    const size_t r = static_cast<size_t>(row);
    const bool great = row >= 15;
    const bool used = filled(row);
    EXPECT_EQ(bossEngageDistance[r], used ? 140 : 0);
    EXPECT_EQ(bossStopDistance[r].lo, used ? 120 : 0);
    EXPECT_EQ(bossStopDistance[r].hi, used ? 160 : 0);
    EXPECT_EQ(bossMoveOffset[r].lo, used ? 120 : 0);
    EXPECT_EQ(bossMoveOffset[r].hi, used ? 160 : 0);
    // A great boss stands by for exactly one loop; the other filled rows draw from 2 to 3.
    EXPECT_EQ(bossStandbyLoops[r].lo, used ? (great ? 1 : 2) : 0);
    EXPECT_EQ(bossStandbyLoops[r].hi, used ? (great ? 1 : 3) : 0);
    EXPECT_FLOAT_EQ(bossWalkSpeed[r], used ? 120 : 0);
  }
}

TEST(BossTables, AttackTablesOfTheFightingRows) {
  for (int row = 0; row < BOSS_TABLE_ROWS; ++row) {
    SCOPED_TRACE(row);
    const size_t r = static_cast<size_t>(row);
    // Id 3's row and the unused rows never choose an attack.
    const bool fights = row == 0 || row >= 15;
    // The bands are upper limits in percent of HP: 20, 40, 60, 80 and 100. Id 3's row is filled in
    // the distance tables but expects 0 here.
    for (size_t band = 0; band < 5; ++band) EXPECT_FLOAT_EQ(bossHpBands[r][band], fights ? 20.0f * (band + 1) : 0);
    EXPECT_EQ(bossImpactLoops[r].lo, fights ? 15 : 0);
    EXPECT_EQ(bossImpactLoops[r].hi, fights ? 15 : 0);
    EXPECT_EQ(bossAttack4Loops[r].lo, fights ? 5 : 0);
    EXPECT_EQ(bossAttack4Loops[r].hi, fights ? 8 : 0);
    EXPECT_EQ(bossFarWindow[r].dx, fights ? 400 : 0);
    EXPECT_EQ(bossFarWindow[r].dy, fights ? 210 : 0);
    EXPECT_EQ(bossMidWindow[r].dx, fights ? 200 : 0);
    EXPECT_EQ(bossMidWindow[r].dy, fights ? 110 : 0);
    EXPECT_EQ(bossNearWindow[r].dx, fights ? 180 : 0);
    EXPECT_EQ(bossNearWindow[r].dy, fights ? 110 : 0);
  }
}

TEST(BossTables, MovePercentGrowsWithTheGreatBosses) {
  EXPECT_EQ(bossMovePercent[0][0], 50);
  EXPECT_EQ(bossMovePercent[3][1], 50);
  for (int k = 0; k < 10; ++k) {
    // Each pair shares out 100 percent: 51 and 49 for row 15, up to 60 and 40 for row 24. Changing
    // one column alone would break that sum.
    EXPECT_EQ(bossMovePercent[static_cast<size_t>(15 + k)][0], 51 + k);
    EXPECT_EQ(bossMovePercent[static_cast<size_t>(15 + k)][1], 49 - k);
  }
  EXPECT_EQ(bossMovePercent[1][0], 0);
  EXPECT_EQ(bossMovePercent[14][0], 0);
}

TEST(BossTables, RollsEndAt100AndPickTheirStates) {
  struct Case {
    const BossRoll* rolls;
    size_t count;
    std::vector<int> below;
    std::vector<int> states;
  };
  // The limits are cumulative, so an entry's share is its limit less the one before: 40, 90, 100
  // means 40, 50 and 10 percent. The last has to be 100, or the highest rolls would match no
  // entry. A bare pointer lets arrays of different lengths share one case type, so each count must
  // agree with its array.
  const Case cases[] = {
      {bossLevel4Rolls.inFar.data(), 3, {40, 90, 100}, {bsAttack3, bsAttack4, bsImpact}},
      {bossLevel4Rolls.outsideFar.data(), 2, {83, 100}, {bsAttack4, bsImpact}},
      {bossLevel3Rolls.inFar.data(), 2, {80, 100}, {bsAttack3, bsAttack4}},
      {bossLevel2Rolls.inNearMidFar.data(), 3, {20, 80, 100}, {bsAttack1, bsAttack2, bsAttack3}},
      {bossLevel2Rolls.inMidFar.data(), 2, {75, 100}, {bsAttack2, bsAttack3}},
      {bossLevel1Rolls.inNearMid.data(), 2, {30, 100}, {bsAttack1, bsAttack2}},
  };
  for (const Case& c : cases) {
    for (size_t i = 0; i < c.count; ++i) {
      EXPECT_EQ(c.rolls[i].below, c.below[i]);
      EXPECT_EQ(c.rolls[i].state, c.states[i]);
    }
  }
  // Only the looped attack4 of the far window repeats; outside it plays once.
  EXPECT_TRUE(bossLevel4Rolls.inFar[1].looped);
  EXPECT_FALSE(bossLevel4Rolls.outsideFar[0].looped);
  EXPECT_TRUE(bossLevel3Rolls.inFar[1].looped);
}

TEST(BossTables, ActionFactorsLungesAndKnockback) {
  const float factors[] = {0.6f, 1.0f, 0.0f, 1.0f, 1.0f, 1.5f, 1.0f};
  // The loop runs to the table's size, so the expected list must be kept at the same length; the
  // same goes for the lunges below.
  for (size_t i = 0; i < bossActionFactor.size(); ++i) EXPECT_FLOAT_EQ(bossActionFactor[i], factors[i]) << i;
  // Each entry is HP percent, reach in pixels and seconds. The lower the HP, the farther and
  // faster the lunge: 300 px in 0.5 s is 600 px/s, against about 133 px/s at full HP.
  const BossLunge lunges[] = {{20, 300, 0.5f}, {40, 260, 0.8f}, {60, 240, 1.0f}, {80, 220, 1.2f}, {100, 200, 1.5f}};
  for (size_t i = 0; i < bossLungeTable.size(); ++i) {
    EXPECT_FLOAT_EQ(bossLungeTable[i].hpPercent, lunges[i].hpPercent);
    EXPECT_FLOAT_EQ(bossLungeTable[i].reach, lunges[i].reach);
    EXPECT_FLOAT_EQ(bossLungeTable[i].seconds, lunges[i].seconds);
  }
  // Adds up the whole push of one reaction; the generic parameter accepts tables of different
  // lengths. The exact comparison below relies on small whole numbers adding without rounding in
  // float.
  auto sums = [](const auto& table) {
    float x = 0;
    float y = 0;
    for (const KnockbackStep& step : table) {
      x += step.x;
      y += step.y;
    }
    return std::pair<float, float>(x, y);
  };
  EXPECT_EQ(sums(bossKnockbackNormal), std::make_pair(59.0f, 0.0f));
  EXPECT_EQ(sums(bossKnockbackBlast), std::make_pair(230.0f, 109.0f));
  EXPECT_EQ(sums(bossKnockbackHighblast), std::make_pair(145.0f, 287.0f));
  EXPECT_EQ(sums(bossKnockbackPursuit), std::make_pair(145.0f, 106.0f));
  // A sum cannot tell when two steps are swapped, so single steps are pinned too. Steps count from
  // 0: index 2 is the one that the frame event highblastoffsetxy2 applies.
  EXPECT_FLOAT_EQ(bossKnockbackHighblast[2].y, 144);
  EXPECT_FLOAT_EQ(bossKnockbackPursuit[2].y, 14);
}

}  // namespace
