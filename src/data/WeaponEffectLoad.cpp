#include "data/WeaponEffectLoad.h"

// The file name has no blank before "->" in its error text; the text is kept as the game logs it.
WeaponEffectLoad::WeaponEffectLoad() : TableLoad("weaponEffect.json", "weaponEffect.json-> err!") {}

WeaponEffectLoad* WeaponEffectLoad::getInstance() {
  static WeaponEffectLoad instance;
  return &instance;
}

bool WeaponEffectLoad::loadJson() { return loadTable(&WeaponEffectLoad::readRow); }

bool WeaponEffectLoad::readRow(TableRow& row, WeaponEffectBase& record) {
  row.readInt("effect", record.effect);
  row.readInt("valueMin", record.valueMin);
  row.readInt("valueMax", record.valueMax);
  row.readText("disc", record.disc);
  return row.ok();
}
