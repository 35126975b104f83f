// The bag's enhancement dialog: raising the selected equipment piece one level per press, for
// gold at low levels and diamonds at high ones, with the star effect and the preview of the
// next raise.

#include "bag/Backpack.h"
#include "bag/SellDialog.h"
#include "bag/WidgetText.h"
#include "battle/effects/UIEffect.h"
#include "data/Equip.h"
#include "data/GameData.h"
#include "data/StatMath.h"
#include "engine/platform/Log.h"
#include "engine/scene/Director.h"
#include "front/common/CommonUseAction.h"
#include "front/common/GameUI.h"
#include "front/common/MenuButtonTouch.h"
#include "front/common/MenuLayout.h"
#include "front/common/MenuWidgets.h"
#include "front/common/TouchPhaseLog.h"
#include "front/menus/GemMenuLayer.h"

namespace {

constexpr std::array<const char*, 3> INTENSIFY_BUTTONS = {"Button_0", "Button_1", "Button_2"};
// Where a star effect stands below its star: the big one lower, to centre its larger burst.
constexpr float SMALL_STAR_DROP = 2;
constexpr float BIG_STAR_DROP = 30;
constexpr int DIAMOND_PRICE_DIVISOR = 400;
constexpr int DIAMOND_PRICE_BASE = 6;

// Looks the bag up at the time of the touch, because the dialog hangs on the host and does not
// hold the bag; with no live bag the touch is dropped.
void intensifyDialogTouch(engine::Ref* sender, engine::TouchEventType type) {
  if (Backpack* bag = Backpack::shareBackpack()) bag->touchIntensifyEvent(sender, type);
}

engine::Node* intensifyDialog() {
  GameUI* host = GameUI::shareGameUI();
  return host ? host->getChildByTag(MENU_TAG_BACKPACK_INTENSIFY) : nullptr;
}

}  // namespace

// The product is taken in 64 bits so that it cannot overflow. At use level 30, level 6 gives 180
// and still costs gold, while level 7 gives 210 and costs diamonds.
bool Backpack::raisePaidInGold(int useLevel, int level) { return int64_t{useLevel} * level <= GOLD_RAISE_LIMIT; }

int Backpack::raiseGoldPrice(int sellPrice, int level) {
  // The square is halved downwards: level 2 gives 9 / 2 + 1 = 5 and level 3 gives 16 / 2 + 1 = 9,
  // so a piece selling for 50 costs 450 gold to raise from level 3. At level 0 the price equals
  // the sell price.
  const int64_t factor = int64_t{level + 1} * (level + 1) / 2 + 1;
  return StatMath::saturate(int64_t{sellPrice} * factor);
}

int Backpack::raiseDiamondPrice(int useLevel, int level) {
  // Meant for products above the gold limit; below it the square would make the price climb again.
  // Use level 30 at level 7 is 30 over, so 900 / 400 + 6 = 8 diamonds. The price starts at 6 and
  // first reaches 7 at 20 over.
  const int64_t over = int64_t{useLevel} * level - GOLD_RAISE_LIMIT;
  return StatMath::saturate(over * over / DIAMOND_PRICE_DIVISOR + DIAMOND_PRICE_BASE);
}

int Backpack::intensifyGorM() const {
  const Equip* piece = selectedEquip();
  // Without a piece the answer is 0, the same as for diamonds, so callers check the piece
  // themselves.
  return piece != nullptr && raisePaidInGold(piece->getUseLevel(), piece->getLv()) ? 1 : 0;
}

int Backpack::intensifyG() const {
  const Equip* piece = selectedEquip();
  return piece ? raiseDiamondPrice(piece->getUseLevel(), piece->getLv()) : 0;
}

int Backpack::intensifyM() const {
  const Equip* piece = selectedEquip();
  return piece ? raiseGoldPrice(piece->getSell(), piece->getLv()) : 0;
}

