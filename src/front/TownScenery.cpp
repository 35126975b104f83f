/*
 * Keeps no state of its own: the caller passes in the layer or map and its last firefly time,
 * while the map size is read from Global's current map. Order matters: addTownMap comes before
 * addFigures, because building a GameMap registers it as the map that currentMapPixelSize
 * measures.
 */
#include "front/TownScenery.h"

#include "data/Global.h"
#include "data/SharedHelpers.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataCache.h"
#include "engine/decor/DecorNode.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "front/Firefly.h"
#include "front/GameMap.h"
#include "front/NpcHero.h"
#include "front/SpawnTiming.h"

void TownScenery::loadFigureArmatures() {
  for (const char* file : FIGURE_ARMATURE_FILES) engine::ArmatureDataCache::getInstance().addArmatureFile(file);
}

void TownScenery::unloadFigureArmatures() {
  for (const char* file : FIGURE_ARMATURE_FILES) engine::ArmatureDataCache::getInstance().removeArmatureFile(file);
}

void TownScenery::loadNightArmatures() { engine::ArmatureDataCache::getInstance().addArmatureFile(Firefly::ARMATURE_FILE); }

void TownScenery::unloadNightArmatures() { engine::ArmatureDataCache::getInstance().removeArmatureFile(Firefly::ARMATURE_FILE); }

engine::Size TownScenery::currentMapPixelSize() {
  GameMap* map = Global::getInstance()->gameMap;
  if (!map) return {};
  engine::Size tiles = map->getMapSize();
  engine::Size tile = map->getTileSize();
  return {tiles.width * tile.width, tiles.height * tile.height};
}

GameMap* TownScenery::addTownMap(engine::Node* layer, int tag) {
  GameMap* map = GameMap::createGameMap(GameMap::TOWN_MAP_NAME);
  if (!map) return nullptr;
  map->setAnchorPoint(engine::Vec2(0, 0));
  map->setScale(MAP_SCALE);
  layer->addChild(map, 0, tag);
  return map;
}

void TownScenery::addFigures(GameMap* map, int mode, int z, int firstTag) {
  // Figures are children of the map, so their positions are in unscaled map points and MAP_SCALE
  // is left out. A map 2401 pixels wide gives 1200; without a current map the range shrinks to 0.
  const int halfWidth = static_cast<int>(currentMapPixelSize().width) / 2;
  const float groundY = map->positionForTileCoord(engine::Vec2(0, FIGURE_TILE_ROW)).y;
  for (int heroKind = 0; heroKind < 2; ++heroKind) {
    int x = getRandom(0, halfWidth);
    NpcHero* figure = NpcHero::createNpcHero(heroKind, mode);
    // A figure that cannot be made is skipped, and the other still gets its own tag because tags
    // follow heroKind.
    if (!figure) continue;
    figure->setPosition(static_cast<float>(x), groundY);
    map->addChild(figure, z, firstTag + heroKind);
  }
}

void TownScenery::showRandomStar(engine::Node* map) {
  // The remainder by three gives an index from 0 to 2. It is drawn before the map is checked
  // because the warning below names the tag too.
  const uint32_t k = engine::Platform::nextRandom() % STAR_TAGS.size();
  engine::Node* decor = map ? map->getChildByTag(GameMap::DECOR_TAG) : nullptr;
  auto* star = decor ? dynamic_cast<engine::DecorNode*>(decor->getChildByTag(STAR_TAGS[k])) : nullptr;
  if (!star) {
    engine::logWarning("TownScenery: the town map has no star decoration %d", STAR_TAGS[k]);
    return;
  }
  // A star stays visible once shown; later draws only replay its animation.
  if (!star->isVisible()) star->setVisible(true);
  if (engine::Armature* armature = star->getArmature()) armature->getAnimation()->playWithIndex(0);
}

bool TownScenery::isFireflyDue(int32_t lastFireflyTime) {
  return isSpawnDue(lastFireflyTime, getCurrentTime(), Firefly::SPAWN_INTERVAL_MS);
}

void TownScenery::addFirefly(engine::Node* layer, int32_t& lastFireflyTime) {
  if (Firefly* firefly = Firefly::createFirefly()) layer->addChild(firefly, FIREFLY_Z);
  // The time is recorded even when no firefly was made, so the next attempt also waits for the
  // interval. The reference parameter updates the caller's own field.
  lastFireflyTime = getCurrentTime();
}
