/*
 * Fills a window with the data of one of two heroes and changes it in answer to button taps.
 * init() builds everything through setView() and updateButton(); after that touchEvent()
 * dispatches on the tag the layout gave each button. The hero shown follows
 * Global::currentHeroIndex, which currentHero() and currentHeroKind() read afresh, so a switch
 * sets the index first and refreshes the views afterwards. A tab page is loaded by openTab(),
 * filled, slid in by finishTab(), and removeView() later drops pages that are not current.
 * updateHeroView(), updataCardsView() and initSkillData() return quietly when the layout or page
 * they fill is absent.
 */
#include "herowindow/HeroPack.h"

#include <algorithm>
#include <cmath>

#include "bag/GoodsGrid.h"
#include "battle/effects/UIEffect.h"
#include "bag/WidgetText.h"
#include "data/GameData.h"
#include "data/GoodsType.h"
#include "data/Global.h"
#include "data/Property.h"
#include "data/SharedConstants.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataCache.h"
#include "engine/armature/Bone.h"
#include "engine/platform/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "front/common/CommonUseAction.h"
#include "front/common/GameUI.h"
#include "front/common/LiveInstance.h"
#include "front/common/MenuButtonTouch.h"
#include "front/common/MenuLayout.h"
#include "front/common/MenuWidgets.h"
#include "front/common/TouchPhaseLog.h"
#include "front/town/NpcHero.h"
#include "front/worldmap/WorldMapScene.h"

namespace {

constexpr uint8_t SHADE_START_OPACITY = 100;
constexpr uint8_t SHADE_OPACITY = 200;
constexpr float SHADE_FADE_SECONDS = 0.2f;
constexpr float FIGURE_SCALE = 2.0f;
// Must equal the row length of previewActionName, because updateHeroAction() wraps its index into
// a row with this number.
constexpr int PREVIEW_ACTIONS = 7;
constexpr float TAB_SLIDE_SECONDS = 0.2f;
constexpr float TAB_SLIDE_X = 200;
constexpr float TAB_START_SCALE = 0.8f;
constexpr float MAIN_EFFECT_SCALE = 1.0f;
constexpr float CARDS_EFFECT_SCALE = 3.6f;
constexpr float SKILL_ICON_SCALE = 2.0f;

// What openTab() needs to bring up one page and to mark its tab in the main layout.
struct TabSpec {
  const char* file;
  int tag;
  int tabButton;  // "Button_%d"
  int mark;       // "Image_%d" of the main layout
};

// Indexed by HeroPackTab, so the rows must keep the order attributes 0, skills 1, cards 2. The
// button and mark numbers do not follow that order: cards has Button_5 and Image_2, skills
// Button_6 and Image_3.
constexpr std::array<TabSpec, 3> TAB_SPECS = {{
    {HeroPack::ATTRIBUTES_FILE, HeroPack::ATTRIBUTES_TAG, 4, 1},
    {HeroPack::SKILLS_FILE, HeroPack::SKILLS_TAG, 6, 3},
    {HeroPack::CARDS_FILE, HeroPack::CARDS_TAG, 5, 2},
}};

bool isSlotTag(int tag) { return tag >= HeroPack::FIRST_SLOT_TAG && tag <= HeroPack::LAST_SLOT_TAG; }

// A button's began, canceled and ended animations must all get the same scale, so touchEvent()
// asks once per event and passes the answer on. Tags not listed use the larger BUTTON_SCALE.
float pressScale(int tag) {
  switch (tag) {
    case HeroPack::HINT_TAG:
    case HeroPack::STAR_UP_TAG:
    case HeroPack::ATTRIBUTES_TAB_TAG:
    case HeroPack::CARDS_TAB_TAG:
    case HeroPack::SKILLS_TAB_TAG:
      return HeroPack::SMALL_BUTTON_SCALE;
    default:
      return HeroPack::BUTTON_SCALE;
  }
}

// The skins a figure's bones may show: weapon on its kind's bones, hat on the two hat bones.
int skinCount(int configured, size_t tableSize) { return std::clamp(configured, 0, static_cast<int>(tableSize)); }

}  // namespace

// init() is evaluated before record() is entered, so the window is fully built when it is
// recorded. Code reached from setView() must therefore use this object and not shareHeroPack().
HeroPack* HeroPack::createHeroPack() {
  auto* window = new HeroPack();
  return LiveInstance<HeroPack>::record(window, window->init());
}

