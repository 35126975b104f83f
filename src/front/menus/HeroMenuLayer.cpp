/*
 * Drives the side menu between two states held in isShow. Releases reach touchEvent, which picks
 * unfold, fold or openWindow by the button's tag; openWindow and the overlay's touchBGEvent both
 * fold through buttonOCurl. The fold and unfold buttons trade places by equal and opposite shifts,
 * so each path must move both or they drift apart. windowState remembers the last opened window so
 * that the next one can close it. The cover and overlay are children of the GameUI host, not of
 * this layer, and are looked up by tag at each use.
 */
#include "front/menus/HeroMenuLayer.h"

#include "bag/Backpack.h"
#include "bag/GoodsBlend.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/platform/Log.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "front/common/GameUI.h"
#include "front/common/LiveInstance.h"
#include "front/common/MenuButtonTouch.h"
#include "front/common/MenuLayout.h"
#include "front/common/TouchPhaseLog.h"
#include "herowindow/HeroPack.h"
#include "herowindow/MissionInfo.h"

namespace {

constexpr float ENTRANCE_DELAY_SECONDS = 0.1f;
constexpr float EXIT_DELAY_SECONDS = 0.1f;
constexpr float BACKDROP_FADE_SECONDS = 0.3f;
constexpr uint8_t OVERLAY_OPACITY = 200;
// Tags of the unfold button's entrance actions.
constexpr int ENTRANCE_FADE_TAG = 0x5e1;
constexpr int ENTRANCE_MOVE_TAG = 0x5e2;
// The window tags below the overlay; a child under one of them is an open window.
constexpr MenuWindowTag OPEN_WINDOW_TAGS[] = {MENU_TAG_BACKPACK, MENU_TAG_HERO_PACK, MENU_TAG_GOODS_BLEND,
                                              MENU_TAG_MISSION_INFO};

// A missing host counts as no open window, so callers may pass the result of shareGameUI
// unchecked.
bool isWindowOpen(const GameUI* host) {
  if (host == nullptr) return false;
  for (MenuWindowTag tag : OPEN_WINDOW_TAGS) {
    if (host->isWindowOpen(tag)) return true;
  }
  return false;
}

engine::Node* cover(const GameUI* host) {
  return host ? host->getChildByTag(MENU_TAG_SIDE_MENU_COVER) : nullptr;
}

engine::Node* overlay(const GameUI* host) {
  return host ? host->getChildByTag(MENU_TAG_SIDE_MENU_OVERLAY) : nullptr;
}

void fadeWidget(engine::Node* root, const char* name, const char* file, uint8_t opacity) {
  if (engine::Widget* widget = MenuLayout::find<engine::Widget>(root, name, file)) {
    widget->runAction(engine::FadeTo::create(BACKDROP_FADE_SECONDS, opacity));
  }
}

engine::Vec2 shifted(const engine::Vec2& position, float dx) { return position + engine::Vec2(dx, 0); }

// A quick swell and settle.
void pulse(engine::Node* button) {
  // Ends at 0.5, the scale at which the other button and panel animations here also settle, so
  // pulses do not add up to a lasting change of size.
  button->runAction(engine::Sequence::create(engine::ScaleTo::create(0.15f, 0.62f), engine::ScaleTo::create(0.1f, 0.5f)));
}

}  // namespace

HeroMenuLayer* HeroMenuLayer::createHeroMenuLayer() {
  auto* menu = new HeroMenuLayer();
  return LiveInstance<HeroMenuLayer>::record(menu, menu->init());
}

HeroMenuLayer* HeroMenuLayer::shareHeroMenuLayer() { return LiveInstance<HeroMenuLayer>::get(); }

HeroMenuLayer::~HeroMenuLayer() { LiveInstance<HeroMenuLayer>::forget(this); }

bool HeroMenuLayer::init() {
  if (!Layer::init()) return false;
  setView();
  return true;
}

engine::Widget* HeroMenuLayer::widget(const char* name) const {
  return MenuLayout::find<engine::Widget>(tree(), name, LAYOUT_FILE);
}

// Called again at each fold and unfold, not just once. It leaves touch enabling alone, so a caller
// that needs taps back after setTouchEnabled(false) has to switch them on itself.
void HeroMenuLayer::readyButton(engine::Widget* button, bool pressZoom) {
  button->addTouchEventListener([this](engine::Ref* sender, engine::TouchEventType type) { touchEvent(sender, type); });
  // The pressed zoom exists only on engine::Button; a widget of another type still gets its
  // listener and is shown.
  if (auto* pushButton = dynamic_cast<engine::Button*>(button)) pushButton->setPressedActionEnabled(pressZoom);
  button->setVisible(true);
}

