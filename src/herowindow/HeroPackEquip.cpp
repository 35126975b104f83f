// The hero window's attributes page and its equipment list with the equip transaction.

#include <array>

#include "bag/Backpack.h"
#include "bag/GoodsGrid.h"
#include "bag/WidgetText.h"
#include "data/GameData.h"
#include "data/GoodsType.h"
#include "data/Global.h"
#include "data/Property.h"
#include "engine/actions/FadeTo.h"
#include "engine/platform/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "front/common/CommonUseAction.h"
#include "front/common/MenuButtonTouch.h"
#include "front/common/MenuLayout.h"
#include "front/common/MenuWidgets.h"
#include "front/town/HomeCityLayer.h"
#include "herowindow/HeroPack.h"

namespace {

// The shade behind the list fades in to this opacity and no further, so the hero window stays
// dimly visible under it.
constexpr uint8_t LIST_SHADE_OPACITY = 150;
constexpr float LIST_SHADE_FADE_SECONDS = 0.1f;
constexpr float ROW_FRAME_SCALE = 2.0f;
constexpr float CONFIRM_SCALE = 1.0f;
constexpr float PANEL_PICTURE_X = 0.22f;
constexpr float PANEL_PICTURE_Y = 0.75f;
// The panel's stat lines are consecutive labels counted from here: with six lines they run from
// label_4 to label_9.
constexpr int FIRST_STAT_LINE = 4;
constexpr int STAT_LINES = 6;

// The first five names are the counting pips; the sixth is the mark that listEquipLv shows from
// level 5 on. PANEL_PIPS keeps the same order, so one routine can serve both.
constexpr std::array<const char*, 6> ROW_PIPS = {"subimage_3", "subimage_8", "subimage_9", "subimage_10", "subimage_11",
                                                 "subimage_12"};
constexpr std::array<const char*, 6> PANEL_PIPS = {"image_3", "image_8", "image_9", "image_10", "image_11", "image_12"};

// Hero kind 0's weapons are type 0, kind 1's type 1; the hat and the third slot are the same for both.
constexpr int HAT_TYPE = 10;
constexpr int THIRD_SLOT_TYPE = 11;

bool touchLog() { return GameData::getInstance()->touchLogOn; }

// The attributes page's value labels in order, and whether each is a percentage.
struct AttributeLine {
  // Number of the "label_%d" widget that receives the value.
  int label;
  // Pointer to a Property getter, called on the current hero at each refresh, so the table holds
  // no values of its own.
  int (Property::*value)() const;
  bool percent;
};

const std::array<AttributeLine, 17> ATTRIBUTE_LINES = {{
    {2, &Property::getMaxHp, false},    {4, &Property::getMaxMp, false},   {6, &Property::getPow, false},
    {8, &Property::getDex, false},      {10, &Property::getWis, false},    {12, &Property::getLuk, false},
    {14, &Property::getAtk, false},     {16, &Property::getCrit, true},    {18, &Property::getCritAdd, true},
    {20, &Property::getIgnore, true},   {22, &Property::getArmor, true},   {24, &Property::getDef, false},
    {26, &Property::getMDef, false},    {28, &Property::getHit, false},    {30, &Property::getMHit, false},
    {32, &Property::getAvd, false},     {34, &Property::getMAvd, false},
}};

}  // namespace

// ---------------------------------------------------------------- attributes page

void HeroPack::propertyView() {
  // openTab and finishTab bracket the set-up. A null page means there is nothing to fill, and
  // finishTab is then skipped as well.
  engine::Node* page = openTab(HERO_PACK_TAB_ATTRIBUTES);
  if (page == nullptr) return;
  if (auto* scroll = MenuLayout::find<engine::ScrollView>(page, "ScrollView_0", ATTRIBUTES_FILE)) {
    scroll->addEventListener([this](engine::Ref* sender, engine::ScrollViewEventType type) { selectedItemEvent(sender, type); });
  }
  // The page opens scrolled to its top, so image_9 is shown and image_10 hidden. selectedItemEvent
  // swaps the two when the scroll view reaches either end.
  MenuWidgets::setShown(MenuWidgets::find(page, "image_9"), true);
  MenuWidgets::setShown(MenuWidgets::find(page, "image_10"), false);
  updataPropertyView();
  finishTab(page, HERO_PACK_TAB_ATTRIBUTES);
}

