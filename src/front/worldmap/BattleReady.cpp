/*
 * Shows the screen between the stage panel and the battle, where the player marks the items to
 * take along. init lays a touch cover and starts a fade, and uiIn loads the layout while
 * everything is black. From then on touchEvent leads: an item tap flips its entry in itemNum,
 * start records the marked items in GameData and goes on to GameScene, and cancel returns to the
 * stage panel. isShow lets taps through and is cleared on both ways out. What uiIn changes on the
 * panel and the world map, cancel puts back.
 */
#include "front/worldmap/BattleReady.h"

#include <cstddef>

#include "battle/world/GameScene.h"
#include "data/GameData.h"
#include "data/Item.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Sequence.h"
#include "engine/platform/Log.h"
#include "engine/scene/Director.h"
#include "engine/touch/Touch.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/touch/TouchListener.h"
#include "engine/ui/AtlasLabelWidget.h"
#include "engine/ui/Text.h"
#include "front/common/CommonUseAction.h"
#include "front/common/GameUI.h"
#include "front/common/LiveInstance.h"
#include "front/common/MenuButtonTouch.h"
#include "front/common/MenuLayout.h"
#include "front/common/MenuWidgets.h"
#include "front/common/TouchPhaseLog.h"
#include "front/worldmap/SelectLevels.h"
#include "front/worldmap/WorldMapScene.h"

namespace {

// Press-animation rest scales by kind of button.
constexpr float PAGE_TAB_SCALE = 1.0f;
constexpr float START_CANCEL_SCALE = 0.5f;
constexpr float ITEM_SCALE = 2.0f;

// The first stack of the item that holds at least one, or null.
Item* heldStack(int id) {
  // Empty stacks are passed over: with stacks of 0 and 3 the second is returned. The count shown
  // later is that of this one stack.
  for (Item* stack : GameData::getInstance()->itemList) {
    if (stack->getID() == id && stack->getNum() > 0) return stack;
  }
  return nullptr;
}

// The slot of an item button's tag, or -1.
int itemSlotOfTag(int tag) {
  for (size_t slot = 0; slot < BattleReady::ITEM_TAGS.size(); ++slot) {
    if (BattleReady::ITEM_TAGS[slot] == tag) return static_cast<int>(slot);
  }
  return -1;
}

}  // namespace

BattleReady* BattleReady::createBattleReady() {
  auto* screen = new BattleReady();
  // init has already finished when record is called, so code that runs inside init must not count
  // on shareBattleReady naming this screen.
  return LiveInstance<BattleReady>::record(screen, screen->init());
}

BattleReady* BattleReady::shareBattleReady() { return LiveInstance<BattleReady>::get(); }

BattleReady::~BattleReady() { LiveInstance<BattleReady>::forget(this); }

bool BattleReady::init() {
  if (!Layer::init()) return false;
  // The screen and the raised stage panel cover the whole map: from the first fade on, a touch
  // that misses the screen's own buttons and the panel's hero swap reaches nothing beneath (the
  // top panel's draws, the map's flags).
  engine::TouchListener* cover = engine::TouchListener::create();
  cover->setSwallowTouches(true);
  // True claims the touch. False over the hero swap leaves it unclaimed, so the panel's button
  // beneath can still receive it.
  cover->onTouchBegan = [](engine::Touch* touch) { return !onHeroSwap(touch->getLocation()); };
  engine::Director::getInstance().getTouchDispatcher().addListenerWithSceneGraphPriority(cover, this);
  setView();
  return true;
}

bool BattleReady::onHeroSwap(const engine::Vec2& point) {
  SelectLevels* panel = SelectLevels::shareSelectLevels();
  engine::Node* root = panel != nullptr ? panel->getRoot() : nullptr;
  auto* swap = root != nullptr ? dynamic_cast<engine::Widget*>(root->getChildByTag(SelectLevels::TAG_HERO_SWAP)) : nullptr;
  // While the swap button is disabled this is false, and the cover claims touches at that place
  // too.
  return swap != nullptr && swap->isTouchEnabled() && swap->hitTest(point);
}

// The black layer is a child of the window host, not of this screen, so removing the screen does
// not remove it. Callers must be ready for null, which means there is no host or no such layer,
// and then do their step without a fade.
engine::LayerColor* BattleReady::blackLayer() {
  GameUI* host = GameUI::shareGameUI();
  return host != nullptr ? dynamic_cast<engine::LayerColor*>(host->getChildByTag(MENU_TAG_BATTLE_READY_FADE)) : nullptr;
}

