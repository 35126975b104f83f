/*
 * Runs the stage panel: it slides in from below, scrolls a preview behind two hero figures, and
 * leads on to the pre-battle screen. setView schedules updateButton, which wires the buttons,
 * works out the resting height, fills the panel and sets isShow; buttonOut undoes this. isShow
 * gates every tap in touchEvent, and release then decides by the button's tag, by whether
 * BattleReady exists and by whether the difficulty menu is open. The menu is a child under
 * MENU_TAG, and its presence is the only record of its being open. Difficulty and hero choice live
 * in Global, which the drawing methods read afresh.
 */
#include "front/worldmap/SelectLevels.h"

#include <cstddef>

#include "data/Global.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/platform/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Text.h"
#include "front/common/CommonUseAction.h"
#include "front/common/FadeTips.h"
#include "front/common/GameUI.h"
#include "front/common/LiveInstance.h"
#include "front/common/MenuButtonTouch.h"
#include "front/common/MenuLayout.h"
#include "front/common/MenuWidgets.h"
#include "front/town/NpcHero.h"
#include "front/worldmap/BattleReady.h"
#include "front/worldmap/WorldMapProgress.h"
#include "front/worldmap/WorldMapScene.h"

namespace {

constexpr const char* BUTTON_FORMAT = "Button_%d";
// As long as the three moves of the slide-in together, 0.2 + 0.1 + 0.1 seconds, so fade and bounce
// end at the same moment.
constexpr float SLIDE_IN_FADE_SECONDS = 0.4f;
constexpr float SLIDE_OUT_SECONDS = 0.4f;
constexpr float OVERSHOOT = 20;
constexpr float UNDERSHOOT = 12;

float windowWidth() { return engine::Director::getInstance().getWinSize().width; }

// The slot of reward i: the third slot also takes every reward after it.
size_t rewardSlot(int reward) { return static_cast<size_t>(reward < 2 ? reward : 2); }

}  // namespace

SelectLevels* SelectLevels::createSelectLevels() {
  auto* panel = new SelectLevels();
  return LiveInstance<SelectLevels>::record(panel, panel->init());
}

SelectLevels* SelectLevels::shareSelectLevels() { return LiveInstance<SelectLevels>::get(); }

SelectLevels::~SelectLevels() { LiveInstance<SelectLevels>::forget(this); }

bool SelectLevels::init() {
  if (!Layer::init()) return false;
  setView();
  return true;
}

void SelectLevels::setView() {
  if (engine::Widget* layout = MenuLayout::load(LAYOUT)) addChild(layout, 0, LAYOUT_TAG);
  scheduleOnce(&SelectLevels::updateButton, 0.1f);
}