// Rewrites the value labels from the current hero. It does nothing without the page or a hero,
// which lets afterEquip call it whichever tab is in front.
void HeroPack::updataPropertyView() {
  engine::Node* page = tabPage(HERO_PACK_TAB_ATTRIBUTES);
  const Property* hero = currentHero();
  if (page == nullptr || hero == nullptr) return;
  WidgetText::set(page, "label_0", hero->getDisc());
  for (const AttributeLine& line : ATTRIBUTE_LINES) {
    const int value = (hero->*line.value)();
    // For a percentage line a value of 12 is written as "12%"; other lines get the bare number.
    WidgetText::set(page, engine::formatString("label_%d", line.label),
                    line.percent ? engine::formatString("%d%%", value) : std::to_string(value));
  }
}

// Reacts to the two end-of-scroll events alone. Positions in between leave the images as the last
// end set them.
void HeroPack::selectedItemEvent(engine::Ref* /*sender*/, engine::ScrollViewEventType type) {
  engine::Node* page = tabPage(HERO_PACK_TAB_ATTRIBUTES);
  if (page == nullptr) return;
  if (type == engine::ScrollViewEventType::SCROLL_TO_TOP || type == engine::ScrollViewEventType::SCROLL_TO_BOTTOM) {
    const bool top = type == engine::ScrollViewEventType::SCROLL_TO_TOP;
    MenuWidgets::setShown(MenuWidgets::find(page, "image_9"), top);
    MenuWidgets::setShown(MenuWidgets::find(page, "image_10"), !top);
  }
}

// ---------------------------------------------------------------- the list

engine::ListView* HeroPack::equipmentList() const {
  return MenuLayout::find<engine::ListView>(listLayout(), "listView_0", LIST_FILE);
}

// Opens the list over the hero window: shade first, then the layout, then the handlers, and the
// rows last. An existing layout means the list is already open, so a second call returns before it
// stacks another shade.
void HeroPack::addEquipList() {
  if (listLayout() != nullptr) return;
  const engine::Size win = engine::Director::getInstance().getWinSize();
  if (engine::LayerColor* shade = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), win.width, win.height)) {
    shade->setOpacity(0);
    // The shade shares z order 2 with the layout and is added before it. Among equal z orders the
    // earlier child is drawn first, so the shade ends up behind the list.
    addChild(shade, 2, LIST_SHADE_TAG);
    shade->runAction(engine::FadeTo::create(LIST_SHADE_FADE_SECONDS, LIST_SHADE_OPACITY));
  }
  engine::Panel* layout = MenuLayout::load(LIST_FILE);
  if (layout == nullptr) return;
  addChild(layout, 2, LIST_TAG);
  engine::ListView* list = equipmentList();
  if (list == nullptr) return;
  list->setDirection(engine::ScrollView::Direction::VERTICAL);
  list->setTouchEnabled(true);
  list->setBounceEnabled(true);
  list->addEventListener([this](engine::Ref* sender, engine::ListViewEventType type) { listViewEvent(sender, type); });
  // Row 0 is the pattern that initEquipmentList clones. Its highlight is turned off here, before
  // copies are made, because listItemShow later lights just the selected row.
  if (engine::Widget* row = list->getItem(0)) MenuWidgets::setShown(MenuWidgets::find(row, "subimage_0"), false);
  auto handler = [this](engine::Ref* sender, engine::TouchEventType type) { listButtonTouchEvent(sender, type); };
  MenuWidgets::wire(MenuWidgets::button(layout, "Button_0"), handler);
  MenuWidgets::wire(MenuWidgets::button(layout, "button_0"), handler);
  initEquipmentList();
}

