// The hero window's skill book: twelve skills on four pages, their levels, unlock levels and
// prices, the description panels and the paid upgrade.

#include "bag/WidgetText.h"
#include "data/GameData.h"
#include "data/Property.h"
#include "data/Skill.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "front/common/CommonUseAction.h"
#include "front/common/MenuButtonTouch.h"
#include "front/common/MenuLayout.h"
#include "front/common/MenuWidgets.h"
#include "front/menus/GemMenuLayer.h"
#include "herowindow/HeroPack.h"
#include "herowindow/SkillUpgradeCost.h"

namespace {

constexpr float SKILL_BUTTON_SCALE = 0.5f;
constexpr float PULSE_STEP_SECONDS = 0.1f;
constexpr float PULSE_HIGH = 1.5f;
constexpr float PULSE_LOW = 0.8f;
constexpr int SKILL_BUTTONS = 24;
constexpr int GOLD = SkillUpgradeCost::GOLD;
constexpr int DIAMONDS = SkillUpgradeCost::DIAMONDS;

// Each page has six buttons, three to select skills followed by three to upgrade them. Skill 0
// therefore upgrades through button 3, skill 2 through 5, skill 3 through 9 and skill 11 through
// 23, the last of the 24.
int upgradeButtonNumber(int skill) { return skill + 3 * (skill / 3) + 3; }

}  // namespace

// Price of the next upgrade, worked out from the skill's present level. It changes once the level
// is raised, so upgradeSkill reads it beforehand.
int HeroPack::getUpSkillM(const Skill* skill) { return skill ? SkillUpgradeCost::price(skill->getLv(), skill->getUpGrade()) : 0; }

// The currency depends on the level alone, so one skill can cost gold at some levels and diamonds
// at others. A null skill counts as gold.
int HeroPack::getSkillUpType(const Skill* skill) { return skill ? SkillUpgradeCost::currency(skill->getLv()) : GOLD; }

void HeroPack::skillView() {
  engine::Node* page = openTab(HERO_PACK_TAB_SKILLS);
  if (page == nullptr) return;
  if (auto* book = MenuLayout::find<engine::PageView>(page, "PagetView_0", SKILLS_FILE)) {
    book->addEventListener([this](engine::Ref* sender, engine::PageViewEventType type) { pageViewEvent(sender, type); });
  }
  // Set back to the first page before the data is filled in, because the description panels use
  // skillPage to work out which skill they show.
  skillPage = 0;
  initSkillData();
  updataSkillData();
  for (int i = 0; i < SKILL_BUTTONS; ++i) {
    MenuWidgets::wire(MenuWidgets::button(page, "subButton_%d", i),
                      [this](engine::Ref* sender, engine::TouchEventType type) { touchSkillEvent(sender, type); });
  }
  finishTab(page, HERO_PACK_TAB_SKILLS);
}

// Redraws all skills from the hero's data. Widgets are numbered by stride: seven images and three
// labels per skill. Skill 2, for example, has its gold image at subimage_19, its diamond at
// subimage_20, its unlock text at sublabel_7 and its price at sublabel_8.
void HeroPack::updataSkillData() {
  engine::Node* page = skillsPage();
  const Property* hero = currentHero();
  if (page == nullptr || hero == nullptr) return;
  const engine::Vector<Skill*>& skills = currentSkills();
  for (int s = 0; s < static_cast<int>(skills.size()) && s < SKILL_COUNT; ++s) {
    const Skill* skill = skills.at(static_cast<size_t>(s));
    const int level = skill->getLv();
    // Pads to two digits: level 7 reads "07" and level 12 reads "12".
    WidgetText::set(page, engine::formatString("subatlasLabel_%d", s), engine::formatString(level < 10 ? "0%d" : "%d", level));
    WidgetText::setNumber(page, engine::formatString("sublabel_%d", 3 * s + 2), getUpSkillM(skill));
    engine::Widget* gold = MenuWidgets::find(page, "subimage_%d", 7 * s + 5);
    engine::Widget* diamond = MenuWidgets::find(page, "subimage_%d", 7 * s + 6);
    engine::Widget* price = MenuWidgets::find(page, "sublabel_%d", 3 * s + 2);
    engine::Widget* unlock = MenuWidgets::find(page, "sublabel_%d", 3 * s + 1);
    engine::Widget* upgrade = MenuWidgets::find(page, "subButton_%d", upgradeButtonNumber(s));
    // A locked skill shows its unlock level in place of the price and currency, and its upgrade
    // button is off. A hero exactly at the required level has it unlocked.
    const bool locked = hero->getCurrentLevel() < skill->getUseLevel();
    if (locked) {
      MenuWidgets::setShown(gold, false);
      MenuWidgets::setShown(diamond, false);
      WidgetText::set(page, engine::formatString("sublabel_%d", 3 * s + 1), engine::formatString(UNLOCK_FORMAT, skill->getUseLevel()));
    } else {
      MenuWidgets::setShown(gold, getSkillUpType(skill) == GOLD);
      MenuWidgets::setShown(diamond, getSkillUpType(skill) == DIAMONDS);
    }
    MenuWidgets::setShown(price, !locked);
    MenuWidgets::setShown(unlock, locked);
    MenuWidgets::setShownAndTouchable(upgrade, !locked);
    const bool top = skill->getIsLvMax();
    MenuWidgets::setShown(MenuWidgets::find(page, "subimage_%d", 7 * s + 3), !top);
    MenuWidgets::setShown(MenuWidgets::find(page, "subatlasLabel_%d", s), !top);
    MenuWidgets::setShown(MenuWidgets::find(page, "subimage_%d", 7 * s + 4), top);
    // Comes after the lock handling on purpose: that step may just have enabled the button, and a
    // skill at its top level must have it off.
    if (top) MenuWidgets::setShownAndTouchable(upgrade, false);
  }
  WidgetText::setNumber(page, "atlasLabel_0", hero->getCurrentSkillPoints());
}

