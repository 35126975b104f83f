/*
 * Carries the player from one room to the next. hopToNextRoom updates the counters in Global and
 * puts this scene in the battle's place; once its entry transition is over, the first update
 * replaces it by a new GameScene. If either scene cannot be built, leaveToTown takes over. The
 * hold on the armature files runs from init to the destructor, so it spans the change of rooms.
 */
#include "battle/world/TestScene.h"

#include <span>

#include "battle/world/BattleArmatureFiles.h"
#include "battle/world/GameLayer.h"
#include "battle/world/GameScene.h"
#include "data/Global.h"
#include "engine/armature/ArmatureDataCache.h"
#include "engine/platform/Log.h"
#include "engine/scene/Director.h"
#include "front/common/FadeTips.h"
#include "front/town/HomeCityScene.h"

engine::Scene* TestScene::createScene() { return TestScene::create(); }

TestScene* TestScene::create() {
  TestScene* scene = new TestScene();
  return engine::autoreleasedOrNull(scene, scene->init());
}

TestScene::~TestScene() {
  engine::ArmatureDataCache& cache = engine::ArmatureDataCache::getInstance();
  // Gives back just the files that init recorded; after a failed init the list is empty and
  // nothing is released.
  for (const std::string& file : heldArmatureFiles) cache.removeArmatureFile(file);
  engine::log("TestScene ~TestScene");
}

bool TestScene::init() {
  if (!engine::Scene::init()) return false;
  hopDone = false;
  using Files = std::span<const char* const>;
  // The lists differ in length and therefore in type; viewing them as spans lets one loop take
  // them all.
  for (Files files : {Files(GameScene::ARMATURE_FILES), Files(GameLayer::EFFECT_FILES), Files(GameLayer::HERO_FILES),
                      Files(GameLayer::ENEMY_FILES), Files(GameLayer::BOSS_AND_BOX_FILES)}) {
    BattleArmatureFiles::holdLoaded(files, heldArmatureFiles);
  }
  engine::log("TestScene init");
  return true;
}

void TestScene::hopToNextRoom() {
  Global* global = Global::getInstance();
  // Has to rise before the next battle scene is built, because GameScene::init reads the index.
  global->roomIndex += 1;
  global->shownGold = global->stageGold;
  global->shownBoxes = global->stageBoxes;
  engine::Director& director = engine::Director::getInstance();
  director.setDepthTest(true);
  if (engine::Scene* between = createScene()) {
    director.replaceScene(between, 0);
  } else {
    leaveToTown();
  }
}

void TestScene::onEnter() {
  engine::Scene::onEnter();
  engine::log("TestScene onEnter");
}

void TestScene::onEnterTransitionDidFinish() {
  engine::Scene::onEnterTransitionDidFinish();
  engine::log("TestScene onEnterTransitionDidFinish");
  // Scheduled here and not in init, so the next room is not requested while this scene is still
  // coming in.
  scheduleUpdate();
}

void TestScene::onExitTransitionDidStart() {
  engine::Scene::onExitTransitionDidStart();
  engine::log("TestScene onExitTransitionDidStart");
}

void TestScene::onExit() {
  engine::Scene::onExit();
  engine::log("TestScene onExit");
}

void TestScene::update(float /*dt*/) {
  if (hopDone) return;
  // Set before the request: updates may keep arriving during the 0.5 s fade, and each would
  // otherwise build another room.
  hopDone = true;
  engine::log("test111111111111111111111");
  engine::Director& director = engine::Director::getInstance();
  director.setDepthTest(true);
  if (engine::Scene* room = GameScene::createScene()) {
    director.replaceScene(room, NEXT_ROOM_FADE_SECONDS);
  } else {
    leaveToTown();
  }
}

void TestScene::leaveToTown() {
  engine::logError("TestScene: room %d cannot be built; back to the town", Global::getInstance()->roomIndex);
  engine::Director& director = engine::Director::getInstance();
  director.setDepthTest(true);
  engine::Scene* town = HomeCityScene::createScene();
  // The scene is not replaced in this case, and since hopDone stays set, update does not try
  // again.
  if (town == nullptr) {
    engine::logError("TestScene: the town cannot be made either; the running scene stays");
    return;
  }
  // The tip is optional: without it the town still opens.
  if (FadeTips* tip = FadeTips::create(ROOM_FAILED_TIP, 1, 0, 1)) town->addChild(tip, TIP_Z);
  director.replaceScene(town, TOWN_FADE_SECONDS);
}