// Fills the whole dialog from the selected piece. raise calls it again after the level has
// changed, so the price, digits and preview then describe the following raise.
void Backpack::updateIntensifyButton(bool withEffect) {
  engine::Node* dialog = intensifyDialog();
  if (dialog == nullptr) return;
  for (const char* name : INTENSIFY_BUTTONS) {
    engine::Button* button = MenuLayout::button(dialog, name, INTENSIFY_FILE);
    if (button == nullptr) return;
    MenuWidgets::wire(button, intensifyDialogTouch);
  }
  SellDialog::addShade(dialog, INTENSIFY_SHADE_TAG, DIALOG_SHADE_OPACITY);
  const Equip* piece = selectedEquip();
  if (piece == nullptr || selectedKind() != BACKPACK_INTENSIFY_TYPE_EQUIP) {
    engine::logWarning("Backpack: selection %d names no equipment piece; the enhancement shows nothing", selectedIndex);
    return;
  }

  engine::Widget* diamondIcon = MenuLayout::find<engine::Widget>(dialog, DIAMOND_ICON, INTENSIFY_FILE);
  engine::Widget* goldIcon = MenuLayout::find<engine::Widget>(dialog, GOLD_ICON, INTENSIFY_FILE);
  if (diamondIcon == nullptr || goldIcon == nullptr) return;
  const bool gold = intensifyGorM() == 1;
  diamondIcon->setVisible(!gold);
  goldIcon->setVisible(gold);
  WidgetText::setNumber(dialog, PRICE_LABEL, gold ? intensifyM() : intensifyG());

  const int level = piece->getLv();
  const bool top = level >= Equip::MAX_LEVEL;
  MenuWidgets::setShown(MenuWidgets::find(dialog, TOP_LEVEL_MARK), top);
  MenuWidgets::setShown(MenuWidgets::find(dialog, LEVEL_MARK), !top);
  MenuWidgets::setShown(MenuWidgets::find(dialog, LEVEL_DIGITS), !top);
  // The digits show the level the next raise leads to: a piece at level 3 shows 4.
  if (!top) WidgetText::setNumber(dialog, LEVEL_DIGITS, level + 1);

  if (withEffect) {
    // The level is the one just reached, and it picks the star directly: level 4 plays on the
    // fifth small star. Level 5 plays on the big star and the first small one, and from level 6
    // the small stars count on again, so level 9 gives the fifth and last entry.
    if (level <= 4) {
      playStarEffect(dialog, SMALL_STARS[static_cast<size_t>(level)], SMALL_STAR_EFFECT_INDEX, SMALL_STAR_DROP);
    } else if (level == 5) {
      playStarEffect(dialog, BIG_STAR, BIG_STAR_EFFECT_INDEX, BIG_STAR_DROP);
      playStarEffect(dialog, SMALL_STARS[0], SMALL_STAR_EFFECT_INDEX, SMALL_STAR_DROP);
    } else {
      playStarEffect(dialog, SMALL_STARS[static_cast<size_t>(level - 5)], SMALL_STAR_EFFECT_INDEX, SMALL_STAR_DROP);
    }
  }
  updateEquipLv(dialog);
  updateEquipIntensifyAttribute(dialog);
}

void Backpack::playStarEffect(engine::Node* dialog, const char* starName, int effectIndex, float yOffset) {
  engine::Widget* star = MenuWidgets::find(dialog, starName);
  if (star == nullptr) return;
  // A star mark removes itself once it has played.
  UIEffect* effect = UIEffect::createUIEffect(UIEffect::TYPE_MARK, effectIndex);
  if (effect == nullptr) return;
  const engine::Size win = engine::Director::getInstance().getWinSize();
  const engine::Vec2 at = star->getPosition();
  // With an 800 by 480 window, a small star at (500, 300) puts its effect at x = 100 / 2 + 400 =
  // 450 and y = 2 * 60 - 2 = 118.
  effect->setPosition((at.x - win.width / 2) / 2 + win.width / 2, 2 * (at.y - win.height / 2) - yOffset);
  dialog->addChild(effect);
}

