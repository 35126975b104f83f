/*
 * Builds the bag window, fills its grid with the goods of the current tab and turns taps into a
 * selection that is read back later. A tab tap stores currentTab and, on the four tabs with goods,
 * rebuilds the grid through fillGrid, which drops the old selection. A grid tap stores the row,
 * the tag and the index, then opens a detail panel. selectedKind and selectedGood work out from
 * that state which element of the GameData lists is meant, so currentTab has to be set before a
 * grid is built, and selectedIndex has to be a position within one kind's list before a panel
 * opens.
 */
#include "bag/Backpack.h"

#include "bag/GoodsGrid.h"
#include "data/GameData.h"
#include "engine/actions/FadeTo.h"
#include "engine/armature/ArmatureDataCache.h"
#include "engine/platform/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/ui/Button.h"
#include "front/common/CommonUseAction.h"
#include "front/common/GameUI.h"
#include "front/common/LiveInstance.h"
#include "front/common/MenuButtonTouch.h"
#include "front/common/MenuLayout.h"
#include "front/common/MenuWidgets.h"
#include "front/worldmap/WorldMapScene.h"

namespace {

constexpr float SHADE_FADE_SECONDS = 0.2f;

int listSize(const auto& list) { return static_cast<int>(list.size()); }

bool touchLog() { return GameData::getInstance()->touchLogOn; }

// A piece needs a positive count and its own visible flag to count as present; a stack needs only
// the count.
GoodsGridEntry pieceEntry(const Equip* piece) {
  return {piece->getNum() > 0 && piece->getVisible(), piece->getGrade(), piece->getIconID(), piece->getNum(), false};
}

template <class Stack>
GoodsGridEntry stackEntry(const Stack* stack) {
  return {stack->getNum() > 0, stack->getGrade(), stack->getIconID(), stack->getNum(), true};
}

}  // namespace

Backpack* Backpack::createBackpack() {
  auto* bag = new Backpack();
  return LiveInstance<Backpack>::record(bag, bag->init());
}

Backpack* Backpack::shareBackpack() { return LiveInstance<Backpack>::get(); }

Backpack::~Backpack() { LiveInstance<Backpack>::forget(this); }

bool Backpack::init() {
  if (!Layer::init()) return false;
  setView();
  return true;
}

// currentTab comes before updateButton, which compares the buttons with it, and the window layout
// is hung first because the buttons are looked up under it.
void Backpack::setView() {
  engine::ArmatureDataCache::getInstance().addArmatureFile(EFFECT_ARMATURE_FILE);
  isShown = true;
  currentTab = BACKPACK_TAB_ALL;
  const engine::Size win = engine::Director::getInstance().getWinSize();
  if (engine::LayerColor* shade = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), win.width, win.height)) {
    shade->setOpacity(SHADE_START_OPACITY);
    addChild(shade, 0, SHADE_TAG);
  }
  if (engine::Panel* layout = MenuLayout::load(WINDOW_FILE)) addChild(layout, 0, WINDOW_TAG);
  updateButton();
  addAll();
}

// Tab i owns Button_i and Image_(i + 2): with currentTab 2, Button_2 is hidden and Image_4 is the
// one mark shown. Index 5, the close button, never equals a tab, so it stays shown. A missing
// widget ends the work at once and leaves the earlier ones already set.
bool Backpack::readyTabs(int buttonCount) {
  engine::Node* layout = windowLayout();
  for (int i = 0; i < buttonCount; ++i) {
    engine::Button* button = MenuWidgets::button(layout, "Button_%d", i);
    if (button == nullptr) return false;
    MenuWidgets::wire(button, [this](engine::Ref* sender, engine::TouchEventType type) { touchEvent(sender, type); });
    MenuWidgets::setShownAndTouchable(button, i != currentTab);
  }
  for (int tab = 0; tab < TAB_BUTTONS; ++tab) {
    engine::Widget* mark = MenuWidgets::find(layout, "Image_%d", FIRST_TAB_MARK + tab);
    if (mark == nullptr) return false;
    mark->setVisible(tab == currentTab);
  }
  return true;
}

void Backpack::updateButton() {
  if (!readyTabs(WINDOW_BUTTONS)) return;
  // The shade darkens from opacity 100 to 200, and only when all the buttons and marks were found.
  if (engine::Node* shade = getChildByTag(SHADE_TAG)) shade->runAction(engine::FadeTo::create(SHADE_FADE_SECONDS, SHADE_OPACITY));
}

