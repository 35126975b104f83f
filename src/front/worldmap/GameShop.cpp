/*
 * Brings a panel's buttons in one per timer tick, then turns taps into calls on the live
 * WorldMapScene. setView loads the layout and schedules updateButton, whose last run wires the
 * touch handlers. buttonOut is the way back and shares buttonCounter with updateButton, so one
 * pass over the sliding buttons has to finish before the other starts. Taps go from touchEvent
 * through MenuButtonTouch to release, which picks the action by the button's tag. A change of
 * difficulty keeps a fixed order: old stages off the map, difficulty set, new stages built.
 */
#include "front/worldmap/GameShop.h"

#include <algorithm>
#include <cmath>

#include "data/Global.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/platform/Log.h"
#include "front/common/FadeTips.h"
#include "front/common/GameUI.h"
#include "front/common/LiveInstance.h"
#include "front/common/MenuButtonTouch.h"
#include "front/common/MenuLayout.h"
#include "front/common/MenuWidgets.h"
#include "front/worldmap/WorldMapProgress.h"
#include "front/worldmap/WorldMapScene.h"
#include "herowindow/LotteryAward.h"

namespace {

constexpr const char* BUTTON_FORMAT = "Button_%d";
constexpr const char* TAB_HIGHLIGHT_FORMAT = "Image_%d";
constexpr float SLIDE_STEP_SECONDS = 0.1f;
// Equals the 0.4 + 0.2 + 0.2 seconds of the slide in updateButton, so a button turns fully opaque
// just as it comes to rest.
constexpr float SLIDE_IN_FADE_SECONDS = 0.8f;
constexpr float SLIDE_OUT_SECONDS = 0.4f;
constexpr float OVERSHOOT = 20;

// Compares layout tags, not the numbers in the widget names: tag 6 is the shop button, while
// "Button_6" is the hard tab.
bool isKeptHidden(const engine::Widget* button) {
  return std::find(GameShop::HIDDEN_TAGS.begin(), GameShop::HIDDEN_TAGS.end(), button->getTag()) != GameShop::HIDDEN_TAGS.end();
}

}  // namespace

GameShop* GameShop::createGameShop() {
  auto* shop = new GameShop();
  return LiveInstance<GameShop>::record(shop, shop->init());
}

GameShop* GameShop::shareGameShop() { return LiveInstance<GameShop>::get(); }

GameShop::~GameShop() { LiveInstance<GameShop>::forget(this); }

bool GameShop::init() {
  if (!Layer::init()) return false;
  setView();
  return true;
}

void GameShop::setView() {
  if (engine::Widget* layout = MenuLayout::load(LAYOUT)) addChild(layout, 0, LAYOUT_TAG);
  // One run per sliding button, the first not counted in the repeats. Fewer runs would never reach
  // the wiring at the end of updateButton.
  schedule(&GameShop::updateButton, SLIDE_STEP_SECONDS, SLIDING_BUTTONS - 1, 0);
  setDiff(Global::getInstance()->difficultyIndex);
  buttonCounter = 0;
}

void GameShop::updateButton(float) {
  engine::Button* button = MenuWidgets::button(getRoot(), BUTTON_FORMAT, buttonCounter);
  if (button == nullptr) return;
  const float x = button->getPositionX();
  // buttonOut leaves a button at the negative of its height, so the absolute value recovers the
  // resting place on any later slide-in. A button resting at 60 starts at -60, rises to 80, drops
  // to 0 and settles at 60.
  const float y = std::fabs(button->getPositionY());
  button->setPosition(x, -y);
  button->setOpacity(0);
  button->runAction(engine::FadeTo::create(SLIDE_IN_FADE_SECONDS, 255));
  button->runAction(engine::Sequence::create(engine::MoveTo::create(0.4f, engine::Vec2(x, y + OVERSHOOT)),
                                             engine::MoveTo::create(0.2f, engine::Vec2(x, 0)),
                                             engine::MoveTo::create(0.2f, engine::Vec2(x, y))));
  if (++buttonCounter >= SLIDING_BUTTONS) {
    buttonCounter = 0;
    setButtonTouchEvent();
  }
}

void GameShop::setButtonTouchEvent() {
  for (int i = 0; i < WIRED_BUTTONS; ++i) {
    engine::Button* button = MenuWidgets::button(getRoot(), BUTTON_FORMAT, i);
    if (button == nullptr) return;
    MenuWidgets::wire(button, [this](engine::Ref* sender, engine::TouchEventType type) { touchEvent(sender, type); });
    button->setVisible(!isKeptHidden(button));
  }
}

