// The reward boxes of the results screen and its touches.

#include <cstddef>

#include "battle/effects/EffectArmature.h"
#include "battle/results/GameWinLayer.h"
#include "data/Drop.h"
#include "data/Dungeons.h"
#include "data/GameData.h"
#include "data/Global.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Sequence.h"
#include "engine/armature/Armature.h"
#include "engine/platform/Log.h"
#include "engine/touch/Touch.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "front/common/FadeTips.h"

namespace {

const GameWinLayer::BoxSpec& spec(int index) { return GameWinLayer::BOXES[static_cast<size_t>(index)]; }

// Takes the node's local origin to world space but scales the size by the node's own scale only,
// so the area fits the screen as long as no ancestor is scaled.
engine::Rect screenRect(const engine::Node* node) {
  const engine::Vec2 corner = node->convertToWorldSpace(engine::Vec2(0, 0));
  const engine::Size& size = node->getContentSize();
  return engine::Rect(corner.x, corner.y, size.width * node->getScale(), size.height * node->getScale());
}

}  // namespace

engine::Node* GameWinLayer::getBox(int index) const {
  engine::Node* boxes = engine::Widget::findByName(layout, BOX_LAYER);
  return boxes != nullptr ? boxes->getChildByTag(spec(index).tag) : nullptr;
}

// Null also tells that a box is done with: removePricePanel deletes the panel of an opened box,
// and animationEvent takes a missing panel as that box having been opened.
engine::Widget* GameWinLayer::getPricePanel(int index) const {
  engine::Node* boxes = engine::Widget::findByName(layout, BOX_LAYER);
  return boxes != nullptr ? dynamic_cast<engine::Widget*>(boxes->getChildByTag(spec(index).panelTag)) : nullptr;
}

// Builds the boxes and their price panels hidden. It has to run before pBoxIN and gBoxIN, which
// find them by the tags given here.
void GameWinLayer::addBox() {
  engine::Node* boxes = engine::Widget::findByName(layout, BOX_LAYER);
  if (boxes == nullptr) {
    engine::logError("GameWinLayer: %s has no %s; the stage has no reward boxes", LAYOUT, BOX_LAYER);
    return;
  }
  boxes->setVisible(true);
  const float w = boxes->getContentSize().width;
  const float h = boxes->getContentSize().height;
  // In a layer 600 wide the centres are 100, 300, 500 and 300. The diamond box shares the middle
  // with the silver one, so the first three must fade out before it comes in.
  const std::array<float, BOX_COUNT> xs = {w / 6, w / 2, 5 * w / 6, w / 2};
  for (int index = DIAMOND; index >= WOOD; --index) {
    const BoxSpec& box = spec(index);
    // If the armature cannot be created, the box only lacks its picture: the panel is still built,
    // and openBox copes with the missing node.
    if (engine::Armature* armature = EffectArmature::create(box.armature, STAND)) {
      armature->getAnimation()->play(STAND);
      armature->setPosition(xs[static_cast<size_t>(index)], h + BOX_LIFT);
      armature->setScale(box.scale);
      armature->setVisible(false);
      boxes->addChild(armature, 0, box.tag);
    }
    engine::Panel* panel = engine::LayoutLoader::createFromFile(PRICE_LAYOUT);
    if (panel == nullptr) {
      engine::logError("GameWinLayer: %s cannot be loaded; box %d has no price panel", PRICE_LAYOUT, index);
      continue;
    }
    const float pw = panel->getContentSize().width;
    panel->setPosition(xs[static_cast<size_t>(index)] - pw / 2 + PANEL_SHIFT, h - PANEL_DROP);
    panel->setVisible(false);
    boxes->addChild(panel, 0, box.panelTag);
    // The panels come from one layout, so their buttons share a name and can only be told apart by
    // searching within one panel, as hitsBuyButton does too.
    if (engine::Widget* buy = engine::Widget::findByName(panel, "button_0")) buy->setTag(box.buyButtonTag);
    if (box.price > 0) {
      if (auto* price = dynamic_cast<engine::Text*>(engine::Widget::findByName(panel, "label_6"))) {
        price->setString(std::to_string(box.price));
      }
    }
  }
}

