#pragma once
// Loads "weaponEffect.json", the bonus effects of equipment pieces, once per run into its records (see TableLoad).

#include "data/WeaponEffectBase.h"
#include "data/TableLoad.h"

class WeaponEffectLoad : public TableLoad<WeaponEffectBase> {
 public:
  static WeaponEffectLoad* getInstance();
  // True when the table is loaded, now or earlier; false when the file is missing or invalid.
  bool loadJson();

 private:
  WeaponEffectLoad();
  static bool readRow(TableRow& row, WeaponEffectBase& record);
};
