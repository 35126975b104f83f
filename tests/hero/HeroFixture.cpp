/*
 * Prepares the saved data, armatures and map that a hero test needs, then undoes the process-wide
 * parts. The constructor redirects the writable path before SetUp opens the database, so the
 * test's save does not go to the folder used before. SetUp has to finish before makeHero runs,
 * since that builds on the loaded armatures and adds the hero to the map. TearDown runs the base
 * class first and then empties the shared caches; the destructor puts the old path back.
 */
#include "hero/HeroFixture.h"

#include "data/DataBase.h"
#include "data/GameData.h"
#include "data/Global.h"
#include "data/Property.h"
#include "data/TownDataStartup.h"
#include "engine/armature/ArmatureDataCache.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"
#include "front/common/GameMap.h"
#include "hero/Hero.h"

namespace herotest {

HeroFixture::HeroFixture() {
  engine::FileUtils& files = engine::FileUtils::getInstance();
  previousWritablePath_ = files.getWritablePath();
  files.setWritablePath(writable_.path());
}

HeroFixture::~HeroFixture() {
  if (!previousWritablePath_.empty()) engine::FileUtils::getInstance().setWritablePath(previousWritablePath_);
}

void HeroFixture::SetUp() {
  DataBase::getInstance()->initDB();
  ASSERT_TRUE(TownDataStartup::run());
  engine::ArmatureDataCache& cache = engine::ArmatureDataCache::getInstance();
  ASSERT_TRUE(cache.addArmatureFile("h00_0.ExportJson"));
  ASSERT_TRUE(cache.addArmatureFile("h01_0.ExportJson"));
  map_ = GameMap::createGameMap(ROOM_MAP);
  ASSERT_NE(map_, nullptr);
  scene()->addChild(map_);
}

void HeroFixture::TearDown() {
  HeadlessFixture::TearDown();
  engine::ArmatureDataCache::getInstance().removeAll();
  GameData::getInstance()->clearVector();
}

Hero* HeroFixture::makeHero(int kind, int bunshinId, bool isPartner, engine::Vec2 position) {
  Hero* hero = Hero::createHero(kind, isPartner);
  if (hero == nullptr) return nullptr;
  // Id 0 is passed on too: it marks the real hero, which differs from leaving the mark unset.
  if (bunshinId >= 0) hero->setHeroBunshinID(bunshinId);
  hero->setPosition(position);
  map_->addChild(hero, 11);
  return hero;
}

Property& HeroFixture::property(int kind) {
  Global* global = Global::getInstance();
  return kind == 0 ? *global->heroProperty1 : *global->heroProperty2;
}

void HeroFixture::drainHp(int kind) { property(kind).subHp(property(kind).getCurrentHp()); }

}  // namespace herotest
