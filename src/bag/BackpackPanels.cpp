// The bag's detail panels and its quantity dialog.

#include "bag/Backpack.h"
#include "bag/GoodsGrid.h"
#include "bag/SellDialog.h"
#include "bag/WidgetText.h"
#include "data/GameData.h"
#include "data/GoodsType.h"
#include "data/Global.h"
#include "data/Property.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveTo.h"
#include "engine/platform/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "front/common/CommonUseAction.h"
#include "front/common/GameUI.h"
#include "front/common/MenuButtonTouch.h"
#include "front/common/MenuLayout.h"
#include "front/common/MenuWidgets.h"
#include "front/common/TouchPhaseLog.h"
#include "front/menus/GemMenuLayer.h"

namespace {

// A worn gem is not counted in its stack, and its slot finds it through the stack.
bool isWornGem(int id) {
  const Global* global = Global::getInstance();
  // Either hero may be null. The test sits in the inner loop's condition, so a missing hero
  // contributes no slots and the search goes on with the other one.
  for (const Property* hero : {global->heroProperty1, global->heroProperty2}) {
    for (int slot = 0; hero != nullptr && slot < Property::SLOT_COUNT; ++slot) {
      if (hero->getGemID(slot) == id) return true;
    }
  }
  return false;
}

constexpr float PANEL_START_X = -100;
constexpr float PANEL_FADE_SECONDS = 0.15f;
constexpr float PANEL_MOVE_SECONDS = 0.3f;

// A picture that cannot be created is skipped, so a panel with missing art still gets its texts
// and buttons.
void addPicture(engine::Node* parent, const std::string& picture, float x, float y, int tag) {
  engine::Sprite* sprite = engine::Sprite::create(picture);
  if (sprite == nullptr) return;
  sprite->setPosition(x, y);
  parent->addChild(sprite, 0, tag);
}

// The dialogs hang on the host, not on the bag: each tap finds the bag anew and does nothing
// once it has gone.
void sellDialogTouch(engine::Ref* sender, engine::TouchEventType type) {
  if (Backpack* bag = Backpack::shareBackpack()) bag->touchSellEvent(sender, type);
}

// The two tags excluded here get no scale animation; touchSellEvent asks this on both press and
// cancel, so a button that did not shrink is not grown back either.
bool animatesInDialog(int tag) { return tag != SellDialog::BACK_TAG && tag != SellDialog::NO_ACTION_TAG; }

}  // namespace

// The new layout is loaded before the open panel is touched, so a failed load returns null and
// leaves the old panel in place. A replacement appears at once at the position its file gives it,
// while a first panel fades in and slides from x = -100. What the three kinds have in common
// (frame, icon, name, count) is filled here; the callers add their own buttons and texts.
engine::Node* Backpack::openPanel(const char* file, const SelectedGood& good) {
  engine::Panel* layout = MenuLayout::load(file);
  if (layout == nullptr) return nullptr;
  if (panel() != nullptr) {
    curlSellView();
    addChild(layout, 0, PANEL_TAG);
  } else {
    // The layout's own position is the end of the slide, so it has to be read before setPositionX
    // overwrites it. Read afterwards, it would make MoveTo end at x = -100.
    const engine::Vec2 rest = layout->getPosition();
    layout->setPositionX(PANEL_START_X);
    addChild(layout, 0, PANEL_TAG);
    layout->setOpacity(0);
    layout->runAction(engine::FadeTo::create(PANEL_FADE_SECONDS, 255));
    layout->runAction(engine::MoveTo::create(PANEL_MOVE_SECONDS, rest));
  }
  addPicture(layout, GoodsGrid::framePicture(good.grade), PANEL_PICTURE_X, PANEL_PICTURE_Y, PANEL_FRAME_TAG);
  addPicture(layout, good.iconId, PANEL_PICTURE_X, PANEL_PICTURE_Y, PANEL_ICON_TAG);
  WidgetText::set(layout, "label_0", good.name);
  WidgetText::setNumber(layout, "label_3", good.count);
  return layout;
}