HeroPack* HeroPack::shareHeroPack() { return LiveInstance<HeroPack>::get(); }

HeroPack::~HeroPack() { LiveInstance<HeroPack>::forget(this); }

bool HeroPack::init() {
  if (!Layer::init()) return false;
  setView();
  return true;
}

// Index 0 selects the first hero and every other value the second. The result can be null, so
// callers test it before use.
Property* HeroPack::currentHero() {
  Global* global = Global::getInstance();
  return global->currentHeroIndex == 0 ? global->heroProperty1 : global->heroProperty2;
}

// Reduces the index to 0 or 1, which lets it serve as a row of previewActionName.
int HeroPack::currentHeroKind() { return Global::getInstance()->currentHeroIndex == 0 ? 0 : 1; }

// Returns a reference to GameData's own list, not a copy, so a change to the skills there shows up
// at the next refresh.
const engine::Vector<Skill*>& HeroPack::currentSkills() {
  const GameData* data = GameData::getInstance();
  return currentHeroKind() == 0 ? data->hero1SkillList : data->hero2SkillList;
}

engine::Armature* HeroPack::previewFigure(int heroKind) const {
  return heroKind == 0 ? pHero1stArmature : pHero2ndArmature;
}

// ---------------------------------------------------------------- building

void HeroPack::setView() {
  engine::ArmatureDataCache::getInstance().addArmatureFile(EFFECT_ARMATURE_FILE);
  isShow = true;
  // With no current tab, the first finishTab() slides its page in without sliding another out.
  currentTab = HERO_PACK_TAB_NONE;
  skillHighlight = 0;
  skillPage = 0;
  const engine::Size win = engine::Director::getInstance().getWinSize();
  // The colour is opaque black; the opacity set next makes it start faint, and updateButton()
  // later fades it on to SHADE_OPACITY.
  if (engine::LayerColor* shade = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), win.width, win.height)) {
    shade->setOpacity(SHADE_START_OPACITY);
    addChild(shade, 0, SHADE_TAG);
  }
  // The main layout sits at z 1, above the shade and above a tab page that has just been added at
  // 0.
  if (engine::Panel* layout = MenuLayout::load(MAIN_FILE)) addChild(layout, 1, MAIN_TAG);
  // Has to follow the addChild() of the main layout, since updateButton() finds its buttons
  // through mainLayout().
  updateButton();
}

// Wires Button_0 to Button_13 in turn and then fills the view. The first missing button ends the
// whole method, so the shade fade, the hero view and the preview figures are skipped as well.
void HeroPack::updateButton() {
  engine::Node* layout = mainLayout();
  for (int i = 0; i < MAIN_BUTTONS; ++i) {
    engine::Button* button = MenuWidgets::button(layout, "Button_%d", i);
    if (button == nullptr) {
      if (layout != nullptr) engine::logWarning("HeroPack: %s has no Button_%d; the window stays unfinished", MAIN_FILE, i);
      return;
    }
    MenuWidgets::wire(button, [this](engine::Ref* sender, engine::TouchEventType type) { touchEvent(sender, type); });
    // The tag comes from the layout file and differs from the button's number: numbers are used to
    // find a button, tags to decide what it does.
    const int tag = button->getTag();
    // The hint, the stone gift and the cards tab are not offered to the player.
    MenuWidgets::setShownAndTouchable(button, tag != STONE_TAG && tag != HINT_TAG && tag != CARDS_TAB_TAG);
    if (i >= FIRST_SLOT_BUTTON) fillSlotButton(i);
  }
  // The bar's original x is taken before updateHeroView() first moves the bar. Reading it later
  // would take an already shifted position as the origin, and the bar would drift with each
  // refresh.
  if (engine::Widget* bar = MenuWidgets::find(layout, STONE_BAR)) barOriginX = static_cast<int>(bar->getPositionX());
  if (engine::Node* shade = getChildByTag(SHADE_TAG)) shade->runAction(engine::FadeTo::create(SHADE_FADE_SECONDS, SHADE_OPACITY));
  updateHeroView();
  initHeroAction();
}

