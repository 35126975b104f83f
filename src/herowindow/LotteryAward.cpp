/*
 * Sells prize draws and plays a treasure chest before each result. A press on a draw button goes
 * through touchEvent, which has pay test the draw, clears isTouchEvent, charges the balance and
 * starts the chest. When the chest's movement completes, its handler asks the GameUI host to open
 * LotteryTen or LotteryOne, and the prize is rolled there. isTouchEvent is the lock over this
 * whole trip: after a paid draw it stays false until a result window closes and calls
 * setTouchEvent(true) through shareLotteryAward.
 */
#include "herowindow/LotteryAward.h"

#include "data/GameData.h"
#include "engine/actions/FadeTo.h"
#include "engine/armature/ArmatureDataCache.h"
#include "engine/platform/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "bag/WidgetText.h"
#include "front/common/CommonUseAction.h"
#include "front/common/GameUI.h"
#include "front/common/LiveInstance.h"
#include "front/common/MenuButtonTouch.h"
#include "front/common/MenuLayout.h"
#include "front/common/MenuWidgets.h"
#include "front/menus/GemMenuLayer.h"
#include "herowindow/LotteryOne.h"
#include "herowindow/LotteryTen.h"
#include "front/common/WindowTouchCover.h"

namespace {

// The first two names differ only in the case of one letter and both are wired, so the spelling
// must match the layout exactly.
constexpr const char* DRAW_BUTTONS[] = {"Button_0", "button_0", "button_1", "button_2"};
constexpr const char* TAB_0_MARKS[] = {"image_0", "image_2", "image_4"};
constexpr const char* TAB_1_MARKS[] = {"image_1", "image_3", "image_5"};

engine::Vec2 windowCentre() {
  const engine::Size win = engine::Director::getInstance().getWinSize();
  return {win.width / 2, win.height / 2};
}

// The opacity is the value the layer starts with: the window's own shade starts at 0 and is faded
// in by updateButton, while the chest's shade is dark from the start.
engine::LayerColor* blackLayer(uint8_t opacity) {
  const engine::Size win = engine::Director::getInstance().getWinSize();
  engine::LayerColor* layer = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), win.width, win.height);
  if (layer != nullptr) layer->setOpacity(opacity);
  return layer;
}

}  // namespace

LotteryAward* LotteryAward::createLotteryAward() {
  auto* window = new LotteryAward();
  return LiveInstance<LotteryAward>::record(window, window->init());
}

LotteryAward* LotteryAward::shareLotteryAward() { return LiveInstance<LotteryAward>::get(); }

// LotteryOne and LotteryTen reach this window through shareLotteryAward when they close, so the
// record has to go together with the object.
LotteryAward::~LotteryAward() { LiveInstance<LotteryAward>::forget(this); }

bool LotteryAward::init() {
  if (!Layer::init()) return false;
  engine::ArmatureDataCache& armatures = engine::ArmatureDataCache::getInstance();
  armatures.addArmatureFile(DIAMOND_CHEST_FILE);
  armatures.addArmatureFile(GOLD_CHEST_FILE);
  isTouchEvent = true;
  WindowTouchCover::cover(this);
  // Tags double as z values, so changing one also changes the stacking: shade 1, layout 2, chest
  // shade 3 over both, chest 4 on top.
  if (engine::LayerColor* shade = blackLayer(0)) addChild(shade, SHADE_TAG, SHADE_TAG);
  if (engine::Panel* tree = MenuLayout::load(LAYOUT_FILE)) {
    tree->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    tree->setPosition(windowCentre());
    addChild(tree, LAYOUT_TAG, LAYOUT_TAG);
  }
  uiIn();
  return true;
}

void LotteryAward::uiIn() {
  engine::Node* tree = layout();
  if (tree == nullptr) return;
  // updateButton is passed as the animation's callback, so until it is called the buttons have no
  // handler from this window and the shade stays clear.
  CommonUseAction::openWindowTrembleAction(tree, this, &LotteryAward::updateButton, WINDOW_SCALE);
  // The labels are filled from the same constants that pay tests and touchEvent charges, which
  // keeps the shown price and the real one equal.
  WidgetText::setNumber(tree, "atlasLabel_0", GEMS_10_PRICE);
  WidgetText::setNumber(tree, "atlasLabel_1", GEMS_1_PRICE);
  WidgetText::setNumber(tree, "atlasLabel_2", MONEY_10_PRICE);
}