// Serves every opening, not just the first, so each step has to cope with what an earlier opening
// left behind: addMap and showRewards clear their old pictures, and the root's height is worked
// out anew.
void SelectLevels::updateButton(float) {
  engine::Node* root = getRoot();
  auto handler = [this](engine::Ref* sender, engine::TouchEventType type) { touchEvent(sender, type); };
  for (int i = 0; i < 3; ++i) {
    engine::Button* button = MenuWidgets::button(root, BUTTON_FORMAT, i);
    // Leaving here skips the slide, the contents and isShow, so a layout without one of the three
    // buttons never comes up.
    if (button == nullptr) return;
    MenuWidgets::wire(button, handler);
    if (i < 2) {
      button->setVisible(true);
    } else {
      MenuWidgets::setShownAndTouchable(button, false);
    }
  }
  for (int i = 0; i < 3; ++i) MenuWidgets::setShown(MenuWidgets::find(root, "Image_%d", i), true);
  MenuWidgets::setShown(MenuWidgets::find(root, NAME_LABEL), true);

  // Caught in the middle of a slide, the root's place is where the last slide-in brought it;
  // its position now would put it off by however far the slide had gone.
  const bool sliding = root->getNumberOfRunningActions() > 0;
  root->stopAllActions();
  const float x = root->getPositionX();
  float y = sliding ? restY : root->getPositionY();
  // A panel that has slid out stands SLIDE_DISTANCE below its rest, which shows as a negative
  // height; adding the distance gives the rest back. On a first opening the height is not negative
  // and is taken as it is. Without this the panel would sink by SLIDE_DISTANCE at each reopening.
  if (!sliding && y < 0) y += SLIDE_DISTANCE;
  root->setPosition(x, y - SLIDE_DISTANCE);
  // Kept for an opening or closing that interrupts a slide, when the root's own position is no
  // guide.
  restY = y;
  scheduleUpdate();
  addMap();
  root->setOpacity(0);
  root->runAction(engine::FadeTo::create(SLIDE_IN_FADE_SECONDS, 255));
  root->runAction(engine::Sequence::create(engine::MoveTo::create(0.2f, engine::Vec2(x, y + OVERSHOOT)),
                                           engine::MoveTo::create(0.1f, engine::Vec2(x, y - UNDERSHOOT)),
                                           engine::MoveTo::create(0.1f, engine::Vec2(x, y))));
  // Taps count from here on, while the panel is still moving.
  isShow = true;
  // showRewards uses the map without a null check, so this test has to stay ahead of it.
  if (WorldMapScene::shareWorldMapScene() == nullptr) return;
  showRewards();
  const int difficulty = Global::getInstance()->currentDifficultyMode;
  for (size_t i = 0; i < DIFFICULTY_MARKS.size(); ++i) {
    // Marks are indexed from 0 and difficulties from 1: difficulty 2 shows the mark at index 1 and
    // hides the others.
    MenuWidgets::setShown(MenuWidgets::find(root, DIFFICULTY_MARKS[i]), static_cast<int>(i) + 1 == difficulty);
  }
}

// Empties every slot first, so reopening the panel for another stage does not pile new pictures on
// old ones. The grade and icon lists are read by reward index and must hold at least
// getRewardCount() entries.
void SelectLevels::showRewards() {
  const WorldMapScene* map = WorldMapScene::shareWorldMapScene();
  engine::Node* root = getRoot();
  for (const char* slot : REWARD_SLOTS) {
    if (engine::Widget* widget = MenuWidgets::find(root, slot)) widget->removeAllChildren();
  }
  const std::vector<int>& grades = map->getRewardGrade();
  const std::vector<std::string>& icons = map->getRewardIconID();
  for (int i = 0; i < map->getRewardCount(); ++i) {
    // With five rewards, 0 and 1 get a slot each, while 2, 3 and 4 are all added at the centre of
    // the third.
    engine::Widget* slot = MenuWidgets::find(root, REWARD_SLOTS[rewardSlot(i)]);
    if (slot == nullptr) continue;
    const auto reward = static_cast<size_t>(i);
    engine::Sprite* frame = engine::Sprite::create(engine::formatString(REWARD_FRAME_FORMAT, REWARD_FRAME_BASE + grades[reward]));
    engine::Sprite* icon = icons[reward].empty() ? nullptr : engine::Sprite::create(icons[reward]);
    // A reward is drawn whole or not at all: without its icon no empty frame is left in the slot.
    if (frame == nullptr || icon == nullptr) continue;
    const engine::Size size = slot->getContentSize();
    const engine::Vec2 centre(size.width / 2, size.height / 2);
    for (engine::Sprite* picture : {frame, icon}) {
      picture->setScale(REWARD_SCALE);
      picture->setPosition(centre);
      slot->addChild(picture);
    }
  }
}

