/*
 * Shows the player's chips in a tabbed grid, opens a panel for the tapped one, and from there
 * sells it or hands it to the recipe view. A chip's position in GameData's chipList serves as its
 * cell's tag and as selectedIndex, so reordering or erasing chips makes the grid stale until
 * fillGrid runs again. Opening the window and changing tabs both go through setUiShowState, which
 * drops the selection, moves craftable chips to the front and refills the grid. The quantity
 * dialog hangs on the host, and its taps come back through shareGoodsBlend. A sale that leaves
 * some chips refreshes panel, dialog and cell in place; one that empties the stack erases it and
 * rebuilds the grid.
 */
#include "bag/GoodsBlend.h"

#include <vector>

#include "bag/GoodsGrid.h"
#include "bag/SellDialog.h"
#include "bag/WidgetText.h"
#include "data/GameData.h"
#include "data/GoodsType.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveTo.h"
#include "engine/platform/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "front/common/CommonUseAction.h"
#include "front/common/GameUI.h"
#include "front/common/LiveInstance.h"
#include "front/common/MenuButtonTouch.h"
#include "front/common/MenuLayout.h"
#include "front/common/MenuWidgets.h"
#include "front/common/TouchPhaseLog.h"
#include "front/menus/GemMenuLayer.h"
#include "front/worldmap/WorldMapScene.h"

namespace {

constexpr float SHADE_FADE_SECONDS = 0.2f;
constexpr float PANEL_START_X = -100;
constexpr float PANEL_FADE_SECONDS = 0.1f;
constexpr float PANEL_MOVE_SECONDS = 0.2f;

void addPicture(engine::Node* parent, const std::string& picture, float x, float y, int tag) {
  engine::Sprite* sprite = engine::Sprite::create(picture);
  if (sprite == nullptr) return;
  sprite->setPosition(x, y);
  parent->addChild(sprite, 0, tag);
}

// Splits on the same test as chipFramePicture, kind 0 against the rest, so that highlight and
// frame match in style.
std::string highlightPicture(const Chip* chip) {
  return chip->getType() == 0 ? GoodsBlend::PLAIN_HIGHLIGHT : GoodsBlend::RECIPE_HIGHLIGHT;
}

// The dialogs hang on the host, not on the window: each tap finds the window anew and does
// nothing once it has gone.
void sellDialogTouch(engine::Ref* sender, engine::TouchEventType type) {
  if (GoodsBlend* window = GoodsBlend::shareGoodsBlend()) window->touchSellEvent(sender, type);
}

}  // namespace

GoodsBlend* GoodsBlend::createGoodsBlend() {
  auto* window = new GoodsBlend();
  // init runs before record is entered, so the set-up must not count on shareGoodsBlend finding
  // this window yet.
  return LiveInstance<GoodsBlend>::record(window, window->init());
}

GoodsBlend* GoodsBlend::shareGoodsBlend() { return LiveInstance<GoodsBlend>::get(); }

GoodsBlend::~GoodsBlend() { LiveInstance<GoodsBlend>::forget(this); }

bool GoodsBlend::init() {
  if (!Layer::init()) return false;
  setView();
  return true;
}

// Resets the state before building, since setUiShowState at the end reads currentTab. The shade
// lies at z 1, the layout at 2 and the detail panel later at 3. A layout that fails to load does
// not fail the window: the shade still appears, and the grid code checks for the missing layout.
void GoodsBlend::setView() {
  selectedIndex = -1;
  isShown = true;
  currentTab = GOODS_BLEND_TAB_ALL;
  if (engine::Panel* layout = MenuLayout::load(WINDOW_FILE)) addChild(layout, 2, WINDOW_TAG);
  const engine::Size win = engine::Director::getInstance().getWinSize();
  if (engine::LayerColor* shade = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), win.width, win.height)) {
    // The colour is opaque black, so the opacity alone sets how dark the shade is: it starts at 50
    // and fades to 150.
    shade->setOpacity(SHADE_START_OPACITY);
    addChild(shade, 1, SHADE_TAG);
    shade->runAction(engine::FadeTo::create(SHADE_FADE_SECONDS, SHADE_OPACITY));
  }
  uiIn();
  setUiShowState();
}