// Tells whether a piece belongs in the slot being edited: slot 1 takes the weapon type equal to
// the hero's kind, slot 2 the hat, and any other slot the third type. The piece must also be in
// stock and have its list visibility on, which keeps out pieces that are being worn.
bool HeroPack::fitsSlot(const Equip& piece) const {
  int type = THIRD_SLOT_TYPE;
  if (selectedSlot == 1) type = currentHeroKind();
  if (selectedSlot == 2) type = HAT_TYPE;
  return piece.getType() == type && piece.getNum() >= 1 && piece.getVisible();
}

// Two pieces may share a goods ID, so the markID is needed to tell them apart. Gems are looked up
// by goods ID alone. Null when nothing matches.
Equip* HeroPack::findPiece(int goodsID, int markID) const {
  for (Equip* piece : GameData::getInstance()->equipList) {
    if (piece->getID() == goodsID && piece->getMarkID() == markID) return piece;
  }
  return nullptr;
}

Gem* HeroPack::findGem(int goodsID) {
  for (Gem* gem : GameData::getInstance()->gemList) {
    if (gem->getID() == goodsID) return gem;
  }
  return nullptr;
}

// Rebuilds the rows for the selected slot: what the hero has in it comes first, then the other
// candidates. The first row added sets the selection and fills the panel, so confirm has something
// to act on before any row is tapped.
void HeroPack::initEquipmentList() {
  engine::ListView* list = equipmentList();
  if (list == nullptr) return;
  // Holds its own reference to the pattern row, since removeAllItems below drops the list's
  // reference and the row is cloned afterwards.
  engine::RefPtr<engine::Widget> rowTemplate(list->getItem(0));
  if (rowTemplate == nullptr) {
    engine::logError("HeroPack: %s: listView_0 has no row to copy; the list stays empty", LIST_FILE);
    return;
  }
  list->removeAllItems();
  listSelectedIndex = 0;
  GameData* data = GameData::getInstance();
  const Property* hero = currentHero();
  int rows = 0;
  // The first row is selected, highlighted and described.
  auto addRow = [&](int goodsID, int markID) {
    fillEquipmentList(goodsID, markID, rowTemplate.get());
    if (rows == 0) {
      selectedGoodsID = goodsID;
      selectedMarkID = markID;
      listItemShow(0, true);
      // Kind 0 stands for equipment and 1 for a gem. Gems have no markID, so the -1 given to
      // addRow for them is replaced by 0 here.
      updateIntensifyAttribute(slotIsEquipment() ? 0 : 1, goodsID, slotIsEquipment() ? markID : 0);
    }
    ++rows;
  };
  if (slotIsEquipment()) {
    Equip* worn = hero ? hero->getEquip(selectedSlotIndex) : nullptr;
    if (worn != nullptr) {
      // The worn piece first, in memory only: the saved order stays.
      engine::RefPtr<Equip> keep(worn);
      data->equipList.eraseObject(worn);
      data->equipList.insert(0, worn);
      addRow(worn->getID(), worn->getMarkID());
    }
    for (Equip* piece : data->equipList) {
      // The worn piece already has its row at the top, so it is skipped here to avoid a second
      // one.
      if (piece != worn && fitsSlot(*piece)) addRow(piece->getID(), piece->getMarkID());
    }
  } else {
    Gem* held = hero ? hero->getGem(selectedSlotIndex) : nullptr;
    if (held != nullptr) {
      engine::RefPtr<Gem> keep(held);
      data->gemList.eraseObject(held);
      data->gemList.insert(0, held);
      // The held gem gets its row without a stock test: its stack may be at 0 while one sits in
      // the slot. The loop below does require stock.
      addRow(held->getID(), -1);
    }
    for (Gem* gem : data->gemList) {
      if (gem != held && gem->getNum() > 0) addRow(gem->getID(), -1);
    }
  }
  engine::Node* layout = listLayout();
  if (rows > 0) {
    MenuWidgets::setShown(MenuWidgets::find(layout, "Image_0"), true);
    listSelectedIndex = 0;
  } else {
    list->removeAllItems();
    // -1 marks "nothing selected". listButtonTouchEvent tests for it before it calls equip, so
    // confirm on an empty list changes nothing.
    selectedGoodsID = -1;
    MenuWidgets::setShown(MenuWidgets::find(layout, "Image_0"), false);
  }
}