// Follows the book as it turns: lights the marker of the current page (image_9 for page 0) and, if
// the page really changed, calls updataSkillDiscOver while skillPage still holds the old page.
void HeroPack::pageViewEvent(engine::Ref* sender, engine::PageViewEventType type) {
  auto* book = dynamic_cast<engine::PageView*>(sender);
  engine::Node* page = skillsPage();
  if (book == nullptr || page == nullptr || type != engine::PageViewEventType::TURNING) return;
  const int current = static_cast<int>(book->getCurPageIndex());
  for (int p = 0; p < SKILL_PAGES; ++p) MenuWidgets::setShown(MenuWidgets::find(page, "image_%d", 9 + p), p == current);
  if (current != skillPage) updataSkillDiscOver();
  skillPage = current;
}

// Handles both kinds of skill button. BEGAN and CANCELED run just the button effects; a completed
// touch is decoded from the tag into a page and a place on it.
void HeroPack::touchSkillEvent(engine::Ref* sender, engine::TouchEventType type) {
  auto* button = dynamic_cast<engine::Widget*>(sender);
  if (button == nullptr) return;
  const bool logOn = GameData::getInstance()->touchLogOn;
  switch (type) {
    case engine::TouchEventType::BEGAN:
      if (logOn) engine::log("TOUCH_EVENT_BEGAN");
      CommonUseAction::buttonBeganAction<HeroPack>(button, nullptr, nullptr, false, SKILL_BUTTON_SCALE);
      return;
    case engine::TouchEventType::MOVED:
      if (logOn) engine::log("TOUCH_EVENT_MOVED");
      return;
    case engine::TouchEventType::CANCELED:
      if (logOn) engine::log("TOUCH_EVENT_CANCELED");
      CommonUseAction::buttonCanceledAction<HeroPack>(button, nullptr, nullptr, false, SKILL_BUTTON_SCALE);
      return;
    case engine::TouchEventType::ENDED:
      break;
  }
  const int tag = button->getTag();
  if (logOn) engine::log("TOUCH_EVENT_ENDED == %d", tag);
  if (skillsPage() != nullptr) {
    const int offset = tag - SELECT_TAG_BASE;
    const int p = offset / TAGS_PER_PAGE;
    const int place = offset % TAGS_PER_PAGE;
    // Places 0 to 2 select a skill and 3 to 5 upgrade one. Place 4 on page 1 gives j = 1 and s =
    // 4, an upgrade of skill 4. The test for a negative offset is needed because division rounds
    // toward zero, so -1 would pass as page 0.
    if (offset >= 0 && p < SKILL_PAGES && place < 2 * SKILLS_PER_PAGE) {
      const int j = place % SKILLS_PER_PAGE;
      const int s = SKILLS_PER_PAGE * p + j;
      if (place < SKILLS_PER_PAGE) {
        engine::Node* page = skillsPage();
        MenuWidgets::setShown(MenuWidgets::find(page, "subimage_%d", 7 * s), true);
        // Tapping the skill that is already highlighted must not hide the image shown one line
        // above.
        if (skillHighlight != 7 * s) MenuWidgets::setShown(MenuWidgets::find(page, "subimage_%d", skillHighlight), false);
        skillHighlight = 7 * s;
        // Panels are numbered from 1, and 0 means none has been opened. The panel of another
        // position is hidden before the new one appears.
        if (skillDiscPanel != 0 && skillDiscPanel != j + 1) {
          MenuWidgets::setShown(MenuWidgets::find(page, "Image_%d", skillDiscPanel), false);
        }
        updataSkillDataDisc(j + 1, skillPage);
      } else {
        upgradeSkill(s);
      }
    }
  }
  CommonUseAction::buttonEndedAction<HeroPack>(button, nullptr, nullptr, false, SKILL_BUTTON_SCALE);
  MenuButtonTouch::playButtonSound();
}