// Runs after a tab press and gives touch back to the tab buttons other than the current one. The
// close button lies outside this count and is left as it is.
void Backpack::setButtonState() { readyTabs(TAB_BUTTONS); }

void Backpack::touchEvent(engine::Ref* sender, engine::TouchEventType type) {
  MenuButtonTouch::handle(sender, type, [this](engine::Widget* button) {
    const int tag = button->getTag();
    // Touch goes off before the release animation, so a second press on the same button cannot
    // start the action twice.
    button->setTouchEnabled(false);
    if (tag == CLOSE_TAG) {
      CommonUseAction::buttonEndedAction(button, this, &Backpack::closeWindow, false, BUTTON_SCALE);
      return;
    }
    for (int tab = 0; tab < TAB_BUTTONS; ++tab) {
      // The position in the tag table is the tab number: tag 5 stands at position 2 and selects
      // the item tab.
      if (TAB_BUTTON_TAGS[static_cast<size_t>(tab)] != tag) continue;
      // The old goods and panel are cleared here and not only in freshGrid, because the empty tab
      // builds no grid and would otherwise keep showing them.
      removeEquip();
      curlSellView();
      currentTab = tab;
      buildCurrentTab();
      CommonUseAction::buttonEndedAction(button, this, &Backpack::setButtonState, false, BUTTON_SCALE);
      return;
    }
    MenuButtonTouch::playRelease(button);
  });
}

void Backpack::closeWindow() {
  GameUI* host = GameUI::shareGameUI();
  // The bag acts only while the host holds this very object, so a second call after the removal
  // does nothing.
  if (host == nullptr || host->getChildByTag(MENU_TAG_BACKPACK) != this) return;
  removeAllChildren();
  isShown = false;
  // Its dialogs act on the selected good; without the bag they would act on nothing.
  removeDialogs();
  if (host->getSceneType() == MENU_SCENE_WORLD_MAP) {
    WorldMapScene* map = WorldMapScene::shareWorldMapScene();
    if (engine::Node* back = map ? map->getChildByTag(WorldMapScene::CANCEL_TAG) : nullptr) back->setVisible(true);
  }
  // The host may hold the last reference to the bag, so this stays the final step and no member is
  // used after it.
  host->removeChildByTag(MENU_TAG_BACKPACK);
}

// ---------------------------------------------------------------- grid

engine::ListView* Backpack::gridList() const {
  return MenuLayout::find<engine::ListView>(getChildByTag(GRID_TAG), GRID_LIST, GRID_FILE);
}

void Backpack::removeEquip() {
  if (engine::ListView* list = gridList()) list->removeAllItems();
}

void Backpack::curlSellView() { removeChildByTag(PANEL_TAG); }

// The dialogs are children of the host, not of the bag, so removing the bag's own children does
// not reach them.
void Backpack::removeDialogs() {
  GameUI* host = GameUI::shareGameUI();
  if (host == nullptr) return;
  host->removeChildByTag(MENU_TAG_BACKPACK_SELL);
  host->removeChildByTag(MENU_TAG_BACKPACK_INTENSIFY);
}

engine::ListView* Backpack::freshGrid() {
  // A new grid has no selection, so nothing may go on acting on the old one: its panel and its
  // dialogs (a second finger can change the tab while one of them opens) close with it.
  selectedIndex = -1;
  curlSellView();
  removeDialogs();
  // The old grid leaves before the new one takes its tag, so that gridList finds the new list.
  removeChildByTag(GRID_TAG);
  engine::Panel* layout = MenuLayout::load(GRID_FILE);
  if (layout == nullptr) return nullptr;
  addChild(layout, 0, GRID_TAG);
  engine::ListView* list = gridList();
  if (list == nullptr) return nullptr;
  list->setDirection(engine::ScrollView::Direction::VERTICAL);
  list->setTouchEnabled(true);
  list->setBounceEnabled(true);
  list->addEventListener([this](engine::Ref* sender, engine::ListViewEventType type) { selectedItemEvent(sender, type); });
  return list;
}

