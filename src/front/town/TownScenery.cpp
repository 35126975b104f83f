/*
 * Builds the town map and sets the two figures on it. The map's size is read through Global's
 * current map, so placing the figures and their later walking use one measure.
 */
#include "front/town/TownScenery.h"

#include "data/Global.h"
#include "data/SharedHelpers.h"
#include "engine/armature/ArmatureDataCache.h"
#include "front/common/GameMap.h"
#include "front/town/NpcHero.h"

void TownScenery::loadFigureArmatures() {
  for (const char* file : FIGURE_ARMATURE_FILES) engine::ArmatureDataCache::getInstance().addArmatureFile(file);
}

void TownScenery::unloadFigureArmatures() {
  for (const char* file : FIGURE_ARMATURE_FILES) engine::ArmatureDataCache::getInstance().removeArmatureFile(file);
}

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
  // A map of 100 tiles of 32 px is 3200 px wide, so x is drawn between 0 and 1600.
  const int halfWidth = static_cast<int>(currentMapPixelSize().width) / 2;
  const float groundY = map->positionForTileCoord(engine::Vec2(0, FIGURE_TILE_ROW)).y;
  for (int heroKind = 0; heroKind < 2; ++heroKind) {
    int x = getRandom(0, halfWidth);
    NpcHero* figure = NpcHero::createNpcHero(heroKind, mode);
    // A kind whose figure cannot be made is left out, and the other one is still placed under its
    // own tag.
    if (!figure) continue;
    figure->setPosition(static_cast<float>(x), groundY);
    map->addChild(figure, z, firstTag + heroKind);
  }
}
