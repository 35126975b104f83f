/*
 * Freezes the battle as soon as the dialog is built, lays the button layout and a darkening shade
 * over it, and then waits for a button. Touches on the buttons arrive in touchEvent, which picks
 * the action by the button's tag: leave for the town, switch the sound, or resume. Resuming thaws
 * the room and closes the dialog, while leaving closes it without thawing. Two flags remember what
 * this dialog has paused.
 */
#include "battle/results/PauseLayer.h"

#include "battle/hud/GameControlUILayer.h"
#include "battle/world/GameLayer.h"
#include "data/Global.h"
#include "engine/base/RefPtr.h"
#include "engine/actions/FadeTo.h"
#include "engine/platform/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Panel.h"
#include "front/common/CommonUseAction.h"
#include "front/town/HomeCityScene.h"

namespace {

PauseLayer* lastPauseLayer = nullptr;

constexpr const char* BUTTONS[] = {"Button_0", "Button_1", "Button_2"};
constexpr const char* SOUND_OFF_PICTURES[] = {"image_1", "Image_1"};
constexpr const char* SOUND_ON_PICTURES[] = {"image_2", "Image_2"};

}  // namespace

PauseLayer* PauseLayer::createPauseLayer() {
  PauseLayer* dialog = new PauseLayer();
  // A failed init returns before setView, so the battle has not been paused for a dialog that
  // never appears.
  if (!dialog->engine::Layer::init()) {
    engine::autoreleasedOrNull(dialog, false);
    return nullptr;
  }
  dialog->setView();
  lastPauseLayer = dialog;
  return engine::autoreleasedOrNull(dialog, true);
}

PauseLayer* PauseLayer::sharePauseLayer() { return lastPauseLayer; }

PauseLayer::~PauseLayer() {
  // A newer dialog may have taken the pointer over, so only the one it still names clears it.
  if (lastPauseLayer == this) lastPauseLayer = nullptr;
}

void PauseLayer::setView() {
  if (GameLayer* world = Global::getInstance()->gameLayer) {
    world->setPause();
    // Records that this dialog did the pausing; resumeRoom does nothing without it.
    roomPaused = true;
  }
  if (GameControlUILayer* hud = Global::getInstance()->gameControlUILayer) {
    hud->setPause();
    hudPaused = true;
  }
  if (engine::Panel* layout = engine::LayoutLoader::createFromFile(LAYOUT)) {
    addChild(layout, LAYOUT_Z, LAYOUT_TAG);
  } else {
    engine::logError("PauseLayer: %s cannot be loaded; the dialog has no buttons", LAYOUT);
  }
  const engine::Size size = engine::Director::getInstance().getWinSize();
  engine::LayerColor* shade = engine::LayerColor::create(engine::Color4B(0, 0, 0, SHADE_START_OPACITY), size.width,
                                                         size.height);
  addChild(shade, SHADE_Z, SHADE_TAG);
  shade->runAction(engine::FadeTo::create(SHADE_SECONDS, SHADE_OPACITY));
  uiIn();
}

void PauseLayer::uiIn() {
  engine::Node* layout = getChildByTag(LAYOUT_TAG);
  if (layout == nullptr) return;
  // Runs before the first touch so that the pictures match the stored sound state from the start.
  setMusicState();
  for (const char* name : BUTTONS) {
    auto* button = dynamic_cast<engine::Button*>(engine::Widget::findByName(layout, name));
    if (button == nullptr) {
      engine::logError("PauseLayer: %s has no button %s", LAYOUT, name);
      continue;
    }
    button->setPressedActionEnabled(false);
    button->addTouchEventListener([this](engine::Ref* sender, engine::TouchEventType type) { touchEvent(sender, type); });
  }
}

void PauseLayer::setMusicState() {
  engine::Node* layout = getChildByTag(LAYOUT_TAG);
  if (layout == nullptr) return;
  const bool on = Global::getInstance()->getSoundState();
  // Both spellings of each picture name are tried and those the layout lacks are skipped, so
  // either naming works.
  for (const char* name : SOUND_OFF_PICTURES) {
    if (engine::Widget* picture = engine::Widget::findByName(layout, name)) picture->setVisible(!on);
  }
  for (const char* name : SOUND_ON_PICTURES) {
    if (engine::Widget* picture = engine::Widget::findByName(layout, name)) picture->setVisible(on);
  }
}

void PauseLayer::touchEvent(engine::Ref* sender, engine::TouchEventType type) {
  auto* button = dynamic_cast<engine::Widget*>(sender);
  if (button == nullptr) return;
  switch (type) {
    case engine::TouchEventType::BEGAN:
      CommonUseAction::buttonBeganAction<PauseLayer>(button, this, nullptr, false, 1.0f);
      break;
    case engine::TouchEventType::MOVED:
      break;
    case engine::TouchEventType::ENDED:
      switch (button->getTag()) {
        case LEAVE_TAG:
          CommonUseAction::buttonEndedAction(button, this, &PauseLayer::initHomeScene, false, 1.0f);
          break;
        case SOUND_TAG: {
          Global* global = Global::getInstance();
          // Flipped before setMusicState is handed over as the follow-up, since that method reads
          // the state to choose the pictures.
          global->setSoundState(!global->getSoundState());
          CommonUseAction::buttonEndedAction(button, this, &PauseLayer::setMusicState, false, 1.0f);
          break;
        }
        case RESUME_TAG:
          // The room is resumed at once, while closing is left to the button's end action.
          resumeRoom();
          CommonUseAction::buttonEndedAction(button, this, &PauseLayer::closeWindow, false, 1.0f);
          break;
        default:
          break;
      }
      Global::getInstance()->playEffect(BUTTON_SOUND);
      break;
    case engine::TouchEventType::CANCELED:
      CommonUseAction::buttonCanceledAction<PauseLayer>(button, this, nullptr, false, 1.0f);
      break;
  }
}

void PauseLayer::resumeRoom() {
  if (!roomPaused) return;
  // Cleared before resuming, so a second tap on the button while the dialog is closing does not
  // resume the room again.
  roomPaused = false;
  if (GameLayer* world = Global::getInstance()->gameLayer) world->setResume();
  if (!hudPaused) return;
  hudPaused = false;
  if (GameControlUILayer* hud = Global::getInstance()->gameControlUILayer) hud->setResume();
}

// The parent may hold the last reference, so a caller that goes on using the dialog after this
// must keep one of its own.
void PauseLayer::closeWindow() {
  removeAllChildren();
  removeFromParent();
}

// The town is prepared before anything is closed. If that fails, the dialog stays open and the
// player can still resume; if it is already prepared, the step is skipped.
void PauseLayer::initHomeScene() {
  // Nothing of the stage is credited: the room is left as it is under the fade.
  if (!town.isPrepared() && !town.prepare([] { return HomeCityScene::createScene(); }, "PauseLayer: the town")) {
    return;
  }
  // Keeps the dialog alive past closeWindow, because town is its member and is still needed for
  // the scene change.
  const engine::RefPtr<PauseLayer> keep(this);
  closeWindow();
  town.enter(TOWN_FADE_SECONDS);
}
