/*
 * Builds a scene ahead of its turn and swaps the share records around it. prepare() lets make()
 * overwrite the records, keeps the result in records_ and puts the running scene's back; enter()
 * installs the kept ones and changes the scene. prepare() must have succeeded before enter() does
 * anything.
 */
#include "front/common/PreparedScene.h"

#include <utility>

#include "engine/platform/Log.h"
#include "engine/scene/Director.h"
#include "front/common/FadeTips.h"
#include "front/common/LiveInstance.h"

PreparedScene::Records PreparedScene::liveRecords() {
  return {LiveInstance<GameUI>::get(), LiveInstance<HomeCityLayer>::get(), LiveInstance<WorldMapScene>::get()};
}

void PreparedScene::reinstate(const Records& records) {
  LiveInstance<GameUI>::reinstate(std::get<GameUI*>(records));
  LiveInstance<HomeCityLayer>::reinstate(std::get<HomeCityLayer*>(records));
  LiveInstance<WorldMapScene>::reinstate(std::get<WorldMapScene*>(records));
}

bool PreparedScene::prepare(const std::function<engine::Scene*()>& make, const char* what) {
  // Taken before make(), because the create functions it calls replace the records as they go.
  const Records running = liveRecords();
  engine::Scene* scene = make ? make() : nullptr;
  // A record that make() did not touch still names the running scene's instance here.
  records_ = liveRecords();
  reinstate(running);
  if (scene == nullptr) {
    records_ = {};
    engine::logError("%s cannot be built; the player stays where they are", what);
    engine::Scene* shown = engine::Director::getInstance().getRunningScene();
    FadeTips* tip = shown != nullptr ? FadeTips::create(UNAVAILABLE_TIP, 1, 0, 1) : nullptr;
    if (tip != nullptr) shown->addChild(tip, TIP_Z);
    return false;
  }
  scene_ = scene;
  return true;
}

bool PreparedScene::enter(float fadeSeconds) {
  if (!isPrepared()) return false;
  // The local reference keeps the scene alive until replaceScene has taken it, while scene_ is
  // already given up.
  const engine::RefPtr<engine::Scene> scene = std::move(scene_);
  reinstate(records_);
  records_ = {};
  engine::Director& director = engine::Director::getInstance();
  director.setDepthTest(true);
  director.replaceScene(scene.get(), fadeSeconds);
  return true;
}