void GoodsBlend::uiIn() {
  // Button_4 follows the four tab buttons, Button_0 to Button_3, which setUiShowState wires. All
  // five share touchEvent and are told apart there by tag.
  engine::Button* close = MenuWidgets::button(windowLayout(), "Button_%d", 4);
  if (close == nullptr) return;
  close->addTouchEventListener([this](engine::Ref* sender, engine::TouchEventType type) { touchEvent(sender, type); });
  close->setPressedActionEnabled(true);
}

void GoodsBlend::setUiShowState() {
  if (engine::Node* layout = windowLayout()) {
    for (int tab = 0; tab < static_cast<int>(TAB_BUTTON_TAGS.size()); ++tab) {
      if (engine::Button* button = MenuWidgets::button(layout, "Button_%d", tab)) {
        MenuWidgets::wire(button, [this](engine::Ref* sender, engine::TouchEventType type) { touchEvent(sender, type); });
        // The current tab's button is dead to touch, so the open tab cannot be chosen again. With
        // tab 2 open, Button_2 is disabled and Image_4 (2 + 2) is the mark shown.
        button->setTouchEnabled(tab != currentTab);
      }
      MenuWidgets::setShown(MenuWidgets::find(layout, "Image_%d", FIRST_TAB_MARK + tab), tab == currentTab);
    }
  }
  // Cleared before addEquip reorders the chips, because the old index could then name a different
  // chip and fillGrid would highlight it.
  selectedIndex = -1;
  removeBlendView();
  addEquip();
}

void GoodsBlend::touchEvent(engine::Ref* sender, engine::TouchEventType type) {
  MenuButtonTouch::handle(sender, type, [this](engine::Widget* button) {
    const int tag = button->getTag();
    if (tag == CLOSE_TAG) {
      // Closing may release this window, so the handler returns at once without touching its
      // members.
      closeWindow();
      return;
    }
    for (int tab = 0; tab < static_cast<int>(TAB_BUTTON_TAGS.size()); ++tab) {
      // The tag's place in TAB_BUTTON_TAGS is the tab number: tag 5 stands third, so it opens tab
      // 2.
      if (TAB_BUTTON_TAGS[static_cast<size_t>(tab)] != tag) continue;
      // Set before the button action is started, because setUiShowState, passed to it as the
      // callback, reads the new tab.
      currentTab = tab;
      CommonUseAction::buttonEndedAction(button, this, &GoodsBlend::setUiShowState, false, BUTTON_SCALE);
      return;
    }
  });
}

void GoodsBlend::closeWindow() {
  isShown = false;
  GameUI* host = GameUI::shareGameUI();
  if (host != nullptr && host->getSceneType() == MENU_SCENE_WORLD_MAP) {
    WorldMapScene* map = WorldMapScene::shareWorldMapScene();
    if (engine::Node* back = map ? map->getChildByTag(WorldMapScene::CANCEL_TAG) : nullptr) back->setVisible(true);
  }
  // Its dialogs hang on the host and answer only through the window: left behind, they would
  // cover the screen with buttons that do nothing.
  removeSellView();
  removeBlendChipView();
  removeAllChildren();
  // Comes last because the host may hold the last reference to this window. The comparison with
  // this keeps another window that has since taken the same tag from being removed.
  if (host != nullptr && host->getChildByTag(MENU_TAG_GOODS_BLEND) == this) host->removeChildByTag(MENU_TAG_GOODS_BLEND);
}

// ---------------------------------------------------------------- chips

bool GoodsBlend::getIsBlend(const Chip* chip) {
  if (chip == nullptr || chip->getIsMake() == 0) return false;
  const int ingredients = chip->getIsReadySize();
  if (ingredients < 1 || ingredients > 3) return false;
  for (int i = 0; i < ingredients; ++i) {
    if (getChipNum(chip->getIsRadyArray(i, 0), chip->getIsRadyArray(i, 1)) < chip->getIsRadyArray(i, 2)) return false;
  }
  return true;
}