void LotteryAward::wireButton(const char* name) {
  MenuWidgets::wire(MenuWidgets::button(layout(), name),
                    [this](engine::Ref* sender, engine::TouchEventType type) { touchEvent(sender, type); });
}

void LotteryAward::updateButton() {
  for (const char* name : DRAW_BUTTONS) wireButton(name);
  // Starting on tab 0 also wires Button_2; Button_1 gets its handler when tab 1 is first shown.
  setButtonState(0);
  if (engine::Node* shade = getChildByTag(SHADE_TAG)) shade->runAction(engine::FadeTo::create(SHADE_FADE_SECONDS, SHADE_OPACITY));
}

// Any value other than 0 counts as the second tab. With 0, Panel_1 and the TAB_0_MARKS show, the
// TAB_1_MARKS hide and Button_2 alone of the two tab buttons takes touches; with 1 all of this is
// reversed.
void LotteryAward::setButtonState(int tab) {
  engine::Node* tree = layout();
  if (tree == nullptr) return;
  const bool first = tab == 0;
  MenuWidgets::setShown(MenuWidgets::find(tree, "Panel_1"), first);
  // The tab shown takes no touches; the other one switches to it.
  engine::Button* tab0 = MenuWidgets::button(tree, "Button_1");
  engine::Button* tab1 = MenuWidgets::button(tree, "Button_2");
  if (!first) wireButton("Button_1");
  if (first) wireButton("Button_2");
  if (tab0 != nullptr) tab0->setTouchEnabled(!first);
  if (tab1 != nullptr) tab1->setTouchEnabled(first);
  for (const char* mark : TAB_0_MARKS) MenuWidgets::setShown(MenuWidgets::find(tree, mark), first);
  for (const char* mark : TAB_1_MARKS) MenuWidgets::setShown(MenuWidgets::find(tree, mark), !first);
}

// Only answers whether a draw may go ahead; the caller does the charging. A balance equal to the
// price passes, so 200 diamonds are enough for the ten-draw and 199 are not.
bool LotteryAward::pay(int balance, int price) const {
  if (balance < price) return false;
  const GameUI* host = GameUI::shareGameUI();
  // A draw while either result window is still open would charge for results nobody sees, and
  // its window would take the tag of the pop-ups that the ten-draw's rare results need.
  for (const int windowTag : {MENU_TAG_LOTTERY_TEN, MENU_TAG_LOTTERY_ONE}) {
    if (host != nullptr && host->isWindowOpen(windowTag)) {
      engine::logWarning("LotteryAward: window %d is still open; the draw is not charged", windowTag);
      return false;
    }
  }
  // The callers charge through GemMenuLayer without a null test of their own, so its presence is
  // part of the answer.
  return GemMenuLayer::shareGemMenuLayer() != nullptr;
}

void LotteryAward::touchEvent(engine::Ref* sender, engine::TouchEventType type) {
  // While a paid draw or the closing animation runs, touches end here, tab switches included.
  if (!isTouchEvent) return;
  MenuButtonTouch::handle(sender, type, [this](engine::Widget* button) {
    const GameData* data = GameData::getInstance();
    switch (button->getTag()) {
      case CLOSE_TAG:
        isTouchEvent = false;
        if (engine::Node* tree = layout()) {
          CommonUseAction::closeWindowTrembleAction(tree, this, &LotteryAward::closeWindow, WINDOW_SCALE);
        }
        break;
      case TAB_0_TAG:
        setButtonState(0);
        break;
      case TAB_1_TAG:
        setButtonState(1);
        break;
      case GEMS_10_TAG:
        if (pay(data->getCurrentDiamond(), GEMS_10_PRICE)) {
          // The lock is set before the charge, so a second press cannot pay again while the chest
          // plays. The price goes in as a negative change, here -200, and is taken before any
          // prize is rolled.
          isTouchEvent = false;
          GemMenuLayer::shareGemMenuLayer()->updateDiamondWindow(-GEMS_10_PRICE);
          getLotteryGems10();
        }
        break;
      case GEMS_1_TAG:
        if (pay(data->getCurrentDiamond(), GEMS_1_PRICE)) {
          isTouchEvent = false;
          GemMenuLayer::shareGemMenuLayer()->updateDiamondWindow(-GEMS_1_PRICE);
          getLotteryGems1();
        }
        break;
      case MONEY_10_TAG:
        if (pay(data->getCurrentGold(), MONEY_10_PRICE)) {
          isTouchEvent = false;
          GemMenuLayer::shareGemMenuLayer()->updateGoldWinodw(-MONEY_10_PRICE);
          getLotteryMoney10();
        }
        break;
      default:
        // An unknown tag leaves without playRelease, whereas a refused draw breaks out of the
        // switch and still gets it.
        return;
    }
    MenuButtonTouch::playRelease(button);
  });
}