// Clones the pattern into a new last row, then fills in its button, icon, name and, for equipment,
// level pips. The goods ID travels in the button's tag and the markID in a child, and
// listButtonTouchEvent reads both back from there.
void HeroPack::fillEquipmentList(int goodsID, int markID, engine::Widget* rowTemplate) {
  engine::ListView* list = equipmentList();
  if (list == nullptr || rowTemplate == nullptr) return;
  engine::Widget* row = rowTemplate->clone();
  list->pushBackCustomItem(row);
  if (engine::Button* button = MenuWidgets::button(row, "subButton_0")) {
    // The offset separates row buttons from the close and confirm buttons, which share the same
    // handler. Goods ID 7 becomes ROW_TAG_BASE + 7, and the handler subtracts the base again. An
    // ID below 0 would fall under the base and not be recognised as a row.
    button->setTag(ROW_TAG_BASE + goodsID);
    MenuWidgets::wire(button, [this](engine::Ref* sender, engine::TouchEventType type) { listButtonTouchEvent(sender, type); });
    // The row's markID rides on the button as the z order of an invisible child.
    if (engine::LayerColor* markIDHolder = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), 1, 1)) {
      button->addChild(markIDHolder, slotIsEquipment() ? markID : 0, MARK_HOLDER_TAG);
    }
  }
  int grade = 0;
  std::string iconId;
  std::string name;
  const Equip* piece = slotIsEquipment() ? findPiece(goodsID, markID) : nullptr;
  const Gem* gem = slotIsEquipment() ? nullptr : findGem(goodsID);
  if (piece != nullptr) {
    grade = piece->getGrade();
    iconId = piece->getIconID();
    name = piece->getName();
  } else if (gem != nullptr) {
    grade = gem->getGrade();
    iconId = gem->getIconID();
    name = gem->getName();
  } else {
    return;
  }
  if (auto* frame = dynamic_cast<engine::ImageView*>(MenuWidgets::find(row, "subimage_13"))) {
    frame->setScale(ROW_FRAME_SCALE);
    frame->loadTexture(GoodsGrid::framePicture(grade));
    if (engine::Sprite* icon = engine::Sprite::create(iconId)) {
      // The icon is a child of the frame, so half the frame's content size centres it.
      icon->setPosition(frame->getContentSize().width / 2, frame->getContentSize().height / 2);
      frame->addChild(icon, 0, 0);
    }
  }
  WidgetText::set(row, "sublabel_0", name);
  if (piece != nullptr) listEquipLv(row, true, piece->getLv());
}

// Shows a level as up to five pips plus a sixth mark for the second range. Level 0 gives one pip
// and level 4 five; level 5 starts again at one pip with the mark on, and level 9 gives five pips
// with the mark.
void HeroPack::listEquipLv(engine::Node* widget, bool onRow, int level) {
  const std::array<const char*, 6>& names = onRow ? ROW_PIPS : PANEL_PIPS;
  const int pips = level <= 4 ? level + 1 : level - 4;
  for (int i = 0; i < 5; ++i) MenuWidgets::setShown(MenuWidgets::find(widget, names[static_cast<size_t>(i)]), i < pips);
  MenuWidgets::setShown(MenuWidgets::find(widget, names[5]), level >= 5);
}

