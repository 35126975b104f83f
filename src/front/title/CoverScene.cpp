/*
 * Runs the title as a small state machine. The end of the opening armature moves it to standby, a
 * tap there swaps in the click armature, and the end of that one calls startGameCallback(), which
 * enters the town or returns to standby. The armature finds the scene through Global::coverScene,
 * which the constructor sets and the destructor gives up.
 */
#include "front/title/CoverScene.h"

#include "data/DataBase.h"
#include "data/Global.h"
#include "engine/armature/ArmatureDataCache.h"
#include "engine/platform/Log.h"
#include "engine/scene/Director.h"
#include "engine/touch/TouchListener.h"
#include "front/common/PreparedScene.h"
#include "front/common/SlidingLayer.h"
#include "front/title/CoverHomeCityLayer.h"
#include "front/title/OpeningEffect.h"
#include "front/town/HomeCityScene.h"
#include "front/town/TimeOfDay.h"

namespace {

// Drawing order: the town lies at the back, the title armature over it and the touch trail on top.
constexpr int OPENING_Z = 1;
constexpr int BACKDROP_Z = 0;
constexpr int TRAIL_Z = 2;

}  // namespace

engine::Scene* CoverScene::createScene() { return CoverScene::create(); }

CoverScene* CoverScene::create() {
  CoverScene* scene = new CoverScene();
  return engine::autoreleasedOrNull(scene, scene->init());
}

CoverScene::CoverScene() { Global::getInstance()->coverScene = this; }

CoverScene::~CoverScene() {
  engine::ArmatureDataCache::getInstance().removeArmatureFile(OPENING_ARMATURE_FILE);
  removeAllChildren();
  unscheduleAllCallbacks();
  // The title is gone once the town has replaced it; nothing may reach it through Global then.
  Global::getInstance()->forget(this);
}

bool CoverScene::init() {
  if (!engine::Scene::init()) return false;
  DataBase::getInstance()->initDB();
  Global::getInstance()->isNight = currentTimeIsNight(getCuttentDateTime());
  engine::log("CoverScene: the title starts (%s)", Global::getInstance()->isNight ? "night" : "day");
  // Loaded before createOpeningEffect() below, which makes its armature from this file; the
  // destructor gives the load back.
  engine::ArmatureDataCache::getInstance().addArmatureFile(OPENING_ARMATURE_FILE);

  const engine::Size window = engine::Director::getInstance().getWinSize();
  OpeningEffect* opening = OpeningEffect::createOpeningEffect(OpeningEffect::TYPE_OPENING);
  if (!opening) {
    engine::logError("CoverScene: the title armature could not be made");
    return false;
  }
  opening->setPosition(window.width / 2, window.height / 2);
  addChild(opening, OPENING_Z, OPENING_TAG);

  // Unlike the title armature, without which init fails, the backdrop and the trail are optional:
  // no tap or state change depends on them.
  if (CoverHomeCityLayer* backdrop = CoverHomeCityLayer::create()) {
    addChild(backdrop, BACKDROP_Z, BACKDROP_TAG);
  } else {
    engine::logError("CoverScene: the town backdrop could not be made; the title shows without it");
  }
  if (SlidingLayer* trail = SlidingLayer::create()) addChild(trail, TRAIL_Z);

  engine::TouchListener* listener = engine::TouchListener::create();
  listener->setSwallowTouches(true);
  // Returning true claims the touch, so that its end is reported to the handlers below. A
  // cancelled touch counts as a tap just as a lifted finger does.
  listener->onTouchBegan = [](engine::Touch*) { return true; };
  listener->onTouchMoved = [](engine::Touch*) {};
  listener->onTouchEnded = [this](engine::Touch*) { onTap(); };
  listener->onTouchCancelled = [this](engine::Touch*) { onTap(); };
  engine::Director::getInstance().getTouchDispatcher().addListenerWithSceneGraphPriority(listener, this);
  return true;
}

void CoverScene::updateState(CoverState state) {
  state_ = state;
  static constexpr const char* meanings[] = {"the opening plays", "standing by for a tap", "tapped; the click plays"};
  // The bounds protect the array index: a value outside 0 to 2 is stored but not logged.
  if (state >= 0 && state <= STATE_CLICKED) engine::log("CoverScene: %s", meanings[state]);
}

void CoverScene::onTap() {
  // Taps count in standby alone. The state changes before the click plays, so a second tap during
  // that animation stops here and cannot start the town twice.
  if (state_ != STATE_STANDBY) return;
  updateState(STATE_CLICKED);
  showTitleArmature(OpeningEffect::TYPE_CLICK);
}

void CoverScene::showTitleArmature(int effectType) {
  // The old armature goes first because both use OPENING_TAG, and the tag must find just the
  // current one.
  removeChildByTag(OPENING_TAG);
  OpeningEffect* effect = OpeningEffect::createOpeningEffect(effectType);
  if (!effect) return;
  const engine::Size window = engine::Director::getInstance().getWinSize();
  effect->setPosition(window.width / 2, window.height / 2);
  addChild(effect, OPENING_Z, OPENING_TAG);
}

void CoverScene::startGameCallback() {
  PreparedScene town;
  // enter() runs only if prepare() succeeded; a failure of either one sets leaveFailed_ and leads
  // to the standby branch below.
  leaveFailed_ = !(town.prepare(&HomeCityScene::createScene, "the town") && town.enter(TOWN_FADE_SECONDS));
  if (!leaveFailed_) {
    engine::log("CoverScene: to the town");
    return;
  }
  // The title waits for another tap instead of holding its click pose with every tap ignored.
  showTitleArmature(OpeningEffect::TYPE_STANDBY);
  updateState(STATE_STANDBY);
}