void HeroMenuLayer::setView() {
  windowState = SIDE_MENU_HERO_PACK;
  isShow = false;
  GameUI* host = GameUI::shareGameUI();
  // The cover hangs on the host and can outlast this menu, so one left from an earlier side menu
  // is reused instead of a second being stacked under the same tag.
  if (host && !host->isWindowOpen(MENU_TAG_SIDE_MENU_COVER)) {
    if (engine::Panel* coverTree = MenuLayout::load(COVER_FILE)) {
      coverTree->setTouchEnabled(false);
      // Starts invisible; unfold fades it to 255 when no window is open, and dimBackdrops fades it
      // back to 0.
      if (engine::Widget* image = MenuLayout::find<engine::Widget>(coverTree, COVER_IMAGE, COVER_FILE)) image->setOpacity(0);
      host->addChild(coverTree, MENU_TAG_SIDE_MENU_COVER, MENU_TAG_SIDE_MENU_COVER);
    }
  }
  if (engine::Panel* menuTree = MenuLayout::load(LAYOUT_FILE)) {
    menuTree->setTouchEnabled(false);
    addChild(menuTree, LAYOUT_TAG, LAYOUT_TAG);
  }
  // Taken before any animation moves the panel. Each unfold starts from an offset to this place
  // and returns to it, so reading the live position later could pick up a half-finished move.
  if (engine::Widget* panel = widget(PANEL_IMAGE)) panelRest_ = panel->getPosition();
  scheduleOnce(&HeroMenuLayer::updateButton, ENTRANCE_DELAY_SECONDS);
}

void HeroMenuLayer::updateButton(float /*dt*/) {
  engine::Widget* unfoldButton = widget(UNFOLD_BUTTON);
  if (unfoldButton == nullptr) return;
  readyButton(unfoldButton, true);
  // The place the file gives, whatever has moved the live button since.
  unfoldRest_ = unfoldButton->getPosition();
  // This second copy of the layout is read only for the button's position and is not added to the
  // menu. If it cannot be loaded, the live position taken above stands.
  if (engine::Panel* fresh = MenuLayout::load(LAYOUT_FILE)) {
    if (engine::Widget* original = MenuLayout::find<engine::Widget>(fresh, UNFOLD_BUTTON, LAYOUT_FILE)) {
      unfoldRest_ = original->getPosition();
    }
  }
  const float x = unfoldRest_.x;
  const float y = unfoldRest_.y;
  // The fold button waits one shift to the right of the unfold button's place, and unfold brings
  // it back by the same amount. With the rest at x 900 it waits at 1100 and lands on 900.
  if (engine::Widget* foldButton = widget(FOLD_BUTTON)) foldButton->setPosition(x + BUTTON_SHIFT, y);

  // The button starts up and to the right, overshoots to the lower left, swings back past its
  // place and settles on it. The three moves last 0.4 + 0.2 + 0.2 = 0.8 s, the length of the fade.
  unfoldButton->setPosition(x + 80, y + 60);
  unfoldButton->setOpacity(0);
  engine::Action* fade = engine::FadeTo::create(0.8f, 255);
  // The tags on the fade and the move let settleEntrance stop exactly these two actions and leave
  // others on the button running.
  fade->setTag(ENTRANCE_FADE_TAG);
  unfoldButton->runAction(fade);
  engine::Action* move = engine::Sequence::create(engine::MoveTo::create(0.4f, engine::Vec2(x - 40, y - 30)),
                                                  engine::MoveTo::create(0.2f, engine::Vec2(x + 20, y + 15)),
                                                  engine::MoveTo::create(0.2f, engine::Vec2(x, y)));
  move->setTag(ENTRANCE_MOVE_TAG);
  unfoldButton->runAction(move);

  // The window buttons stay deaf while the menu is folded; unfold switches their touch on again.
  for (const SideMenuWindowButton& entry : SideMenuWindowButtons) {
    if (engine::Widget* button = widget(entry.name)) button->setTouchEnabled(false);
  }
}

void HeroMenuLayer::settleEntrance() {
  engine::Widget* unfoldButton = widget(UNFOLD_BUTTON);
  // A move action still present under its tag is the sign that the entrance is running. Once it
  // has ended this returns early, because the button may since have been shifted on purpose and
  // must not be put back.
  if (unfoldButton == nullptr || unfoldButton->getActionByTag(ENTRANCE_MOVE_TAG) == nullptr) return;
  // The move must be stopped before the position is set, or its next step would overwrite the rest
  // position.
  unfoldButton->stopActionByTag(ENTRANCE_MOVE_TAG);
  unfoldButton->stopActionByTag(ENTRANCE_FADE_TAG);
  unfoldButton->setPosition(unfoldRest_);
  unfoldButton->setOpacity(255);
}

