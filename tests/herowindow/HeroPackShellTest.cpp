// The hero window itself: the main view, the stone bar, the star-up, the hero switch with its
// preview figure, the tab pages and closing.

#include <gtest/gtest.h>

#include <cmath>

#include "data/DataBase.h"
#include "data/GameData.h"
#include "data/GoodsType.h"
#include "engine/armature/Armature.h"
#include "engine/ui/ImageView.h"
#include "herowindow/HeroPackFixture.h"

namespace {

using herotest::HeroPackFixture;

class HeroPackShellTest : public HeroPackFixture {
 protected:
  // Adds to what is held rather than setting it. SetUp leaves the item array empty, so one call
  // with 5 gives a total of 5.
  void holdStones(int count) { GameData::getInstance()->addGoods(GOODS_TYPE_ITEM, HeroPack::STONE_ID, count); }
  bool prompted() const { return host()->getChildByTag(MENU_TAG_PROMPT) != nullptr; }
  // Item rows are arrays with the id first and the count second. A missing row reads as 0, so
  // spending the last stone passes whether the row is dropped or kept with a zero count.
  static int savedStones() {
    for (const auto& entry : (*DataBase::getInstance())["gamedata"]["itemVector"].GetArray()) {
      if (entry[0].GetInt() == HeroPack::STONE_ID) return entry[1].GetInt();
    }
    return 0;
  }
};

TEST(HeroPackStoneBar, TheShownPartIsOwnedOverNeededKeptWithinTheBar) {
  struct Case {
    int owned, needed;
    float ratio;
  };
  // 35 of 10 would be 3.5 and is capped at 1. A need of 0 gives a full bar, so the ratio must not
  // come from a plain division there.
  for (const Case& c : {Case{0, 10, 0.0f}, Case{5, 10, 0.5f}, Case{10, 10, 1.0f}, Case{35, 10, 1.0f}, Case{3, 0, 1.0f}}) {
    EXPECT_FLOAT_EQ(HeroPack::stoneBarRatio(c.owned, c.needed), c.ratio) << c.owned << "/" << c.needed;
  }
}

TEST_F(HeroPackShellTest, TheMainViewShowsTheCurrentHeroAndHalfABarForHalfTheStones) {
  holdStones(5);
  openWindow();
  Property* sword = hero(0);
  EXPECT_EQ(label(mainLayout(), "atlasLabel_0"), "01");
  EXPECT_EQ(label(mainLayout(), "atlasLabel_1"), std::to_string(sword->getCapacity()));
  EXPECT_EQ(label(mainLayout(), "textField_0"), sword->getName());
  EXPECT_EQ(label(mainLayout(), "AtlasLabel_0"), "5");
  EXPECT_EQ(label(mainLayout(), "AtlasLabel_1"), "10");
  EXPECT_EQ(label(mainLayout(), "textField_1"), "0/" + std::to_string(sword->getUpgradeExp()));
  // These images stand for the second to the fifth star: image_8 lights at star level 2 and
  // image_11 at level 5, so at level 1 all four are dark.
  for (const char* star : {"image_8", "image_9", "image_10", "image_11"}) EXPECT_FALSE(shown(mainLayout(), star)) << star;
  // The hint, the stone gift and the cards tab are not offered.
  EXPECT_FALSE(tagged(mainLayout(), HeroPack::STONE_TAG)->isVisible());
  EXPECT_FALSE(tagged(mainLayout(), HeroPack::CARDS_TAB_TAG)->isVisible());

  auto* bar = dynamic_cast<engine::ImageView*>(engine::Widget::findByName(mainLayout(), HeroPack::STONE_BAR));
  ASSERT_NE(bar, nullptr);
  const float width = bar->getContentSize().width;
  const float laidOutX = 210;  // the layout's place of the bar's centre
  // With 5 of 10 stones the shown half keeps the bar's left edge, so the centre moves left by half
  // of the hidden part: (1 - 0.5) / 2 = a quarter of the width.
  EXPECT_FLOAT_EQ(bar->getPositionX(), laidOutX - width / 4);
}

// The price is 10 stones, so holding 10 is the lowest amount that succeeds. The count must reach 0
// in GameData and in the save, and the window must already show the next price, 20.
TEST_F(HeroPackShellTest, StarUpWithExactlyTheStonesNeededRaisesTheStarAndSavesIt) {
  holdStones(10);
  openWindow();
  press(mainLayout(), HeroPack::STAR_UP_TAG);
  EXPECT_EQ(hero(0)->getCurrentStarLevel(), 2);
  EXPECT_EQ(savedHero(0, "currentStarLevel").GetInt(), 2);
  EXPECT_EQ(GameData::getInstance()->getCurrentBadge(), 0);
  EXPECT_EQ(savedStones(), 0);
  EXPECT_TRUE(shown(mainLayout(), "image_8"));
  EXPECT_FALSE(shown(mainLayout(), "image_9"));
  EXPECT_EQ(label(mainLayout(), "AtlasLabel_1"), "20");
  EXPECT_FALSE(prompted());
}

// Nine is one below the price of 10. Live and saved values are both compared, so a refusal that
// still wrote to either one would show up.
TEST_F(HeroPackShellTest, StarUpWithOneStoneTooFewPromptsAndChangesNothing) {
  holdStones(9);
  openWindow();
  press(mainLayout(), HeroPack::STAR_UP_TAG);
  EXPECT_TRUE(prompted());
  EXPECT_EQ(hero(0)->getCurrentStarLevel(), 1);
  EXPECT_EQ(savedHero(0, "currentStarLevel").GetInt(), 1);
  EXPECT_EQ(GameData::getInstance()->getCurrentBadge(), 9);
  EXPECT_EQ(savedStones(), 9);
}

TEST_F(HeroPackShellTest, StarUpToTheFifthStarPlaysTheEffectOnTheStarJustLit) {
  hero(0)->initStarLevel(4, 0);
  // The need depends on the star level, so it is refreshed after the level is set by hand. The
  // check for 80 guards the exact amount handed out next.
  hero(0)->updateUpgradeBadge();
  ASSERT_EQ(hero(0)->getCurrentUpgradeBadge(), 80);
  holdStones(80);
  openWindow();
  engine::Widget* holder = engine::Widget::findByName(mainLayout(), "Image_0");
  engine::Widget* star = engine::Widget::findByName(mainLayout(), "image_11");
  // Tapped directly rather than through press(), which would run another half second of animation
  // before the effect is looked up.
  tapWidget(tagged(mainLayout(), HeroPack::STAR_UP_TAG));
  engine::Node* effect = window_->getChildByTag(HeroPack::STAR_EFFECT_TAG);
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->getLocalZOrder(), HeroPack::STAR_EFFECT_TAG);
  // The star's place is measured from the holder's left edge, so half the holder's width is taken
  // off to get its offset from the centre. The offset alone is truncated toward zero before the
  // holder's place is added: a star at 200 in a holder 301 wide gives 49.5, then 49.
  EXPECT_FLOAT_EQ(effect->getPositionX(),
                  holder->getPositionX() + std::trunc(star->getPositionX() - holder->getContentSize().width / 2));
  EXPECT_TRUE(shown(mainLayout(), "image_11"));
}