// Clears the slot first so that a refill replaces the old pictures instead of stacking new ones on
// them. Both pictures have z 0; the icon is added second so that it lies over the frame. A picture
// that cannot be created is left out.
void HeroPack::showOnSlot(engine::Widget* slot, int grade, const std::string& iconId) {
  clearSlot(slot);
  const engine::Vec2 centre(slot->getContentSize().width / 2, slot->getContentSize().height / 2);
  if (engine::Sprite* frame = engine::Sprite::create(GoodsGrid::framePicture(grade))) {
    frame->setPosition(centre);
    frame->setScale(SLOT_PICTURE_SCALE);
    slot->addChild(frame, 0, SLOT_FRAME_TAG);
  }
  if (engine::Sprite* icon = engine::Sprite::create(iconId)) {
    icon->setPosition(centre);
    icon->setScale(SLOT_PICTURE_SCALE);
    slot->addChild(icon, 0, SLOT_ICON_TAG);
  }
}

void HeroPack::clearSlot(engine::Widget* slot) {
  if (slot->getChildByTag(SLOT_FRAME_TAG) == nullptr) return;
  slot->removeChildByTag(SLOT_FRAME_TAG);
  slot->removeChildByTag(SLOT_ICON_TAG);
}

// Buttons 8 to 10 are equipment 0 to 2, and 11 to 13 are gems 0 to 2. Button 12 gives (12 - 8) % 3
// = 1 and is past the first three, so it shows gem 1. An empty slot or a null hero clears the
// pictures and still returns true; false means only that the button is missing.
bool HeroPack::fillSlotButton(int buttonIndex) {
  engine::Button* slot = MenuWidgets::button(mainLayout(), "Button_%d", buttonIndex);
  if (slot == nullptr) return false;
  const Property* hero = currentHero();
  const int index = (buttonIndex - FIRST_SLOT_BUTTON) % 3;
  if (buttonIndex < FIRST_SLOT_BUTTON + 3) {
    if (const Equip* piece = hero ? hero->getEquip(index) : nullptr) {
      showOnSlot(slot, piece->getGrade(), piece->getIconID());
      return true;
    }
  } else if (const Gem* gem = hero ? hero->getGem(index) : nullptr) {
    showOnSlot(slot, gem->getGrade(), gem->getIconID());
    return true;
  }
  clearSlot(slot);
  return true;
}

void HeroPack::updateHeroEquip() {
  for (int i = FIRST_SLOT_BUTTON; i < MAIN_BUTTONS; ++i) {
    if (!fillSlotButton(i)) return;
  }
}

// ---------------------------------------------------------------- main view

float HeroPack::stoneBarRatio(int owned, int needed) {
  // Guards the division: with nothing needed, the bar is full as soon as one stone is owned.
  // Otherwise 15 of 60 gives 0.25, and 80 of 60 is held at 1.
  if (needed <= 0) return owned > 0 ? 1.0f : 0.0f;
  return std::clamp(static_cast<float>(owned) / static_cast<float>(needed), 0.0f, 1.0f);
}

void HeroPack::updateHeroView() {
  engine::Node* layout = mainLayout();
  const Property* hero = currentHero();
  if (layout == nullptr || hero == nullptr) return;
  const int stars = hero->getCurrentStarLevel();
  // The first star has no picture of its own here, so a hero of rank 3 shows image_8 and image_9,
  // and one of rank 1 shows none of the four.
  for (int k = 0; k < 4; ++k) MenuWidgets::setShown(MenuWidgets::find(layout, "image_%d", 8 + k), k < stars - 1);
  WidgetText::set(layout, "atlasLabel_0", engine::formatString("%02d", hero->getCurrentLevel()));
  WidgetText::setNumber(layout, "atlasLabel_1", hero->getCapacity());
  WidgetText::set(layout, "textField_0", hero->getName());
  const int owned = GameData::getInstance()->getCurrentBadge();
  const int needed = hero->getCurrentUpgradeBadge();
  WidgetText::setNumber(layout, "AtlasLabel_0", owned);
  WidgetText::setNumber(layout, "AtlasLabel_1", needed);
  if (auto* bar = dynamic_cast<engine::ImageView*>(MenuWidgets::find(layout, STONE_BAR))) {
    const engine::Size size = bar->getContentSize();
    const float ratio = stoneBarRatio(owned, needed);
    bar->setTextureRect(engine::Rect(0, 0, ratio * size.width, size.height));
    // The left edge stays where the layout puts it.
    bar->setPositionX(static_cast<float>(barOriginX) - size.width / 2 + ratio * size.width / 2);
  }
  WidgetText::set(layout, "textField_1", engine::formatString("%d/%d", hero->getCurrentExp(), hero->getUpgradeExp()));
}

