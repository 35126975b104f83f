/*
 * Sets up the title scene in a fixed order: figure armatures, then the map, then the figures that
 * hang on it, and at night two schedules for stars and fireflies. The work itself is done by
 * TownScenery; this layer contributes its tags and its own lastFireflyTime_.
 */
#include "front/CoverHomeCityLayer.h"

#include "data/Global.h"
#include "front/GameMap.h"
#include "front/NpcHero.h"
#include "front/TownScenery.h"

CoverHomeCityLayer* CoverHomeCityLayer::create() {
  CoverHomeCityLayer* layer = new CoverHomeCityLayer();
  return engine::autoreleasedOrNull(layer, layer->init());
}

CoverHomeCityLayer::~CoverHomeCityLayer() {
  if (Global::getInstance()->isNight) TownScenery::unloadNightArmatures();
  TownScenery::unloadFigureArmatures();
  removeAllChildren();
}

bool CoverHomeCityLayer::init() {
  if (!engine::Layer::init()) return false;
  TownScenery::loadFigureArmatures();
  GameMap* map = TownScenery::addTownMap(this, MAP_TAG);
  if (!map) return false;
  TownScenery::addFigures(map, NPC_HERO_MODE_TITLE, FIGURE_Z, FIRST_FIGURE_TAG);
  if (Global::getInstance()->isNight) {
    TownScenery::loadNightArmatures();
    // Zero marks that no firefly exists yet, so the first updateFirefly makes one at once.
    lastFireflyTime_ = 0;
    schedule(&CoverHomeCityLayer::updateShowStar, TownScenery::STAR_INTERVAL_SECONDS);
    // Interval 0 leaves the pacing to isFireflyDue, which compares clock times.
    schedule(&CoverHomeCityLayer::updateFirefly, 0);
  }
  return true;
}

void CoverHomeCityLayer::updateShowStar(float /*dt*/) { TownScenery::showRandomStar(getChildByTag(MAP_TAG)); }

void CoverHomeCityLayer::updateFirefly(float dt) { createFireflyLogic(dt); }

void CoverHomeCityLayer::createFireflyLogic(float dt) {
  if (TownScenery::isFireflyDue(lastFireflyTime_)) createFirefly(dt);
}

void CoverHomeCityLayer::createFirefly(float /*dt*/) { TownScenery::addFirefly(this, lastFireflyTime_); }