// Equipment is searched past pieces whose count is 0, while the other kinds stop at the first
// stack with the id, even an empty one. An unknown type counts as 0, so a recipe asking for one is
// not craftable.
int GoodsBlend::getChipNum(int type, int id) {
  const GameData* data = GameData::getInstance();
  auto firstStack = [id](const auto& list) {
    for (const auto* stack : list) {
      if (stack->getID() == id) return stack->getNum();
    }
    return 0;
  };
  switch (type) {
    case GOODS_TYPE_EQUIP:
      for (const Equip* piece : data->equipList) {
        if (piece->getID() == id && piece->getNum() > 0) return piece->getNum();
      }
      return 0;
    case GOODS_TYPE_GEM:
      return firstStack(data->gemList);
    case GOODS_TYPE_ITEM:
      return firstStack(data->itemList);
    case GOODS_TYPE_CHIP:
      return firstStack(data->chipList);
    default:
      return 0;
  }
}

std::string GoodsBlend::chipFramePicture(const Chip* chip) {
  if (chip->getType() == 0) return GoodsGrid::framePicture(chip->getGrade());
  // A grade 2 chip of another kind than 0 gives 283 + 2, so "u0285.png".
  return engine::formatString("u%04d.png", RECIPE_FRAME_BASE + chip->getGrade());
}

// Works from the table record, so the goods need not be held.
std::string GoodsBlend::goodsFramePicture(int type, int id) {
  const GoodsBase* record = GameData::getGoodsRecord(type, id);
  if (record == nullptr) return "";
  switch (type) {
    case GOODS_TYPE_EQUIP:
    case GOODS_TYPE_GEM:
    case GOODS_TYPE_ITEM:
      return GoodsGrid::framePicture(record->grade);
    case GOODS_TYPE_CHIP:
      // The cast is valid only because the type is GOODS_TYPE_CHIP, for which the record has to be
      // a ChipBase.
      if (static_cast<const ChipBase*>(record)->tpye == 0) return GoodsGrid::framePicture(record->grade);
      return engine::formatString("u%04d.png", RECIPE_FRAME_BASE + record->grade);
    default:
      return "";
  }
}

// Gives null for -1 or an index past the end. An index in range is taken as it is, so after a
// reorder or erase it names whichever chip now stands there.
Chip* GoodsBlend::selectedChip() const {
  const auto& chips = GameData::getInstance()->chipList;
  if (selectedIndex < 0 || selectedIndex >= static_cast<int>(chips.size())) return nullptr;
  return chips.at(static_cast<size_t>(selectedIndex));
}

// ---------------------------------------------------------------- grid

engine::ListView* GoodsBlend::gridList() const {
  return MenuLayout::find<engine::ListView>(windowLayout(), GRID_LIST, WINDOW_FILE);
}

// Walks from the back so that an erase does not shift the positions still to be visited. The chips
// are collected in reverse, and inserting each at 0 turns them round again: with B and D
// craftable, a B c D collects D, B and ends as B D a c. The RefPtr keeps a chip alive while it is
// out of the list.
void GoodsBlend::reorderCraftableFirst() {
  auto& chips = GameData::getInstance()->chipList;
  std::vector<engine::RefPtr<Chip>> craftable;
  for (int i = static_cast<int>(chips.size()) - 1; i >= 0; --i) {
    Chip* chip = chips.at(static_cast<size_t>(i));
    if (!getIsBlend(chip)) continue;
    craftable.emplace_back(chip);
    chips.erase(static_cast<size_t>(i));
  }
  for (const engine::RefPtr<Chip>& chip : craftable) chips.insert(0, chip.get());
}

