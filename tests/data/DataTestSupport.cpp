/*
 * Gives tests one uniform handle on thirteen singleton table loaders. A template wraps each loader
 * class in a LoaderCase of plain callables, the list of cases is built once, and the clearing
 * helper walks that same list, so a loader added there is cleared too.
 */
#include "data/DataTestSupport.h"

#include "data/BossLoad.h"
#include "data/ChipLoad.h"
#include "data/DropLoad.h"
#include "data/DungeonsLoad.h"
#include "data/EnemyLoad.h"
#include "data/EquipLoad.h"
#include "data/GemLoad.h"
#include "data/HeroLoad.h"
#include "data/ItemLoad.h"
#include "data/MissionLoad.h"
#include "data/SkillLoad.h"
#include "data/WeaponEffectLoad.h"
#include "data/WorldMapLoad.h"

namespace datatest {
namespace {

// Works for a class that offers getInstance() with loadJson, clearJson, size and isLoaded; a
// missing one fails to compile at the describe call.
template <class Loader>
LoaderCase describe(const char* fileName, const char* errorText, const char* row) {
  // The lambdas capture nothing and ask for the instance on each call, so building the list
  // touches no loader.
  return {fileName,
          errorText,
          row,
          [] { return Loader::getInstance()->loadJson(); },
          [] { Loader::getInstance()->clearJson(); },
          [] { return Loader::getInstance()->size(); },
          [] { return Loader::getInstance()->isLoaded(); }};
}

}  // namespace

const std::vector<LoaderCase>& allLoaders() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const std::vector<LoaderCase> loaders = {
      describe<WeaponEffectLoad>("weaponEffect.json", "weaponEffect.json-> err!", WEAPON_EFFECT_ROW),
      describe<EquipLoad>("equip.json", "equip.json -> err!", EQUIP_ROW),
      describe<ItemLoad>("item.json", "item.json -> err!", ITEM_ROW),
      describe<GemLoad>("gem.json", "gem.json -> err!", GEM_ROW),
      describe<ChipLoad>("chip.json", "chip.json -> err!", CHIP_ROW),
      describe<MissionLoad>("mission.json", "mission.json -> err!", MISSION_ROW),
      describe<SkillLoad>("skill.json", "skill.json -> err!", SKILL_ROW),
      describe<DropLoad>("drop.json", "drop.json -> err!", DROP_ROW),
      describe<DungeonsLoad>("dungeons.json", "dungeons -> err!", DUNGEONS_ROW),
      describe<WorldMapLoad>("worldmap.json", "worldmap -> err!", WORLDMAP_ROW),
      describe<HeroLoad>("hero.json", "hero.json -> err!", HERO_ROW),
      describe<EnemyLoad>("enemy.json", "enemy.json -> err!", ENEMY_ROW),
      describe<BossLoad>("enemyboss.json", "boss.json -> err!", BOSS_ROW),
  };
  return loaders;
}

void clearAllLoaders() {
  for (const LoaderCase& loader : allLoaders()) loader.clear();
}

std::string tableOf(const std::string& row) { return "[" + row + "]"; }

}  // namespace datatest
