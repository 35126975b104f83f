#include "support/ProgramStart.h"

#include <new>

#include "battle/hud/LeadHeroControls.h"
#include "battle/world/GameLayer.h"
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
#include "data/HeroProperty.h"
#include "data/ItemLoad.h"
#include "data/MissionLoad.h"
#include "data/SkillLoad.h"
#include "data/WeaponEffectLoad.h"
#include "data/WorldMapLoad.h"
#include "engine/base/AutoreleasePool.h"
#include "enemy/Boss.h"
#include "enemy/Bullet.h"
#include "enemy/Enemy.h"

namespace testsupport {

namespace {

void restoreGlobal() {
  // Made again in place: every field, the private ones too, takes its first value, and the
  // hero statistics are new unbound objects, while the pointer the game holds stays good.
  Global* global = Global::getInstance();
  global->~Global();
  new (global) Global();
}

void restoreGameData() {
  GameData* data = GameData::getInstance();
  data->clearVector();
  data->battleItemList.clear();
  data->showMissionId = 0;
  data->touchLogOn = false;
  data->currentDiamond = 0;
  data->currentGold = 0;
}

void unloadTables() {
  BossLoad::getInstance()->clearJson();
  ChipLoad::getInstance()->clearJson();
  DropLoad::getInstance()->clearJson();
  DungeonsLoad::getInstance()->clearJson();
  EnemyLoad::getInstance()->clearJson();
  EquipLoad::getInstance()->clearJson();
  GemLoad::getInstance()->clearJson();
  HeroLoad::getInstance()->clearJson();
  ItemLoad::getInstance()->clearJson();
  MissionLoad::getInstance()->clearJson();
  SkillLoad::getInstance()->clearJson();
  WeaponEffectLoad::getInstance()->clearJson();
  WorldMapLoad::getInstance()->clearJson();
}

}  // namespace

void restoreProgramStart() {
  GameLayer::setEnemyFactory(nullptr);
  GameLayer::setBossLinks({});
  GameLayer::setEffectFactory(nullptr);
  GameLayer::setBulletFactory(nullptr);
  Enemy::setLinks({});
  Bullet::setLinks({});
  LeadHeroControls::setFinder(nullptr);
  Boss::isFirstUseAttackLv() = {false, true, true, true, true};
  HeroProperty::releaseProperty();
  // The collections and the Global point into the tables, so they go before the tables do.
  restoreGameData();
  restoreGlobal();
  engine::AutoreleasePool::getInstance().drain();
  unloadTables();
  DataBase::getInstance()->SetNull();
}

}  // namespace testsupport
