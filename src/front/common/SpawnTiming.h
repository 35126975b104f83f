#pragma once
// Waits measured on the 32-bit millisecond clock of getCurrentTime(). Differences are taken
// modulo 2^32, so they stay right when the clock changes sign or wraps.
//
// Every timed spawner (the title's and the town's fireflies, the battle world's fog, dust and
// fireflies, the weather) keeps the clock value of its last spawn, 0 while it has spawned
// nothing: it spawns at once while that is 0 and afterwards whenever its interval has passed.

#include <cstdint>

// Milliseconds from `sinceMs` to `nowMs`.
uint32_t elapsedMillis(int32_t sinceMs, int32_t nowMs);

bool isSpawnDue(int32_t lastSpawnMs, int32_t nowMs, int32_t intervalMs);
