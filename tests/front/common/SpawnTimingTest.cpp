/*
 * Tests, from a table, whether a spawn is due given the last spawn time, the present time and an
 * interval in milliseconds.
 */
#include "front/common/SpawnTiming.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

// A last time of 0 means that nothing has spawned, which makes a spawn due even with no time
// elapsed.
struct SpawnCase {
  int32_t last, now, interval;
  bool due;
};

TEST(SpawnTiming, DueAtOnceWhenNothingSpawnedThenAfterEachIntervalAcrossSignChangeAndWrap) {
  constexpr int32_t MAX = std::numeric_limits<int32_t>::max();
  constexpr int32_t MIN = std::numeric_limits<int32_t>::min();
  const SpawnCase cases[] = {
      {0, 0, 500, true},            // nothing spawned yet
      {0, -123456, 500, true},      // whatever the clock reads
      {1000, 1499, 500, false},
      {1000, 1500, 500, true},
      {MAX - 199, MIN + 300, 500, true},   // 500 ms across the change of sign
      {MAX - 199, MIN + 299, 500, false},
      {-300, 199, 500, false},             // 499 ms across the 2^32 wrap (-1 -> 0)
      {-300, 200, 500, true},
      {-8000, -1, 8000, false},
      {-8000, 0, 8000, true},
  };
  // MAX - 199 to MIN + 300 is 199 + 1 + 300 = 500 ms.
  for (const SpawnCase& c : cases) {
    EXPECT_EQ(isSpawnDue(c.last, c.now, c.interval), c.due) << c.last << " -> " << c.now << " / " << c.interval;
  }
}

}  // namespace
