// The skill book: prices by level, lock and top-level display, the description panels and the
// paid upgrade with what it saves.

#include <gtest/gtest.h>

#include "data/DataBase.h"
#include "data/GameData.h"
#include "data/Skill.h"
#include "herowindow/HeroPackFixture.h"
#include "herowindow/SkillUpgradeCost.h"

namespace {

using herotest::HeroPackFixture;

// The levels sit on both sides of the band edges. From 20 to 21 the formula changes, so the price
// can fall as the level rises: with an upGrade of 2, level 20 costs 20000 and level 21 costs
// 12000. From 40 to 41 the currency turns from 0 to 1, and the price goes from 40000 gold to 30
// diamonds.
TEST(HeroPackSkillCost, GoldUpToLevelFortyThenDiamonds) {
  struct Case {
    int level, upGrade, price, currency;
  };
  for (const Case& c : {Case{1, 1, 500, 0}, Case{20, 1, 10000, 0}, Case{20, 2, 20000, 0}, Case{21, 2, 12000, 0},
                        Case{30, 1, 20000, 0}, Case{40, 1, 40000, 0}, Case{41, 1, 30, 1}, Case{41, 2, 40, 1}}) {
    EXPECT_EQ(SkillUpgradeCost::price(c.level, c.upGrade), c.price) << c.level << " x" << c.upGrade;
    EXPECT_EQ(SkillUpgradeCost::currency(c.level), c.currency) << c.level;
  }
}

class HeroPackSkillsTest : public HeroPackFixture {
 protected:
  static Skill* skill(int s) { return GameData::getInstance()->hero1SkillList.at(static_cast<size_t>(s)); }
  engine::Node* page() const { return window_->getChildByTag(HeroPack::SKILLS_TAG); }
  // Upgrade button tag of skill s on its page.
  static int upgradeTag(int s) { return HeroPack::UPGRADE_TAG_BASE + HeroPack::TAGS_PER_PAGE * (s / 3) + s % 3; }
  // Three skills share a page. Skill 4 is the second cell of the second page: 4 / 3 = 1 page step
  // of TAGS_PER_PAGE, plus 4 % 3 = 1.
  static int selectTag(int s) { return HeroPack::SELECT_TAG_BASE + HeroPack::TAGS_PER_PAGE * (s / 3) + s % 3; }
  void openBook() {
    openWindow();
    openTab(HeroPack::SKILLS_TAB_TAG);
    ASSERT_NE(page(), nullptr);
  }
  static void holdingGold(int gold) { GameData::getInstance()->currentGold = gold; }
  // The hero takes a change, not a total, so the difference is passed: wanting 1 while holding 3
  // sends -2.
  void withPoints(int points) { hero(0)->updateCurrentSkillPoints(points - hero(0)->getCurrentSkillPoints()); }
  // The upgrade button's release as the player gives it, whether the button is shown or not.
  void releaseUpgrade(int s) {
    engine::Widget* button = tagged(page(), upgradeTag(s));
    ASSERT_NE(button, nullptr);
    // Calling the handler directly passes by visibility and hit testing, so the handler's own
    // check is what has to refuse a hidden button.
    window_->touchSkillEvent(button, engine::TouchEventType::ENDED);
  }
  int savedSkillLevel(int s) const {
    for (const auto& entry : (*DataBase::getInstance())["gamedata"]["hero1stSkillVector"].GetArray()) {
      if (entry[0].GetInt() == skill(s)->getID()) return entry[1].GetInt();
    }
    // No row gives -1, so a skill that was never saved fails a comparison with a real level.
    return -1;
  }
};

TEST_F(HeroPackSkillsTest, AnUpgradeWithExactlyThePriceAndOnePointLeavesNoneOfEither) {
  withPoints(1);
  // Read before the upgrade, because the price follows the skill's level; the label is compared
  // with a fresh price once the level is 2.
  const int price = HeroPack::getUpSkillM(skill(0));
  holdingGold(price);
  openBook();
  EXPECT_EQ(label(page(), "subatlasLabel_0"), "01");
  EXPECT_EQ(label(page(), "sublabel_2"), std::to_string(price));
  press(page(), upgradeTag(0));
  EXPECT_EQ(skill(0)->getLv(), 2);
  EXPECT_EQ(GameData::getInstance()->getCurrentGold(), 0);
  EXPECT_EQ(saved("currentGold"), 0);
  EXPECT_EQ(hero(0)->getCurrentSkillPoints(), 0);
  EXPECT_EQ(savedHero(0, "currentSkillPoints").GetInt(), 0);
  EXPECT_EQ(label(page(), "subatlasLabel_0"), "02");
  EXPECT_EQ(label(page(), "sublabel_2"), std::to_string(HeroPack::getUpSkillM(skill(0))));
  EXPECT_EQ(label(page(), "atlasLabel_0"), "0");
}

// Each requirement is tested alone: first ample gold with no point, then one point with gold one
// short of the price. Either lack must stop the upgrade and leave the other holding untouched.
TEST_F(HeroPackSkillsTest, WithoutAPointOrEnoughGoldNothingIsCharged) {
  holdingGold(1000000);
  withPoints(0);
  openBook();
  press(page(), upgradeTag(0));
  EXPECT_EQ(skill(0)->getLv(), 1);
  EXPECT_EQ(GameData::getInstance()->getCurrentGold(), 1000000);

  holdingGold(HeroPack::getUpSkillM(skill(0)) - 1);
  withPoints(1);
  press(page(), upgradeTag(0));
  EXPECT_EQ(skill(0)->getLv(), 1);
  EXPECT_EQ(hero(0)->getCurrentSkillPoints(), 1);
}

TEST_F(HeroPackSkillsTest, ALockedSkillShowsItsUnlockLevelAndNoUpgrade) {
  openBook();  // hero level 1; skill 1 unlocks at 4
  EXPECT_EQ(label(page(), "sublabel_4"), "4级解锁");
  EXPECT_TRUE(shown(page(), "sublabel_4"));
  EXPECT_FALSE(shown(page(), "sublabel_5"));
  EXPECT_FALSE(tagged(page(), upgradeTag(1))->isVisible());
  // Skill 0 is the control: at the same hero level its button is visible, so the hidden one on
  // skill 1 comes from the lock.
  EXPECT_TRUE(tagged(page(), upgradeTag(0))->isVisible());
}

TEST_F(HeroPackSkillsTest, ReachingTheTopLevelHidesTheUpgradeAndChargesNoFurther) {
  skill(0)->setLv(skill(0)->getMaxLevel() - 1);
  // Two points and plenty of gold: after the one valid upgrade a point and money remain, so the
  // second release can only be refused because of the top level.
  withPoints(2);
  holdingGold(1000000);
  openBook();
  // The cell is selected before upgrading so that the open description panel has to change its
  // next-level text to the top-level notice.
  press(page(), selectTag(0));
  press(page(), upgradeTag(0));
  ASSERT_TRUE(skill(0)->getIsLvMax());
  EXPECT_EQ(savedSkillLevel(0), skill(0)->getMaxLevel());
  EXPECT_FALSE(tagged(page(), upgradeTag(0))->isVisible());
  EXPECT_FALSE(shown(page(), "subatlasLabel_0"));
  EXPECT_TRUE(shown(page(), "subimage_4"));
  EXPECT_EQ(label(page(), "label_1"), HeroPack::SKILL_AT_TOP);
  // Taken after the paid upgrade, so the comparison covers the forced release alone.
  const int gold = GameData::getInstance()->getCurrentGold();
  releaseUpgrade(0);
  EXPECT_EQ(GameData::getInstance()->getCurrentGold(), gold);
  EXPECT_EQ(hero(0)->getCurrentSkillPoints(), 1);
}

TEST_F(HeroPackSkillsTest, SelectingACellDescribesItAndAPageTurnHidesThePanel) {
  openBook();
  press(page(), selectTag(0));
  EXPECT_EQ(window_->getSkillDiscPanel(), 1);
  EXPECT_TRUE(shown(page(), "Image_1"));
  EXPECT_TRUE(shown(page(), "subimage_0"));
  EXPECT_EQ(label(page(), "label_0"), skill(0)->getDisc(0, 1));
  EXPECT_EQ(label(page(), "label_1"), skill(0)->getDisc(0, 2));
  auto* book = dynamic_cast<engine::PageView*>(engine::Widget::findByName(page(), "PagetView_0"));
  ASSERT_NE(book, nullptr);
  // Turned by code rather than by a swipe. The half second lets the scroll finish before the page
  // number, the page marks and the hidden panel are read.
  book->scrollToPage(1);
  stepSeconds(0.5);
  EXPECT_EQ(window_->getSkillPage(), 1);
  EXPECT_FALSE(shown(page(), "Image_1"));
  EXPECT_TRUE(shown(page(), "image_10"));
  EXPECT_FALSE(shown(page(), "image_9"));
}

TEST_F(HeroPackSkillsTest, TheHeroSwitchRefillsTheBookWithTheOtherHerosSkills) {
  openBook();
  press(mainLayout(), HeroPack::SWITCH_TAG);
  const Skill* staffSkill = GameData::getInstance()->hero2SkillList.at(0);
  // page() looks the page up by tag again after the switch, so this holds whether the book was
  // refilled in place or built anew.
  EXPECT_EQ(label(page(), "sublabel_0"), staffSkill->getName());
}

}  // namespace