void Backpack::buildCurrentTab() {
  switch (currentTab) {
    case BACKPACK_TAB_ALL:
      addAll();
      break;
    case BACKPACK_TAB_EQUIP:
      addEquip();
      break;
    case BACKPACK_TAB_ITEM:
      addItem();
      break;
    case BACKPACK_TAB_GEM:
      addGem();
      break;
    // The empty tab lands here. selectedKind answers -1 on it, so an index left from another tab
    // names no good.
    default:
      break;
  }
}

// Every good gets an entry, even one with a zero count, so that an entry's position matches its
// place in the lists. With 3 pieces, 2 items and 4 gems in the all-goods tab, the first gem is
// entry 5. equipType relies on this order of pieces, items and gems; change both together.
void Backpack::fillGrid(bool pieces, bool items, bool gems, bool logRows) {
  engine::ListView* list = freshGrid();
  if (list == nullptr) return;
  const GameData* data = GameData::getInstance();
  std::vector<GoodsGridEntry> goods;
  if (pieces) {
    for (const Equip* piece : data->equipList) goods.push_back(pieceEntry(piece));
  }
  if (items) {
    for (const Item* stack : data->itemList) goods.push_back(stackEntry(stack));
  }
  if (gems) {
    for (const Gem* stack : data->gemList) goods.push_back(stackEntry(stack));
  }
  GoodsGrid::build(list, goods, [this](engine::Ref* sender, engine::TouchEventType type) { listViewTouchEvent(sender, type); },
                   logRows);
}

void Backpack::addAll() { fillGrid(true, true, true, false); }

void Backpack::addEquip() { fillGrid(true, false, false, true); }

void Backpack::addItem() { fillGrid(false, true, false, false); }

void Backpack::addGem() { fillGrid(false, false, true, false); }

// Only writes the log; the selection itself is made in listViewTouchEvent.
void Backpack::selectedItemEvent(engine::Ref* sender, engine::ListViewEventType type) {
  if (!touchLog()) return;
  auto* list = dynamic_cast<engine::ListView*>(sender);
  const long index = list ? list->getCurSelectedIndex() : -1;
  if (type == engine::ListViewEventType::ON_SELECTED_ITEM_START) {
    engine::log("select child start index = %ld", index);
  } else {
    engine::log("select child end index = %ld", index);
  }
}

// Compares the index with the running totals of the list sizes. With 3 pieces, 2 items and 4 gems,
// 0 to 2 are pieces, 3 and 4 items, 5 to 8 gems, and 9 gives -1. A negative index passes the first
// test and counts as a piece, so callers check for it themselves.
int Backpack::equipType(int runningIndex) const {
  engine::log("m_select_equip ====== %d", runningIndex);
  const GameData* data = GameData::getInstance();
  const int equipCount = listSize(data->equipList);
  const int itemCount = listSize(data->itemList);
  const int gemCount = listSize(data->gemList);
  if (runningIndex < equipCount) {
    engine::log("BACKPACK_INTENSIFY_TYPE_EQUIP");
    return BACKPACK_INTENSIFY_TYPE_EQUIP;
  }
  if (runningIndex < equipCount + itemCount) {
    engine::log("BACKPACK_INTENSIFY_TYPE_ITEM");
    return BACKPACK_INTENSIFY_TYPE_ITEM;
  }
  if (runningIndex < equipCount + itemCount + gemCount) {
    engine::log("BACKPACK_INTENSIFY_TYPE_GEM");
    return BACKPACK_INTENSIFY_TYPE_GEM;
  }
  return -1;
}

