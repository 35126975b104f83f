/*
 * Shows a background and a pulsing hero button, and opens a description with two more buttons over
 * it. All three buttons share touchEvent(), which uses the tag to choose the method that runs
 * after the release animation. Confirming leaves for the town; cancelling removes the description
 * and makes the hero button usable again.
 */
#include "front/title/PlayerScene.h"

#include "engine/actions/FadeTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/platform/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "front/common/CommonUseAction.h"
#include "front/common/GameUI.h"
#include "front/common/MenuSceneType.h"
#include "front/common/SlidingLayer.h"
#include "front/common/TouchPhaseLog.h"
#include "front/town/HomeCityScene.h"

namespace {

// The opacity takes one second down to 150 and one second up to 250, so a full pulse lasts two
// seconds.
constexpr uint8_t PULSE_LOW = 150;
constexpr uint8_t PULSE_HIGH = 250;
constexpr float PULSE_STEP_SECONDS = 1;
constexpr float BUTTON_SCALE = 1.0f;
// Pictures and buttons sit at z 0, so the host lies above them.
constexpr int HOST_Z = 6;
constexpr int TRAIL_Z = 50;

// A picture at the window centre; a missing one is logged by the sprite and left out.
void addCentredPicture(engine::Node* parent, const char* file, int tag) {
  engine::Sprite* picture = engine::Sprite::create(file);
  if (!picture) return;
  const engine::Size window = engine::Director::getInstance().getWinSize();
  picture->setPosition(window.width / 2, window.height / 2);
  parent->addChild(picture, 0, tag);
}

}  // namespace

engine::Scene* PlayerScene::createScene() { return PlayerScene::create(); }

PlayerScene* PlayerScene::create() {
  PlayerScene* scene = new PlayerScene();
  return engine::autoreleasedOrNull(scene, scene->init());
}

bool PlayerScene::init() {
  if (!engine::Scene::init()) return false;
  const engine::Size window = engine::Director::getInstance().getWinSize();
  addCentredPicture(this, BACKGROUND_PICTURE, BACKGROUND_TAG);
  addPulsingButton(HERO_BUTTON_PICTURE, window.width / 6, window.height / 2, HERO_BUTTON_TAG);
  if (GameUI* host = GameUI::createGameUI(MENU_SCENE_HERO_INTRODUCTION)) {
    addChild(host, HOST_Z, HOST_TAG);
    // The trail is added only if the host does not already carry a child under this tag, which
    // avoids a second one.
    if (!host->getChildByTag(TRAIL_TAG)) {
      if (SlidingLayer* trail = SlidingLayer::create()) host->addChild(trail, TRAIL_Z, TRAIL_TAG);
    }
  }
  return true;
}

void PlayerScene::addPulsingButton(const char* image, float x, float y, int tag) {
  engine::Button* button = engine::Button::create(image);
  if (!button) {
    engine::logError("PlayerScene: no button picture %s", image);
    return;
  }
  button->setPosition(x, y);
  button->runAction(engine::RepeatForever::create(engine::Sequence::create(
      engine::FadeTo::create(PULSE_STEP_SECONDS, PULSE_LOW), engine::FadeTo::create(PULSE_STEP_SECONDS, PULSE_HIGH))));
  button->addTouchEventListener([this](engine::Ref* sender, engine::TouchEventType type) { touchEvent(sender, type); });
  addChild(button, 0, tag);
}

void PlayerScene::touchEvent(engine::Ref* sender, engine::TouchEventType type) {
  logTouchPhase(type);
  // A sender that is not a button gets no animation and no action.
  auto* button = dynamic_cast<engine::Button*>(sender);
  if (!button) return;
  switch (type) {
    case engine::TouchEventType::BEGAN:
      CommonUseAction::buttonBeganAction<PlayerScene>(button, nullptr, nullptr, false, BUTTON_SCALE);
      break;
    case engine::TouchEventType::ENDED: {
      CommonUseAction::buttonEndedAction<PlayerScene>(button, nullptr, nullptr, false, BUTTON_SCALE);
      // Touch goes off at release, so a quick second tap cannot queue the action again while the
      // animation plays. For the hero button, heroDescriptionCancel() turns it back on.
      button->setTouchEnabled(false);
      // Stays null for a tag outside the three, in which case no method of this scene is passed
      // on.
      CommonUseAction::Selector<PlayerScene> action = nullptr;
      if (button->getTag() == HERO_BUTTON_TAG) action = &PlayerScene::initHeroDescription;
      if (button->getTag() == OK_BUTTON_TAG) action = &PlayerScene::heroDescriptionOk;
      if (button->getTag() == CANCEL_BUTTON_TAG) action = &PlayerScene::heroDescriptionCancel;
      CommonUseAction::buttonEndedAction(button, this, action, false, BUTTON_SCALE);
      break;
    }
    case engine::TouchEventType::CANCELED:
      CommonUseAction::buttonCanceledAction<PlayerScene>(button, nullptr, nullptr, false, BUTTON_SCALE);
      break;
    default: break;
  }
}

void PlayerScene::initHeroDescription() {
  if (auto* hero = dynamic_cast<engine::Widget*>(getChildByTag(HERO_BUTTON_TAG))) hero->setTouchEnabled(false);
  const engine::Size window = engine::Director::getInstance().getWinSize();
  addCentredPicture(this, DESCRIPTION_PICTURE, DESCRIPTION_TAG);
  // Both buttons sit in the right half, an eighth of the height up. With a window 1000 wide, OK is
  // at 500 + 100 = 600 and cancel at 500 + 300 = 800.
  addPulsingButton(OK_BUTTON_PICTURE, window.width / 2 + window.width / 10, window.height / 8, OK_BUTTON_TAG);
  addPulsingButton(CANCEL_BUTTON_PICTURE, window.width / 2 + 3 * window.width / 10, window.height / 8, CANCEL_BUTTON_TAG);
}

void PlayerScene::heroDescriptionOk() { initHomeCityScene(); }

void PlayerScene::heroDescriptionCancel() {
  // Undoes the switch-off made at the hero button's release; without it the description could be
  // opened only once.
  if (auto* hero = dynamic_cast<engine::Widget*>(getChildByTag(HERO_BUTTON_TAG))) hero->setTouchEnabled(true);
  removeChildByTag(DESCRIPTION_TAG);
  // OK and cancel are removed rather than hidden. The next opening builds new ones, so the touch
  // switched off at their release does not carry over.
  removeChildByTag(OK_BUTTON_TAG);
  removeChildByTag(CANCEL_BUTTON_TAG);
}

void PlayerScene::initHomeCityScene() {
  // Takes the buttons, the host and its trail away before the change of scene, so none of them can
  // be tapped during the fade.
  removeAllChildren();
  HomeCityScene::enterTown(TOWN_FADE_SECONDS);
}