void Backpack::addSellView() {
  Equip* piece = selectedEquip();
  std::optional<SelectedGood> good = selectedGood();
  if (piece == nullptr || !good || good->kind != BACKPACK_INTENSIFY_TYPE_EQUIP) return;
  // Must be read before openPanel, which leaves a panel in place in either case; afterwards the
  // two situations can no longer be told apart.
  const bool replacing = panel() != nullptr;
  engine::Node* layout = openPanel(EQUIP_PANEL_FILE, *good);
  if (layout == nullptr) return;
  auto handler = [this](engine::Ref* sender, engine::TouchEventType type) { sellViewTouchEvent(sender, type); };
  for (const char* name : {"Button_0", "Button_1"}) {
    engine::Button* button = MenuLayout::button(layout, name, EQUIP_PANEL_FILE);
    // One missing button does not stop the other from being wired.
    if (button == nullptr) continue;
    button->addTouchEventListener(handler);
    // The std::string makes this a comparison of text; two const char* would be compared by
    // address.
    button->setPressedActionEnabled(name == std::string("Button_0"));
    MenuWidgets::setShownAndTouchable(button, true);
  }
  updateEquipLv(layout);
  // The comparison is strict, so a piece at exactly HIGH_USE_LEVEL still uses the ordinary label.
  // The text goes into the chosen label and the other one is hidden, so the two never show
  // together.
  const bool high = piece->getUseLevel() > HIGH_USE_LEVEL;
  WidgetText::set(layout, high ? HIGH_USE_LEVEL_LABEL : USE_LEVEL_LABEL,
                  engine::formatString(LEVEL_REQUIREMENT_FORMAT, piece->getUseLevel()));
  MenuWidgets::setShown(MenuWidgets::find(layout, HIGH_USE_LEVEL_LABEL), high);
  MenuWidgets::setShown(MenuWidgets::find(layout, USE_LEVEL_LABEL), !high);
  updateEquipAttribute(layout);
  if (replacing && piece->getNum() < 1) curlSellView();
}

void Backpack::addItemSellView() {
  std::optional<SelectedGood> good = selectedGood();
  if (!good || good->kind != BACKPACK_INTENSIFY_TYPE_ITEM) return;
  engine::Node* layout = openPanel(ITEM_PANEL_FILE, *good);
  if (layout == nullptr) return;
  // Relies on the kind test above: for an item, selectedIndex is a position in itemList. For
  // another kind the same number would belong to a different list.
  const Item* item = GameData::getInstance()->itemList.at(static_cast<size_t>(selectedIndex));
  auto handler = [this](engine::Ref* sender, engine::TouchEventType type) { itemSellViewTouchEvent(sender, type); };
  if (engine::Button* sellButton = MenuLayout::button(layout, "Button_0", ITEM_PANEL_FILE)) {
    sellButton->addTouchEventListener(handler);
    sellButton->setPressedActionEnabled(true);
    MenuWidgets::setShownAndTouchable(sellButton, true);
  }
  if (engine::Button* useButton = MenuLayout::button(layout, "Button_1", ITEM_PANEL_FILE)) {
    MenuWidgets::wire(useButton, handler);
    useButton->setVisible(true);
    // An item that cannot be used keeps its button visible but dead to touch, and the mark below
    // is shown with it. Both depend on getIsUse and have to stay in step.
    useButton->setTouchEnabled(item->getIsUse() != 0);
  }
  WidgetText::set(layout, "label_4", item->getDisc());
  MenuWidgets::setShown(MenuWidgets::find(layout, ITEM_UNUSABLE_MARK), item->getIsUse() == 0);
}