void BattleReady::setView() {
  isShow = true;
  GameUI* host = GameUI::shareGameUI();
  const engine::Size win = engine::Director::getInstance().getWinSize();
  engine::LayerColor* black = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), win.width, win.height);
  // Without a host or a black layer the screen opens at once.
  if (host == nullptr || black == nullptr) {
    uiIn();
    return;
  }
  host->addChild(black, MENU_TAG_BATTLE_READY_FADE, MENU_TAG_BATTLE_READY_FADE);
  // The alpha rises from 0 to 255, uiIn swaps the picture unseen, and the alpha falls back to 0.
  // The transparent layer stays on the host for uiOut and uiCancel to use again.
  black->runAction(engine::Sequence::create(engine::FadeTo::create(OPEN_FADE_SECONDS, 255),
                                            engine::CallFunc::create(this, [this] { uiIn(); }),
                                            engine::FadeTo::create(OPEN_FADE_SECONDS, 0)));
}

// Raised, the panel offers the hero swap in place of its next button; lowered, it is the other way
// round. uiIn raises it and cancel lowers it, and the two calls must stay paired.
void BattleReady::setStagePanelRaised(bool raised) {
  SelectLevels* panel = SelectLevels::shareSelectLevels();
  if (panel == nullptr) return;
  panel->setPositionY(raised ? RAISED_PANEL_Y : 0);
  if (engine::Node* root = panel->getRoot()) {
    MenuWidgets::setShownAndTouchable(dynamic_cast<engine::Widget*>(root->getChildByTag(SelectLevels::TAG_NEXT)), !raised);
    MenuWidgets::setShownAndTouchable(dynamic_cast<engine::Widget*>(root->getChildByTag(SelectLevels::TAG_HERO_SWAP)), raised);
  }
}

void BattleReady::uiIn() {
  // The panel and the map's button are changed before the layout is loaded. cancel reverses both,
  // so it also serves the failed load below.
  if (SelectLevels* panel = SelectLevels::shareSelectLevels()) {
    setStagePanelRaised(true);
    panel->setIsShow(true);
  }
  if (WorldMapScene* map = WorldMapScene::shareWorldMapScene()) {
    MenuWidgets::setShown(map->getChildByTag(WorldMapScene::CANCEL_TAG), false);
  }
  engine::Widget* layout = MenuLayout::load(LAYOUT);
  if (layout == nullptr) {
    // Without its buttons the screen could be neither started nor left: the player would be
    // held behind it with the back button hidden.
    engine::logError("BattleReady: %s cannot be loaded; back to the stage panel", LAYOUT);
    cancel();
    return;
  }
  addChild(layout, LAYOUT_Z, LAYOUT_TAG);
  setItem();
  pageIndex = 0;
  setButtonState();
  SelectLevels* panel = SelectLevels::shareSelectLevels();
  // With an empty name the label keeps the text it has in the layout.
  if (panel != nullptr && !panel->getMapName().empty()) {
    if (auto* label = dynamic_cast<engine::Text*>(MenuWidgets::find(layout, STAGE_NAME_LABEL))) {
      label->setString(panel->getMapName());
    }
  }
  updateButton();
  isShow = true;
}

void BattleReady::showCount(int slot, int count) {
  auto* label = dynamic_cast<engine::AtlasLabelWidget*>(MenuWidgets::find(getRoot(), COUNT_FORMAT, slot));
  if (label == nullptr) return;
  label->setString(engine::formatString("%d", count));
  // The label may have been hidden earlier, when the bag held none of this item.
  label->setVisible(true);
}

// The first fill: each item that is held starts out marked, the others start at 0 with their count
// hidden. A slot and its item differ by FIRST_BATTLE_ITEM, so slot 2 stands for item
// FIRST_BATTLE_ITEM + 2.
void BattleReady::setItem() {
  for (int slot = 0; slot < BATTLE_ITEM_COUNT; ++slot) {
    const auto index = static_cast<size_t>(slot);
    if (Item* stack = heldStack(FIRST_BATTLE_ITEM + slot)) {
      MenuWidgets::setShown(MenuWidgets::find(getRoot(), MARK_FORMAT, markNumber(slot)), true);
      itemNum[index] = 1;
      showCount(slot, stack->getNum());
    } else {
      MenuWidgets::setShown(MenuWidgets::find(getRoot(), COUNT_FORMAT, slot), false);
      itemNum[index] = 0;
    }
  }
}