// ---------------------------------------------------------------- buttons

void HeroPack::touchEvent(engine::Ref* sender, engine::TouchEventType type) {
  auto* button = dynamic_cast<engine::Widget*>(sender);
  if (button == nullptr) return;
  logTouchPhase(type);
  const int tag = button->getTag();
  const float scale = pressScale(tag);
  switch (type) {
    case engine::TouchEventType::BEGAN:
      // Slot buttons take no part in the press animation; they react only to the end of a touch.
      if (!isSlotTag(tag)) CommonUseAction::buttonBeganAction<HeroPack>(button, nullptr, nullptr, false, scale);
      return;
    case engine::TouchEventType::MOVED:
      return;
    case engine::TouchEventType::CANCELED:
      if (!isSlotTag(tag)) CommonUseAction::buttonCanceledAction<HeroPack>(button, nullptr, nullptr, false, scale);
      return;
    case engine::TouchEventType::ENDED:
      break;
  }
  // Passes this window as the target only when there is a follow-up method, so a null selector
  // always goes with a null target.
  auto release = [&](CommonUseAction::Selector<HeroPack> then) {
    CommonUseAction::buttonEndedAction(button, then ? this : nullptr, then, false, scale);
  };
  switch (tag) {
    case CLOSE_TAG:
      // Touch is switched off before the release so that a second tap cannot ask for the same
      // close again. The tab buttons below do likewise, and openTab() switches the other tabs'
      // buttons back on.
      button->setTouchEnabled(false);
      release(&HeroPack::closeWindow);
      break;
    case HINT_TAG:
      if (GameUI* host = GameUI::shareGameUI()) {
        host->prompt(HINT_TEXT, button->getTouchEndPosition().x, button->getTouchEndPosition().y);
      }
      release(nullptr);
      break;
    case STAR_UP_TAG:
      starUp(button);
      release(nullptr);
      break;
    case ATTRIBUTES_TAB_TAG:
      button->setTouchEnabled(false);
      release(&HeroPack::propertyView);
      break;
    case CARDS_TAB_TAG:
      button->setTouchEnabled(false);
      release(&HeroPack::cardsView);
      break;
    case SKILLS_TAB_TAG:
      // Reset before the page is requested, so the skills page does not start from a highlight
      // left by an earlier visit.
      skillHighlight = 0;
      button->setTouchEnabled(false);
      release(&HeroPack::skillView);
      break;
    case SWITCH_TAG:
      // Must come first, because the refreshes after it read the current hero. It resets the
      // preview to action 0 and updateHeroAction() then steps to 1, so the newly shown figure ends
      // up playing "1_move".
      changeCurrentHero();
      updateHeroEquip();
      updateHeroAction();
      updateHeroView();
      updataCardsView();
      updataPropertyView();
      release(nullptr);
      break;
    default:
      if (isSlotTag(tag)) {
        // Slots are numbered from 1 across both rows, while the index starts again at 0 in each
        // row. Tag 52 gives slot 5 and index 1, the second gem; slots 1 to 3 are the ones
        // slotIsEquipment() accepts.
        selectedSlot = tag - (FIRST_SLOT_TAG - 1);
        selectedSlotIndex = (tag - FIRST_SLOT_TAG) % 3;
        addEquipList();
      } else {
        // The stone gift (38) is never shown, so it is not wired to a gift either.
        release(nullptr);
      }
      break;
  }
  // Reached only by a finished touch, since the other phases have returned above; slot buttons get
  // the sound too.
  MenuButtonTouch::playButtonSound();
}

