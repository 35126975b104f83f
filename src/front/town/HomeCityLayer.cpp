/*
 * Builds the town under a black cover and opens the menus once the cover has faded out. init()
 * needs the figure armatures loaded before the figures are added to the map, and setView() then
 * starts the fade that ends in showLayer(). The live layer is recorded at creation and forgotten
 * in the destructor, so other code can reach it through shareHomeCityLayer().
 */
#include "front/town/HomeCityLayer.h"

#include <functional>

#include "data/Global.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/platform/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "front/common/GameMap.h"
#include "front/common/GameUI.h"
#include "front/common/LiveInstance.h"
#include "front/common/MenuWindowTag.h"
#include "front/common/SlidingLayer.h"
#include "front/menus/GemMenuLayer.h"
#include "front/menus/HeroMenuLayer.h"
#include "front/menus/SystemButtonMenuLayer.h"
#include "front/town/NpcHero.h"
#include "front/town/TownScenery.h"

HomeCityLayer* HomeCityLayer::createHomeCityLayer() {
  auto* layer = new HomeCityLayer();
  return LiveInstance<HomeCityLayer>::record(layer, layer->init());
}

HomeCityLayer* HomeCityLayer::shareHomeCityLayer() { return LiveInstance<HomeCityLayer>::get(); }

HomeCityLayer::~HomeCityLayer() {
  TownScenery::unloadFigureArmatures();
  removeAllChildren();
  LiveInstance<HomeCityLayer>::forget(this);
}

bool HomeCityLayer::init() {
  if (!engine::Layer::init()) return false;
  TownScenery::loadFigureArmatures();
  GameMap* map = TownScenery::addTownMap(this, MAP_TAG);
  // Without a map the set-up stops here, before townEntered is set or any music starts.
  if (!map) return false;
  TownScenery::addFigures(map, NPC_HERO_MODE_TOWN, FIGURE_Z, FIRST_FIGURE_TAG);
  setView();
  Global* global = Global::getInstance();
  if (global->isNight) startNightEffects();
  global->townEntered = true;
  engine::AudioEngine& audio = engine::AudioEngine::getInstance();
  audio.preloadBackgroundMusic(MUSIC_FILE);
  audio.preloadEffect(BUTTON_SOUND_FILE);
  Global::getInstance()->playBackgroundMusic(MUSIC_FILE);
  return true;
}

void HomeCityLayer::setView() {
  const engine::Size window = engine::Director::getInstance().getWinSize();
  // An existing cover is reused, so calling this again does not stack a second one under the same
  // tag.
  engine::Node* cover = getChildByTag(COVER_TAG);
  if (!cover) {
    cover = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), window.width, window.height);
    addChild(cover, 0, COVER_TAG);
  }
  // The menus are opened by the callback at the end of the sequence, so they do not appear while
  // the town is still dark.
  cover->runAction(engine::Sequence::create(engine::FadeTo::create(FADE_IN_SECONDS, 0),
                                            engine::CallFunc::create(this, [this] { showLayer(); })));
}

void HomeCityLayer::showLayer() {
  GameUI* host = GameUI::shareGameUI();
  // The windows live on the shared host; if there is none, the town stays without menus.
  if (!host) return;
  host->openWindow(MENU_TAG_HERO_MENU, [] { return HeroMenuLayer::createHeroMenuLayer(); });
  host->openWindow(MENU_TAG_SYSTEM_BUTTON_MENU, [] { return SystemButtonMenuLayer::createSystemButtonMenuLayer(); });
  host->openWindow(MENU_TAG_GEM_MENU, [] { return GemMenuLayer::createGemMenuLayer(); });
  host->openWindow(MENU_TAG_SLIDING_LAYER, [] { return SlidingLayer::create(); });
}

void HomeCityLayer::updateNpcHeroEquip(int heroKind) {
  engine::Node* map = getChildByTag(MAP_TAG);
  // The figure's tag is the first tag plus its kind: kind 0 has FIRST_FIGURE_TAG itself, kind 1
  // the next. A missing map, an unknown kind or a node of another type gives null, and nothing
  // changes.
  auto* figure = map ? dynamic_cast<NpcHero*>(map->getChildByTag(FIRST_FIGURE_TAG + heroKind)) : nullptr;
  if (!figure) return;
  figure->changeHat();
  figure->changeWeapon();
}
