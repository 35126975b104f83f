/*
 * Builds the town as a scene and puts it in place of the running one. The order inside init
 * matters: the data start-up comes first, then the window host, then the night flag, and the town
 * layer last. enterTown asks for the finished scene before it replaces anything, so a build that
 * fails leaves the player where they were.
 */
#include "front/town/HomeCityScene.h"

#include "data/Global.h"
#include "data/TownDataStartup.h"
#include "engine/platform/Log.h"
#include "engine/scene/Director.h"
#include "front/common/GameUI.h"
#include "front/common/LiveInstance.h"
#include "front/common/MenuSceneType.h"
#include "front/town/HomeCityLayer.h"
#include "front/town/TimeOfDay.h"

engine::Scene* HomeCityScene::createScene() { return HomeCityScene::create(); }

bool HomeCityScene::enterTown(float fadeSeconds) {
  engine::Director& director = engine::Director::getInstance();
  director.setDepthTest(true);
  engine::Scene* town = createScene();
  if (!town) {
    engine::logError("HomeCityScene: the town could not be made; the running scene stays");
    return false;
  }
  director.replaceScene(town, fadeSeconds);
  return true;
}

HomeCityScene* HomeCityScene::create() {
  HomeCityScene* scene = new HomeCityScene();
  return engine::autoreleasedOrNull(scene, scene->init());
}

// The children go while this scene object is still whole, before the base destructor runs.
HomeCityScene::~HomeCityScene() { removeAllChildren(); }

bool HomeCityScene::init() {
  if (!engine::Scene::init()) return false;
  TownDataStartup::run();
  // The running scene's host, named again should this town fail: its own host goes with it.
  GameUI* runningHost = GameUI::shareGameUI();
  // Made before the town layer, which reaches it through GameUI::shareGameUI().
  if (GameUI* host = GameUI::createGameUI(MENU_SCENE_HOME_CITY)) {
    addChild(host, HOST_Z, HOST_TAG);
  } else {
    engine::logError("HomeCityScene: the window host could not be made; the town has no menus");
  }
  // The clock is read once per build, and the result stays in Global for as long as this town
  // runs.
  Global::getInstance()->isNight = currentTimeIsNight(getCuttentDateTime());
  HomeCityLayer* town = HomeCityLayer::createHomeCityLayer();
  if (!town) {
    engine::logError("HomeCityScene: the town layer could not be made");
    LiveInstance<GameUI>::reinstate(runningHost);
    return false;
  }
  addChild(town, TOWN_LAYER_Z);
  engine::log("HomeCityScene: the town is built (%s)", Global::getInstance()->isNight ? "night" : "day");
  return true;
}
