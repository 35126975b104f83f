/*
 * Shows a GameWinLayer as the sole content of a scene. create runs init, which builds that layer,
 * and the enter and exit overrides call the base class first and then log.
 */
#include "battle/world/TestScene2.h"

#include "battle/results/GameWinLayer.h"
#include "engine/platform/Log.h"

engine::Scene* TestScene2::createScene() { return TestScene2::create(); }

TestScene2* TestScene2::create() {
  TestScene2* scene = new TestScene2();
  return engine::autoreleasedOrNull(scene, scene->init());
}

TestScene2::~TestScene2() { engine::log("TestScene2 ~TestScene2"); }

bool TestScene2::init() {
  if (!engine::Scene::init()) return false;
  engine::log("TestScene2 init");
  GameWinLayer* results = GameWinLayer::create();
  // The layer is all this scene has, so its failure fails init; GameScene::gameWin only logs the
  // same failure and keeps its room.
  if (results == nullptr) {
    engine::logError("TestScene2: the results screen cannot be built");
    return false;
  }
  // No tag or z is needed, as this class neither looks the layer up nor stacks another beside it.
  addChild(results);
  return true;
}

void TestScene2::onEnter() {
  engine::Scene::onEnter();
  engine::log("TestScene2 onEnter");
}

void TestScene2::onEnterTransitionDidFinish() {
  engine::Scene::onEnterTransitionDidFinish();
  engine::log("TestScene2 onEnterTransitionDidFinish");
}

void TestScene2::onExitTransitionDidStart() {
  engine::Scene::onExitTransitionDidStart();
  engine::log("TestScene2 onExitTransitionDidStart");
}

void TestScene2::onExit() {
  engine::Scene::onExit();
  engine::log("TestScene2 onExit");
}
