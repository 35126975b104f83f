// The side menu's bag button: it opens the one live bag on the host, and the next window button
// closes it through the bag's share function.

#include <gtest/gtest.h>

#include "bag/BagFixture.h"
#include "front/menus/HeroMenuLayer.h"

namespace {

class BackpackSideMenuTest : public bagtest::BagFixture {
 protected:
  static engine::Widget* menuButton(HeroMenuLayer* menu, const char* name) {
    return engine::Widget::findByName(menu->getChildByTag(HeroMenuLayer::LAYOUT_TAG), name);
  }
  static engine::Widget* windowButton(HeroMenuLayer* menu, int tag) {
    for (const SideMenuWindowButton& entry : SideMenuWindowButtons) {
      engine::Widget* button = menuButton(menu, entry.name);
      if (button && button->getTag() == tag) return button;
    }
    return nullptr;
  }
};

TEST_F(BackpackSideMenuTest, TheSideMenuOpensTheBagAndClosesItForTheNextWindow) {
  HeroMenuLayer* menu = HeroMenuLayer::createHeroMenuLayer();
  host()->addChild(menu, MENU_TAG_HERO_MENU, MENU_TAG_HERO_MENU);
  stepSeconds(1.0);
  tapAndSettle(menuButton(menu, HeroMenuLayer::UNFOLD_BUTTON));
  tapAndSettle(windowButton(menu, 6));
  Backpack* bag = Backpack::shareBackpack();
  ASSERT_NE(bag, nullptr);
  EXPECT_EQ(host()->getChildByTag(MENU_TAG_BACKPACK), bag);
  EXPECT_EQ(bag->getLocalZOrder(), MENU_TAG_BACKPACK);
  EXPECT_TRUE(bag->getShow());

  tapAndSettle(menuButton(menu, HeroMenuLayer::UNFOLD_BUTTON));
  tapAndSettle(windowButton(menu, 4));
  drainPool();
  EXPECT_FALSE(host()->isWindowOpen(MENU_TAG_BACKPACK));
  EXPECT_EQ(Backpack::shareBackpack(), nullptr);
  // The side menu's next switch asks the share function, which no longer names the bag.
  tapAndSettle(menuButton(menu, HeroMenuLayer::UNFOLD_BUTTON));
  tapAndSettle(windowButton(menu, 8));
  EXPECT_EQ(Backpack::shareBackpack(), nullptr);
}

}  // namespace
