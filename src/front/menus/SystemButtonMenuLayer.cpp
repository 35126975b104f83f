/*
 * Reveals the bottom buttons one by one and acts on their releases. setView schedules
 * updateButton, which readies the button at buttonIndex on each tick. Leaving for the world map is
 * a chain: released prepares the map and switches the buttons off, openGameScene sends the town's
 * menus away, updateButtonOver slides this bar out and darkens the town, and initGameScene enters
 * the map. worldMap_ carries the prepared scene from the first step to the last.
 */
#include "front/menus/SystemButtonMenuLayer.h"

#include <algorithm>
#include <string>

#include "engine/actions/CallFunc.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/platform/Log.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "front/common/CommonUseAction.h"
#include "front/common/GameUI.h"
#include "front/common/LiveInstance.h"
#include "front/common/MenuButtonTouch.h"
#include "front/common/MenuLayout.h"
#include "front/menus/GemMenuLayer.h"
#include "front/menus/HeroMenuLayer.h"
#include "front/town/HomeCityLayer.h"
#include "front/worldmap/WorldMapScene.h"
#include "herowindow/LotteryAward.h"

namespace {

constexpr float SLIDE_OUT_DELAY_SECONDS = 0.1f;
constexpr float SLIDE_OUT_SECONDS = 0.5f;
constexpr float SLIDE_OUT_DROP = 120;

std::string buttonName(int index) { return "Button_" + std::to_string(index); }

}  // namespace

SystemButtonMenuLayer* SystemButtonMenuLayer::createSystemButtonMenuLayer() {
  auto* bar = new SystemButtonMenuLayer();
  return LiveInstance<SystemButtonMenuLayer>::record(bar, bar->init());
}

SystemButtonMenuLayer* SystemButtonMenuLayer::shareSystemButtonMenuLayer() { return LiveInstance<SystemButtonMenuLayer>::get(); }

SystemButtonMenuLayer::~SystemButtonMenuLayer() { LiveInstance<SystemButtonMenuLayer>::forget(this); }

bool SystemButtonMenuLayer::init() {
  if (!Layer::init()) return false;
  setView();
  // Set in time although setView comes first: the first reveal tick waits REVEAL_INTERVAL_SECONDS,
  // so updateButton has not yet run.
  buttonIndex = 0;
  return true;
}

void SystemButtonMenuLayer::setView() {
  if (engine::Panel* buttons = MenuLayout::load(LAYOUT_FILE)) addChild(buttons, LAYOUT_TAG, LAYOUT_TAG);
  schedule(&SystemButtonMenuLayer::updateButton, REVEAL_INTERVAL_SECONDS, BUTTON_COUNT - 1, REVEAL_INTERVAL_SECONDS);
}

void SystemButtonMenuLayer::updateButton(float /*dt*/) {
  engine::Button* button = MenuLayout::button(tree(), buttonName(buttonIndex), LAYOUT_FILE);
  // A missing button holds the reveal at its index; later ticks look for it again.
  if (button == nullptr) return;
  button->addTouchEventListener([this](engine::Ref* sender, engine::TouchEventType type) { touchEvent(sender, type); });
  button->setPressedActionEnabled(false);
  // A button not listed in SHOWN_BUTTONS is hidden but still takes its turn, so the index goes on
  // to the next one.
  button->setVisible(std::find(SHOWN_BUTTONS.begin(), SHOWN_BUTTONS.end(), buttonIndex) != SHOWN_BUTTONS.end());
  const float x = button->getPositionX();
  const float y = button->getPositionY();
  // The button rises from below to 100, falls to 0 and settles at the layout's y. The moves take
  // 0.4 + 0.2 + 0.2 = 0.8 s, as long as the fade. x and y are read beforehand because this line
  // overwrites the place to return to.
  button->setPosition(x, -100);
  button->setOpacity(0);
  button->runAction(engine::FadeTo::create(0.8f, 255));
  button->runAction(engine::Sequence::create(engine::MoveTo::create(0.4f, engine::Vec2(x, 100)),
                                             engine::MoveTo::create(0.2f, engine::Vec2(x, 0)),
                                             engine::MoveTo::create(0.2f, engine::Vec2(x, y))));
  ++buttonIndex;
}

void SystemButtonMenuLayer::touchEvent(engine::Ref* sender, engine::TouchEventType type) {
  MenuButtonTouch::handle(sender, type, [this](engine::Widget* button) { released(button); });
}

