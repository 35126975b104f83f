/*
 * Rolls ten prizes at once, then reveals them slot by slot. setView fills lotteryEquipArray and
 * resets the state; initEquip then plays a box for an ordinary slot or starts the rare sequence,
 * whose pop-up calls initEquip again when it closes. showEquipNum is the next slot to show, and
 * revealStep says which callback may act, so late or repeated events are ignored. A skip replaces
 * the boxes with a timer up to the next rare slot. reachEnd offers closing or another paid draw,
 * which runs setView again in the same window.
 */
#include "herowindow/LotteryTen.h"

#include "bag/WidgetText.h"
#include "data/GameData.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Sequence.h"
#include "engine/armature/ArmatureDataCache.h"
#include "engine/platform/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/ui/ImageView.h"
#include "front/common/CommonUseAction.h"
#include "front/common/GameUI.h"
#include "front/common/LiveInstance.h"
#include "front/common/MenuButtonTouch.h"
#include "front/common/MenuLayout.h"
#include "front/common/MenuWidgets.h"
#include "front/menus/GemMenuLayer.h"
#include "herowindow/LotteryAward.h"
#include "herowindow/LotteryOne.h"
#include "front/common/WindowTouchCover.h"

namespace {

// These keys link each schedule call with its unschedule, so both sides must use the same
// constant.
constexpr const char* SKIP_TIMER = "LotteryTen.skip";
constexpr const char* RARE_TIMER = "LotteryTen.rare";

void setPicture(engine::Node* root, const std::string& name, const std::string& picture) {
  if (auto* image = MenuLayout::find<engine::ImageView>(root, name, LotteryTen::LAYOUT_FILE)) image->loadTexture(picture);
}

// at() throws on an index outside 0..9, so callers check or limit the slot first.
const LotteryResult& slotResult(int slot) { return lotteryEquipArray.at(static_cast<size_t>(slot)); }

}  // namespace

LotteryTen* LotteryTen::createLotteryTen(int kind) {
  auto* window = new LotteryTen();
  return LiveInstance<LotteryTen>::record(window, window->initWithKind(kind));
}

LotteryTen* LotteryTen::shareLotteryTen() { return LiveInstance<LotteryTen>::get(); }

LotteryTen::~LotteryTen() { LiveInstance<LotteryTen>::forget(this); }

bool LotteryTen::initWithKind(int kind) {
  if (!Layer::init()) return false;
  engine::ArmatureDataCache::getInstance().addArmatureFile(EFFECT_FILE);
  // Any kind other than gold is treated as diamonds, so later code has just two cases to handle.
  lotteryKind = kind == LOTTERY_KIND_GOLD ? LOTTERY_KIND_GOLD : LOTTERY_KIND_DIAMOND;
  isDrawAgain = false;
  WindowTouchCover::cover(this);
  setView();
  return true;
}

engine::Widget* LotteryTen::widget(const std::string& name) const {
  return MenuLayout::find<engine::Widget>(layout(), name, LAYOUT_FILE);
}

void LotteryTen::wireButton(const char* name) {
  MenuWidgets::wire(MenuWidgets::button(layout(), name),
                    [this](engine::Ref* sender, engine::TouchEventType type) { touchEvent(sender, type); });
}

// Used for the first draw and for each repeat. All ten results are fixed here, before anything is
// shown; the reveal and a skip only read them, so skipping cannot change the prizes.
void LotteryTen::setView() {
  for (int slot = 0; slot < LOTTERY_TEN_SLOTS; ++slot) {
    lotteryEquipArray.at(static_cast<size_t>(slot)) =
        LotteryDraw::roll(LotteryDraw::tenDrawOdds(lotteryKind), LotteryDraw::tenDrawGradesTested(lotteryKind), true);
  }
  showEquipNum = 0;
  // Stops ticks left from an earlier round, which would otherwise act on the new results.
  unschedule(SKIP_TIMER);
  unschedule(RARE_TIMER);
  revealStep = LOTTERY_REVEAL_IDLE;
  const engine::Size win = engine::Director::getInstance().getWinSize();
  // On a repeat the shade is still there and already dark, so it is neither added nor faded in
  // again.
  if (!isDrawAgain) {
    if (engine::LayerColor* shade = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), win.width, win.height)) {
      shade->setOpacity(0);
      addChild(shade, SHADE_TAG, SHADE_TAG);
    }
  }
  // Loading the layout anew puts the slots and end buttons back to their starting look, and the
  // old slot effects go with the old layout, being its children.
  removeChildByTag(LAYOUT_TAG);
  if (engine::Panel* tree = MenuLayout::load(LAYOUT_FILE)) {
    tree->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    tree->setPosition(engine::Vec2(win.width / 2, win.height / 2));
    addChild(tree, LAYOUT_TAG, LAYOUT_TAG);
  }
  isSkipping = false;
  wireButton("Button_0");
  MenuWidgets::setShown(widget("Button_0"), true);
  if (isDrawAgain) {
    initEquip(0);
  } else {
    uiIn();
  }
}