void GoodsBlend::fillGrid() {
  engine::ListView* list = windowLayout() ? gridList() : nullptr;
  if (list == nullptr) return;
  list->removeAllItems();
  list->getInnerContainer()->removeAllChildren();
  list->setDirection(engine::ScrollView::Direction::VERTICAL);
  list->setTouchEnabled(true);
  list->setBounceEnabled(true);
  std::vector<GoodsGridEntry> goods;
  std::vector<GoodsGridLook> looks;
  int shownBeforeSelection = 0;
  bool selectionShown = false;
  const auto& chips = GameData::getInstance()->chipList;
  // Chips that are hidden still get an entry, marked as not shown, so that an entry's position
  // stays equal to the chip's index in chipList.
  for (size_t i = 0; i < chips.size(); ++i) {
    const Chip* chip = chips.at(i);
    const bool shown = chip->getNum() >= 1 && (currentTab == GOODS_BLEND_TAB_ALL || chip->getType() == currentTab - 1);
    if (static_cast<int>(i) == selectedIndex) selectionShown = shown;
    if (shown && static_cast<int>(i) < selectedIndex) ++shownBeforeSelection;
    goods.push_back({shown, chip->getGrade(), chip->getIconID(), chip->getNum(), true});
    looks.push_back({chipFramePicture(chip), getIsBlend(chip) ? CRAFTABLE_MARK : ""});
  }
  GoodsGrid::build(list, goods, looks, [this](engine::Ref* sender, engine::TouchEventType type) { listViewTouchEvent(sender, type); },
                   true, engine::formatString("u%04d.png", RECIPE_FRAME_BASE));
  if (!selectionShown) return;
  // The row follows from the shown chips ahead of the selection, not from its index, since hidden
  // ones take no cell. With 9 shown before it, 4 columns would put it in row 2.
  selectedRow = shownBeforeSelection / GoodsGrid::COLUMNS;
  selectedTag = selectedIndex;
  GoodsGrid::highlight(GoodsGrid::findIcon(list, selectedRow, selectedTag), highlightPicture(selectedChip()));
}

// Does not carry the selection through the reorder; rebuildKeepingSelection does that.
void GoodsBlend::addEquip() {
  reorderCraftableFirst();
  fillGrid();
}

// The id is noted before the reorder and looked up afterwards, because the index no longer fits.
// The first chip with that id is taken, and if there is none the selection is cleared.
void GoodsBlend::rebuildKeepingSelection() {
  const Chip* kept = selectedChip();
  const int keptId = kept ? kept->getID() : -1;
  reorderCraftableFirst();
  if (kept != nullptr) {
    const auto& chips = GameData::getInstance()->chipList;
    selectedIndex = -1;
    for (size_t i = 0; i < chips.size(); ++i) {
      if (chips.at(i)->getID() == keptId) {
        selectedIndex = static_cast<int>(i);
        break;
      }
    }
  }
  fillGrid();
}

void GoodsBlend::listViewTouchEvent(engine::Ref* sender, engine::TouchEventType type) {
  if (type != engine::TouchEventType::ENDED) return;
  auto* tapped = dynamic_cast<engine::Widget*>(sender);
  if (tapped == nullptr) return;
  engine::ListView* list = gridList();
  // The grid stores a cell's row in its z order and the chip's index in its tag; the same pair
  // finds the icon again.
  const int row = tapped->getLocalZOrder();
  const int tag = tapped->getTag();
  engine::Widget* icon = GoodsGrid::findIcon(list, row, tag);
  const auto& chips = GameData::getInstance()->chipList;
  if (icon == nullptr || tag < 0 || tag >= static_cast<int>(chips.size())) return;
  // Uses the old row and tag, so it must run before they are overwritten. The checks above come
  // first, so that a tap on an unusable cell leaves the earlier selection and its highlight alone.
  if (selectedIndex != -1) GoodsGrid::removeHighlight(GoodsGrid::findIcon(list, selectedRow, selectedTag));
  GoodsGrid::highlight(icon, highlightPicture(chips.at(static_cast<size_t>(tag))));
  selectedRow = row;
  selectedTag = tag;
  selectedIndex = tag;
  engine::log("点击物品 是第几个 %d", selectedIndex);
  blendView();
  MenuButtonTouch::playButtonSound();
}

