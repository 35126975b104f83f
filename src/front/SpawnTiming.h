#pragma once
// The rule of every timed spawner (the title's and the town's fireflies, the battle world's fog,
// dust and fireflies, the weather): each keeps the getCurrentTime() value of its last spawn, 0
// while it has spawned nothing, spawns at once while that is 0 and afterwards whenever at least
// its interval has passed. The difference is taken modulo 2^32, so it stays right when the 32-bit
// clock changes sign or wraps.

#include <cstdint>

bool isSpawnDue(int32_t lastSpawnMs, int32_t nowMs, int32_t intervalMs);