void HeroMenuLayer::touchEvent(engine::Ref* sender, engine::TouchEventType type) {
  MenuButtonTouch::handle(sender, type, [this](engine::Widget* pressed) {
    MenuButtonTouch::playRelease(pressed);
    const int tag = pressed->getTag();
    if (tag == UNFOLD_TAG) {
      unfold(pressed);
      return;
    }
    if (tag == FOLD_TAG) {
      fold(pressed);
      return;
    }
    // Tag 6, for example, finds the bag entry. A tag found in no row has only the release
    // animation played.
    for (const SideMenuWindowEntry& entry : SideMenuWindowEntries) {
      if (entry.buttonTag == tag) {
        openWindow(entry);
        return;
      }
    }
  });
}

void HeroMenuLayer::unfold(engine::Widget* pressed) {
  GameUI* host = GameUI::shareGameUI();
  // The overlay is loaded only when a window is open and the host has none yet. Its button starts
  // at opacity 0 so that the fade further down has something to bring in.
  if (isWindowOpen(host) && overlay(host) == nullptr) {
    if (engine::Panel* overlayTree = MenuLayout::load(OVERLAY_FILE)) {
      if (engine::Widget* button = MenuLayout::find<engine::Widget>(overlayTree, OVERLAY_BUTTON, OVERLAY_FILE)) {
        button->setOpacity(0);
      }
      host->addChild(overlayTree, MENU_TAG_SIDE_MENU_OVERLAY, MENU_TAG_SIDE_MENU_OVERLAY);
    }
  }
  isShow = true;
  // Must come before the shift, which starts from the button's current position. Caught at x 940
  // on the way to 900, the button would otherwise go to 1140 instead of 1100, and the running move
  // would pull it back on screen.
  settleEntrance();
  pressed->setPosition(shifted(pressed->getPosition(), BUTTON_SHIFT));
  if (engine::Widget* unfoldButton = widget(UNFOLD_BUTTON)) unfoldButton->setVisible(false);

  if (engine::Widget* foldButton = widget(FOLD_BUTTON)) {
    // The opposite shift brings the fold button to the place the unfold button has just left.
    foldButton->setPosition(shifted(foldButton->getPosition(), -BUTTON_SHIFT));
    readyButton(foldButton, false);
    MenuButtonTouch::playRelease(foldButton);
  }

  if (engine::Widget* panel = widget(PANEL_IMAGE)) {
    panel->setVisible(true);
    // Moves and scalings left from an earlier unfold are dropped first, so that quick folding and
    // unfolding cannot leave two of them pulling at the panel.
    panel->stopAllActions();
    // The panel drops 60 units onto its rest place in 0.2 s while its height grows from 0.2; both
    // scalings end at 0.5.
    panel->setPosition(panelRest_ + engine::Vec2(0, 60));
    panel->runAction(engine::MoveTo::create(0.2f, panelRest_));
    panel->setScaleY(0.2f);
    panel->runAction(engine::ScaleTo::create(0.1f, 0.5f));
    panel->runAction(engine::Sequence::create(engine::ScaleTo::create(0.15f, 0.56f), engine::ScaleTo::create(0.1f, 0.5f)));
  }

  for (const SideMenuWindowButton& entry : SideMenuWindowButtons) {
    engine::Widget* button = widget(entry.name);
    if (button == nullptr) continue;
    // Undoes what hideMenuContent did: readyButton makes the button visible, and touch has to be
    // enabled separately.
    readyButton(button, false);
    button->setTouchEnabled(true);
    // Two steps of popStepSeconds each, so Button_2 settles after 0.1 s and Button_5 after 0.4 s.
    button->runAction(engine::Sequence::create(engine::ScaleTo::create(entry.popStepSeconds, 0.55f),
                                               engine::ScaleTo::create(entry.popStepSeconds, 0.5f)));
  }

  // Without a host the buttons and panel above still work; only the backdrops are skipped.
  if (host == nullptr) return;
  if (isWindowOpen(host)) {
    engine::Node* overlayTree = overlay(host);
    if (overlayTree == nullptr) return;
    // Raises an overlay that an earlier fold sent to OVERLAY_INACTIVE_Z; one just added already
    // has this z.
    host->reorderChild(overlayTree, MENU_TAG_SIDE_MENU_OVERLAY);
    auto* button = MenuLayout::find<engine::Widget>(overlayTree, OVERLAY_BUTTON, OVERLAY_FILE);
    if (button == nullptr) return;
    // Found again at each tap: the overlay belongs to the host and may outlive this menu.
    button->addTouchEventListener([](engine::Ref* sender, engine::TouchEventType type) {
      if (HeroMenuLayer* menu = shareHeroMenuLayer()) menu->touchBGEvent(sender, type);
    });
    if (auto* pushButton = dynamic_cast<engine::Button*>(button)) pushButton->setPressedActionEnabled(true);
    button->setTouchEnabled(true);
    button->runAction(engine::FadeTo::create(BACKDROP_FADE_SECONDS, OVERLAY_OPACITY));
  } else {
    fadeWidget(cover(host), COVER_IMAGE, COVER_FILE, 255);
  }
}