void Backpack::updateEquipIntensifyAttribute(engine::Node* dialog) {
  const Equip* piece = selectedEquip();
  if (dialog == nullptr || piece == nullptr) return;
  const std::array<int, 12> values = backpackStatValues(*piece);
  const int nextLevel = piece->getLv() + 1;
  int pair = 0;
  for (size_t stat = 0; stat < values.size() && pair < PREVIEW_PAIRS; ++stat) {
    // A statistic at zero or below takes no pair, so the lines shown stay packed. With only the
    // first and third positive, they fill label_0 to label_3. Past six pairs the rest are left
    // out.
    if (values[stat] <= 0) continue;
    // dmg and mDmg grow by a flat step, every other statistic by the next level's rate.
    const int gain = stat < 2 ? piece->getDmgAndMDmgGrowthRate() : Equip::stepGain(values[stat], nextLevel);
    WidgetText::set(dialog, engine::formatString("label_%d", 2 * pair),
                    std::string(backpackStatName[stat]) + BACKPACK_STAT_VALUE_SEPARATOR + std::to_string(values[stat]));
    WidgetText::set(dialog, engine::formatString("label_%d", 2 * pair + 1), BACKPACK_STAT_GAIN_SEPARATOR + std::to_string(gain));
    ++pair;
  }
  // Unused labels are blanked so that no text from an earlier fill or from the layout stays
  // behind.
  for (int label = 2 * pair; label < 2 * PREVIEW_PAIRS; ++label) WidgetText::set(dialog, engine::formatString("label_%d", label), "");
}

void Backpack::updateDataIntensifyAttribute() {
  if (Equip* piece = selectedEquip()) piece->updateEquipProperty();
}

void Backpack::touchIntensifyEvent(engine::Ref* sender, engine::TouchEventType type) {
  auto* button = dynamic_cast<engine::Widget*>(sender);
  if (button == nullptr) return;
  logTouchPhase(type);
  const int tag = button->getTag();
  // The back and no-action buttons skip the press animation; the others shrink or recover with the
  // touch.
  const bool animates = tag != INTENSIFY_BACK_TAG && tag != INTENSIFY_NO_ACTION_TAG;
  switch (type) {
    case engine::TouchEventType::BEGAN:
      if (animates) CommonUseAction::buttonBeganAction<engine::Node>(button, nullptr, nullptr, false, BUTTON_SCALE);
      return;
    case engine::TouchEventType::CANCELED:
      if (animates) CommonUseAction::buttonCanceledAction<engine::Node>(button, nullptr, nullptr, false, BUTTON_SCALE);
      return;
    case engine::TouchEventType::MOVED:
      return;
    case engine::TouchEventType::ENDED:
      break;
  }
  switch (tag) {
    case INTENSIFY_BACK_TAG:
      // The pressed button leaves with the dialog, so this branch does not use it again. The
      // detail panel is then opened anew and reads the piece as it is after any raises.
      if (GameUI* host = GameUI::shareGameUI()) host->removeChildByTag(MENU_TAG_BACKPACK_INTENSIFY);
      addSellView();
      break;
    case INTENSIFY_RAISE_TAG:
      raise();
      // The dialog stays open after a raise, so the button can still play its release, even when
      // raise declined.
      MenuButtonTouch::playRelease(button);
      break;
    default:
      break;
  }
  MenuButtonTouch::playButtonSound();
}

// Everything that can refuse the raise is tested before the charge, so a refusal changes neither
// the balance nor the piece.
void Backpack::raise() {
  Equip* piece = selectedEquip();
  if (piece == nullptr || selectedKind() != BACKPACK_INTENSIFY_TYPE_EQUIP || piece->getLv() >= Equip::MAX_LEVEL) return;
  const GameData* data = GameData::getInstance();
  const bool gold = intensifyGorM() == 1;
  // Taken before setLv, because both the currency and the price depend on the level being left.
  const int price = gold ? intensifyM() : intensifyG();
  // A balance equal to the price is enough.
  if ((gold ? data->getCurrentGold() : data->getCurrentDiamond()) < price) return;
  GemMenuLayer* bar = GemMenuLayer::shareGemMenuLayer();
  // Without the bar nothing could be charged, so the level stays as it is too.
  if (bar == nullptr) {
    engine::logWarning("Backpack: no currency bar to charge the enhancement through; nothing raised");
    return;
  }
  if (gold) {
    bar->updateGoldWinodw(-price);
  } else {
    bar->updateDiamondWindow(-price);
  }
  // The level goes up first, then the statistics are updated, and the dialog is redrawn last so
  // that it shows the finished piece.
  piece->setLv(piece->getLv() + 1);
  updateDataIntensifyAttribute();
  updateIntensifyButton(true);
}
