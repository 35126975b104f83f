#include "data/TownDataStartup.h"

#include "data/BossLoad.h"
#include "data/ChipLoad.h"
#include "data/DataBase.h"
#include "data/DropLoad.h"
#include "data/DungeonsLoad.h"
#include "data/EnemyLoad.h"
#include "data/EquipLoad.h"
#include "data/GameData.h"
#include "data/GemLoad.h"
#include "data/Global.h"
#include "data/HeroLoad.h"
#include "data/ItemLoad.h"
#include "data/MissionLoad.h"
#include "data/Property.h"
#include "data/SaveAccess.h"
#include "data/SkillLoad.h"
#include "data/WeaponEffectLoad.h"
#include "data/WorldMapLoad.h"
#include "engine/platform/Log.h"

namespace {

// Both steps run even when the record is missing: the second then clears what an earlier
// binding had computed. Each step logs its own failure.
bool bindHero(Property& hero, int heroKind) {
  bool found = hero.heroPropertyInit(heroKind);
  bool read = hero.heroPropertyExtraInit();
  return found && read;
}

// Maximum HP and MP (refilled) from the current level, then every other statistic.
void recompute(Property& hero) {
  hero.initLevel(hero.getCurrentLevel());
  hero.updateHeroProperty();
}

}  // namespace

void TownDataStartup::loadTables() {
  WeaponEffectLoad::getInstance()->loadJson();
  EquipLoad::getInstance()->loadJson();
  ItemLoad::getInstance()->loadJson();
  GemLoad::getInstance()->loadJson();
  ChipLoad::getInstance()->loadJson();
  MissionLoad::getInstance()->loadJson();
  SkillLoad::getInstance()->loadJson();
  DropLoad::getInstance()->loadJson();
  DungeonsLoad::getInstance()->loadJson();
  WorldMapLoad::getInstance()->loadJson();
  HeroLoad::getInstance()->loadJson();
  EnemyLoad::getInstance()->loadJson();
  BossLoad::getInstance()->loadJson();
}

bool TownDataStartup::run() {
  loadTables();
  DataBase* save = DataBase::getInstance();
  if (save->IsNull()) {
    // The title screen reads the save first; a town reached without it must not play on an
    // empty document, whose changes would never reach the file.
    engine::logWarning("the town was entered before the save was read; reading it now");
    save->initDB();
  }

  Global* global = Global::getInstance();
  bool bound = bindHero(*global->heroProperty1, 0);
  bound = bindHero(*global->heroProperty2, 1) && bound;

  GameData* data = GameData::getInstance();
  data->touchLogOn = false;
  data->initVector();
  const rapidjson::Value* shown = SaveAccess::gameDataMember("showMissionId");
  if (shown && shown->IsInt()) data->showMissionId = shown->GetInt();

  if (global->heroProperty1->getRecord()) recompute(*global->heroProperty1);
  if (global->heroProperty2->getRecord()) recompute(*global->heroProperty2);
  return bound;
}