void LotteryTen::uiIn() {
  if (engine::Node* tree = layout()) CommonUseAction::openWindowTrembleAction<engine::Node>(tree, nullptr, nullptr, WINDOW_SCALE);
  if (engine::Node* shade = getChildByTag(SHADE_TAG)) {
    // The reveal starts from the end of the shade's fade. The opening animation above gets no
    // callback, so it does not start anything.
    shade->runAction(engine::Sequence::create(engine::FadeTo::create(SHADE_FADE_SECONDS, SHADE_OPACITY),
                                              engine::CallFunc::create(this, [this] { initEquip(0); })));
  }
}

void LotteryTen::playSlotEffect(int slot, const char* movement, int z) {
  engine::Node* tree = layout();
  engine::Widget* container = MenuWidgets::find(tree, "Image_%d", FIRST_SLOT_CONTAINER + slot);
  engine::Armature* effect = engine::Armature::create(EFFECT_ARMATURE);
  if (tree == nullptr || effect == nullptr) {
    engine::logError("LotteryTen: the effect %s of slot %d cannot be shown", movement, slot);
    return;
  }
  if (container != nullptr && container->getParent() != nullptr) {
    // The container's position is in its parent's space while the effect is a child of the layout,
    // so it is converted through world space to land on the slot.
    effect->setPosition(tree->convertToNodeSpace(container->getParent()->convertToWorldSpace(container->getPosition())));
  }
  // The tag encodes the slot, which lets animationEventBox tell whose box has ended; an older
  // effect of the same slot is removed first to keep the tag unique.
  tree->removeChildByTag(SLOT_EFFECT_TAG + slot);
  tree->addChild(effect, z, SLOT_EFFECT_TAG + slot);
  effect->getAnimation()->play(movement);
}

// Starts the reveal of one slot. The callers pass the value of showEquipNum, and the later
// callbacks read that counter instead of an argument, so the two must agree.
void LotteryTen::initEquip(int slot) {
  if (layout() == nullptr) return;
  // Only an idle reveal or one waiting for a pop-up may move on. If a skip is pressed during the
  // opening fade, for example, the step is already past idle and the fade's own initEquip(0) is
  // dropped.
  if (revealStep != LOTTERY_REVEAL_IDLE && revealStep != LOTTERY_REVEAL_POP_UP) {
    engine::log("LotteryTen: reveal of slot %d ignored while step %d is pending", slot, revealStep);
    return;
  }
  if (slot > LOTTERY_TEN_SLOTS - 1) {
    reachEnd();
    return;
  }
  if (slot < 0) return;
  if (slotResult(slot).isRare()) {
    startRare(slot);
    return;
  }
  revealStep = LOTTERY_REVEAL_BOX;
  playSlotEffect(slot, COMMON_MOVEMENT, 1);
  if (auto* effect = dynamic_cast<engine::Armature*>(layout()->getChildByTag(SLOT_EFFECT_TAG + slot))) {
    effect->getAnimation()->setMovementEventCallFunc(
        [this](engine::Armature* armature, engine::MovementEventType type, const std::string& movement) {
          animationEventBox(armature, type, movement);
        });
  }
}

// Reached from the normal reveal and from a skip. The skip button is off until flashOverAction
// runs, and the step makes overAction refuse as well, so the pause cannot be cut short.
void LotteryTen::startRare(int slot) {
  revealStep = LOTTERY_REVEAL_RARE;
  playSlotEffect(slot, RARE_MOVEMENT, -1);
  if (engine::Widget* skip = widget("Button_0")) skip->setTouchEnabled(false);
  scheduleOnce([this](float dt) { flashOverAction(dt); }, RARE_DELAY_SECONDS, RARE_TIMER);
}

void LotteryTen::animationEventBox(engine::Armature* armature, engine::MovementEventType type, const std::string& /*movement*/) {
  if (type != engine::MovementEventType::COMPLETE) return;
  if (armature != nullptr) armature->setVisible(false);
  // During a skip the timer shows the slots, including the one whose box was playing; going on
  // here would show and grant that slot twice.
  if (isSkipping) return;
  // A box that ends after the reveal has moved on (a skip, a rare slot) is only hidden.
  if (revealStep != LOTTERY_REVEAL_BOX || armature == nullptr || armature->getTag() != SLOT_EFFECT_TAG + showEquipNum) return;
  showEquip();
  ++showEquipNum;
  if (showEquipNum > LOTTERY_TEN_SLOTS - 1) {
    reachEnd();
    return;
  }
  // Back to idle first, because initEquip refuses to start while the step is still that of a box.
  revealStep = LOTTERY_REVEAL_IDLE;
  initEquip(showEquipNum);
}