// Checks the price before anything changes, so a refusal leaves goods and hero as they were. The
// price is read once, ahead of the rank change, and that same number is both tested and removed.
void HeroPack::starUp(engine::Widget* button) {
  Property* hero = currentHero();
  if (hero == nullptr) return;
  const int needed = hero->getCurrentUpgradeBadge();
  if (GameData::getInstance()->getCurrentBadge() < needed) {
    if (GameUI* host = GameUI::shareGameUI()) {
      host->prompt(NOT_ENOUGH_STONES, button->getTouchEndPosition().x, button->getTouchEndPosition().y);
    }
    return;
  }
  GameData::getInstance()->removeGoods(GOODS_TYPE_ITEM, STONE_ID, needed);
  // The rank is raised before updateHeroProperty() and before the views, which read the new rank
  // for their stars.
  hero->updateStarLevel();
  hero->updateHeroProperty();
  updateHeroView();
  updataCardsView();
  updataPropertyView();
  if (!hero->isMaxStarLevel()) {
    updateHeroViewStarUp();
    updateSkillViewStarUp();
  }
}

// ---------------------------------------------------------------- star-up effects

void HeroPack::playStarEffect(engine::Node* parent, engine::Widget* star, engine::Vec2 at, float scale, int z, int tag) {
  // The star widget only proves that there is a star to decorate; the caller works out the
  // position, in the coordinates of the parent.
  if (parent == nullptr || star == nullptr) return;
  // The small star removes itself when its animation ends.
  UIEffect* effect = UIEffect::createUIEffect(UIEffect::TYPE_MARK, STAR_EFFECT_INDEX);
  if (effect == nullptr) return;
  effect->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
  effect->setScale(scale);
  effect->setPosition(at);
  parent->addChild(effect, z, tag);
}

void HeroPack::updateHeroViewStarUp() {
  engine::Node* layout = mainLayout();
  const Property* hero = currentHero();
  if (layout == nullptr || hero == nullptr) return;
  engine::Widget* holder = MenuWidgets::find(layout, "Image_0");
  // Picks the star just gained: rank 3 gives image_9, the last one updateHeroView() shows for that
  // rank.
  engine::Widget* star = MenuWidgets::find(layout, "image_%d", hero->getCurrentStarLevel() + 6);
  if (holder == nullptr || star == nullptr) return;
  const engine::Size box = holder->getContentSize();
  // The star's position is relative to its holder, but the effect hangs on the window, so the
  // offset from the holder's middle is added to the holder's position. A holder at x 400, 300
  // wide, with its star at 80 gives 400 + (80 - 150) = 330. The truncation drops a fraction of the
  // offset towards zero.
  const engine::Vec2 at(holder->getPositionX() + std::trunc(star->getPositionX() - box.width / 2),
                        holder->getPositionY() + std::trunc(star->getPositionY() - box.height / 2));
  // The same number serves as z and as tag; as z it puts the effect well above the main layout.
  playStarEffect(this, star, at, MAIN_EFFECT_SCALE, STAR_EFFECT_TAG, STAR_EFFECT_TAG);
}

// The cards page numbers its stars one lower than the main layout, so rank 3 is image_8 here.
// Nothing plays while that page is not open.
void HeroPack::updateSkillViewStarUp() {
  engine::Node* page = tabPage(HERO_PACK_TAB_CARDS);
  const Property* hero = currentHero();
  if (page == nullptr || hero == nullptr) return;
  engine::Widget* card = MenuWidgets::find(page, "image_%d", hero->getCurrentStarLevel() + 5);
  // Parent and star share the same coordinates here, so the star's position is used unconverted. A
  // missing star is passed on as null and playStarEffect() turns it away.
  playStarEffect(MenuWidgets::find(page, "Image_1"), card, card ? card->getPosition() : engine::Vec2(), CARDS_EFFECT_SCALE, 0,
                 STAR_EFFECT_TAG);
}

// ---------------------------------------------------------------- preview figures

