/*
 * Shows one prize under a white flash that fades away, and on closing passes control back to
 * whoever is waiting. The result is either rolled and granted here or handed in by LotteryTen;
 * both ways lead through initWithResult to the same view. The buttons are wired when the flash has
 * faded, and a press leads through touchEvent to closeWindow, which either unlocks LotteryAward or
 * makes LotteryTen reveal its next slot.
 */
#include "herowindow/LotteryOne.h"

#include "bag/WidgetText.h"
#include "data/GameData.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/ui/ImageView.h"
#include "front/common/CommonUseAction.h"
#include "front/common/GameUI.h"
#include "front/common/LiveInstance.h"
#include "front/common/MenuButtonTouch.h"
#include "front/common/MenuLayout.h"
#include "front/common/MenuWidgets.h"
#include "herowindow/LotteryAward.h"
#include "herowindow/LotteryTen.h"

namespace {

void setPicture(engine::Node* root, const char* name, const std::string& picture) {
  if (auto* image = MenuLayout::find<engine::ImageView>(root, name, LotteryOne::LAYOUT_FILE)) image->loadTexture(picture);
}

}  // namespace

LotteryOne* LotteryOne::createLotteryOne() {
  // The prize is in the inventory before the pop-up is built, so it does not depend on the
  // display. The thresholds {0, 30, 90, 99, 100} mean 30% grade 1, 60% grade 2, 9% grade 3 and 1%
  // grade 4.
  const LotteryResult drawn = LotteryDraw::roll(lotteryEquopGemsOneGraed, DRAW_GRADES, false);
  LotteryDraw::grant(drawn);
  auto* popUp = new LotteryOne();
  return LiveInstance<LotteryOne>::record(popUp, popUp->initWithResult(drawn));
}

LotteryOne* LotteryOne::createLotteryOne(int goodsType, int goodsId, int grade) {
  auto* popUp = new LotteryOne();
  // No grant here: LotteryTen::showEquip has already granted this result, and a second grant would
  // double the prize.
  return LiveInstance<LotteryOne>::record(popUp, popUp->initWithResult({goodsType, goodsId, grade}));
}

LotteryOne* LotteryOne::shareLotteryOne() { return LiveInstance<LotteryOne>::get(); }

LotteryOne::~LotteryOne() { LiveInstance<LotteryOne>::forget(this); }

bool LotteryOne::initWithResult(const LotteryResult& shown) {
  if (!Layer::init()) return false;
  result = shown;
  setView();
  return true;
}

void LotteryOne::setView() {
  const engine::Size win = engine::Director::getInstance().getWinSize();
  if (engine::Panel* tree = MenuLayout::load(LAYOUT_FILE)) {
    tree->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    tree->setPosition(engine::Vec2(win.width / 2, win.height / 2));
    // Its own backdrop clear; the widgets show at once under the flash.
    tree->setCascadeOpacityEnabled(false);
    tree->setOpacity(0);
    addChild(tree, LAYOUT_TAG, LAYOUT_TAG);
  }
  if (engine::LayerColor* flash = engine::LayerColor::create(engine::Color4B(255, 255, 255, 255), win.width, win.height)) {
    addChild(flash, FLASH_TAG, FLASH_TAG);
  }
  uiIn();
}

void LotteryOne::uiIn() {
  if (engine::Node* flash = getChildByTag(FLASH_TAG)) {
    // The close buttons get their handlers only after the fade, while setEquipUI below fills in
    // the prize at once, hidden at first by the opaque flash.
    flash->runAction(engine::Sequence::create(engine::FadeTo::create(FLASH_SECONDS, 0),
                                              engine::CallFunc::create(this, [this] { updateButton(); })));
  }
  setEquipUI();
}

void LotteryOne::setEquipUI() {
  engine::Node* tree = layout();
  if (tree == nullptr) return;
  const GameData* data = GameData::getInstance();
  setPicture(tree, "image_1", LotteryDraw::frameImage(result));
  setPicture(tree, "image_2", data->getGoodsIconID(result.goodsType, result.goodsId));
  WidgetText::set(tree, "label_0", data->getGoodsName(result.goodsType, result.goodsId));
}

void LotteryOne::updateButton() {
  for (const char* name : {"Button_0", "Button_1"}) {
    MenuWidgets::wire(MenuWidgets::button(layout(), name),
                      [this](engine::Ref* sender, engine::TouchEventType type) { touchEvent(sender, type); });
  }
}

void LotteryOne::touchEvent(engine::Ref* sender, engine::TouchEventType type) {
  MenuButtonTouch::handle(sender, type, [this](engine::Widget* button) {
    const int tag = button->getTag();
    // Two tags close the pop-up; a press on any other widget is ignored.
    if (tag != CLOSE_TAG && tag != CLOSE_TAG_2) return;
    buttonOut();
    CommonUseAction::buttonEndedAction(button, this, &LotteryOne::closeWindow, false, BUTTON_SCALE);
  });
}

void LotteryOne::buttonOut() {
  if (engine::Widget* button = MenuWidgets::button(layout(), "Button_0")) button->setTouchEnabled(false);
}

void LotteryOne::closeWindow() {
  removeAllChildren();
  GameUI* host = GameUI::shareGameUI();
  // Looked up before this pop-up leaves the host and kept in a local, so the last step needs no
  // member of the pop-up.
  LotteryTen* ten = host ? dynamic_cast<LotteryTen*>(host->getChildByTag(MENU_TAG_LOTTERY_TEN)) : nullptr;
  // Re-opened only once no ten-draw window is left: while one is, its own close re-opens it.
  if (ten == nullptr) {
    if (LotteryAward* award = LotteryAward::shareLotteryAward()) award->setTouchEvent(true);
  }
  // Off the host first: the reveal may open the next rare result's pop-up under the same tag.
  if (host != nullptr && host->getChildByTag(MENU_TAG_LOTTERY_ONE) == this) host->removeChildByTag(MENU_TAG_LOTTERY_ONE);
  // LotteryTen moved its slot counter on before opening this pop-up, so the number is the next
  // slot to reveal. After a rare result in slot 9 it is 10, which initEquip treats as the end.
  if (ten != nullptr) ten->initEquip(ten->getShowEquipNum());
}
