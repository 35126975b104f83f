/*
 * Compares unsigned elapsed time with the interval: from 2147483647 to -2147483648 counts as 1 ms.
 */
#include "front/SpawnTiming.h"

bool isSpawnDue(int32_t lastSpawnMs, int32_t nowMs, int32_t intervalMs) {
  if (lastSpawnMs == 0) return true;
  uint32_t elapsed = static_cast<uint32_t>(nowMs) - static_cast<uint32_t>(lastSpawnMs);
  return elapsed >= static_cast<uint32_t>(intervalMs);
}