// Turns one row's highlight on or off; an index outside the list is ignored. The highlighted row's
// button stops taking touches, so the current selection cannot be tapped again until another row
// replaces it.
void HeroPack::listItemShow(long index, bool on) {
  engine::ListView* list = equipmentList();
  if (list == nullptr || index < 0 || index >= static_cast<long>(list->getItems().size())) return;
  engine::Widget* row = list->getItem(index);
  engine::Widget* highlight = MenuWidgets::find(row, "subimage_0");
  engine::Widget* button = MenuWidgets::find(row, "subButton_0");
  if (highlight == nullptr && button == nullptr) return;
  // Recorded just when a row is switched on, so the caller can later use it to find the row to
  // switch off.
  if (on) listHighlightedIndex = static_cast<int>(index);
  MenuWidgets::setShown(highlight, on);
  if (button != nullptr) button->setTouchEnabled(!on);
}

// Fills the detail panel for one piece (kind 0) or gem (kind 1). After the early return exactly
// one of the two pointers is set, and the conditional expressions below depend on that.
void HeroPack::updateIntensifyAttribute(int kind, int goodsID, int markID) {
  engine::Node* layout = listLayout();
  if (layout == nullptr) return;
  const Equip* piece = kind == 0 ? findPiece(goodsID, markID) : nullptr;
  const Gem* gem = kind == 1 ? findGem(goodsID) : nullptr;
  if (piece == nullptr && gem == nullptr) return;
  const int grade = piece ? piece->getGrade() : gem->getGrade();
  const std::string iconId = piece ? piece->getIconID() : gem->getIconID();
  const int useLevel = piece ? piece->getUseLevel() : gem->getUseLevel();
  WidgetText::set(layout, "label_0", piece ? piece->getName() : gem->getName());
  WidgetText::setNumber(layout, "label_3", piece ? piece->getNum() : gem->getNum());

  auto* frame = dynamic_cast<engine::Sprite*>(layout->getChildByTag(PANEL_FRAME_TAG));
  auto* icon = dynamic_cast<engine::Sprite*>(layout->getChildByTag(PANEL_ICON_TAG));
  // The pictures are made on the first call and tagged on the layout. Later calls find them by tag
  // and just change their textures, so selecting rows does not pile up sprites.
  if (frame == nullptr) {
    const engine::Size size = layout->getContentSize();
    const engine::Vec2 at(size.width * PANEL_PICTURE_X, size.height * PANEL_PICTURE_Y);
    layout->removeChildByTag(PANEL_ICON_TAG);
    if ((frame = engine::Sprite::create(GoodsGrid::framePicture(grade)))) {
      frame->setPosition(at);
      layout->addChild(frame, 0, PANEL_FRAME_TAG);
    }
    if ((icon = engine::Sprite::create(iconId))) {
      icon->setPosition(at);
      layout->addChild(icon, 0, PANEL_ICON_TAG);
    }
  } else {
    frame->setTexture(GoodsGrid::framePicture(grade));
    if (icon != nullptr) icon->setTexture(iconId);
  }

  if (gem != nullptr) {
    MenuWidgets::setShown(MenuWidgets::find(layout, "label_13"), false);
    MenuWidgets::setShown(MenuWidgets::find(layout, "label_12"), false);
  }
  const Property* hero = currentHero();
  // The requirement goes to label_11 when met and to label_12 when not, and the other label is
  // hidden. With a required level of 10, a hero at level 9 gets label_12 and a confirm button that
  // takes no touches; at level 10 both change. No hero counts as not met.
  const bool levelMet = hero != nullptr && hero->getCurrentLevel() >= useLevel;
  const std::string requirement = engine::formatString(LEVEL_REQUIREMENT_FORMAT, useLevel);
  WidgetText::set(layout, levelMet ? "label_11" : "label_12", requirement);
  MenuWidgets::setShown(MenuWidgets::find(layout, "label_11"), levelMet);
  MenuWidgets::setShown(MenuWidgets::find(layout, "label_12"), !levelMet);
  if (engine::Widget* confirm = MenuWidgets::find(layout, "button_0")) confirm->setTouchEnabled(levelMet);
  WidgetText::set(layout, "label_10", piece ? piece->getDisc() : gem->getDisc());

  const std::array<int, 12> values = piece ? backpackStatValues(*piece) : backpackStatValues(*gem);
  int line = 0;
  for (size_t stat = 0; stat < values.size() && line < STAT_LINES; ++stat) {
    // Stats below 1 take up no line, so the lines close up. If just stats 1 and 3 have values,
    // they go to label_4 and label_5. Values beyond the sixth positive one are not shown.
    if (values[stat] < 1) continue;
    WidgetText::set(layout, engine::formatString("label_%d", FIRST_STAT_LINE + line),
                    std::string(backpackStatName[stat]) + BACKPACK_STAT_GAIN_SEPARATOR + std::to_string(values[stat]));
    ++line;
  }
  // Blanks the unused lines, which would otherwise keep the text of the item selected before.
  for (; line < STAT_LINES; ++line) WidgetText::set(layout, engine::formatString("label_%d", FIRST_STAT_LINE + line), "");
  if (piece != nullptr) listEquipLv(layout, false, piece->getLv());
}