// ---------------------------------------------------------------- detail panel

void GoodsBlend::removeBlendView() { removeChildByTag(PANEL_TAG); }

// Serves both a fresh tap and the refresh after a sale. An open panel is swapped without
// animation, so a refresh does not slide in again; only a first panel does.
void GoodsBlend::blendView() {
  engine::Panel* layout = MenuLayout::load(PANEL_FILE);
  if (layout == nullptr) return;
  if (panel() != nullptr) {
    removeBlendView();
    addChild(layout, 3, PANEL_TAG);
  } else {
    const engine::Vec2 rest = layout->getPosition();
    layout->setPositionX(PANEL_START_X);
    addChild(layout, 3, PANEL_TAG);
    layout->setOpacity(0);
    layout->runAction(engine::FadeTo::create(PANEL_FADE_SECONDS, 255));
    layout->runAction(engine::MoveTo::create(PANEL_MOVE_SECONDS, rest));
  }
  const Chip* chip = selectedChip();
  // The new panel is already attached by now, so it has to be taken off again when there is no
  // chip to show.
  if (chip == nullptr || chip->getNum() <= 0) {
    removeBlendView();
    return;
  }
  auto handler = [this](engine::Ref* sender, engine::TouchEventType type) { blendViewTouchEvent(sender, type); };
  if (engine::Button* sellButton = MenuLayout::button(layout, "Button_0", PANEL_FILE)) {
    sellButton->addTouchEventListener(handler);
    sellButton->setPressedActionEnabled(true);
    sellButton->setVisible(true);
  }
  engine::Button* craftButton = MenuLayout::button(layout, "Button_1", PANEL_FILE);
  const bool recipe = chip->getIsMake() == 1;
  if (craftButton != nullptr) {
    // Only a recipe gets the craft handler. For other chips the button is dead to touch and the
    // cover is shown over the panel's recipe part.
    if (recipe) {
      MenuWidgets::wire(craftButton, handler);
      MenuWidgets::setShownAndTouchable(craftButton, true);
    } else {
      craftButton->setTouchEnabled(false);
    }
  }
  MenuWidgets::setShown(MenuWidgets::find(layout, NO_RECIPE_COVER), !recipe);
  addPicture(layout, chipFramePicture(chip), PANEL_PICTURE_X, PANEL_PICTURE_Y, FRAME_PICTURE_TAG);
  addPicture(layout, chip->getIconID(), PANEL_PICTURE_X, PANEL_PICTURE_Y, ICON_PICTURE_TAG);
  WidgetText::set(layout, "label_0", chip->getName());
  WidgetText::setNumber(layout, "label_3", chip->getNum());
  WidgetText::set(layout, "label_4", chip->getDisc());
}

void GoodsBlend::blendViewTouchEvent(engine::Ref* sender, engine::TouchEventType type) {
  auto* button = dynamic_cast<engine::Widget*>(sender);
  if (button == nullptr) return;
  logTouchPhase(type);
  if (type == engine::TouchEventType::BEGAN) {
    CommonUseAction::buttonBeganAction<engine::Node>(button, nullptr, nullptr, false, BUTTON_SCALE);
    return;
  }
  if (type == engine::TouchEventType::CANCELED) {
    CommonUseAction::buttonCanceledAction<engine::Node>(button, nullptr, nullptr, false, BUTTON_SCALE);
    return;
  }
  if (type != engine::TouchEventType::ENDED) return;
  // Asked again on release, because the selection may have gone since the panel was built.
  const Chip* chip = selectedChip();
  if (chip == nullptr) return;
  if (button->getTag() == PANEL_SELL_TAG) {
    CommonUseAction::buttonEndedAction<engine::Node>(button, nullptr, nullptr, false, BUTTON_SCALE);
    sellView();
  } else if (button->getTag() == PANEL_CRAFT_TAG) {
    CommonUseAction::buttonEndedAction<engine::Node>(button, nullptr, nullptr, false, BUTTON_SCALE);
    recipeLevel = 0;
    // Level 0 of the breadcrumb is this chip itself. It and recipeLevel are set before
    // blendChipView, so that the view starts from the top and not from an earlier drill.
    selectequip[0] = {GOODS_TYPE_CHIP, chip->getID()};
    blendChipView(0);
  }
}

