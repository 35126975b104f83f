/*
 * Finds a boss's statistics by binding to its row in BossLoad's records.
 */
#include "data/BossProperty.h"

#include "data/BossLoad.h"

bool BossProperty::bossPropertyInit(int id) { return bind(*BossLoad::getInstance(), id, "enemyboss.json"); }
