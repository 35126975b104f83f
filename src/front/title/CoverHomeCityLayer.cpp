/*
 * Loads the figure armatures, builds the town map and hangs the figures on it; night effects come
 * last. The destructor unloads the armatures before it drops the children.
 */
#include "front/title/CoverHomeCityLayer.h"

#include "data/Global.h"
#include "front/common/GameMap.h"
#include "front/town/NpcHero.h"
#include "front/town/TownScenery.h"

CoverHomeCityLayer* CoverHomeCityLayer::create() {
  CoverHomeCityLayer* layer = new CoverHomeCityLayer();
  return engine::autoreleasedOrNull(layer, layer->init());
}

CoverHomeCityLayer::~CoverHomeCityLayer() {
  // Tests the same flag init() used to start the night effects, so it must not change while the
  // backdrop lives.
  if (Global::getInstance()->isNight) unloadNightArmatures();
  TownScenery::unloadFigureArmatures();
  removeAllChildren();
}

bool CoverHomeCityLayer::init() {
  if (!engine::Layer::init()) return false;
  TownScenery::loadFigureArmatures();
  GameMap* map = TownScenery::addTownMap(this, MAP_TAG);
  if (!map) return false;
  TownScenery::addFigures(map, NPC_HERO_MODE_TITLE, FIGURE_Z, FIRST_FIGURE_TAG);
  if (Global::getInstance()->isNight) startNightEffects();
  return true;
}
