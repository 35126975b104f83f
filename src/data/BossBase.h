#pragma once
// One row of "enemyboss.json": a boss; the battle world makes every boss from id 0.

#include "data/OpponentBase.h"

struct BossBase : OpponentBase {};
