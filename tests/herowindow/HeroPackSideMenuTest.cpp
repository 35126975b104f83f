// The side menu's hero button: it opens the one live hero window on the host, and the next
// window button closes it through the window's share function.

#include <gtest/gtest.h>

#include "bag/Backpack.h"
#include "front/menus/HeroMenuLayer.h"
#include "herowindow/HeroPackFixture.h"

namespace {

class HeroPackSideMenuTest : public herotest::HeroPackFixture {
 protected:
  static engine::Widget* menuButton(HeroMenuLayer* menu, const char* name) {
    return engine::Widget::findByName(menu->getChildByTag(HeroMenuLayer::LAYOUT_TAG), name);
  }
  void tapMenu(HeroMenuLayer* menu, int windowTag) {
    tapWidget(menuButton(menu, HeroMenuLayer::UNFOLD_BUTTON));
    stepSeconds(0.5);
    for (const SideMenuWindowButton& entry : SideMenuWindowButtons) {
      engine::Widget* button = menuButton(menu, entry.name);
      if (button && button->getTag() == windowTag) tapWidget(button);
    }
    stepSeconds(0.5);
  }
  // The side menu on the host, and the hero window it opened.
  HeroMenuLayer* openHeroWindow() {
    HeroMenuLayer* menu = HeroMenuLayer::createHeroMenuLayer();
    host()->addChild(menu, MENU_TAG_HERO_MENU, MENU_TAG_HERO_MENU);
    stepSeconds(1.0);
    tapMenu(menu, 4);
    return menu;
  }
};

TEST_F(HeroPackSideMenuTest, TheHeroButtonOpensTheWindowAndTheBagButtonClosesIt) {
  HeroMenuLayer* menu = openHeroWindow();
  HeroPack* window = HeroPack::shareHeroPack();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(host()->getChildByTag(MENU_TAG_HERO_PACK), window);
  EXPECT_EQ(window->getLocalZOrder(), MENU_TAG_HERO_PACK);
  EXPECT_TRUE(window->getShow());
  EXPECT_EQ(window->getCurrentTab(), HERO_PACK_TAB_NONE);

  tapMenu(menu, 6);
  drainPool();
  EXPECT_FALSE(host()->isWindowOpen(MENU_TAG_HERO_PACK));
  EXPECT_EQ(HeroPack::shareHeroPack(), nullptr);
  EXPECT_NE(Backpack::shareBackpack(), nullptr);
  // Reopened, it is a fresh window.
  tapMenu(menu, 4);
  ASSERT_NE(HeroPack::shareHeroPack(), nullptr);
  EXPECT_EQ(HeroPack::shareHeroPack()->getCurrentTab(), HERO_PACK_TAB_NONE);
}

TEST_F(HeroPackSideMenuTest, ItsCloseButtonIsReachableBesideTheSideMenusUnfoldButton) {
  // The folded side menu's unfold button stays above every window it opens; a close button
  // beneath it could not be tapped.
  openHeroWindow();
  HeroPack* window = HeroPack::shareHeroPack();
  ASSERT_NE(window, nullptr);
  stepSeconds(1.0);

  tapWidget(engine::Widget::findByName(window->getChildByTag(HeroPack::MAIN_TAG), "Button_0"));
  stepSeconds(1.0);
  drainPool();
  EXPECT_FALSE(host()->isWindowOpen(MENU_TAG_HERO_PACK));
}

}  // namespace