// The mirror of unfold: the pressed fold button goes out by one shift and the unfold button comes
// in by the same, so a full round leaves both where they began.
void HeroMenuLayer::fold(engine::Widget* pressed) {
  isShow = false;
  pressed->setPosition(shifted(pressed->getPosition(), BUTTON_SHIFT));
  if (engine::Widget* foldButton = widget(FOLD_BUTTON)) foldButton->setVisible(false);
  if (engine::Widget* unfoldButton = widget(UNFOLD_BUTTON)) {
    unfoldButton->setPosition(shifted(unfoldButton->getPosition(), -BUTTON_SHIFT));
    readyButton(unfoldButton, false);
    MenuButtonTouch::playRelease(unfoldButton);
  }
  hideMenuContent();
}

void HeroMenuLayer::hideMenuContent() {
  if (engine::Widget* panel = widget(PANEL_IMAGE)) panel->setVisible(false);
  for (const SideMenuWindowButton& entry : SideMenuWindowButtons) {
    if (engine::Widget* button = widget(entry.name)) {
      button->setVisible(false);
      button->setTouchEnabled(false);
    }
  }
  dimBackdrops(GameUI::shareGameUI());
}

void HeroMenuLayer::dimBackdrops(GameUI* host) {
  if (host == nullptr) return;
  // The cover fades whether or not a window is open: the menu may have unfolded with none open,
  // showing the cover, and be folding now because a window has just been opened.
  fadeWidget(cover(host), COVER_IMAGE, COVER_FILE, 0);
  engine::Node* overlayTree = overlay(host);
  if (!isWindowOpen(host) || overlayTree == nullptr) return;
  // The overlay is kept for the next unfold instead of being removed, so it has to go beneath the
  // host's content and lose its touch, or it would go on catching taps meant for the window.
  host->reorderChild(overlayTree, OVERLAY_INACTIVE_Z);
  if (auto* button = MenuLayout::find<engine::Widget>(overlayTree, OVERLAY_BUTTON, OVERLAY_FILE)) {
    button->setTouchEnabled(false);
    button->runAction(engine::FadeTo::create(BACKDROP_FADE_SECONDS, 0));
  }
}

void HeroMenuLayer::openWindow(const SideMenuWindowEntry& entry) {
  GameUI* host = GameUI::shareGameUI();
  // If the window asked for is already open, nothing is closed or opened and the tap only folds
  // the menu.
  if (host && !host->isWindowOpen(entry.hostTag)) {
    // The old window is closed while windowState still names it. With the bag open, a tap on
    // crafting closes the bag (1), stores 2 and then opens the crafting window.
    if (windowState != entry.window) setButtonState(windowState);
    windowState = entry.window;
    // entry is a row of the constant SideMenuWindowEntries table, which lives as long as the
    // program, so capturing it by reference stays valid whenever the host calls the opener.
    host->openWindow(entry.hostTag, [this, &entry] { return createWindow(entry); });
  }
  buttonOCurl();
}

engine::Node* HeroMenuLayer::createWindow(const SideMenuWindowEntry& entry) {
  if (entry.window == SIDE_MENU_BACKPACK) return Backpack::createBackpack();
  if (entry.window == SIDE_MENU_HERO_PACK) return HeroPack::createHeroPack();
  if (entry.window == SIDE_MENU_GOODS_BLEND) return GoodsBlend::createGoodsBlend();
  if (entry.window == SIDE_MENU_MISSION_INFO) return MissionInfo::createMissionInfo();
  // A window this menu has no opener for: its button opens nothing and the menu stays usable.
  engine::log("HeroMenuLayer: the %s is not available in this build", entry.title);
  return nullptr;
}