// ---------------------------------------------------------------- quantity dialog

void GoodsBlend::removeSellView() {
  if (GameUI* host = GameUI::shareGameUI()) host->removeChildByTag(MENU_TAG_GOODS_BLEND_SELL);
}

// Opens the dialog or refreshes the open one. The count goes back to 1 only on opening, so the
// refresh after a plus or minus tap keeps the chosen number.
void GoodsBlend::sellView() {
  GameUI* host = GameUI::shareGameUI();
  if (host == nullptr) return;
  engine::Node* dialog = host->getChildByTag(MENU_TAG_GOODS_BLEND_SELL);
  if (dialog == nullptr) {
    dialog = SellDialog::open(host, MENU_TAG_GOODS_BLEND_SELL);
    if (dialog == nullptr) return;
    sellCount = 1;
  }
  if (!SellDialog::wire(dialog, sellDialogTouch)) return;
  SellDialog::addShade(dialog, SELL_SHADE_TAG, SHADE_OPACITY);
  const Chip* chip = selectedChip();
  if (chip == nullptr) return;
  SellDialog::fill(dialog, {chip->getName(), chipFramePicture(chip), chip->getIconID(), chip->getNum(), chip->getSell(),
                            sellCount});
}

void GoodsBlend::touchSellEvent(engine::Ref* sender, engine::TouchEventType type) {
  MenuButtonTouch::handle(sender, type, [this](engine::Widget* button) { sellButtonReleased(button); });
}

// stepCount takes sellCount and the stock, with 0 for a missing chip, and its true result leads to
// a redraw of the dialog. Only tags it does not claim are tested for back and sell.
void GoodsBlend::sellButtonReleased(engine::Widget* button) {
  const Chip* chip = selectedChip();
  if (SellDialog::stepCount(button->getTag(), sellCount, chip ? chip->getNum() : 0)) {
    sellView();
    MenuButtonTouch::playRelease(button);
  } else if (button->getTag() == SellDialog::BACK_TAG) {
    removeSellView();
  } else if (button->getTag() == SellDialog::SELL_TAG) {
    sell(button);
  }
}

void GoodsBlend::sell(engine::Widget* button) {
  Chip* chip = selectedChip();
  if (chip == nullptr || sellCount < 1 || sellCount > chip->getNum()) return;
  GemMenuLayer* bar = GemMenuLayer::shareGemMenuLayer();
  // Refuses before the chips are removed, so a sale without a currency bar costs the player
  // nothing.
  if (bar == nullptr) {
    engine::logWarning("GoodsBlend: no currency bar to credit the sale of chip %d through; nothing sold", chip->getID());
    return;
  }
  GameData::getInstance()->removeGoods(GOODS_TYPE_CHIP, chip->getID(), sellCount);
  bar->updateGoldWinodw(sellCount * chip->getSell());
  // The chip is still read after removeGoods, which therefore has to leave an emptied stack in the
  // list. Selling 4 of 6 at a price of 20 credits 80 and leaves 2, and the count drops to 2 as
  // well.
  const int owned = chip->getNum();
  if (sellCount > owned) sellCount = owned;
  // The list keeps its order here, so updating the number on the one cell is enough and the grid
  // is not rebuilt.
  if (owned > 0) {
    blendView();
    sellView();
    MenuButtonTouch::playRelease(button);
    GoodsGrid::showCount(GoodsGrid::findIcon(gridList(), selectedRow, selectedIndex), owned);
    return;
  }
  sellCount = -1;
  removeSellView();
  // The erase may free the chip, so it is not read after this line. It must come before addEquip,
  // which fills the grid from the list.
  GameData::getInstance()->chipList.erase(static_cast<size_t>(selectedIndex));
  removeBlendView();
  addEquip();
}
