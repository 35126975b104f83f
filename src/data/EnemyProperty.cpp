/*
 * Binds a monster's statistics to its row in EnemyLoad's single instance.
 */
#include "data/EnemyProperty.h"

#include "data/EnemyLoad.h"

bool EnemyProperty::enemyPropertyInit(int id) { return bind(*EnemyLoad::getInstance(), id, "enemy.json"); }