void Backpack::listViewTouchEvent(engine::Ref* sender, engine::TouchEventType type) {
  if (type != engine::TouchEventType::ENDED) return;
  auto* tapped = dynamic_cast<engine::Widget*>(sender);
  if (tapped == nullptr) return;
  // The icon carries its row as its z order and its running index as its tag; the two together
  // find it again in the list.
  const int row = tapped->getLocalZOrder();
  const int tag = tapped->getTag();
  if (touchLog()) {
    engine::log("button->getTag() = %d", tag);
    engine::log("button->getZOrder() = %d", row);
  }
  engine::ListView* list = gridList();
  engine::Widget* icon = GoodsGrid::findIcon(list, row, tag);
  if (icon == nullptr) return;
  // The old icon is looked up by selectedRow and selectedTag before they are overwritten.
  // selectedIndex would not do, as it may have been shifted to a position within one list.
  if (selectedIndex != -1) GoodsGrid::removeHighlight(GoodsGrid::findIcon(list, selectedRow, selectedTag));
  GoodsGrid::highlight(icon);
  selectedRow = row;
  selectedTag = tag;
  selectedIndex = tag;

  const GameData* data = GameData::getInstance();
  const int equipCount = listSize(data->equipList);
  const int itemCount = listSize(data->itemList);
  switch (currentTab) {
    case BACKPACK_TAB_EQUIP:
      addSellView();
      break;
    case BACKPACK_TAB_ITEM:
      addItemSellView();
      break;
    case BACKPACK_TAB_GEM:
      addGemSellView();
      break;
    case BACKPACK_TAB_ALL:
      switch (equipType(selectedIndex)) {
        case BACKPACK_INTENSIFY_TYPE_EQUIP:
          // equipType also answers "equipment" for a negative index, hence the extra test.
          if (selectedIndex >= 0) addSellView();
          break;
        case BACKPACK_INTENSIFY_TYPE_ITEM:
          // The running index becomes a list position before the panel opens: with 3 pieces, tag 4
          // becomes item 1. selectedTag keeps the 4.
          selectedIndex -= equipCount;
          addItemSellView();
          break;
        case BACKPACK_INTENSIFY_TYPE_GEM:
          // With 3 pieces and 2 items, tag 6 becomes gem 1.
          selectedIndex -= equipCount + itemCount;
          addGemSellView();
          break;
        default:
          break;
      }
      break;
    default:
      break;
  }
  MenuButtonTouch::playButtonSound();
}

// ---------------------------------------------------------------- the selected good

int Backpack::selectedKind() const {
  switch (currentTab) {
    case BACKPACK_TAB_EQUIP:
      return BACKPACK_INTENSIFY_TYPE_EQUIP;
    case BACKPACK_TAB_ITEM:
      return BACKPACK_INTENSIFY_TYPE_ITEM;
    case BACKPACK_TAB_GEM:
      return BACKPACK_INTENSIFY_TYPE_GEM;
    case BACKPACK_TAB_ALL:
      // Asks with selectedTag, which is still the running index. After the shift above, item 1
      // behind 3 pieces would be taken for a piece if selectedIndex were used.
      return equipType(selectedTag);
    default:
      return -1;
  }
}

std::optional<Backpack::SelectedGood> Backpack::selectedGood() const {
  const GameData* data = GameData::getInstance();
  const int kind = selectedKind();
  // One generic reader serves the three lists, since it uses only getters that pieces, items and
  // gems share. It checks the range first, so an index of -1 or one past a shortened list gives an
  // empty result and a warning.
  auto read = [this, kind](const auto& list) -> std::optional<SelectedGood> {
    if (selectedIndex < 0 || selectedIndex >= listSize(list)) {
      engine::logWarning("Backpack: selection %d lies outside the goods of kind %d; nothing done", selectedIndex, kind);
      return std::nullopt;
    }
    const auto* good = list.at(static_cast<size_t>(selectedIndex));
    // The values are copied out, so the result does not follow later changes to the good, such as
    // a new count.
    return SelectedGood{kind, good->getID(), 0, good->getName(), good->getIconID(), good->getGrade(), good->getNum(),
                        good->getSell()};
  };
  std::optional<SelectedGood> good;
  switch (kind) {
    case BACKPACK_INTENSIFY_TYPE_EQUIP:
      good = read(data->equipList);
      // Pieces alone have a mark ID here; for items and gems it stays 0. The index was already
      // checked by the reader.
      if (good) good->markID = data->equipList.at(static_cast<size_t>(selectedIndex))->getMarkID();
      break;
    case BACKPACK_INTENSIFY_TYPE_ITEM:
      good = read(data->itemList);
      break;
    case BACKPACK_INTENSIFY_TYPE_GEM:
      good = read(data->gemList);
      break;
    default:
      break;
  }
  return good;
}

// Checks the range but not the kind: with gem 1 selected it would return piece 1. raise and
// updateIntensifyButton therefore test selectedKind as well.
Equip* Backpack::selectedEquip() const {
  const auto& pieces = GameData::getInstance()->equipList;
  if (selectedIndex < 0 || selectedIndex >= listSize(pieces)) return nullptr;
  return pieces.at(static_cast<size_t>(selectedIndex));
}