void Backpack::addGemSellView() {
  std::optional<SelectedGood> good = selectedGood();
  if (!good || good->kind != BACKPACK_INTENSIFY_TYPE_GEM) return;
  engine::Node* layout = openPanel(GEM_PANEL_FILE, *good);
  if (layout == nullptr) return;
  if (engine::Button* sellButton = MenuLayout::button(layout, "Button_0", GEM_PANEL_FILE)) {
    sellButton->addTouchEventListener([this](engine::Ref* sender, engine::TouchEventType type) { gemSellViewTouchEvent(sender, type); });
    sellButton->setPressedActionEnabled(true);
    MenuWidgets::setShownAndTouchable(sellButton, true);
  }
  updateGemAttribute(layout);
}

// Each method called here tests the kind again for itself, so it can also be called directly
// without this switch.
void Backpack::openSelectedPanel() {
  std::optional<SelectedGood> good = selectedGood();
  if (!good) return;
  switch (good->kind) {
    case BACKPACK_INTENSIFY_TYPE_EQUIP:
      addSellView();
      break;
    case BACKPACK_INTENSIFY_TYPE_ITEM:
      addItemSellView();
      break;
    case BACKPACK_INTENSIFY_TYPE_GEM:
      addGemSellView();
      break;
    default:
      break;
  }
}

void Backpack::updateEquipLv(engine::Node* target) {
  const Equip* piece = selectedEquip();
  if (target == nullptr || piece == nullptr) return;
  const int level = piece->getLv();
  // Levels 0 to 4 show one to five small stars. From level 5 the big star stands for the first
  // five and the small ones start over: level 3 gives 3 + 1 = 4 small stars, level 5 gives 5 - 4 =
  // 1 small star beside the big one, level 7 gives 3.
  const int smallShown = level <= 4 ? level + 1 : level - 4;
  for (size_t i = 0; i < SMALL_STARS.size(); ++i) {
    MenuWidgets::setShown(MenuWidgets::find(target, SMALL_STARS[i]), static_cast<int>(i) < smallShown);
  }
  MenuWidgets::setShown(MenuWidgets::find(target, BIG_STAR), level >= 5);
}

// Positive values are packed into the lines without gaps, in array order. If only stats 2 and 7
// are above zero, they take label FIRST_STAT_LINE and the one after it. Once STAT_LINES are used,
// later stats are left out, so the order of the array decides which ones are seen.
void Backpack::fillStatLines(engine::Node* target, const std::array<int, 12>& values, const std::string& description) {
  int line = 0;
  for (size_t stat = 0; stat < values.size() && line < STAT_LINES; ++stat) {
    if (values[stat] <= 0) continue;
    WidgetText::set(target, engine::formatString("label_%d", FIRST_STAT_LINE + line),
                    std::string(backpackStatName[stat]) + BACKPACK_STAT_GAIN_SEPARATOR + std::to_string(values[stat]));
    ++line;
  }
  // Blanks the lines that got no stat, so they do not keep whatever text they held before.
  for (; line < STAT_LINES; ++line) WidgetText::set(target, engine::formatString("label_%d", FIRST_STAT_LINE + line), "");
  WidgetText::set(target, DESCRIPTION_LABEL, description);
}

void Backpack::updateEquipAttribute(engine::Node* target) {
  const Equip* piece = selectedEquip();
  if (target == nullptr || piece == nullptr) return;
  fillStatLines(target, backpackStatValues(*piece), piece->getEffectDisc());
}

// Checks the index but not the kind. The caller must already know that a gem is selected, or the
// index would pick an unrelated gem.
void Backpack::updateGemAttribute(engine::Node* target) {
  const auto& gems = GameData::getInstance()->gemList;
  if (target == nullptr || selectedIndex < 0 || selectedIndex >= static_cast<int>(gems.size())) return;
  const Gem* gem = gems.at(static_cast<size_t>(selectedIndex));
  fillStatLines(target, backpackStatValues(*gem), gem->getDisc());
}