// Can be called again at any time: preview pictures are replaced, because stageType may have
// changed, while hero figures already there are kept and only moved.
void SelectLevels::addMap() {
  engine::Node* root = getRoot();
  if (root == nullptr) return;
  const Global* global = Global::getInstance();
  const float width = windowWidth();
  for (size_t plane = 0; plane < PREVIEW_PLANES.size(); ++plane) {
    const PreviewPlane& preview = PREVIEW_PLANES[plane];
    // Removal comes before the first-chapter test below, so a backdrop left from another chapter
    // disappears too. Tags must differ between planes, or a later plane would remove an earlier
    // one's pictures.
    for (int tag : preview.tags) root->removeChildByTag(tag);
    // The far backdrop belongs to the chapters after the first.
    if (plane == 0 && global->currentSceneID == 1) continue;
    for (size_t i = 0; i < 2; ++i) {
      engine::Sprite* picture = engine::Sprite::create(engine::formatString(preview.format, global->stageType));
      if (picture == nullptr) continue;
      picture->setAnchorPoint(engine::Vec2(0, 0));
      // Two copies stand side by side, one on the window and one just right of it, so that update
      // can scroll without a gap opening behind the first.
      picture->setPosition(i == 0 ? 0 : width, 0);
      root->addChild(picture, PREVIEW_Z, preview.tags[i]);
    }
  }
  for (int kind = 0; kind < 2; ++kind) {
    const int tag = HERO_FIGURE_TAGS[static_cast<size_t>(kind)];
    engine::Node* figure = root->getChildByTag(tag);
    if (figure == nullptr) {
      figure = NpcHero::createNpcHero(kind, NPC_HERO_MODE_STAGE_PANEL);
      if (figure == nullptr) continue;
      root->addChild(figure, 0, tag);
    }
    // The current hero stands at half the width and the other at a quarter: 480 and 240 in a
    // window 960 wide. changeCurrentHero uses the same places, so the two must be changed
    // together.
    figure->setPosition(kind == global->currentHeroIndex ? width / 2 : width / 4, HERO_FIGURE_Y);
  }
}

// Moves by a fixed step per frame and ignores the time passed; planes with step 0 stand still.
void SelectLevels::update(float) {
  engine::Node* root = getRoot();
  if (root == nullptr) return;
  const float width = windowWidth();
  for (const PreviewPlane& preview : PREVIEW_PLANES) {
    if (preview.step == 0) continue;
    for (int tag : preview.tags) {
      engine::Node* picture = root->getChildByTag(tag);
      if (picture == nullptr) continue;
      picture->setPositionX(picture->getPositionX() - preview.step);
      // In a window 960 wide with a step of 2, the first copy reaches -960 after 480 frames, just
      // as the second arrives at 0, and goes back to 960 plus wrapOffset to follow it in.
      if (picture->getPositionX() <= -width) picture->setPosition(width + preview.wrapOffset, 0);
    }
  }
}

void SelectLevels::setMapName(const std::string& name) {
  engine::Node* root = getRoot();
  if (root == nullptr) return;
  if (auto* label = dynamic_cast<engine::Text*>(MenuWidgets::find(root, NAME_LABEL))) label->setString(name);
  currentMapName = name;
}

void SelectLevels::buttonOut(float) {
  unscheduleUpdate();
  engine::Node* root = getRoot();
  if (root != nullptr && isShow && root->getNumberOfRunningActions() > 0) {
    // Still sliding in: from its low place it would be left out of the slide-out and then
    // arrive shown, with its buttons dead.
    root->stopAllActions();
    root->setPosition(root->getPositionX(), restY);
    root->setOpacity(255);
  }
  // A negative height means the panel is already out; moving it again would take it further down
  // than updateButton's single SLIDE_DISTANCE can make up for.
  if (root != nullptr && root->getPositionY() >= 0) {
    root->runAction(engine::FadeTo::create(SLIDE_OUT_SECONDS, 0));
    root->runAction(engine::MoveTo::create(
        SLIDE_OUT_SECONDS, engine::Vec2(root->getPositionX(), root->getPositionY() - SLIDE_DISTANCE)));
  }
  // Cleared only now because the check for an unfinished slide-in above still needs the old value.
  // From here touchEvent drops every tap.
  isShow = false;
}

void SelectLevels::touchEvent(engine::Ref* sender, engine::TouchEventType type) {
  if (!isShow) return;
  MenuButtonTouch::handle(sender, type, [this](engine::Widget* button) { release(button); });
}