// Flips the mark of one item. Taking a mark away needs no look into the bag, but setting one does,
// so an item that is not held stays unmarked. itemNum holds a mark and not an amount: with 7 in
// the bag it becomes 1 while the label shows 7.
void BattleReady::setItem(int id) {
  const int slot = id - FIRST_BATTLE_ITEM;
  if (slot < 0 || slot >= BATTLE_ITEM_COUNT || getRoot() == nullptr) return;
  const auto index = static_cast<size_t>(slot);
  engine::Widget* mark = MenuWidgets::find(getRoot(), MARK_FORMAT, markNumber(slot));
  if (itemNum[index] != 0) {
    MenuWidgets::setShown(mark, false);
    itemNum[index] = 0;
    return;
  }
  Item* stack = heldStack(id);
  if (stack == nullptr) return;
  MenuWidgets::setShown(mark, true);
  itemNum[index] = 1;
  showCount(slot, stack->getNum());
}

// Brings the tabs in line with pageIndex. On page 0 the first tab is disabled and the second one
// is wired and enabled; a tap on the second sets pageIndex to 1, and the next call swaps the
// roles. Changing pageIndex without calling this leaves the old page on screen.
void BattleReady::setButtonState() {
  engine::Node* root = getRoot();
  if (root == nullptr) return;
  auto handler = [this](engine::Ref* sender, engine::TouchEventType type) { touchEvent(sender, type); };
  const bool itemPage = pageIndex == 0;
  MenuWidgets::setShown(MenuWidgets::find(root, ITEM_PAGE), itemPage);
  engine::Button* shownTab = MenuWidgets::button(root, PAGE_TABS[itemPage ? 0 : 1]);
  engine::Button* otherTab = MenuWidgets::button(root, PAGE_TABS[itemPage ? 1 : 0]);
  if (shownTab != nullptr) shownTab->setTouchEnabled(false);
  MenuWidgets::wire(otherTab, handler);
  if (otherTab != nullptr) otherTab->setTouchEnabled(true);
  MenuWidgets::setShown(MenuWidgets::find(root, PAGE_HIGHLIGHTS[0]), itemPage);
  MenuWidgets::setShown(MenuWidgets::find(root, PAGE_HIGHLIGHTS[1]), !itemPage);
}

void BattleReady::updateButton() {
  engine::Node* root = getRoot();
  auto handler = [this](engine::Ref* sender, engine::TouchEventType type) { touchEvent(sender, type); };
  // The page tabs are left out here because setButtonState wires them as the page changes.
  for (const char* name : START_AND_CANCEL) {
    engine::Button* button = MenuWidgets::button(root, name);
    MenuWidgets::wire(button, handler);
    if (button != nullptr) button->setTouchEnabled(true);
  }
  for (int slot = 0; slot < BATTLE_ITEM_COUNT; ++slot) {
    MenuWidgets::wire(MenuWidgets::button(root, ITEM_BUTTON_FORMAT, FIRST_ITEM_BUTTON + slot), handler);
  }
}

// The scales chosen here must match those touchEvent passes to buttonEndedAction, so that press
// and release of a button work with the same rest size. A widget with none of the known tags gets
// no animation.
void BattleReady::pressAnimation(engine::Widget* button, bool cancelled) {
  const int tag = button->getTag();
  float scale = 0;
  if (tag == TAG_PAGE_0 || tag == TAG_PAGE_1) {
    scale = PAGE_TAB_SCALE;
  } else if (tag == TAG_START || tag == TAG_CANCEL) {
    scale = START_CANCEL_SCALE;
  } else if (itemSlotOfTag(tag) >= 0) {
    scale = ITEM_SCALE;
  } else {
    return;
  }
  if (cancelled) {
    CommonUseAction::buttonCanceledAction(button, this, nullptr, false, scale);
  } else {
    CommonUseAction::buttonBeganAction(button, this, nullptr, false, scale);
  }
}

