/*
 * Shows the diamond and gold amounts and animates their two buttons in and out. setView loads the
 * tree, fills the labels and schedules updateButton, which wires the buttons, so they get their
 * touch handler only when the entrance starts. A release travels through touchEvent to the prompt
 * or the exchange window. The tree is looked up by its tag at each use, and a layout that failed
 * to load turns these steps into no-ops.
 */
#include "front/menus/GemMenuLayer.h"

#include <string>

#include "data/GameData.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Director.h"
#include "engine/ui/AtlasLabelWidget.h"
#include "front/common/CommonUseAction.h"
#include "front/common/GameUI.h"
#include "front/common/LiveInstance.h"
#include "front/common/MenuButtonTouch.h"
#include "front/common/MenuLayout.h"
#include "front/menus/MoneyWindow.h"

namespace {

constexpr float ENTRANCE_DELAY_SECONDS = 0.1f;
constexpr float EXIT_DELAY_SECONDS = 0.1f;
// A button laid out above the window's top edge comes down by this much.
constexpr float ABOVE_WINDOW_DROP = 100;
constexpr float EXIT_RISE = 100;
constexpr float EXIT_SECONDS = 0.4f;

}  // namespace

GemMenuLayer* GemMenuLayer::createGemMenuLayer() {
  auto* bar = new GemMenuLayer();
  // init() has finished by the time the bar is recorded, so code run during setView cannot find it
  // through shareGemMenuLayer().
  return LiveInstance<GemMenuLayer>::record(bar, bar->init());
}

GemMenuLayer* GemMenuLayer::shareGemMenuLayer() { return LiveInstance<GemMenuLayer>::get(); }

GemMenuLayer::~GemMenuLayer() { LiveInstance<GemMenuLayer>::forget(this); }

bool GemMenuLayer::init() {
  if (!Layer::init()) return false;
  setView();
  return true;
}

void GemMenuLayer::setView() {
  // Must come before showAmount, which finds the labels through the tree's tag.
  if (engine::Panel* tree = MenuLayout::load(LAYOUT_FILE)) addChild(tree, LAYOUT_TAG, LAYOUT_TAG);
  const GameData* data = GameData::getInstance();
  showAmount(DIAMOND_LABEL, data->getCurrentDiamond());
  showAmount(GOLD_LABEL, data->getCurrentGold());
  scheduleOnce(&GemMenuLayer::updateButton, ENTRANCE_DELAY_SECONDS);
}

void GemMenuLayer::showAmount(const char* labelName, int amount) {
  if (auto* label = MenuLayout::find<engine::AtlasLabelWidget>(layout(), labelName, LAYOUT_FILE)) {
    label->setString(std::to_string(amount));
  }
}

void GemMenuLayer::updateDiamondWindow(int delta) {
  GameData* data = GameData::getInstance();
  // Takes a change, not a new total: -50 charges 50 diamonds. The amount is read back for the
  // label because the stored total is held within its limits and may differ from a plain sum.
  data->setDiamond(delta);
  showAmount(DIAMOND_LABEL, data->getCurrentDiamond());
}

void GemMenuLayer::updateGoldWinodw(int delta) {
  GameData* data = GameData::getInstance();
  data->setGold(delta);
  showAmount(GOLD_LABEL, data->getCurrentGold());
}

void GemMenuLayer::touchEvent(engine::Ref* sender, engine::TouchEventType type) {
  MenuButtonTouch::handle(sender, type, [this](engine::Widget* button) {
    // The buttons are told apart by tag, not by name: the gold one is called Button_1 but answers
    // to tag 3. The release animation is given the method to call, and a button with another tag
    // gets neither.
    const float scale = MenuButtonTouch::REST_SCALE;
    if (button->getTag() == DIAMOND_BUTTON_TAG) {
      CommonUseAction::buttonEndedAction(button, this, &GemMenuLayer::initDiamondWindow, false, scale);
    } else if (button->getTag() == GOLD_BUTTON_TAG) {
      CommonUseAction::buttonEndedAction(button, this, &GemMenuLayer::initGoldWindow, false, scale);
    }
  });
}