void SelectLevels::release(engine::Widget* button) {
  const int tag = button->getTag();
  // Over the pre-battle screen the raised panel answers only its hero swap.
  if (BattleReady::shareBattleReady() != nullptr && tag != TAG_HERO_SWAP) {
    MenuButtonTouch::playRelease(button);
    return;
  }
  // The same tag opens and closes the menu. The names run against expectation: levelsMenuOut
  // brings the menu up, levelsMenuIn takes it away.
  const bool menuOpen = getMenu() != nullptr;
  if (tag == TAG_MENU_OPENER) {
    CommonUseAction::buttonEndedAction(button, this, menuOpen ? &SelectLevels::levelsMenuIn : &SelectLevels::levelsMenuOut,
                                       false, BUTTON_SCALE);
    return;
  }
  if (tag == TAG_NEXT) {
    MenuButtonTouch::playRelease(button);
    // A jump may open the panel of a stage that is not open yet: it is shown, not played.
    if (refuseClosedStage(Global::getInstance()->currentDifficultyMode)) return;
    openBattleReady();
    return;
  }
  // With the menu closed only the hero swap still has an effect; the difficulty tags below count
  // only while the menu is open.
  if (!menuOpen) {
    MenuButtonTouch::playRelease(button);
    if (tag == TAG_HERO_SWAP) changeCurrentHero();
    return;
  }
  for (size_t i = 0; i < DIFFICULTY_TAGS.size(); ++i) {
    // Each difficulty has two tags, and either one selects it; entry i stands for difficulty i +
    // 1.
    if (tag != DIFFICULTY_TAGS[i][0] && tag != DIFFICULTY_TAGS[i][1]) continue;
    const int difficulty = static_cast<int>(i) + 1;
    if (refuseClosedStage(difficulty)) {
      MenuButtonTouch::playRelease(button);
      return;
    }
    // Comes before the button's callback, so the map already has the new difficulty when setLevels
    // redraws the menu from Global.
    chooseDifficulty(difficulty);
    CommonUseAction::buttonEndedAction(button, this, &SelectLevels::setLevels, false, BUTTON_SCALE);
    return;
  }
  MenuButtonTouch::playRelease(button);
}

// Returns true when the stage is closed and the tip has been raised; an empty tip means open. The
// difficulty is a parameter so that one can be tested before it becomes the current one.
bool SelectLevels::refuseClosedStage(int difficulty) {
  const Global* global = Global::getInstance();
  const std::string tip = WorldMapProgress::stageLockedTip(global->currentSceneID, global->currentStageID, difficulty);
  if (tip.empty()) return false;
  if (FadeTips* shown = FadeTips::create(tip, 1, 0, 1)) addChild(shown, TIPS_Z);
  return true;
}

void SelectLevels::openBattleReady() {
  engine::log("下一步");
  GameUI* host = GameUI::shareGameUI();
  // Keeps a second tap on "next" from stacking another pre-battle screen on the first.
  if (host == nullptr || host->isWindowOpen(MENU_TAG_BATTLE_READY)) return;
  // The raised panel answers only its hero swap: an open difficulty menu would rise with it,
  // half off the window, and take no taps.
  levelsMenuIn();
  isShow = false;
  if (BattleReady* screen = BattleReady::createBattleReady()) host->addChild(screen, MENU_TAG_BATTLE_READY, MENU_TAG_BATTLE_READY);
}

void SelectLevels::chooseDifficulty(int difficulty) {
  WorldMapScene* map = WorldMapScene::shareWorldMapScene();
  if (map == nullptr) return;
  map->setDifficulty(difficulty);
  map->setDungeons();
}