// Shared by the three draws, which differ only in the chest, its offset and the handler that opens
// the result window at the end.
void LotteryAward::playChest(const char* name, const engine::Vec2& offset,
                             void (LotteryAward::*handler)(engine::Armature*, engine::MovementEventType, const std::string&)) {
  // chestDone hides a finished chest without removing it, so the chest of the previous draw is
  // still a child here and must go before its tag is used again.
  removeChildByTag(CHEST_TAG);
  if (engine::LayerColor* shade = blackLayer(CHEST_SHADE_OPACITY)) addChild(shade, CHEST_SHADE_TAG, CHEST_SHADE_TAG);
  engine::Armature* chest = engine::Armature::create(name);
  if (chest == nullptr) {
    engine::logError("LotteryAward: the chest armature %s cannot be made", name);
    return;
  }
  chest->setPosition(windowCentre() + offset);
  addChild(chest, CHEST_TAG, CHEST_TAG);
  chest->getAnimation()->play(CHEST_MOVEMENT);
  chest->getAnimation()->setMovementEventCallFunc(
      [this, handler](engine::Armature* armature, engine::MovementEventType type, const std::string& movement) {
        (this->*handler)(armature, type, movement);
      });
}

void LotteryAward::getLotteryGems10() { playChest(DIAMOND_CHEST, engine::Vec2(0, 0), &LotteryAward::animationEventGems10); }

void LotteryAward::getLotteryGems1() {
  engine::ArmatureDataCache::getInstance().addArmatureFile(DIAMOND_CHEST_FILE);
  playChest(DIAMOND_CHEST, engine::Vec2(0, 0), &LotteryAward::animationEventGems1);
}

void LotteryAward::getLotteryMoney10() {
  playChest(GOLD_CHEST, engine::Vec2(GOLD_CHEST_OFFSET, GOLD_CHEST_OFFSET), &LotteryAward::animationEventMoney10);
}

// Acts on COMPLETE alone; other movement events leave the shade and the chest as they are. On
// completion both are cleared from view even if the answer is false. A true answer also promises
// that GameUI exists, which is why the handlers use shareGameUI() without a test.
bool LotteryAward::chestDone(engine::Armature* armature, engine::MovementEventType type, const std::string& movement) {
  if (type != engine::MovementEventType::COMPLETE) return false;
  removeChildByTag(CHEST_SHADE_TAG);
  if (armature != nullptr) armature->setVisible(false);
  return movement == CHEST_MOVEMENT && GameUI::shareGameUI() != nullptr;
}

void LotteryAward::animationEventGems10(engine::Armature* armature, engine::MovementEventType type, const std::string& movement) {
  if (!chestDone(armature, type, movement)) return;
  // The host is given a function that makes the window, and the ten results are rolled inside
  // createLotteryTen, so the roll comes after the charge and the chest.
  GameUI::shareGameUI()->openWindow(MENU_TAG_LOTTERY_TEN, [] { return LotteryTen::createLotteryTen(LOTTERY_KIND_DIAMOND); });
}

void LotteryAward::animationEventGems1(engine::Armature* armature, engine::MovementEventType type, const std::string& movement) {
  if (!chestDone(armature, type, movement)) return;
  GameUI::shareGameUI()->openWindow(MENU_TAG_LOTTERY_ONE, [] { return LotteryOne::createLotteryOne(); });
}

void LotteryAward::animationEventMoney10(engine::Armature* armature, engine::MovementEventType type, const std::string& movement) {
  if (!chestDone(armature, type, movement)) return;
  GameUI::shareGameUI()->openWindow(MENU_TAG_LOTTERY_TEN, [] { return LotteryTen::createLotteryTen(LOTTERY_KIND_GOLD); });
}

// The host's child is compared with this window first, so another window holding the tag would be
// left alone. Removal comes last, so no member is used after the host lets go.
void LotteryAward::closeWindow() {
  removeAllChildren();
  GameUI* host = GameUI::shareGameUI();
  if (host != nullptr && host->getChildByTag(MENU_TAG_LOTTERY_AWARD) == this) host->removeChildByTag(MENU_TAG_LOTTERY_AWARD);
}