void HeroPack::initHeroAction() {
  engine::Widget* stage = MenuWidgets::find(mainLayout(), "Button_%d", PREVIEW_BUTTON);
  if (stage == nullptr) return;
  currentActionID = 0;
  const int* counts = Global::getInstance()->weaponImageCounts;
  // Both hat bones are switched to the same index, so the count is held to the shorter of the two
  // tables and each index exists on both.
  const int hats = std::min(skinCount(counts[2], weaponImage20.size()), skinCount(counts[2], weaponImage20b.size()));
  for (int kind = 0; kind < 2; ++kind) {
    const std::string name = NpcHero::armatureName(kind);
    engine::ArmatureDataCache::getInstance().addArmatureFile(name + ".ExportJson");
    engine::Armature* figure = engine::Armature::create(name);
    // A figure that cannot be made leaves its member null; the users of previewFigure() test for
    // that.
    if (figure == nullptr) continue;
    figure->setScale(FIGURE_SCALE);
    const int weapons = kind == 0 ? skinCount(counts[0], weaponImage10.size()) : skinCount(counts[1], weaponImage11.size());
    for (const char* boneName : NpcHero::weaponBones(kind)) {
      engine::Bone* bone = figure->getBone(boneName);
      // Each skin is added at its own table index, because dressFigure() uses the hero's image
      // number directly as the display index.
      for (int i = 0; bone != nullptr && i < weapons; ++i) bone->addDisplay(kind == 0 ? weaponImage10[i] : weaponImage11[i], i);
    }
    engine::Bone* hat = figure->getBone(NpcHero::HAT_BONES[0]);
    engine::Bone* hatBack = figure->getBone(NpcHero::HAT_BONES[1]);
    for (int i = 0; i < hats; ++i) {
      if (hat) hat->addDisplay(weaponImage20[i], i);
      if (hatBack) hatBack->addDisplay(weaponImage20b[i], i);
    }
    const engine::Size size = stage->getContentSize();
    figure->setPosition(size.width / 2, size.height / 5);
    figure->getAnimation()->play(previewActionName[static_cast<size_t>(kind)][0]);
    // Removes the figure of an earlier call before adding the new one, so that calling this again
    // does not leave two of a kind on the stage.
    stage->removeChildByTag(FIGURE_TAGS[kind]);
    stage->addChild(figure, 1, FIGURE_TAGS[kind]);
    (kind == 0 ? pHero1stArmature : pHero2ndArmature) = figure;
  }
  // Dressing has to wait until the skins are registered on the bones, which the loop above has
  // just done.
  updateHeroEquipAction();
  for (int kind = 0; kind < 2; ++kind) {
    if (engine::Armature* figure = previewFigure(kind)) figure->setVisible(kind == currentHeroKind());
  }
}

// Takes the hero by kind and not the current one, so the hidden figure can be dressed as well.
// Bones missing from an armature are skipped.
void HeroPack::dressFigure(int heroKind) {
  engine::Armature* figure = previewFigure(heroKind);
  Global* global = Global::getInstance();
  const Property* hero = heroKind == 0 ? global->heroProperty1 : global->heroProperty2;
  if (figure == nullptr || hero == nullptr) return;
  const int hat = hero->getCurrentHatImageID();
  const int weapon = hero->getCurrentWeaponImageID();
  for (const char* boneName : NpcHero::HAT_BONES) {
    if (engine::Bone* bone = figure->getBone(boneName)) bone->changeDisplayWithIndex(hat, true);
  }
  for (const char* boneName : NpcHero::weaponBones(heroKind)) {
    if (engine::Bone* bone = figure->getBone(boneName)) bone->changeDisplayWithIndex(weapon, true);
  }
}

// Dresses both figures so that a hero switch has only to change which one is visible.
void HeroPack::updateHeroEquipAction() {
  dressFigure(0);
  dressFigure(1);
}

void HeroPack::updateHeroAction() {
  // Steps through the row and wraps: after action 6 comes (6 + 1) % 7 = 0. The number advances
  // even when there is no figure to play it.
  currentActionID = (currentActionID + 1) % PREVIEW_ACTIONS;
  engine::Armature* figure = previewFigure(currentHeroKind());
  if (figure == nullptr) return;
  figure->stopAllActions();
  figure->getAnimation()->play(previewActionName[static_cast<size_t>(currentHeroKind())][static_cast<size_t>(currentActionID)]);
}

void HeroPack::changeCurrentHero() {
  Global* global = Global::getInstance();
  global->currentHeroIndex = currentHeroKind() == 0 ? 1 : 0;
  // Derived from the index just written, so partner and current hero are never the same.
  global->partnerHeroIndex = global->currentHeroIndex == 0 ? 1 : 0;
  for (int kind = 0; kind < 2; ++kind) {
    if (engine::Armature* figure = previewFigure(kind)) figure->setVisible(kind == global->currentHeroIndex);
  }
  currentActionID = 0;
  if (engine::Armature* figure = previewFigure(global->currentHeroIndex)) {
    figure->stopAllActions();
    figure->getAnimation()->play(previewActionName[static_cast<size_t>(global->currentHeroIndex)][0]);
  }
  // These read the current hero's skill list and so must follow the index change. initSkillData()
  // and updataSkillDiscOver() do nothing while the skills page is closed.
  initSkillData();
  updataSkillData();
  updataSkillDiscOver();
}