void GemMenuLayer::initDiamondWindow() {
  if (GameUI* host = GameUI::shareGameUI()) host->prompt(DIAMOND_PROMPT, DIAMOND_PROMPT_X, DIAMOND_PROMPT_Y);
}

void GemMenuLayer::initGoldWindow() {
  if (GameUI* host = GameUI::shareGameUI()) {
    // The lambda runs only while the tag is free, so a second tap on the gold button builds no
    // second window.
    host->openWindow(MENU_TAG_MONEY_WINDOW, [] { return MoneyWindow::createMoneyWindow(); });
  }
}

// Used by both the entrance and the buttons' exit, so each of them also sets the handler and makes
// the button visible.
engine::Widget* GemMenuLayer::readyButton(const char* name) {
  engine::Button* button = MenuLayout::button(layout(), name, LAYOUT_FILE);
  if (button == nullptr) return nullptr;
  button->addTouchEventListener([this](engine::Ref* sender, engine::TouchEventType type) { touchEvent(sender, type); });
  // The press animation comes from MenuButtonTouch, so the engine's own zoom is kept out of its
  // way.
  button->setPressedActionEnabled(false);
  button->setVisible(true);
  return button;
}

void GemMenuLayer::updateButton(float /*dt*/) {
  const float windowHeight = engine::Director::getInstance().getWinSize().height;
  const float layoutY = layout() ? layout()->getPositionY() : 0;
  for (const char* name : GemMenuButtons) {
    engine::Widget* button = readyButton(name);
    if (button == nullptr) continue;
    const float x = button->getPositionX();
    float y = button->getPositionY();
    // The tree's own y is added for the test only. With a window 640 high and the tree at 0, a
    // button at 700 comes down to 600, while one at 600 keeps its place.
    if (y + layoutY > windowHeight) y -= ABOVE_WINDOW_DROP;
    // For a resting y of 600 the button starts at 625, sinks to 567 by 0.4 s, climbs back to 625
    // by 0.6 s and settles at 600 by 0.8 s, just as the fade, started alongside, reaches full
    // opacity.
    button->setPosition(x, y + 25);
    button->setOpacity(0);
    button->runAction(engine::FadeTo::create(0.8f, 255));
    button->runAction(engine::Sequence::create(engine::MoveTo::create(0.4f, engine::Vec2(x, y - 33)),
                                               engine::MoveTo::create(0.2f, engine::Vec2(x, y + 25)),
                                               engine::MoveTo::create(0.2f, engine::Vec2(x, y))));
  }
}

void GemMenuLayer::overGemMenu() {
  if (engine::Button* diamond = MenuLayout::button(layout(), DIAMOND_BUTTON, LAYOUT_FILE)) diamond->setTouchEnabled(false);
  scheduleOnce(&GemMenuLayer::updateButtonOver, EXIT_DELAY_SECONDS);
}

void GemMenuLayer::updateButtonOver(float /*dt*/) {
  engine::Node* tree = layout();
  if (tree == nullptr) return;
  // Fade and move are started as separate actions so that they run together over the same 0.4 s.
  // Nothing here removes the tree afterwards; it stays a child of the bar, faded out.
  tree->runAction(engine::FadeTo::create(EXIT_SECONDS, 0));
  tree->runAction(engine::MoveTo::create(EXIT_SECONDS, tree->getPosition() + engine::Vec2(0, EXIT_RISE)));
}

void GemMenuLayer::buttonOut(float /*dt*/) {
  for (const char* name : GemMenuButtons) {
    engine::Widget* button = readyButton(name);
    if (button == nullptr) continue;
    button->runAction(engine::FadeTo::create(EXIT_SECONDS, 0));
    // The target is taken from where the button stands now: one at 600 leaves towards 700. Only
    // the buttons move here, while updateButtonOver moves the whole tree with the amounts.
    button->runAction(engine::MoveTo::create(EXIT_SECONDS, button->getPosition() + engine::Vec2(0, EXIT_RISE)));
  }
}