// Shows the first three boxes and starts the openings with the wood box once the fade-in has
// ended. With a grade of 1 the wood panel stays hidden (1 < 1 is false), while silver (1 < 2) and
// gold (1 < 3) are offered.
void GameWinLayer::pBoxIN() {
  engine::Node* boxes = engine::Widget::findByName(layout, BOX_LAYER);
  if (boxes == nullptr) return;
  boxes->setVisible(true);
  for (int index = WOOD; index <= GOLD; ++index) {
    if (engine::Node* box = getBox(index)) box->setVisible(true);
    // A grade of k opens the first k boxes by itself; the others are offered.
    if (engine::Widget* panel = getPricePanel(index)) panel->setVisible(startLevel < index + 1);
  }
  boxIndex = WOOD;
  boxes->setOpacity(0);
  boxes->runAction(engine::Sequence::create(engine::FadeIn::create(BOX_FADE_SECONDS),
                                            engine::CallFunc::create(this, [this] { openBox(); })));
}

// Reads boxIndex when the delay before it has run out, so the index must not change in the
// meantime. Touches are off during those delays, which keeps a purchase from moving it.
void GameWinLayer::openBox() {
  auto* box = dynamic_cast<engine::Armature*>(getBox(boxIndex));
  if (box == nullptr) {
    // A missing box still yields its drop, so the sequence and the return button go on.
    animationEvent(nullptr, engine::MovementEventType::COMPLETE, OPEN);
    return;
  }
  box->getAnimation()->setMovementEventCallFunc(
      [this](engine::Armature* armature, engine::MovementEventType type, const std::string& name) {
        animationEvent(armature, type, name);
      });
  box->getAnimation()->play(OPEN);
}

void GameWinLayer::animationEvent(engine::Armature* /*armature*/, engine::MovementEventType type,
                                  const std::string& movementName) {
  // Only the end of the opening movement may grant a drop and advance the sequence; any other
  // event would do so too early or twice.
  if (type != engine::MovementEventType::COMPLETE || movementName != OPEN) return;
  addDropScrollView(boxIndex);
  auto openNextLater = [this](int next) {
    // The panel goes first, while boxIndex still names the box just opened; after the assignment
    // the next box would lose its panel instead.
    removePricePanel(boxIndex);
    boxIndex = next;
    runAction(engine::Sequence::create(engine::DelayTime::create(NEXT_BOX_SECONDS),
                                       engine::CallFunc::create(this, [this] { openBox(); })));
  };
  // A grade of 3 runs wood, silver, gold; a grade of 2 stops after silver. These early returns
  // leave isBoxTouch false, so the player can neither buy nor leave during the run.
  if (startLevel >= 2 && boxIndex == WOOD) {
    openNextLater(SILVER);
    return;
  }
  if (startLevel == 3 && boxIndex == SILVER) {
    openNextLater(GOLD);
    return;
  }
  isBoxTouch = true;
  // The diamond box follows once silver and gold are both open, whether won or bought, in either
  // order. With a grade of 1, buying gold first finds the silver panel still there and nothing
  // follows; buying silver afterwards finds the gold panel gone.
  switch (boxIndex) {
    case SILVER:
      removePricePanel(SILVER);
      if (getPricePanel(GOLD) == nullptr) showDiamondBoxLater();
      break;
    case GOLD:
      removePricePanel(GOLD);
      if (getPricePanel(SILVER) == nullptr) showDiamondBoxLater();
      break;
    case DIAMOND:
      removePricePanel(DIAMOND);
      break;
    default:
      break;
  }
}

// The old boxes start fading after 1.0 s and the diamond box after 1.3 s, so it is fully shown at
// 1.6 s. The second delay equals the fade time, which keeps the two from overlapping.
void GameWinLayer::showDiamondBoxLater() {
  boxIndex = DIAMOND;
  runAction(engine::Sequence::create(engine::DelayTime::create(NEXT_BOX_SECONDS),
                                     engine::CallFunc::create(this, [this] { pBoxOUT(); }),
                                     engine::DelayTime::create(BOX_FADE_SECONDS),
                                     engine::CallFunc::create(this, [this] { gBoxIN(); })));
}

void GameWinLayer::removePricePanel(int index) {
  if (engine::Widget* panel = getPricePanel(index)) panel->removeFromParent();
}

// Existence alone is not enough: the panel of a box that the grade opens exists but is hidden
// until that box has been opened, and the diamond panel is hidden until gBoxIN.
bool GameWinLayer::pricePanelShown(int index) const {
  const engine::Widget* panel = getPricePanel(index);
  return panel != nullptr && panel->isVisible();
}

void GameWinLayer::pBoxOUT() {
  for (int index = WOOD; index <= GOLD; ++index) {
    if (engine::Node* box = getBox(index)) box->runAction(engine::FadeOut::create(BOX_FADE_SECONDS));
  }
}