// ---------------------------------------------------------------- tab pages

engine::Node* HeroPack::tabPage(int tab) const {
  // Rejects HERO_PACK_TAB_NONE, which is -1, before it can index the table. A null result for a
  // valid tab means that its page is not in the window, which openTab() uses as its test.
  if (tab < 0 || tab >= static_cast<int>(TAB_SPECS.size())) return nullptr;
  return getChildByTag(TAB_SPECS[static_cast<size_t>(tab)].tag);
}

// Returns a page only when it has just been loaded and still needs filling. Null tells the caller
// to stop, either because the page is already present or because its layout could not be loaded.
// The tab must be a valid index; it is not checked here.
engine::Node* HeroPack::openTab(int tab) {
  const TabSpec& spec = TAB_SPECS[static_cast<size_t>(tab)];
  if (tabPage(tab) != nullptr) {
    currentTab = tab;
    return nullptr;
  }
  engine::Node* layout = mainLayout();
  for (const TabSpec& other : TAB_SPECS) {
    // spec refers to an element of TAB_SPECS itself, so comparing addresses is enough to find the
    // chosen row.
    MenuWidgets::setShown(MenuWidgets::find(layout, "Image_%d", other.mark), &other == &spec);
    engine::Button* button = MenuWidgets::button(layout, "Button_%d", other.tabButton);
    if (button == nullptr) continue;
    MenuWidgets::wire(button, [this](engine::Ref* sender, engine::TouchEventType type) { touchEvent(sender, type); });
    // The open tab's button stays off until another tab is opened, so the page on show cannot be
    // requested again by a tap.
    button->setTouchEnabled(&other != &spec);
  }
  engine::Panel* page = MenuLayout::load(spec.file);
  if (page == nullptr) return nullptr;
  addChild(page, 0, spec.tag);
  const engine::Size size = page->getContentSize();
  page->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
  // The anchor goes to the middle so that the slides scale the page about its centre, and the
  // position moves by half the size to keep it in place. A 400 by 300 page at (100, 50) moves to
  // (300, 200). This presumes the loaded page is anchored at its lower left corner.
  page->setPosition(page->getPositionX() + size.width / 2, page->getPositionY() + size.height / 2);
  return page;
}

void HeroPack::slideOut(int tab) {
  engine::Node* page = tabPage(tab);
  if (page != nullptr) {
    const engine::Vec2 home = page->getPosition();
    // Drops the leaving page below the shade, which is at z 0, while it shrinks and moves right.
    page->setLocalZOrder(-1);
    page->runAction(engine::ScaleTo::create(TAB_SLIDE_SECONDS, TAB_START_SCALE));
    // The page is taken out when the move ends. By then finishTab() has set the new current tab,
    // so removeView() sees this page as an old one.
    page->runAction(engine::Sequence::create(engine::MoveTo::create(TAB_SLIDE_SECONDS, engine::Vec2(home.x + TAB_SLIDE_X, home.y)),
                                             engine::CallFunc::create(this, [this] { removeView(); })));
  }
}

// The slides of a tab change, after the new page has been filled.
void HeroPack::finishTab(engine::Node* page, int tab) {
  if (currentTab != tab) {
    // The final place is noted before the page is shifted, as it is the target of the slide back.
    // A page at x 300 starts at 500 and scale 0.8 and arrives at 300 and full size.
    const engine::Vec2 home = page->getPosition();
    page->setPosition(home.x + TAB_SLIDE_X, home.y);
    page->setScale(TAB_START_SCALE);
    page->runAction(engine::ScaleTo::create(TAB_SLIDE_SECONDS, 1.0f));
    page->runAction(engine::Sequence::create(engine::MoveTo::create(TAB_SLIDE_SECONDS, home),
                                             engine::CallFunc::create(this, [this] { removeView(); })));
  }
  // currentTab still names the old page here, so it must be assigned last; setting it earlier
  // would make the old page impossible to find.
  if (currentTab != tab && currentTab != HERO_PACK_TAB_NONE) slideOut(currentTab);
  currentTab = tab;
}