void HeroMenuLayer::setButtonState(int window) {
  // Each window is closed through its own share, getShow and closeWindow operations.
  if (window == SIDE_MENU_HERO_PACK) {
    HeroPack* heroPack = HeroPack::shareHeroPack();
    if (heroPack != nullptr && heroPack->getShow()) heroPack->closeWindow();
  }
  if (window == SIDE_MENU_BACKPACK) {
    Backpack* bag = Backpack::shareBackpack();
    if (bag != nullptr && bag->getShow()) bag->closeWindow();
  }
  if (window == SIDE_MENU_GOODS_BLEND) {
    GoodsBlend* crafting = GoodsBlend::shareGoodsBlend();
    if (crafting != nullptr && crafting->getShow()) crafting->closeWindow();
  }
  if (window == SIDE_MENU_MISSION_INFO) {
    MissionInfo* missions = MissionInfo::shareMissionInfo();
    if (missions != nullptr && missions->getShow()) missions->closeWindow();
  }
}

void HeroMenuLayer::buttonOCurl() {
  engine::Widget* foldButton = widget(FOLD_BUTTON);
  // These checks make repeated calls harmless: a menu that is folded already is not shifted a
  // second time.
  if (!isShow || foldButton == nullptr || !foldButton->isVisible()) return;
  const float windowWidth = engine::Director::getInstance().getWinSize().width;
  const float treeX = tree()->getPositionX();
  pulse(foldButton);
  // Each button is shifted only if it is on the wrong side of the right edge. With a width of 960
  // and the tree at 0, a fold button at 900 goes to 1100 and an unfold button at 1100 comes to
  // 900; one already in its place stays there.
  if (treeX + foldButton->getPositionX() <= windowWidth) {
    foldButton->setPosition(shifted(foldButton->getPosition(), BUTTON_SHIFT));
  }
  if (engine::Widget* unfoldButton = widget(UNFOLD_BUTTON)) {
    if (treeX + unfoldButton->getPositionX() >= windowWidth) {
      unfoldButton->setPosition(shifted(unfoldButton->getPosition(), -BUTTON_SHIFT));
    }
    readyButton(unfoldButton, false);
    pulse(unfoldButton);
  }
  hideMenuContent();
  isShow = false;
}

void HeroMenuLayer::touchBGEvent(engine::Ref* sender, engine::TouchEventType type) {
  // Logged whatever the debug flag says.
  engine::log("%s", touchPhaseLine(type));
  // Earlier touch phases are only logged; the fold and the sound wait for the finger to lift on
  // the button.
  if (type != engine::TouchEventType::ENDED) return;
  auto* button = dynamic_cast<engine::Widget*>(sender);
  if (button && button->getTag() == OVERLAY_BUTTON_TAG) buttonOCurl();
  MenuButtonTouch::playButtonSound();
}

void HeroMenuLayer::overHeroMenu() {
  HeroMenuLayer* menu = shareHeroMenuLayer();
  if (menu == nullptr) return;
  // Every button goes deaf at once, so no tap can fold, unfold or open a window during the wait
  // before buttonOut.
  for (const char* name : {UNFOLD_BUTTON, FOLD_BUTTON}) {
    if (engine::Widget* button = menu->widget(name)) button->setTouchEnabled(false);
  }
  for (const SideMenuWindowButton& entry : SideMenuWindowButtons) {
    if (engine::Widget* button = menu->widget(entry.name)) button->setTouchEnabled(false);
  }
  menu->scheduleOnce(&HeroMenuLayer::buttonOut, EXIT_DELAY_SECONDS);
}

void HeroMenuLayer::buttonOut(float /*dt*/) {
  engine::Widget* unfoldButton = widget(UNFOLD_BUTTON);
  if (unfoldButton == nullptr) return;
  // Shows the button without enabling its touch, so it stays deaf after overHeroMenu while it
  // slides away.
  readyButton(unfoldButton, true);
  const engine::Size win = engine::Director::getInstance().getWinSize();
  const engine::Vec2 treePosition = tree()->getPosition();
  float x = unfoldButton->getPositionX();
  float y = unfoldButton->getPositionY();
  // A button already past the top or right edge is not sent further: taking off 80 and 60 here
  // cancels the same amounts added to the target below, so the move ends where the button stands.
  if (y + treePosition.y > win.height || x + treePosition.x > win.width) {
    x -= 80;
    y -= 60;
  }
  unfoldButton->setOpacity(0);
  unfoldButton->runAction(engine::FadeTo::create(0.8f, 255));
  unfoldButton->runAction(engine::MoveTo::create(0.4f, engine::Vec2(x + 80, y + 60)));
}

// Only the layout tree goes; the layer itself stays on its parent, and the cover and overlay stay
// with the host.
void HeroMenuLayer::remove() { removeAllChildren(); }
