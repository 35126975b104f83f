/*
 * Slides the back button in and out and, on a release, chooses between two ways back depending on
 * whether the stage panel is shown. Leaving for the town happens in two parts: the town is
 * prepared and the map's panels and flags are cleared at once, then the action at the end of the
 * chapter picture's fade enters the prepared town. The map, shop and panel are reached through
 * their shared instances or the host, so each is checked for null before use.
 */
#include "front/worldmap/WorldMapCancel.h"

#include <cmath>

#include "data/Global.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/platform/Log.h"
#include "engine/scene/Director.h"
#include "front/common/GameUI.h"
#include "front/common/LiveInstance.h"
#include "front/common/MenuButtonTouch.h"
#include "front/common/MenuLayout.h"
#include "front/common/MenuWidgets.h"
#include "front/town/HomeCityScene.h"
#include "front/worldmap/BattleReady.h"
#include "front/worldmap/GameShop.h"
#include "front/worldmap/SelectLevels.h"
#include "front/worldmap/WorldMapScene.h"

namespace {

// Delay before a slide starts, used for the button here and for the stage panel's exit.
constexpr float SLIDE_STEP_SECONDS = 0.1f;
constexpr float SLIDE_IN_FADE_SECONDS = 0.8f;
constexpr float SLIDE_OUT_SECONDS = 0.4f;
// How far beyond its resting x the button runs before it swings back.
constexpr float OVERSHOOT = 15;

}  // namespace

WorldMapCancel* WorldMapCancel::createWorldMapCancel() {
  auto* layer = new WorldMapCancel();
  return LiveInstance<WorldMapCancel>::record(layer, layer->init());
}

WorldMapCancel* WorldMapCancel::shareWorldMapCancel() { return LiveInstance<WorldMapCancel>::get(); }

WorldMapCancel::~WorldMapCancel() { LiveInstance<WorldMapCancel>::forget(this); }

bool WorldMapCancel::init() {
  if (!Layer::init()) return false;
  setView();
  return true;
}

void WorldMapCancel::setView() {
  if (engine::Widget* layout = MenuLayout::load(LAYOUT)) addChild(layout, 0, LAYOUT_TAG);
  scheduleOnce(&WorldMapCancel::updateButton, SLIDE_STEP_SECONDS);
  buttonCounter = 0;
}

void WorldMapCancel::updateButton(float) {
  engine::Button* button = MenuWidgets::button(getRoot(), "Button_%d", buttonCounter);
  if (button == nullptr) return;
  MenuWidgets::wire(button, [this](engine::Ref* sender, engine::TouchEventType type) { touchEvent(sender, type); });
  button->setVisible(true);
  // The resting x is the positive value: buttonOut leaves the button at the negated x, and fabs
  // brings it back. With a resting x of 60 the button starts at -60, runs to 75, swings to 0 and
  // settles at 60. The three moves last 0.8 s together, as long as the fade.
  const float x = std::fabs(button->getPositionX());
  const float y = button->getPositionY();
  button->setPosition(-x, y);
  button->setOpacity(0);
  button->runAction(engine::FadeTo::create(SLIDE_IN_FADE_SECONDS, 255));
  button->runAction(engine::Sequence::create(engine::MoveTo::create(0.4f, engine::Vec2(x + OVERSHOOT, y)),
                                             engine::MoveTo::create(0.2f, engine::Vec2(0, y)),
                                             engine::MoveTo::create(0.2f, engine::Vec2(x, y))));
}

void WorldMapCancel::buttonOut(float) {
  engine::Button* button = MenuWidgets::button(getRoot(), "Button_%d", buttonCounter);
  if (button == nullptr) return;
  MenuWidgets::wire(button, [this](engine::Ref* sender, engine::TouchEventType type) { touchEvent(sender, type); });
  button->setVisible(true);
  button->runAction(engine::FadeTo::create(SLIDE_OUT_SECONDS, 0));
  // The target mirrors the current x, so a button resting at 60 ends at -60, where updateButton
  // can pick it up again.
  button->runAction(
      engine::MoveTo::create(SLIDE_OUT_SECONDS, engine::Vec2(-button->getPositionX(), button->getPositionY())));
}

void WorldMapCancel::touchEvent(engine::Ref* sender, engine::TouchEventType type) {
  MenuButtonTouch::handle(sender, type, [this](engine::Widget* button) {
    // The pre-battle screen hides this button once it is built; while it is still opening
    // behind its fade the button neither closes the stage panel under it nor leaves the map.
    if (BattleReady::shareBattleReady() == nullptr) {
      SelectLevels* panel = SelectLevels::shareSelectLevels();
      if (panel != nullptr && panel->getIsShow()) {
        closeStagePanel();
      } else {
        leaveForTown(button);
      }
    }
    MenuButtonTouch::playRelease(button);
  });
}

void WorldMapCancel::closeStagePanel() {
  WorldMapScene* map = WorldMapScene::shareWorldMapScene();
  if (map != nullptr) map->setTouchEvent(true);
  // The panel's menu can change the difficulty while it is open, so the shop is given the current
  // one on closing.
  if (GameShop* shop = GameShop::shareGameShop()) shop->setLevelDiff(Global::getInstance()->currentDifficultyMode);
  GameUI* host = map != nullptr ? map->getHost() : nullptr;
  if (auto* panel = host != nullptr ? dynamic_cast<SelectLevels*>(host->getChildByTag(MENU_TAG_SELECT_LEVELS)) : nullptr) {
    panel->levelsMenuIn();
    // The menu is told to close first; the panel itself follows one step later.
    panel->scheduleOnce(&SelectLevels::buttonOut, SLIDE_STEP_SECONDS);
  }
}

void WorldMapCancel::leaveForTown(engine::Widget* button) {
  WorldMapScene* map = WorldMapScene::shareWorldMapScene();
  if (map == nullptr) return;
  // Nothing of the map goes before the town exists: one that cannot be built leaves the map as
  // it is.
  if (!prepareTown()) return;
  // A second tap during the fade would build the town twice.
  button->setTouchEnabled(false);
  // A zoom still running would bring the panels back, give the map its taps or open a jump's
  // stage panel on the way out.
  map->stopZoom();
  // Lowers the map's tap flag as well as scheduling the panels and this button to slide out.
  map->uiOut();
  if (engine::Node* picture = map->getChapterPicture()) {
    // Entering the town hangs on this sequence. It has to start after stopZoom, which stops every
    // action of the chapter picture and would cancel it.
    picture->runAction(engine::Sequence::create(engine::FadeTo::create(PICTURE_FADE_SECONDS, 0),
                                                engine::CallFunc::create(this, [this] { cancelHomeCity(); })));
  }
  map->removeMapLevel();
  MenuWidgets::setShown(map->getOverviewPicture(), false);
  MenuWidgets::setShown(GameShop::shareGameShop(), false);
}

bool WorldMapCancel::prepareTown() {
  return town_.prepare([] { return HomeCityScene::createScene(); }, "WorldMapCancel: the town");
}

void WorldMapCancel::cancelHomeCity() {
  // This method is public and can run without leaveForTown; the town is then built here, and a
  // failure leaves the map untouched.
  if (!town_.isPrepared() && !prepareTown()) return;
  WorldMapScene* map = WorldMapScene::shareWorldMapScene();
  town_.enter(TOWN_FADE_SECONDS);
  removeAllChildren();
  // This layer is itself a child of the map, so emptying the map removes it too. That is why it
  // comes last, and no member should be used after it.
  if (map != nullptr) map->removeAllChildren();
}