// Keeps the current page, raised level with the main layout, and removes the others. Both slides
// end with this call, and a repeat is harmless because absent pages are skipped.
void HeroPack::removeView() {
  if (currentTab == HERO_PACK_TAB_NONE) return;
  for (int tab = 0; tab < static_cast<int>(TAB_SPECS.size()); ++tab) {
    engine::Node* page = tabPage(tab);
    if (page == nullptr) continue;
    if (tab == currentTab) {
      page->setLocalZOrder(1);
    } else {
      removeChild(page);
    }
  }
}

// ---------------------------------------------------------------- cards page

void HeroPack::cardsView() {
  // The page is filled before finishTab() starts its slide, so it never moves in with the layout's
  // placeholder content.
  engine::Node* page = openTab(HERO_PACK_TAB_CARDS);
  if (page == nullptr) return;
  updataCardsView();
  finishTab(page, HERO_PACK_TAB_CARDS);
}

void HeroPack::updataCardsView() {
  engine::Node* page = tabPage(HERO_PACK_TAB_CARDS);
  const Property* hero = currentHero();
  if (page == nullptr || hero == nullptr) return;
  WidgetText::setNumber(page, "atlasLabel_0", hero->getCapacity());
  // The same rule as in the main view with numbers from 7: rank 3 shows image_7 and image_8.
  for (int k = 0; k < 4; ++k) MenuWidgets::setShown(MenuWidgets::find(page, "image_%d", 7 + k), k < hero->getCurrentStarLevel() - 1);
}

// ---------------------------------------------------------------- skill cells

void HeroPack::initSkillData() {
  engine::Node* page = skillsPage();
  if (page == nullptr) return;
  const engine::Vector<Skill*>& skills = currentSkills();
  // Stops at the shorter of the list and the twelve cells, so extra skills are ignored and cells
  // without a skill keep what they had.
  for (int k = 0; k < static_cast<int>(skills.size()) && k < SKILL_COUNT; ++k) {
    const Skill* skill = skills.at(static_cast<size_t>(k));
    // Each cell takes seven pictures and three labels in the layout's numbering, so skill 4 has
    // its holder at subimage_30 and its name at sublabel_12.
    engine::Widget* holder = MenuWidgets::find(page, "subimage_%d", 2 + 7 * k);
    if (holder != nullptr) {
      // The page is filled again at a hero switch, so the previous hero's icon has to go first.
      holder->removeChildByTag(SKILL_ICON_TAG);
      if (engine::Sprite* icon = engine::Sprite::create(skill->getIconID())) {
        icon->setScale(SKILL_ICON_SCALE);
        icon->setPosition(holder->getContentSize().width / 2, holder->getContentSize().height / 2);
        holder->addChild(icon, SKILL_ICON_TAG, SKILL_ICON_TAG);
      }
    }
    WidgetText::set(page, engine::formatString("sublabel_%d", 3 * k), skill->getName());
  }
}

void HeroPack::updataSkillDiscOver() {
  engine::Node* page = skillsPage();
  if (page == nullptr) return;
  for (int panel = 1; panel <= 3; ++panel) MenuWidgets::setShown(MenuWidgets::find(page, "Image_%d", panel), false);
}

// ---------------------------------------------------------------- closing

void HeroPack::closeWindow() {
  GameUI* host = GameUI::shareGameUI();
  if (host == nullptr) return;
  // Tears down only when this window is the one the host holds under that tag.
  if (host->getChildByTag(MENU_TAG_HERO_PACK) == this) {
    isShow = false;
    // The figures belong to the preview button and go with the children removed below, so the
    // pointers are cleared first and previewFigure() cannot return a dead one.
    pHero1stArmature = nullptr;
    pHero2ndArmature = nullptr;
    removeAllChildren();
    // This may release the last reference to the window, so the code after it uses only the host
    // and local variables. Keep members out of it.
    host->removeChildByTag(MENU_TAG_HERO_PACK);
  }
  if (host->getSceneType() == MENU_SCENE_WORLD_MAP) {
    WorldMapScene* map = WorldMapScene::shareWorldMapScene();
    // On the world map the node under CANCEL_TAG is made visible again once the window closes;
    // other scenes are left alone.
    if (engine::Node* back = map ? map->getChildByTag(WorldMapScene::CANCEL_TAG) : nullptr) back->setVisible(true);
  }
}