void SystemButtonMenuLayer::released(engine::Widget* button) {
  GameUI* host = GameUI::shareGameUI();
  switch (button->getTag()) {
    case WORLD_MAP_TAG:
      // Nothing of the town goes before the world map exists: one that cannot be built leaves
      // the town as it is.
      if (!prepareWorldMap()) {
        MenuButtonTouch::playRelease(button);
        return;
      }
      // Off before the animation, so a second tap cannot start a second leave.
      switchButtonsOff();
      CommonUseAction::buttonEndedAction(button, this, &SystemButtonMenuLayer::openGameScene, false,
                                         MenuButtonTouch::REST_SCALE);
      if (host) {
        // The cast gives null both when the host has no such child and when the child is of
        // another type, so the fold is simply skipped. buttonOCurl itself does nothing on a menu
        // already folded.
        if (auto* sideMenu = dynamic_cast<HeroMenuLayer*>(host->getChildByTag(MENU_TAG_HERO_MENU))) sideMenu->buttonOCurl();
      }
      return;
    case LOTTERY_TAG:
      if (host) host->openWindow(MENU_TAG_LOTTERY_AWARD, [] { return LotteryAward::createLotteryAward(); });
      MenuButtonTouch::playRelease(button);
      return;
    // Every other tag only shows the idle prompt, placed where the finger was lifted.
    default: {
      const engine::Vec2& lifted = button->getTouchEndPosition();
      if (host) host->prompt(IDLE_PROMPT, lifted.x, lifted.y);
      MenuButtonTouch::playRelease(button);
      return;
    }
  }
}

void SystemButtonMenuLayer::switchButtonsOff() {
  for (int index = 0; index < BUTTON_COUNT; ++index) {
    // A missing button is skipped rather than ending the loop, so the ones after it are still
    // switched off.
    if (engine::Button* button = MenuLayout::button(tree(), buttonName(index), LAYOUT_FILE)) button->setTouchEnabled(false);
  }
}

void SystemButtonMenuLayer::openGameScene() {
  // The side menu, the currency bar and this bar leave together; a menu that is not live is passed
  // over.
  HeroMenuLayer::overHeroMenu();
  if (GemMenuLayer* currencyBar = GemMenuLayer::shareGemMenuLayer()) currencyBar->overGemMenu();
  overSystemButtonMenuLayer();
}

void SystemButtonMenuLayer::overSystemButtonMenuLayer() {
  // Repeated here although released has already done it, so that a direct call to this public step
  // also leaves no button live during the slide.
  switchButtonsOff();
  scheduleOnce(&SystemButtonMenuLayer::updateButtonOver, SLIDE_OUT_DELAY_SECONDS);
}

void SystemButtonMenuLayer::updateButtonOver(float /*dt*/) {
  if (engine::Node* buttons = tree()) {
    // The whole tree moves down by 120 while it fades, so the buttons keep their places relative
    // to each other.
    buttons->runAction(engine::MoveTo::create(SLIDE_OUT_SECONDS, buttons->getPosition() - engine::Vec2(0, SLIDE_OUT_DROP)));
    buttons->runAction(engine::FadeTo::create(SLIDE_OUT_SECONDS, 0));
  }
  HomeCityLayer* town = HomeCityLayer::shareHomeCityLayer();
  engine::Node* blackCover = town ? town->getChildByTag(HomeCityLayer::COVER_TAG) : nullptr;
  if (blackCover == nullptr) return;
  // The change of scene hangs on the town's black cover: initGameScene runs only after the cover
  // has reached full opacity, which hides the removal of the bar's children and the switch itself.
  blackCover->runAction(engine::Sequence::create(engine::FadeTo::create(LEAVE_FADE_SECONDS, 255),
                                                 engine::CallFunc::create(this, [this] { initGameScene(); })));
}

bool SystemButtonMenuLayer::prepareWorldMap() {
  return worldMap_.prepare([] { return WorldMapScene::createScene(); }, "SystemButtonMenuLayer: the world map");
}

void SystemButtonMenuLayer::initGameScene() {
  // Normally the scene prepared at the tap is still held and is used as it is. Otherwise one more
  // attempt is made, and if that fails the bar keeps its children and no scene is entered.
  if (!worldMap_.isPrepared() && !prepareWorldMap()) return;
  removeAllChildren();
  worldMap_.enter(WORLD_MAP_FADE_SECONDS);
}