// Handles one button per call, so a full slide-out takes SLIDING_BUTTONS calls; the counter then
// returns to 0, ready for the next pass in either direction.
void GameShop::buttonOut(float) {
  engine::Button* button = MenuWidgets::button(getRoot(), BUTTON_FORMAT, buttonCounter);
  if (button == nullptr) return;
  MenuWidgets::wire(button, [this](engine::Ref* sender, engine::TouchEventType type) { touchEvent(sender, type); });
  // The buttons of the two prompts slide with the others but are never shown.
  button->setVisible(!isKeptHidden(button));
  button->runAction(engine::FadeTo::create(SLIDE_OUT_SECONDS, 0));
  button->runAction(
      engine::MoveTo::create(SLIDE_OUT_SECONDS, engine::Vec2(button->getPositionX(), -button->getPositionY())));
  if (++buttonCounter >= SLIDING_BUTTONS) buttonCounter = 0;
}

// Takes a tab index from 0 to 2, not a difficulty. The chosen tab gives way to its highlight and
// takes no taps, so the current difficulty cannot be picked again from it.
void GameShop::setDiff(int index) {
  for (int i = 0; i < TAB_COUNT; ++i) {
    engine::Button* tab = MenuWidgets::button(getRoot(), BUTTON_FORMAT, FIRST_TAB_BUTTON + i);
    if (tab == nullptr) return;
    const bool chosen = i == index;
    MenuWidgets::setShownAndTouchable(tab, !chosen);
    MenuWidgets::setShown(MenuWidgets::find(getRoot(), TAB_HIGHLIGHT_FORMAT, i), chosen);
  }
}

// Expects the old stages to be gone already, as both callers see to with removeMapLevel. Any
// difficulty other than normal or hard lights the third tab.
void GameShop::setLevelDiff(int difficulty) {
  setDiff(difficulty == WorldMapProgress::NORMAL ? 0 : difficulty == WorldMapProgress::HARD ? 1 : 2);
  if (WorldMapScene* map = WorldMapScene::shareWorldMapScene()) {
    map->setDifficulty(difficulty);
    map->initMapLevel();
  }
}

// True also proves that the scene exists, which is why release uses shareWorldMapScene() without a
// null check right after it.
bool GameShop::mapAcceptsTaps() {
  WorldMapScene* map = WorldMapScene::shareWorldMapScene();
  return map != nullptr && map->getTouchEvent();
}

void GameShop::chooseLockedDifficulty(int difficulty) {
  // Checked before anything is removed, so a refused difficulty leaves the map and the tabs as
  // they were.
  if (!WorldMapProgress::canChooseDifficulty(Global::getInstance()->currentSceneID, difficulty)) {
    if (FadeTips* tip = FadeTips::create(WorldMapProgress::difficultyLockedTip(difficulty), 1, 0, 1)) addChild(tip, TIPS_Z);
    return;
  }
  if (WorldMapScene* map = WorldMapScene::shareWorldMapScene()) map->removeMapLevel();
  setLevelDiff(difficulty);
}

void GameShop::touchEvent(engine::Ref* sender, engine::TouchEventType type) {
  MenuButtonTouch::handle(sender, type, [this](engine::Widget* button) { release(button); });
}

void GameShop::release(engine::Widget* button) {
  MenuButtonTouch::playRelease(button);
  switch (button->getTag()) {
    case TAG_PREVIOUS_CHAPTER:
      if (mapAcceptsTaps()) WorldMapScene::shareWorldMapScene()->leftMap();
      break;
    case TAG_NEXT_CHAPTER:
      if (mapAcceptsTaps()) WorldMapScene::shareWorldMapScene()->rightMap();
      break;
    case TAG_NORMAL:
      if (mapAcceptsTaps()) {
        WorldMapScene::shareWorldMapScene()->removeMapLevel();
        setLevelDiff(WorldMapProgress::NORMAL);
      }
      break;
    case TAG_HARD:
      if (mapAcceptsTaps()) chooseLockedDifficulty(WorldMapProgress::HARD);
      break;
    case TAG_HELL:
      if (mapAcceptsTaps()) chooseLockedDifficulty(WorldMapProgress::HELL);
      break;
    case TAG_PRIZE_DRAW: {
      GameUI* host = GameUI::shareGameUI();
      if (host != nullptr) host->openWindow(MENU_TAG_LOTTERY_AWARD, [] { return LotteryAward::createLotteryAward(); });
      break;
    }
    case TAG_DIVINE_EQUIPMENT:
    case TAG_SHOP: {
      const engine::Vec2& lifted = button->getTouchEndPosition();
      if (GameUI* host = GameUI::shareGameUI()) {
        host->prompt(button->getTag() == TAG_SHOP ? SHOP_PROMPT : DIVINE_EQUIPMENT_PROMPT, lifted.x, lifted.y);
      }
      break;
    }
    default:
      break;
  }
}
