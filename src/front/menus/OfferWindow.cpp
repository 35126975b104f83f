/*
 * Runs a currency window from opening to removal. init builds the shade and the layout in setView,
 * and updateButton then attaches the listeners and starts the opening. Each release comes through
 * touchEvent, which either hands the tag to the derived buyOffer or starts the closing; buttonOut
 * then plays the closing animation and closeWindow takes the window down.
 */
#include "front/menus/OfferWindow.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "front/common/CommonUseAction.h"
#include "front/common/FadeTips.h"
#include "front/common/MenuButtonTouch.h"
#include "front/common/MenuLayout.h"
#include "front/common/WindowTouchCover.h"

namespace {

constexpr float LAYOUT_START_SCALE = 0.2f;
constexpr float SHADE_IN_SECONDS = 0.2f;
constexpr float CLOSE_FADE_SECONDS = 0.2f;

}  // namespace

bool OfferWindow::init() {
  if (!Layer::init()) return false;
  WindowTouchCover::cover(this);
  setView();
  return true;
}

void OfferWindow::setView() {
  const engine::Size win = engine::Director::getInstance().getWinSize();
  engine::LayerColor* dim = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), win.width, win.height);
  // The colour is opaque black, but the layer starts clear and updateButton fades it to
  // SHADE_OPACITY, so the final darkness is set there and not by the alpha above.
  dim->setOpacity(0);
  addChild(dim, 0, SHADE_TAG);
  if (engine::Panel* tree = MenuLayout::load(layoutFile_)) {
    tree->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    tree->setPosition(win.width / 2, win.height / 2);
    tree->setScale(LAYOUT_START_SCALE);
    tree->setOpacity(0);
    addChild(tree, 0, LAYOUT_TAG);
  }
  updateButton();
}

void OfferWindow::updateButton() {
  for (const char* name : BUTTON_NAMES) {
    engine::Button* button = MenuLayout::button(layout(), name, layoutFile_);
    // A window short of a button still opens and closes; the buttons after it stay unready.
    if (button == nullptr) break;
    button->addTouchEventListener([this](engine::Ref* sender, engine::TouchEventType type) { touchEvent(sender, type); });
    button->setPressedActionEnabled(false);
    button->setVisible(true);
  }
  CommonUseAction::openWindowTrembleAction<engine::Node>(layout(), nullptr, nullptr, 1);
  if (engine::Node* dim = shade()) dim->runAction(engine::FadeTo::create(SHADE_IN_SECONDS, SHADE_OPACITY));
}

void OfferWindow::touchEvent(engine::Ref* sender, engine::TouchEventType type) {
  MenuButtonTouch::handle(sender, type, [this](engine::Widget* button) {
    if (button->getTag() == CLOSE_BUTTON_TAG) {
      // Off from the release on, so the close cannot be pressed twice.
      button->setTouchEnabled(false);
      // The window outlives the release: buttonOut is handed over as the callback of the button's
      // animation and closes it from there.
      CommonUseAction::buttonEndedAction(button, this, &OfferWindow::buttonOut, false, MenuButtonTouch::REST_SCALE);
      return;
    }
    buyOffer(button->getTag());
    MenuButtonTouch::playRelease(button);
  });
}

void OfferWindow::buttonOut() {
  for (const char* name : BUTTON_NAMES) {
    engine::Button* button = MenuLayout::button(layout(), name, layoutFile_);
    // Stops at the same missing button as updateButton, so exactly the buttons that were readied
    // are switched off.
    if (button == nullptr) break;
    button->setPressedActionEnabled(false);
    button->setTouchEnabled(false);
  }
  engine::Node* tree = layout();
  // The closing sequence runs on the layout, so without one nothing would ever call closeWindow;
  // the window is removed directly instead.
  if (tree == nullptr) {
    closeWindow();
    return;
  }
  tree->runAction(engine::FadeTo::create(CLOSE_FADE_SECONDS, 0));
  // The two scalings take 0.08 + 0.12 = 0.2 s, as long as the fades, so the window is removed when
  // it has just become invisible. Change these lengths together with CLOSE_FADE_SECONDS.
  tree->runAction(engine::Sequence::create(engine::ScaleTo::create(0.08f, 1.1f), engine::ScaleTo::create(0.12f, LAYOUT_START_SCALE),
                                           engine::CallFunc::create(this, [this] { closeWindow(); })));
  if (engine::Node* dim = shade()) dim->runAction(engine::FadeTo::create(CLOSE_FADE_SECONDS, 0));
}

void OfferWindow::closeWindow() {
  removeAllChildren();
  // Kept last because leaving the parent may release this window; no member should be touched
  // after it.
  removeFromParent();
}

void OfferWindow::showTip(const char* text) {
  if (FadeTips* tip = FadeTips::create(text, 1, 0, 1)) addChild(tip, TIP_Z);
}
