#include "data/WeaponEffectLoad.h"

#include "data/GameData.h"
#include "engine/platform/Log.h"

namespace {

// One line per row while the touch-debug switch is on.
void logRowRead(size_t rowIndex) {
  if (GameData::getInstance()->touchLogOn) engine::log("weaponEffect.json   === %d --- over", static_cast<int>(rowIndex));
}

}  // namespace

// The file name has no blank before "->" in its error text; the text is kept as the game logs it.
WeaponEffectLoad::WeaponEffectLoad() : TableLoad("weaponEffect.json", "weaponEffect.json-> err!") {}

WeaponEffectLoad* WeaponEffectLoad::getInstance() {
  static WeaponEffectLoad instance;
  return &instance;
}

bool WeaponEffectLoad::loadJson() { return loadTable(&WeaponEffectLoad::readRow, &logRowRead); }

bool WeaponEffectLoad::readRow(TableRow& row, WeaponEffectBase& record) {
  row.readInt("effect", record.effect);
  row.readInt("valueMin", record.valueMin);
  row.readInt("valueMax", record.valueMax);
  row.readText("disc", record.disc);
  return row.ok();
}