void GameWinLayer::gBoxIN() {
  engine::Node* box = getBox(DIAMOND);
  engine::Widget* panel = getPricePanel(DIAMOND);
  // The cast gives both list entries one type, which the braced list needs. Opacity drops to 0
  // before the fade so that nothing flashes up at full strength.
  for (engine::Node* shown : {box, static_cast<engine::Node*>(panel)}) {
    if (shown == nullptr) continue;
    shown->setVisible(true);
    shown->setOpacity(0);
    shown->runAction(engine::FadeIn::create(BOX_FADE_SECONDS));
  }
}

void GameWinLayer::addDropScrollView(int index) {
  if (engine::ScrollView* goods = strip()) goods->setVisible(true);
  if (engine::Widget* slot = engine::Widget::findByName(layout, "subImage_0")) slot->setVisible(false);
  const Dungeons& stage = *Global::getInstance()->currentDungeons;
  engine::RefPtr<Drop> drop(new Drop());
  // Gives up the reference held since new, leaving the RefPtr as sole owner, so each return below
  // frees the table.
  drop->release();
  if (!drop->dropInit(stage.getDropID(index))) return;
  // Asked before rolling, because a table that cannot yield would otherwise cost all 100000 rolls.
  if (!drop->canSucceed()) {
    engine::logWarning("GameWinLayer: drop table %d of box %d can never yield; the box is empty", drop->getDropID(),
                       index);
    return;
  }
  bool won = false;
  // Rolls until the first success, so a box gives one drop and bad luck alone does not leave it
  // empty.
  for (int roll = 0; roll < MAX_BOX_ROLLS && !won; ++roll) won = drop->isDrop();
  if (!won) {
    engine::logWarning("GameWinLayer: drop table %d of box %d yielded nothing in %d rolls", drop->getDropID(), index,
                       MAX_BOX_ROLLS);
    return;
  }
  // Read only after a successful roll; the first two values are the goods type and id that
  // grantGoods expects.
  const DropConfig& entry = drop->getDropConfig();
  if (grantGoods(entry[0], entry[1])) setSubScrollViewToRight();
}

bool GameWinLayer::onTouchBegan(engine::Touch* touch) {
  engine::log("onTouchBegan.. ");
  if (!isBoxTouch) return true;
  const engine::Vec2 point = touch->getLocation();
  engine::Widget* back = engine::Widget::findByName(layout, "Button_0");
  // The return button is tested first and the tests are chained, so one touch either leaves or
  // buys a single box.
  if (back != nullptr && screenRect(back).containsPoint(point)) {
    engine::log("11111111.. ");
    backCity();
  } else if (pricePanelShown(GOLD) && hitsBuyButton(GOLD, point)) {
    engine::log("hit JIN ");
    buyBox(GOLD);
  } else if (pricePanelShown(SILVER) && hitsBuyButton(SILVER, point)) {
    engine::log("hit YING!!! ");
    buyBox(SILVER);
  } else if (pricePanelShown(DIAMOND) && hitsBuyButton(DIAMOND, point)) {
    engine::log("hit ZUAN!!!!!!!!");
    buyBox(DIAMOND);
  }
  return true;
}

bool GameWinLayer::hitsBuyButton(int index, const engine::Vec2& point) const {
  const engine::Widget* panel = getPricePanel(index);
  const engine::Node* buy = panel != nullptr ? engine::Widget::findByName(const_cast<engine::Widget*>(panel), "button_0") : nullptr;
  if (buy == nullptr) return false;
  const engine::Rect area = screenRect(buy);
  // Cuts position and size to whole units: a button at x 120.7 and 80.9 wide is tested from 120 to
  // 200.
  const engine::Rect whole(static_cast<float>(static_cast<int>(area.origin.x)),
                           static_cast<float>(static_cast<int>(area.origin.y)),
                           static_cast<float>(static_cast<int>(area.size.width)),
                           static_cast<float>(static_cast<int>(area.size.height)));
  return whole.containsPoint(point);
}

void GameWinLayer::buyBox(int index) {
  GameData* data = GameData::getInstance();
  const int price = spec(index).price;
  // An exact balance is enough: 50 diamonds buy the gold box, 49 only bring up the tip and leave
  // touches on for another try.
  if (data->getCurrentDiamond() < price) {
    if (FadeTips* tip = FadeTips::create(NO_DIAMONDS_TIP, 1, 0, 1)) addChild(tip);
    return;
  }
  // The argument is the change in diamonds, not the new balance.
  data->setDiamond(-price);
  boxIndex = index;
  // Locks touches until animationEvent reports the box open, so a second tap cannot charge again.
  isBoxTouch = false;
  runAction(engine::Sequence::create(engine::DelayTime::create(NEXT_BOX_SECONDS),
                                     engine::CallFunc::create(this, [this] { openBox(); })));
}
