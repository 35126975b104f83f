/*
 * Prepares the map, globals and clock that the scenery code reads, and clears them after each
 * test.
 */
#include "battle/scenery/SceneryFixture.h"

#include "data/Global.h"
#include "engine/armature/ArmatureDataCache.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TextureInfoCache.h"
#include "front/common/GameMap.h"

namespace scenerytest {

SceneryFixture::SceneryFixture() {
  // Must come before the map is created, which is looked up there.
  engine::FileUtils::getInstance().addSearchPath(std::string(KIVOTRA_TESTDATA_DIR) + "/front");
  map = GameMap::createGameMap("map9901");
  if (map) scene()->addChild(map);
}

void SceneryFixture::TearDown() {
  HeadlessFixture::TearDown();
  Global* global = Global::getInstance();
  // The global is a bare pointer; left set, it would outlive the map.
  global->gameMap = nullptr;
  global->currentSceneID = 0;
  global->mapZoom = 0;
  engine::ArmatureDataCache::getInstance().removeAll();
  engine::TextureInfoCache::getInstance().clear();
}

void SceneryFixture::setChapter(int chapter, float zoom) {
  Global::getInstance()->currentSceneID = chapter;
  Global::getInstance()->mapZoom = zoom;
}

void SceneryFixture::startClockAtMillis(uint32_t millis) {
  // Widened before multiplying: in 32 bits, anything above 4294967 ms would overflow.
  clock().setMicros(uint64_t{millis} * 1000);
}

}  // namespace scenerytest