void BattleReady::touchEvent(engine::Ref* sender, engine::TouchEventType type) {
  // Once a start or a cancel has cleared the flag, each touch phase of each button ends here.
  if (!isShow) return;
  auto* button = dynamic_cast<engine::Widget*>(sender);
  if (button == nullptr) return;
  logTouchPhase(type);
  // These phases only animate; the button's work waits for ENDED, so a cancelled touch changes
  // nothing.
  if (type == engine::TouchEventType::BEGAN || type == engine::TouchEventType::CANCELED) {
    pressAnimation(button, type == engine::TouchEventType::CANCELED);
    return;
  }
  if (type != engine::TouchEventType::ENDED) return;
  MenuButtonTouch::playButtonSound();
  const int tag = button->getTag();
  switch (tag) {
    case TAG_CANCEL:
      button->setTouchEnabled(false);
      uiCancel();
      CommonUseAction::buttonEndedAction(button, this, nullptr, false, START_CANCEL_SCALE);
      return;
    case TAG_PAGE_0:
    case TAG_PAGE_1:
      // Set before the action is given setButtonState, which reads it.
      pageIndex = tag == TAG_PAGE_0 ? 0 : 1;
      CommonUseAction::buttonEndedAction(button, this, &BattleReady::setButtonState, false, PAGE_TAB_SCALE);
      return;
    case TAG_START:
      // The start acts once, and the screen takes no other tap on its way to the battle: a
      // second start would start twice, a cancel would close the screen the battle leaves from.
      button->setTouchEnabled(false);
      isShow = false;
      // The items are recorded at once, before the action is handed uiOut, so the list is ready
      // when GameScene is created.
      deductItem();
      CommonUseAction::buttonEndedAction(button, this, &BattleReady::uiOut, false, START_CANCEL_SCALE);
      return;
    default:
      break;
  }
  // Item buttons have no case of their own in the switch; their tags are looked up in ITEM_TAGS,
  // and the slot found gives the item id.
  const int slot = itemSlotOfTag(tag);
  if (slot < 0) return;
  setItem(FIRST_BATTLE_ITEM + slot);
  CommonUseAction::buttonEndedAction(button, this, nullptr, false, ITEM_SCALE);
}

void BattleReady::deductItem() {
  // Nothing in the battle uses the items, so they are recorded for it but stay in the bag.
  GameData* data = GameData::getInstance();
  // Emptied first, so that the items of an earlier start do not carry over. With slots 0 and 2
  // marked, the list gets two new Item objects, separate from the stacks in the bag.
  data->battleItemList.clear();
  for (int slot = 0; slot < BATTLE_ITEM_COUNT; ++slot) {
    if (itemNum[static_cast<size_t>(slot)] != 1) continue;
    const int id = FIRST_BATTLE_ITEM + slot;
    Item* taken = Item::create(id);
    if (taken == nullptr) {
      engine::logError("BattleReady: item.json has no item %d; the items after it stay behind", id);
      // This ends only the recording: touchEvent still goes on to the battle, with the items added
      // so far.
      return;
    }
    taken->addNum(1);
    data->battleItemList.pushBack(taken);
  }
}

// The scene changes under full black. No fade back follows in this sequence, because initGameScene
// either replaces the scene or, when that fails, fades the black away itself.
void BattleReady::uiOut() {
  engine::LayerColor* black = blackLayer();
  if (black == nullptr) {
    initGameScene();
    return;
  }
  black->runAction(engine::Sequence::create(engine::FadeTo::create(START_FADE_SECONDS, 255),
                                            engine::CallFunc::create(this, [this] { initGameScene(); })));
}

void BattleReady::initGameScene() {
  engine::Director& director = engine::Director::getInstance();
  director.setDepthTest(true);
  // The battle is built while the world map scene is still running, and that scene is replaced
  // only once the new one exists. A failure therefore leaves a scene to return to.
  if (engine::Scene* battle = GameScene::createScene()) {
    director.replaceScene(battle, 0);
    return;
  }
  engine::logError("BattleReady: the stage's first room cannot be built; back to the world map");
  // The screen closes as a cancel does and the black fades away; nothing of the stage is credited.
  cancel();
  if (engine::LayerColor* black = blackLayer()) black->runAction(engine::FadeTo::create(START_FADE_SECONDS, 0));
}

// The screen closes behind the black. The sequence runs on the host's layer, so its last part can
// go on after cancel has removed this screen; run on the screen itself, it would end with it and
// the black would stay.
void BattleReady::uiCancel() {
  isShow = false;
  engine::LayerColor* black = blackLayer();
  if (black == nullptr) {
    cancel();
    return;
  }
  black->runAction(engine::Sequence::create(engine::FadeTo::create(CANCEL_FADE_SECONDS, 255),
                                            engine::CallFunc::create(this, [this] { cancel(); }),
                                            engine::FadeTo::create(CANCEL_FADE_SECONDS, 0)));
}

// Also the way back when the layout cannot be loaded or the battle cannot be built, so it must
// work without a layout and without a fade.
void BattleReady::cancel() {
  setStagePanelRaised(false);
  if (WorldMapScene* map = WorldMapScene::shareWorldMapScene()) {
    MenuWidgets::setShown(map->getChildByTag(WorldMapScene::CANCEL_TAG), true);
  }
  closeWindow();
}

void BattleReady::closeWindow() {
  // Closed is gone for the share function, even while a fade still holds the object.
  LiveInstance<BattleReady>::forget(this);
  removeAllChildren();
  // Comes last because it may give up the last reference to this object; nothing after it may use
  // a member.
  removeFromParent();
}
