/*
 * Takes the gap between two signed clock readings in unsigned arithmetic and tests it against an
 * interval.
 */
#include "front/common/SpawnTiming.h"

uint32_t elapsedMillis(int32_t sinceMs, int32_t nowMs) {
  // From 2147483647 to -2147483648 the clock moved one step, and this gives 1.
  return static_cast<uint32_t>(nowMs) - static_cast<uint32_t>(sinceMs);
}

bool isSpawnDue(int32_t lastSpawnMs, int32_t nowMs, int32_t intervalMs) {
  return lastSpawnMs == 0 || elapsedMillis(lastSpawnMs, nowMs) >= static_cast<uint32_t>(intervalMs);
}