void HeroPack::listViewEvent(engine::Ref* sender, engine::ListViewEventType type) {
  auto* list = dynamic_cast<engine::ListView*>(sender);
  if (list == nullptr) return;
  if (type == engine::ListViewEventType::ON_SELECTED_ITEM_START) {
    listSelectedIndex = static_cast<int>(list->getCurSelectedIndex());
    if (touchLog()) engine::log("select child start index = %ld", list->getCurSelectedIndex());
  } else if (touchLog()) {
    engine::log("select child end index = %ld", list->getCurSelectedIndex());
  }
}

// Takes shade and layout away together. addEquipList refuses to run while the layout is present,
// so this is what allows the list to be opened again.
void HeroPack::closeList() {
  removeChildByTag(LIST_SHADE_TAG);
  removeChildByTag(LIST_TAG);
}

// One handler for close, confirm and the rows, told apart by tag. Press and cancel effects apply
// to confirm alone; everything that changes state waits for ENDED.
void HeroPack::listButtonTouchEvent(engine::Ref* sender, engine::TouchEventType type) {
  auto* button = dynamic_cast<engine::Widget*>(sender);
  if (button == nullptr) return;
  const int tag = button->getTag();
  if (type == engine::TouchEventType::BEGAN && tag == LIST_CONFIRM_TAG) {
    CommonUseAction::buttonBeganAction<HeroPack>(button, nullptr, nullptr, false, CONFIRM_SCALE);
  }
  if (type == engine::TouchEventType::CANCELED && tag == LIST_CONFIRM_TAG) {
    CommonUseAction::buttonCanceledAction<HeroPack>(button, nullptr, nullptr, false, CONFIRM_SCALE);
  }
  if (type != engine::TouchEventType::ENDED) return;
  // The button may go with the list below; the sound still plays.
  engine::RefPtr<engine::Widget> keep(button);
  if (tag == LIST_CLOSE_TAG) {
    if (listLayout() != nullptr) closeList();
  } else if (tag == LIST_CONFIRM_TAG) {
    if (mainLayout() != nullptr) {
      // The list closes just when something was really equipped. Otherwise it stays open and the
      // confirm button plays its release effect, so another row can be picked.
      if (selectedGoodsID != -1 && equip()) {
        closeList();
      } else {
        CommonUseAction::buttonEndedAction<HeroPack>(button, nullptr, nullptr, false, CONFIRM_SCALE);
      }
    }
  } else if (tag >= ROW_TAG_BASE) {
    engine::Node* holder = button->getChildByTag(MARK_HOLDER_TAG);
    selectedMarkID = holder ? holder->getLocalZOrder() : 0;
    selectedGoodsID = tag - ROW_TAG_BASE;
    if (engine::ListView* list = equipmentList()) {
      // The list took the row's index on this touch before the button heard of it.
      listSelectedIndex = static_cast<int>(list->getCurSelectedIndex());
      // The old row must be switched off first: switching the new one on overwrites
      // listHighlightedIndex, and the old row could then no longer be found.
      listItemShow(listHighlightedIndex, false);
      listItemShow(listSelectedIndex, true);
      if (slotIsEquipment()) {
        updateIntensifyAttribute(0, selectedGoodsID, selectedMarkID);
      } else {
        updateIntensifyAttribute(1, selectedGoodsID, 0);
      }
    }
  }
  MenuButtonTouch::playButtonSound();
}

