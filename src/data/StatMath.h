#pragma once
// Integer rules shared by the hero and opponent statistics: sums are formed in 64 bits (or in the
// floating-point precision a formula names) and only then cut to 32 bits and capped, so that no
// large level, growth or item value wraps on its way to a cap.

#include <cmath>
#include <cstdint>
#include <limits>

struct StatMath {
  static constexpr int64_t INT_LOW = std::numeric_limits<int32_t>::min();
  static constexpr int64_t INT_HIGH = std::numeric_limits<int32_t>::max();
  // The cap of a value that has none but 32 bits.
  static constexpr int NO_CAP = std::numeric_limits<int32_t>::max();
  // The caps of a hero's statistics, by kind.
  static constexpr int ATTRIBUTE_CAP = 9999;  // pow, dex, wis, luk, the defensive statistics, combat power
  static constexpr int DAMAGE_CAP = 999;      // dmg, mDmg, maximum MP
  static constexpr int ATTACK_CAP = 99999;    // atk, mAtk, maximum HP
  static constexpr int PERCENT_CAP = 100;     // crit, ignore, armor
  static constexpr int CRIT_ADD_CAP = 150;

  // The value brought into 32 bits (saturating).
  static int saturate(int64_t value) {
    if (value < INT_LOW) return static_cast<int>(INT_LOW);
    if (value > INT_HIGH) return static_cast<int>(INT_HIGH);
    return static_cast<int>(value);
  }

  // A result at or above the cap becomes the cap; there is no lower bound.
  static int cap(int64_t value, int upper) { return value >= upper ? upper : saturate(value); }

  // Truncation toward zero, then the cap. NaN counts as 0.
  static int truncateCap(double value, int upper) {
    if (std::isnan(value)) return 0;
    if (value >= upper) return upper;
    if (value <= static_cast<double>(INT_LOW)) return static_cast<int>(INT_LOW);
    return static_cast<int>(std::trunc(value));
  }
  static int truncateCap(float value, int upper) { return truncateCap(static_cast<double>(value), upper); }

  // current + n, a result at or above the maximum becoming the maximum.
  static int addUpTo(int current, int n, int maximum) { return cap(int64_t{current} + n, maximum); }
  // current - n, a result of 0 or less becoming 0.
  static int subDownToZero(int current, int n) {
    int64_t value = int64_t{current} - n;
    return value <= 0 ? 0 : saturate(value);
  }
};