// At five stars there is no star left to light. The star level stays at 5, the saved badge level
// becomes 1, and the effect node must be absent because it belongs to a newly lit star.
TEST_F(HeroPackShellTest, StarUpAtTheTopStarRaisesTheBadgeWithoutAnEffect) {
  hero(0)->initStarLevel(5, 0);
  hero(0)->updateUpgradeBadge();
  holdStones(hero(0)->getCurrentUpgradeBadge());
  openWindow();
  press(mainLayout(), HeroPack::STAR_UP_TAG);
  EXPECT_EQ(hero(0)->getCurrentStarLevel(), 5);
  EXPECT_EQ(savedHero(0, "currentBadgeLevel").GetInt(), 1);
  EXPECT_EQ(window_->getChildByTag(HeroPack::STAR_EFFECT_TAG), nullptr);
}

// The current and the partner index must swap together, or both could name the same hero. Each
// kind has its own preview figure and only the current one is visible. The first figure stands
// when the window opens and walks once the player has switched back to it.
TEST_F(HeroPackShellTest, TheHeroSwitchTurnsBothKindsAndTheFigureWalks) {
  openWindow();
  ASSERT_NE(window_->previewFigure(0), nullptr);
  EXPECT_EQ(window_->previewFigure(0)->getAnimation()->getCurrentMovementID(), "0_stand");
  press(mainLayout(), HeroPack::SWITCH_TAG);
  EXPECT_EQ(Global::getInstance()->currentHeroIndex, 1);
  EXPECT_EQ(Global::getInstance()->partnerHeroIndex, 0);
  EXPECT_TRUE(window_->previewFigure(1)->isVisible());
  EXPECT_FALSE(window_->previewFigure(0)->isVisible());
  EXPECT_EQ(label(mainLayout(), "textField_0"), hero(1)->getName());
  press(mainLayout(), HeroPack::SWITCH_TAG);
  EXPECT_EQ(Global::getInstance()->currentHeroIndex, 0);
  EXPECT_EQ(Global::getInstance()->partnerHeroIndex, 1);
  EXPECT_EQ(window_->previewFigure(0)->getAnimation()->getCurrentMovementID(), "1_move");
}

// The page left behind must be gone from the window, not merely hidden, which is why the lookup by
// tag has to return null. Going back to the first tab checks the same in the other direction.
TEST_F(HeroPackShellTest, AfterTabChangesTheWindowHoldsOnlyTheCurrentPageOnTop) {
  openWindow();
  openTab(HeroPack::ATTRIBUTES_TAB_TAG);
  openTab(HeroPack::SKILLS_TAB_TAG);
  EXPECT_EQ(window_->getCurrentTab(), HERO_PACK_TAB_SKILLS);
  EXPECT_EQ(window_->getChildByTag(HeroPack::ATTRIBUTES_TAG), nullptr);
  ASSERT_NE(window_->getChildByTag(HeroPack::SKILLS_TAG), nullptr);
  EXPECT_EQ(window_->getChildByTag(HeroPack::SKILLS_TAG)->getLocalZOrder(), 1);
  EXPECT_TRUE(shown(mainLayout(), "Image_3"));
  EXPECT_FALSE(shown(mainLayout(), "Image_1"));
  openTab(HeroPack::ATTRIBUTES_TAB_TAG);
  EXPECT_EQ(window_->getChildByTag(HeroPack::SKILLS_TAG), nullptr);
  EXPECT_NE(window_->getChildByTag(HeroPack::ATTRIBUTES_TAG), nullptr);
}

TEST_F(HeroPackShellTest, TheCloseButtonTakesTheWindowAwayAndItsShareForgetsIt) {
  openWindow();
  EXPECT_EQ(HeroPack::shareHeroPack(), window_);
  // After this the window has left the host and window_ may dangle, so the checks below ask the
  // host and the share function and never read through it.
  press(mainLayout(), HeroPack::CLOSE_TAG);
  EXPECT_EQ(host()->getChildByTag(MENU_TAG_HERO_PACK), nullptr);
  EXPECT_EQ(HeroPack::shareHeroPack(), nullptr);
}

}  // namespace