// The three panels share this handler because their buttons are told apart by tag alone; a new
// panel button needs a tag that differs from those of the other two panels.
void Backpack::panelTouch(engine::Ref* sender, engine::TouchEventType type) {
  MenuButtonTouch::handle(sender, type, [this](engine::Widget* button) {
    switch (button->getTag()) {
      case EQUIP_SELL_TAG:
      case ITEM_SELL_TAG:
      case GEM_SELL_TAG:
        openSellDialog();
        break;
      case EQUIP_INTENSIFY_TAG:
        openIntensifyDialog();
        break;
      default:
        break;
    }
    MenuButtonTouch::playRelease(button);
  });
}

void Backpack::sellViewTouchEvent(engine::Ref* sender, engine::TouchEventType type) { panelTouch(sender, type); }

void Backpack::itemSellViewTouchEvent(engine::Ref* sender, engine::TouchEventType type) { panelTouch(sender, type); }

void Backpack::gemSellViewTouchEvent(engine::Ref* sender, engine::TouchEventType type) { panelTouch(sender, type); }

void Backpack::openSellDialog() {
  if (!selectedGood()) return;
  if (SellDialog::open(GameUI::shareGameUI(), MENU_TAG_BACKPACK_SELL) == nullptr) return;
  // Set only once the dialog is open, and before updateSellButton, which prints it. A failed open
  // leaves the earlier count untouched.
  sellCount = 1;
  updateSellButton();
}

void Backpack::openIntensifyDialog() {
  if (selectedEquip() == nullptr || selectedKind() != BACKPACK_INTENSIFY_TYPE_EQUIP) return;
  GameUI* host = GameUI::shareGameUI();
  if (host == nullptr) return;
  if (host->openWindow(MENU_TAG_BACKPACK_INTENSIFY, [] { return MenuLayout::load(INTENSIFY_FILE); }) == nullptr) return;
  updateIntensifyButton(false);
}

// ---------------------------------------------------------------- quantity dialog

void Backpack::updateSellButton() {
  GameUI* host = GameUI::shareGameUI();
  engine::Node* dialog = host ? host->getChildByTag(MENU_TAG_BACKPACK_SELL) : nullptr;
  if (dialog == nullptr) return;
  if (!SellDialog::wire(dialog, sellDialogTouch)) return;
  SellDialog::addShade(dialog, SELL_SHADE_TAG, DIALOG_SHADE_OPACITY);
  std::optional<SelectedGood> good = selectedGood();
  if (!good) return;
  SellDialog::fill(dialog, {good->name, GoodsGrid::framePicture(good->grade), good->iconId, good->count, good->sellPrice,
                            sellCount});
}

void Backpack::touchSellEvent(engine::Ref* sender, engine::TouchEventType type) {
  auto* button = dynamic_cast<engine::Widget*>(sender);
  if (button == nullptr) return;
  logTouchPhase(type);
  const int tag = button->getTag();
  switch (type) {
    case engine::TouchEventType::BEGAN:
      if (animatesInDialog(tag)) MenuButtonTouch::playRelease(button);
      return;
    case engine::TouchEventType::CANCELED:
      if (animatesInDialog(tag)) CommonUseAction::buttonCanceledAction<engine::Node>(button, nullptr, nullptr, false, BUTTON_SCALE);
      return;
    case engine::TouchEventType::MOVED:
      return;
    case engine::TouchEventType::ENDED:
      break;
  }
  std::optional<SelectedGood> good = selectedGood();
  // Back has to work even with nothing selected, or the dialog could not be dismissed. The other
  // buttons then only make their sound.
  if (!good && tag != SellDialog::BACK_TAG) {
    MenuButtonTouch::playButtonSound();
    return;
  }
  const int owned = good ? good->count : 0;
  switch (tag) {
    case SellDialog::BACK_TAG:
      if (GameUI* host = GameUI::shareGameUI()) host->removeChildByTag(MENU_TAG_BACKPACK_SELL);
      // A partial sale refreshes the dialog and the grid cell but not the panel, so the panel is
      // built again here to show the new count.
      openSelectedPanel();
      break;
    case SellDialog::MINUS_TAG:
      sellCount = SellDialog::minus(sellCount);
      updateSellButton();
      MenuButtonTouch::playRelease(button);
      break;
    case SellDialog::PLUS_TAG:
      sellCount = SellDialog::plus(sellCount, owned);
      updateSellButton();
      MenuButtonTouch::playRelease(button);
      break;
    case SellDialog::ALL_TAG:
      sellCount = SellDialog::all(sellCount, owned);
      updateSellButton();
      MenuButtonTouch::playRelease(button);
      break;
    case SellDialog::SELL_TAG:
      sell(button);
      break;
    default:
      break;
  }
  // Back or a sold-out sale may have taken the dialog away together with the button, so only the
  // sound, which needs no button, follows the switch.
  MenuButtonTouch::playButtonSound();
}

