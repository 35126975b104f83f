#pragma once
// One row of "enemy.json": a monster, id = kind + 10 x (grade - 1).

#include "data/OpponentBase.h"

struct EnemyBase : OpponentBase {};
