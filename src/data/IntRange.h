#pragma once
// Sums and products of table and save values are formed in 64 bits and brought back into the
// 32-bit range here, so that no statistic or count overflows on its way to its cap.

#include <cstdint>
#include <limits>

inline int saturateToInt(int64_t value) {
  if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int>(value);
}