// ---------------------------------------------------------------- equipping

bool HeroPack::equip() {
  // Slot numbers are offset by 7 in the widget names: slot 1 is Button_8 and slot 2 is Button_9.
  engine::Widget* slot = MenuWidgets::find(mainLayout(), "Button_%d", selectedSlot + 7);
  if (slot == nullptr || currentHero() == nullptr) return false;
  const bool equipped = slotIsEquipment() ? equipPiece(slot) : equipGem(slot);
  if (equipped) afterEquip();
  return equipped;
}

bool HeroPack::equipPiece(engine::Widget* slot) {
  Property* hero = currentHero();
  Equip* piece = findPiece(selectedGoodsID, selectedMarkID);
  // A worn piece (the pre-selected first row among them) has its list visibility off.
  if (piece == nullptr || piece->getNum() < 1 || !piece->getVisible()) return false;
  // A frame on the slot shows that it is filled. The piece coming off gets its list visibility
  // back, so fitsSlot will offer it again, and the old pictures are cleared before the new ones
  // are shown.
  if (slot->getChildByTag(SLOT_FRAME_TAG) != nullptr) {
    if (Equip* worn = hero->getEquip(selectedSlotIndex)) worn->updateVisible(true);
    clearSlot(slot);
  }
  showOnSlot(slot, piece->getGrade(), piece->getIconID());
  // Being worn is expressed through visibility: turned off here, it keeps this piece out of the
  // candidates until it is replaced.
  piece->updateVisible(false);
  hero->updateEquip(selectedSlotIndex, piece->getID(), piece->getMarkID());
  return true;
}

// Swaps gems by count: one goes back to the held gem's stack and one leaves the chosen stack. All
// refusals come before the first change, so a false result leaves stacks, slot and hero as they
// were.
bool HeroPack::equipGem(engine::Widget* slot) {
  Property* hero = currentHero();
  Gem* chosen = findGem(selectedGoodsID);
  if (chosen == nullptr || chosen->getNum() < 1) return false;
  Gem* held = hero->getGem(selectedSlotIndex);
  if (held == chosen) {
    engine::log("HeroPack: gem %d is already in slot %d; nothing to change", chosen->getID(), selectedSlotIndex);
    return false;
  }
  // The gem taken out goes back onto its stack; a full stack would swallow it.
  if (held != nullptr && held->getNum() >= held->getStock()) {
    engine::logWarning("HeroPack: gem %d's stack is full (%d); it cannot take back the gem of slot %d", held->getID(),
                       held->getNum(), selectedSlotIndex);
    return false;
  }
  GameData* data = GameData::getInstance();
  if (slot->getChildByTag(SLOT_FRAME_TAG) != nullptr) {
    if (held != nullptr) data->addGoods(GOODS_TYPE_GEM, held->getID(), 1);
    clearSlot(slot);
  }
  showOnSlot(slot, chosen->getGrade(), chosen->getIconID());
  data->removeGoods(GOODS_TYPE_GEM, chosen->getID(), 1);
  hero->updateGem(selectedSlotIndex, chosen->getID());
  return true;
}

void HeroPack::afterEquip() {
  Property* hero = currentHero();
  // Recalculates the hero before the views are redrawn, since they read their figures from it.
  hero->updateHeroProperty();
  updateHeroView();
  updataCardsView();
  updataPropertyView();
  // A gem changes no worn equipment, so the town figure and the hero's action are refreshed for
  // equipment alone.
  if (slotIsEquipment()) {
    if (HomeCityLayer* town = HomeCityLayer::shareHomeCityLayer()) town->updateNpcHeroEquip(currentHeroKind());
    updateHeroEquipAction();
  }
}