// Shows the current slot and also grants its prize, so it must run once per slot; callers advance
// showEquipNum right after it.
void LotteryTen::showEquip() {
  const int slot = showEquipNum;
  engine::Node* tree = layout();
  if (tree == nullptr || slot < 0 || slot > LOTTERY_TEN_SLOTS - 1) return;
  const LotteryResult& result = slotResult(slot);
  const GameData* data = GameData::getInstance();
  MenuWidgets::setShown(MenuWidgets::find(tree, "Image_%d", FIRST_SLOT_CONTAINER + slot), true);
  // Each slot owns three picture numbers, of which two are set here: slot 4 uses image_13 for the
  // frame and image_14 for the icon, with label_4 for the name.
  setPicture(tree, engine::formatString("image_%d", 3 * slot + 1), LotteryDraw::frameImage(result));
  setPicture(tree, engine::formatString("image_%d", 3 * slot + 2), data->getGoodsIconID(result.goodsType, result.goodsId));
  WidgetText::set(tree, engine::formatString("label_%d", slot), data->getGoodsName(result.goodsType, result.goodsId));
  LotteryDraw::grant(result);
}

void LotteryTen::flashOverAction(float /*dt*/) {
  if (revealStep != LOTTERY_REVEAL_RARE) return;
  // Copied before the counter moves on, so the pop-up gets the slot just shown and not the next
  // one.
  const LotteryResult result = slotResult(std::min(showEquipNum, LOTTERY_TEN_SLOTS - 1));
  showEquip();
  isSkipping = false;
  // Set before the pop-up opens, because its close calls initEquip, which accepts this step. The
  // counter is also advanced first, so that call finds the next slot.
  revealStep = LOTTERY_REVEAL_POP_UP;
  if (engine::Widget* skip = widget("Button_0")) skip->setTouchEnabled(true);
  ++showEquipNum;
  GameUI* host = GameUI::shareGameUI();
  engine::Node* popUp = host ? host->openWindow(MENU_TAG_LOTTERY_ONE, [&result] {
    return LotteryOne::createLotteryOne(result.goodsType, result.goodsId, result.grade);
  })
                             : nullptr;
  if (popUp == nullptr) {
    // No pop-up to wait for: the reveal goes on by itself.
    engine::logWarning("LotteryTen: the pop-up of slot %d cannot open; the reveal goes on", showEquipNum - 1);
    initEquip(showEquipNum);
  }
}

void LotteryTen::overAction() {
  // While a rare result's pop-up is open the reveal waits for its close; a skip then would open
  // the next rare result's pop-up over it.
  if (revealStep == LOTTERY_REVEAL_SKIP || revealStep == LOTTERY_REVEAL_RARE || revealStep == LOTTERY_REVEAL_POP_UP ||
      revealStep == LOTTERY_REVEAL_DONE) {
    return;
  }
  isSkipping = true;
  if (engine::Widget* skip = widget("Button_0")) skip->setTouchEnabled(false);
  int count = 0;
  // Counts the timer steps up to and including the next rare slot. From slot 2 with slot 5 rare
  // the count is 4: three steps show slots 2 to 4 and the fourth starts the rare sequence. With no
  // rare slot left it is 8, and the last step shows slot 9.
  for (int slot = showEquipNum; slot < LOTTERY_TEN_SLOTS; ++slot) {
    ++count;
    if (slotResult(slot).isRare()) break;
  }
  if (count == 0) return;
  revealStep = LOTTERY_REVEAL_SKIP;
  // The repeat argument is one less than the count, as the first run is not a repeat.
  schedule([this](float dt) { updateOverAction(dt); }, SKIP_STEP_SECONDS, static_cast<unsigned>(count - 1), 0, SKIP_TIMER);
}

void LotteryTen::updateOverAction(float /*dt*/) {
  if (layout() == nullptr || revealStep != LOTTERY_REVEAL_SKIP) return;
  // The range test comes first so that slotResult is not asked for slot 10.
  if (showEquipNum > LOTTERY_TEN_SLOTS - 1 || !slotResult(showEquipNum).isRare()) {
    showEquip();
    ++showEquipNum;
  } else {
    // The skip ends at a rare slot. Once its pop-up closes, the remaining slots are revealed with
    // boxes again, unless skip is pressed once more.
    unschedule(SKIP_TIMER);
    startRare(showEquipNum);
  }
  if (showEquipNum == LOTTERY_TEN_SLOTS) reachEnd();
}