// Buys one level. Points, top level, balance and currency bar are all checked before anything is
// taken, so an early return leaves the hero, the skill and the money unchanged.
void HeroPack::upgradeSkill(int skillIndex) {
  const engine::Vector<Skill*>& skills = currentSkills();
  if (skillIndex >= static_cast<int>(skills.size())) return;
  Skill* skill = skills.at(static_cast<size_t>(skillIndex));
  // This test also pulses the points label when it fails, so the player sees why nothing happened.
  if (!isSkillPoints(1)) return;
  // A skill at its top would take the price and the point and stay where it is.
  if (skill->getIsLvMax()) {
    engine::logWarning("HeroPack: skill %d is at its top level %d; no upgrade charged", skill->getID(), skill->getLv());
    return;
  }
  const int price = getUpSkillM(skill);
  const bool gold = getSkillUpType(skill) == GOLD;
  const GameData* data = GameData::getInstance();
  if ((gold ? data->getCurrentGold() : data->getCurrentDiamond()) < price) return;
  GemMenuLayer* bar = GemMenuLayer::shareGemMenuLayer();
  if (bar == nullptr) {
    engine::logWarning("HeroPack: no currency bar to charge the skill upgrade through; nothing raised");
    return;
  }
  if (gold) {
    bar->updateGoldWinodw(-price);
  } else {
    bar->updateDiamondWindow(-price);
  }
  // Point and level are changed before updataSkillData, which then draws the new points, level and
  // next price in one pass.
  updataSkillPoints(1);
  skill->setLv(skill->getLv() + 1);
  updataSkillData();
  engine::Widget* panel = MenuWidgets::find(skillsPage(), "Image_%d", skillDiscPanel);
  // An open description still shows the texts for the old level, so it is filled again for the
  // same position.
  if (skillDiscPanel != 0 && panel != nullptr && panel->isVisible()) updataSkillDataDisc(skillDiscPanel, skillPage);
  updateHeroView();
}

// Returns whether the hero has at least n points. If not, or if there is no hero, the points label
// swells, shrinks and returns to normal size.
bool HeroPack::isSkillPoints(int n) {
  const Property* hero = currentHero();
  if (hero != nullptr && hero->getCurrentSkillPoints() >= n) return true;
  if (engine::Widget* points = MenuWidgets::find(skillsPage(), "atlasLabel_0")) {
    points->setScale(1.0f);
    points->runAction(engine::Sequence::create(engine::ScaleTo::create(PULSE_STEP_SECONDS, PULSE_HIGH),
                                               engine::ScaleTo::create(PULSE_STEP_SECONDS, PULSE_LOW),
                                               engine::ScaleTo::create(PULSE_STEP_SECONDS, 1.0f)));
  }
  return false;
}

// Leaves the points alone when fewer than n remain, so the count cannot drop below zero here.
void HeroPack::updataSkillPoints(int n) {
  Property* hero = currentHero();
  if (hero != nullptr && hero->getCurrentSkillPoints() >= n) hero->updateCurrentSkillPoints(-n);
}

// Shows the panel for a position counted from 1 on a page counted from 0: page 2, position 3 is
// skill 8. Two labels belong to each position, the present level's text and the next one's;
// position 2 uses label_2 and label_3.
void HeroPack::updataSkillDataDisc(int position, int page) {
  engine::Node* skills = skillsPage();
  if (skills == nullptr || position < 1 || position > SKILLS_PER_PAGE) return;
  skillDiscPanel = position;
  MenuWidgets::setShown(MenuWidgets::find(skills, "Image_%d", position), true);
  const int index = SKILLS_PER_PAGE * page + position - 1;
  const engine::Vector<Skill*>& list = currentSkills();
  if (index < 0 || index >= static_cast<int>(list.size())) return;
  const Skill* skill = list.at(static_cast<size_t>(index));
  const int level = skill->getLv();
  WidgetText::set(skills, engine::formatString("label_%d", 2 * position - 2), skill->getDisc(currentHeroKind(), level));
  // At the top level there is no next level to describe, so a fixed text takes its place.
  WidgetText::set(skills, engine::formatString("label_%d", 2 * position - 1),
                  skill->getIsLvMax() ? std::string(SKILL_AT_TOP) : skill->getDisc(currentHeroKind(), level + 1));
}
