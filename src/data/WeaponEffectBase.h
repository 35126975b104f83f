#pragma once
// One row of "weaponEffect.json": a bonus effect an equipment piece can roll; several rows may
// share one effect id.

#include <string>

struct WeaponEffectBase {
  int effect = 0;
  int valueMin = 0;
  int valueMax = 0;
  std::string disc;  // the first "#" is replaced by the effect value
};