void SelectLevels::levelsMenuOut() {
  engine::Button* opener = MenuWidgets::button(getRoot(), BUTTON_FORMAT, 0);
  if (opener == nullptr) return;
  // The opener stays hidden while the menu is up, and the menu's own Button_0, wired below to the
  // same handler, takes its place. levelsMenuIn brings the opener back.
  MenuWidgets::setShownAndTouchable(opener, false);
  if (getMenu() == nullptr) {
    engine::Widget* menu = MenuLayout::load(MENU_LAYOUT);
    if (menu == nullptr) return;
    addChild(menu, 0, MENU_TAG);
  }
  engine::Node* menu = getMenu();
  if (engine::Button* close = MenuWidgets::button(menu, BUTTON_FORMAT, 0)) {
    MenuWidgets::wire(close, [this](engine::Ref* sender, engine::TouchEventType type) { touchEvent(sender, type); });
    close->setVisible(true);
  }
  MenuWidgets::setShown(MenuWidgets::find(menu, "Image_0"), true);
  menuWalk(false);
}

void SelectLevels::setLevels() {
  // Runs as a button callback, so the menu is looked up again instead of being taken for granted.
  if (getMenu() != nullptr) menuWalk(true);
}

void SelectLevels::menuWalk(bool refresh) {
  engine::Node* menu = getMenu();
  const int current = Global::getInstance()->currentDifficultyMode;
  auto handler = [this](engine::Ref* sender, engine::TouchEventType type) { touchEvent(sender, type); };
  for (int difficulty = 1; difficulty <= WorldMapProgress::DIFFICULTY_COUNT; ++difficulty) {
    // Button_0 closes the menu, so the pairs start at 1: difficulty 1 has buttons 1 and 2,
    // difficulty 2 has 3 and 4. The odd one is plain, the even one highlighted.
    engine::Button* plain = MenuWidgets::button(menu, BUTTON_FORMAT, 2 * difficulty - 1);
    if (plain == nullptr) return;
    engine::Button* highlighted = MenuWidgets::button(menu, BUTTON_FORMAT, 2 * difficulty);
    if (highlighted == nullptr) return;
    MenuWidgets::wire(plain, handler);
    MenuWidgets::wire(highlighted, handler);
    if (difficulty != current) {
      plain->setVisible(true);
      MenuWidgets::setShownAndTouchable(highlighted, false);
    } else if (refresh) {
      plain->setVisible(false);
      MenuWidgets::setShownAndTouchable(highlighted, true);
    } else {
      // Opening leaves the plain button of the current difficulty as the layout has it.
      highlighted->setVisible(true);
    }
  }
}

void SelectLevels::levelsMenuIn() {
  // Makes the call harmless when no menu is open, which openBattleReady relies on.
  if (getMenu() == nullptr) return;
  if (engine::Button* opener = MenuWidgets::button(getRoot(), BUTTON_FORMAT, 0)) MenuWidgets::setShownAndTouchable(opener, true);
  removeChildByTag(MENU_TAG);
}

void SelectLevels::changeCurrentHero() {
  Global* global = Global::getInstance();
  engine::Node* root = getRoot();
  const float width = windowWidth();
  // Tells who leads after the swap, not before: with currentHeroIndex at 1 it is true, so the
  // current hero becomes 0, the partner 1, and figure 0 moves to the middle. Setting both indices
  // from it keeps them from ever being equal.
  const bool kindZeroLeads = global->currentHeroIndex != 0;
  global->currentHeroIndex = kindZeroLeads ? 0 : 1;
  global->partnerHeroIndex = kindZeroLeads ? 1 : 0;
  engine::Node* kindZero = root != nullptr ? root->getChildByTag(HERO_FIGURE_TAGS[0]) : nullptr;
  engine::Node* kindOne = root != nullptr ? root->getChildByTag(HERO_FIGURE_TAGS[1]) : nullptr;
  if (kindZero != nullptr) kindZero->setPosition(kindZeroLeads ? width / 2 : width / 4, HERO_FIGURE_Y);
  if (kindOne != nullptr) kindOne->setPosition(kindZeroLeads ? width / 4 : width / 2, HERO_FIGURE_Y);
}