void Backpack::sell(engine::Widget* button) {
  std::optional<SelectedGood> good = selectedGood();
  if (!good || sellCount < 1 || sellCount > good->count) return;
  GemMenuLayer* bar = GemMenuLayer::shareGemMenuLayer();
  // Tested before anything changes, so goods cannot leave the bag without their gold being
  // credited.
  if (bar == nullptr) {
    engine::logWarning("Backpack: no currency bar to credit the sale through; nothing sold");
    return;
  }
  GameData* data = GameData::getInstance();
  // Selling 3 of 10 at a price of 50 credits 150. The copy in good still holds the count from
  // before the sale.
  bar->updateGoldWinodw(sellCount * good->sellPrice);
  int owned = 0;
  switch (good->kind) {
    case BACKPACK_INTENSIFY_TYPE_EQUIP:
      // Equipment goes as one piece, found by id and markID. owned stays 0, so the sale takes the
      // sold-out path, and no erase is needed there for this kind.
      data->removeEquip(good->id, good->markID);
      break;
    case BACKPACK_INTENSIFY_TYPE_ITEM:
      data->removeGoods(GOODS_TYPE_ITEM, good->id, sellCount);
      // Reads the stack by index after the removal, so removeGoods has to leave an emptied stack
      // in the list; the erase further down takes it out.
      owned = data->itemList.at(static_cast<size_t>(selectedIndex))->getNum();
      break;
    case BACKPACK_INTENSIFY_TYPE_GEM:
      data->removeGoods(GOODS_TYPE_GEM, good->id, sellCount);
      owned = data->gemList.at(static_cast<size_t>(selectedIndex))->getNum();
      break;
    default:
      break;
  }
  // Keeps the dialog's count within what is left: after selling 8 of 10, the count drops from 8 to
  // 2.
  if (sellCount > owned) sellCount = owned;

  GameUI* host = GameUI::shareGameUI();
  if (owned > 0) {
    updateSellButton();
    MenuButtonTouch::playRelease(button);
    // In the all tab the cell is found by the tag kept in selectedTag; in the other tabs
    // selectedIndex serves as the cell tag.
    const int cellTag = currentTab == BACKPACK_TAB_ALL ? selectedTag : selectedIndex;
    GoodsGrid::showCount(GoodsGrid::findIcon(gridList(), selectedRow, cellTag), owned);
    return;
  }
  // Below 1, so another sale is refused until openSellDialog sets the count to 1 again.
  sellCount = -1;
  if (host != nullptr) host->removeChildByTag(MENU_TAG_BACKPACK_SELL);
  // The erases come before the tab is rebuilt and while selectedIndex still points at the emptied
  // stack. good is a copy, so its kind and id can be read after the record has gone.
  if (good->kind == BACKPACK_INTENSIFY_TYPE_ITEM) data->itemList.erase(static_cast<size_t>(selectedIndex));
  // A worn gem's stack stays at 0, shown nowhere in the bag, so that the slot keeps its gem and bonus.
  if (good->kind == BACKPACK_INTENSIFY_TYPE_GEM && !isWornGem(good->id)) {
    data->gemList.erase(static_cast<size_t>(selectedIndex));
  }
  curlSellView();
  removeEquip();
  buildCurrentTab();
}