void LotteryTen::reachEnd() {
  // The end can be reached by the last box, by a skip or by a pop-up's close, so the timer is
  // stopped here for all of them. The step set below is the one drawAgain requires.
  unschedule(SKIP_TIMER);
  showEquipNum = 0;
  revealStep = LOTTERY_REVEAL_DONE;
  updateButton();
}

void LotteryTen::updateButton() {
  wireButton("Button_3");
  MenuWidgets::setShown(widget("Button_3"), true);
  if (engine::Widget* skip = widget("Button_0")) skip->setTouchEnabled(false);
  // Image_13 with a capital is not the image_13 that showEquip fills for slot 4.
  MenuWidgets::setShown(widget("Image_13"), true);
  const bool diamonds = lotteryKind == LOTTERY_KIND_DIAMOND;
  // Only the repeat button of the kind already paid for is wired and shown: Button_1 with
  // atlasLabel_0 for diamonds, Button_2 with atlasLabel_1 for gold.
  wireButton(diamonds ? "Button_1" : "Button_2");
  MenuWidgets::setShownAndTouchable(widget("Button_1"), diamonds);
  MenuWidgets::setShownAndTouchable(widget("Button_2"), !diamonds);
  MenuWidgets::setShown(widget("image_31"), diamonds);
  MenuWidgets::setShown(widget("image_32"), !diamonds);
  if (diamonds) WidgetText::setNumber(layout(), "atlasLabel_0", DIAMOND_PRICE);
  if (!diamonds) WidgetText::setNumber(layout(), "atlasLabel_1", GOLD_PRICE);
  MenuWidgets::setShown(widget("atlasLabel_0"), diamonds);
  MenuWidgets::setShown(widget("atlasLabel_1"), !diamonds);
}

void LotteryTen::buttonOut() {
  for (const char* name : {"Button_3", "Button_1", "Button_2"}) {
    if (engine::Widget* button = widget(name)) button->setTouchEnabled(false);
  }
  if (engine::Node* shade = getChildByTag(SHADE_TAG)) shade->runAction(engine::FadeTo::create(SHADE_FADE_SECONDS, 0));
}

void LotteryTen::closeWindow() {
  removeAllChildren();
  // Gives the draw window its touches back, which it gave up when the draw was paid. This comes
  // before the removal below, after which no member is used.
  if (LotteryAward* award = LotteryAward::shareLotteryAward()) award->setTouchEvent(true);
  GameUI* host = GameUI::shareGameUI();
  if (host != nullptr && host->getChildByTag(MENU_TAG_LOTTERY_TEN) == this) host->removeChildByTag(MENU_TAG_LOTTERY_TEN);
}

void LotteryTen::drawAgain(engine::Widget* button) {
  // The button's tag decides the currency for both the balance test and the charge.
  const bool diamonds = button->getTag() == AGAIN_DIAMOND_TAG;
  const GameData* data = GameData::getInstance();
  GemMenuLayer* bar = GemMenuLayer::shareGemMenuLayer();
  const bool affordable = diamonds ? data->getCurrentDiamond() >= DIAMOND_PRICE : data->getCurrentGold() >= GOLD_PRICE;
  MenuButtonTouch::playRelease(button);
  // Requiring the finished step prevents a second charge: setView puts the step back to idle, so
  // another press is refused until the new ten are all revealed.
  if (!affordable || bar == nullptr || revealStep != LOTTERY_REVEAL_DONE) return;
  isDrawAgain = true;
  if (diamonds) {
    bar->updateDiamondWindow(-DIAMOND_PRICE);
  } else {
    bar->updateGoldWinodw(-GOLD_PRICE);
  }
  // Comes last because it removes the layout that holds the pressed button; the flag set above
  // makes it keep the shade and start revealing at once.
  setView();
}

void LotteryTen::touchEvent(engine::Ref* sender, engine::TouchEventType type) {
  MenuButtonTouch::handle(sender, type, [this](engine::Widget* button) {
    switch (button->getTag()) {
      case SKIP_TAG:
        MenuButtonTouch::playRelease(button);
        overAction();
        break;
      case CLOSE_TAG:
        // The end buttons are switched off before the closing animation starts, so no repeat draw
        // can be bought while the window is going away.
        buttonOut();
        if (engine::Node* tree = layout()) {
          CommonUseAction::closeWindowTrembleAction(tree, this, &LotteryTen::closeWindow, WINDOW_SCALE);
        }
        break;
      case AGAIN_DIAMOND_TAG:
      case AGAIN_GOLD_TAG:
        drawAgain(button);
        break;
      default:
        break;
    }
  });
}
