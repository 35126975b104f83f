/*
 * Exercises the side menu through taps, stepped frames and direct calls, and checks what a player
 * would see after each. Most tests start from settledMenu, tap one of the two buttons that trade
 * places, and then hand the menu to expectFolded or expectUnfolded, which together define the two
 * resting states. The cover and the overlay hang on the window host beside the menu, so they are
 * looked up there and outlive a single fold. The count of sounds played serves as proof of whether
 * a tap was handled. Later tests cover leaving the town, a menu that is gone and a missing host.
 */
#include "front/menus/HeroMenuLayer.h"

#include <gtest/gtest.h>

#include "front/MenuFixture.h"

namespace {

constexpr float UNFOLD_X = 752;  // the unfold button's place in the layout

class HeroMenuLayerTest : public fronttest::MenuFixture {
 protected:
  // Returns before any frame has run, so the entrance has not begun and the unfold button is still
  // hidden.
  HeroMenuLayer* openMenu() {
    HeroMenuLayer* menu = HeroMenuLayer::createHeroMenuLayer();
    host()->addChild(menu, MENU_TAG_HERO_MENU, MENU_TAG_HERO_MENU);
    return menu;
  }
  // A menu whose unfold button has finished its entrance.
  HeroMenuLayer* settledMenu() {
    HeroMenuLayer* menu = openMenu();
    // The entrance waits 0.1 s and then moves for 0.4 s twice, 0.9 s in all, so one second leaves
    // a small margin.
    stepSeconds(1.0);
    return menu;
  }
  // Searches the layout below the menu, not the menu itself. The callers dereference the result
  // directly, so the name has to be one that the layout holds.
  static engine::Widget* widget(HeroMenuLayer* menu, const char* name) {
    return engine::Widget::findByName(menu->getChildByTag(HeroMenuLayer::LAYOUT_TAG), name);
  }
  static engine::Widget* unfoldButton(HeroMenuLayer* menu) { return widget(menu, HeroMenuLayer::UNFOLD_BUTTON); }
  static engine::Widget* foldButton(HeroMenuLayer* menu) { return widget(menu, HeroMenuLayer::FOLD_BUTTON); }
  // The cover is a child of the host, so it can be found only while the host holds it.
  engine::Widget* coverImage() const {
    return engine::Widget::findByName(host()->getChildByTag(MENU_TAG_SIDE_MENU_COVER), HeroMenuLayer::COVER_IMAGE);
  }
  // Null until an unfold with a window open has made the overlay; the tests rely on that null.
  // overlayButton may be used only once this is non-null.
  engine::Node* overlay() const { return host()->getChildByTag(MENU_TAG_SIDE_MENU_OVERLAY); }
  engine::Widget* overlayButton() const { return engine::Widget::findByName(overlay(), HeroMenuLayer::OVERLAY_BUTTON); }
  // A window the side menu did not open stands in for any open window under that tag.
  engine::Node* windowOpenUnder(MenuWindowTag tag) {
    engine::Node* window = engine::Node::create();
    host()->addChild(window, tag, tag);
    return window;
  }
  // Called straight after a tap, because the buttons trade places without an animation. Of the
  // fold button only the position is checked: the two ways of folding differ in whether they hide
  // it, but both leave it at 752 plus the shift.
  static void expectFolded(HeroMenuLayer* menu) {
    EXPECT_FALSE(menu->getIsShow());
    EXPECT_TRUE(unfoldButton(menu)->isVisible());
    EXPECT_FLOAT_EQ(unfoldButton(menu)->getPositionX(), UNFOLD_X);
    // Folded by its own button the fold button is hidden; folded from elsewhere it is parked
    // off screen.
    EXPECT_FLOAT_EQ(foldButton(menu)->getPositionX(), UNFOLD_X + HeroMenuLayer::BUTTON_SHIFT);
    EXPECT_FALSE(widget(menu, HeroMenuLayer::PANEL_IMAGE)->isVisible());
    // Visibility and touch are separate flags, and a button may have one without the other, so
    // both are checked. The streamed name tells which button failed.
    for (const SideMenuWindowButton& entry : SideMenuWindowButtons) {
      EXPECT_FALSE(widget(menu, entry.name)->isVisible()) << entry.name;
      EXPECT_FALSE(widget(menu, entry.name)->isTouchEnabled()) << entry.name;
    }
  }
  // The mirror of expectFolded: the fold button now stands at 752 and the unfold button is both
  // hidden and moved aside by the shift.
  static void expectUnfolded(HeroMenuLayer* menu) {
    EXPECT_TRUE(menu->getIsShow());
    EXPECT_FALSE(unfoldButton(menu)->isVisible());
    EXPECT_FLOAT_EQ(unfoldButton(menu)->getPositionX(), UNFOLD_X + HeroMenuLayer::BUTTON_SHIFT);
    EXPECT_TRUE(foldButton(menu)->isVisible());
    EXPECT_FLOAT_EQ(foldButton(menu)->getPositionX(), UNFOLD_X);
    EXPECT_TRUE(widget(menu, HeroMenuLayer::PANEL_IMAGE)->isVisible());
    for (const SideMenuWindowButton& entry : SideMenuWindowButtons) {
      EXPECT_TRUE(widget(menu, entry.name)->isVisible()) << entry.name;
      EXPECT_TRUE(widget(menu, entry.name)->isTouchEnabled()) << entry.name;
    }
  }
  // The table of buttons gives names while the table of windows refers to buttons by tag, so this
  // walks the names and compares the tags found in the layout. Gives null when no button carries
  // the tag.
  static engine::Widget* windowButtonTagged(HeroMenuLayer* menu, int tag) {
    for (const SideMenuWindowButton& entry : SideMenuWindowButtons) {
      if (widget(menu, entry.name)->getTag() == tag) return widget(menu, entry.name);
    }
    return nullptr;
  }
};

TEST_F(HeroMenuLayerTest, SetUpHangsTheHiddenCoverAndEntersTheUnfoldButtonAfterATenth) {
  HeroMenuLayer* menu = openMenu();
  EXPECT_EQ(HeroMenuLayer::shareHeroMenuLayer(), menu);
  engine::Node* cover = host()->getChildByTag(MENU_TAG_SIDE_MENU_COVER);
  ASSERT_NE(cover, nullptr);
  EXPECT_EQ(cover->getLocalZOrder(), MENU_TAG_SIDE_MENU_COVER);
  EXPECT_EQ(coverImage()->getOpacity(), 0);
  EXPECT_FALSE(menu->getIsShow());
  EXPECT_EQ(menu->getWindowState(), SIDE_MENU_HERO_PACK);

  // Until the entrance the unfold button is neither shown nor handled.
  EXPECT_FALSE(unfoldButton(menu)->isVisible());
  // The button is in the layout but not yet shown; a handled tap would have played a sound and
  // unfolded the menu.
  tapWidget(unfoldButton(menu));
  EXPECT_EQ(soundsPlayed(), 0u);
  EXPECT_FALSE(menu->getIsShow());

  // Six frames at sixty a second make the tenth of a second before the entrance.
  step(6);
  EXPECT_TRUE(unfoldButton(menu)->isVisible());
  EXPECT_EQ(unfoldButton(menu)->getOpacity(), 0);
  // The path starts at 752 + 80 = 832, 60 above the resting height and fully transparent,
  // overshoots to 712 after 0.4 s and settles at 752 after another 0.4 s.
  EXPECT_EQ(unfoldButton(menu)->getPosition(), engine::Vec2(UNFOLD_X + 80, 460));
  stepSeconds(0.4);
  EXPECT_NEAR(unfoldButton(menu)->getPositionX(), UNFOLD_X - 40, 0.01);
  stepSeconds(0.4);
  expectFolded(menu);
  EXPECT_EQ(unfoldButton(menu)->getPosition(), engine::Vec2(UNFOLD_X, 400));
  EXPECT_EQ(unfoldButton(menu)->getOpacity(), 255);
}

TEST_F(HeroMenuLayerTest, UnfoldAndFoldWithNoWindowOpenFadeTheCoverAndMakeNoOverlay) {
  HeroMenuLayer* menu = settledMenu();
  tapWidget(unfoldButton(menu));
  expectUnfolded(menu);
  EXPECT_EQ(soundsPlayed(), 1u);
  // An overlay is made only for an unfold over an open window; here the cover fades in instead.
  EXPECT_EQ(overlay(), nullptr);
  stepSeconds(0.3);
  EXPECT_EQ(coverImage()->getOpacity(), 255);

  tapWidget(foldButton(menu));
  expectFolded(menu);
  stepSeconds(0.3);
  EXPECT_EQ(coverImage()->getOpacity(), 0);
  EXPECT_EQ(soundsPlayed(), 2u);

  // And round again: the buttons trade places the same way every time.
  tapWidget(unfoldButton(menu));
  expectUnfolded(menu);
}

TEST_F(HeroMenuLayerTest, WindowButtonsPopOneAfterAnother) {
  HeroMenuLayer* menu = settledMenu();
  tapWidget(unfoldButton(menu));
  step(6);  // 0.1 s: the first button has popped and settled, the last is still swelling
  // The resting scale is 0.5, so a larger value means that the button is still in its pop.
  // Comparing the first button with the last shows that the pops are staggered.
  EXPECT_FLOAT_EQ(widget(menu, SideMenuWindowButtons[0].name)->getScale(), 0.5f);
  EXPECT_GT(widget(menu, SideMenuWindowButtons[3].name)->getScale(), 0.5f);
  stepSeconds(0.3);
  for (const SideMenuWindowButton& entry : SideMenuWindowButtons) {
    EXPECT_FLOAT_EQ(widget(menu, entry.name)->getScale(), 0.5f) << entry.name;
  }
}

TEST_F(HeroMenuLayerTest, WithAWindowOpenTheOverlayIsMadeOnceActivatedAndFoldsTheMenu) {
  HeroMenuLayer* menu = settledMenu();
  // The window has to be under the host before the unfold, since that is when the menu picks
  // between overlay and cover.
  windowOpenUnder(MENU_TAG_HERO_PACK);
  tapWidget(unfoldButton(menu));
  engine::Node* first = overlay();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->getLocalZOrder(), MENU_TAG_SIDE_MENU_OVERLAY);
  EXPECT_TRUE(overlayButton()->isTouchEnabled());
  stepSeconds(0.3);
  EXPECT_EQ(overlayButton()->getOpacity(), 200);
  // With a window open the overlay does the darkening, so the cover stays fully transparent.
  EXPECT_EQ(coverImage()->getOpacity(), 0);

  // A tap on the overlay's free area folds the menu; its phases are logged whatever the flag.
  tap(100, 100);
  expectFolded(menu);
  EXPECT_TRUE(logs_.contains("TOUCH_EVENT_ENDED"));
  EXPECT_EQ(soundsPlayed(), 2u);
  // The overlay is kept and only sent to its inactive z with touch off, so a later unfold can
  // bring the same node back.
  EXPECT_EQ(first->getLocalZOrder(), HeroMenuLayer::OVERLAY_INACTIVE_Z);
  EXPECT_FALSE(overlayButton()->isTouchEnabled());
  stepSeconds(0.3);
  EXPECT_EQ(overlayButton()->getOpacity(), 0);
  // Put away, the overlay catches nothing.
  tap(100, 100);
  EXPECT_EQ(soundsPlayed(), 2u);

  tapWidget(unfoldButton(menu));
  EXPECT_EQ(overlay(), first);
  EXPECT_EQ(first->getLocalZOrder(), MENU_TAG_SIDE_MENU_OVERLAY);
  // A lookup by tag gives one node even if several share the tag, so a duplicate shows up only by
  // counting the children.
  size_t overlays = 0;
  for (engine::Node* child : host()->getChildren()) overlays += child->getTag() == MENU_TAG_SIDE_MENU_OVERLAY;
  EXPECT_EQ(overlays, 1u);
}

TEST_F(HeroMenuLayerTest, EveryWindowButtonOpensItsWindowFoldsAndLeavesTheMenuUsable) {
  HeroMenuLayer* menu = settledMenu();
  tapWidget(unfoldButton(menu));
  // Each pass begins and ends unfolded, which also shows that the menu can be used again after
  // every window. The test closes no window between passes.
  for (const SideMenuWindowEntry& entry : SideMenuWindowEntries) {
    // Without this, a message from an earlier window would be blamed on the current one.
    logs_.clear();
    tapWidget(windowButtonTagged(menu, entry.buttonTag));
    EXPECT_FALSE(logs_.contains("not available")) << entry.title;
    EXPECT_EQ(menu->getWindowState(), entry.window);
    EXPECT_TRUE(host()->isWindowOpen(entry.hostTag)) << entry.title;
    expectFolded(menu);
    tapWidget(unfoldButton(menu));
    expectUnfolded(menu);
  }
}

TEST_F(HeroMenuLayerTest, AWindowButtonWhoseWindowIsOpenCreatesNothingAndOnlyFolds) {
  HeroMenuLayer* menu = settledMenu();
  // Put up before the tap, so the host already has a node under the backpack's tag when button 6
  // asks for it.
  engine::Node* bag = windowOpenUnder(MENU_TAG_BACKPACK);
  tapWidget(unfoldButton(menu));
  tapWidget(windowButtonTagged(menu, 6));
  expectFolded(menu);
  // The window state moves only when a window is opened, so it keeps its starting value.
  EXPECT_EQ(menu->getWindowState(), SIDE_MENU_HERO_PACK);
  EXPECT_EQ(host()->getChildByTag(MENU_TAG_BACKPACK), bag);
  EXPECT_FALSE(logs_.contains("not available"));
  // The fold put the overlay away again.
  EXPECT_EQ(overlay()->getLocalZOrder(), HeroMenuLayer::OVERLAY_INACTIVE_Z);
}

TEST_F(HeroMenuLayerTest, FoldingFromOtherScreensIsSafeInEveryState) {
  HeroMenuLayer* menu = settledMenu();
  // The menu is folded already: this call has to leave positions, visibility and scale as they
  // are.
  menu->buttonOCurl();
  expectFolded(menu);
  EXPECT_EQ(unfoldButton(menu)->getScale(), 0.5f);

  tapWidget(unfoldButton(menu));
  menu->buttonOCurl();
  expectFolded(menu);
  stepSeconds(0.3);
  EXPECT_EQ(coverImage()->getOpacity(), 0);
  EXPECT_FLOAT_EQ(unfoldButton(menu)->getScale(), 0.5f);
  // The unfold button works again after the fold from outside.
  tapWidget(unfoldButton(menu));
  expectUnfolded(menu);
}

// A tap during the entrance used to leave the moving unfold button to finish its slide while
// hidden, so the fold put it 200 left of its place, in the middle of the screen.
TEST_F(HeroMenuLayerTest, UnfoldingDuringTheEntranceLeavesTheButtonsInTheirPlaces) {
  HeroMenuLayer* menu = openMenu();
  // The entrance runs from 0.1 s to 0.9 s, so at 0.4 s the button is in mid-slide; the assertion
  // below makes sure of it.
  stepSeconds(0.4);
  ASSERT_TRUE(unfoldButton(menu)->getNumberOfRunningActions() > 0);
  tapWidget(unfoldButton(menu));
  expectUnfolded(menu);
  // Longer than the 0.5 s the entrance had left, so a slide still running would have moved the
  // button by now.
  stepSeconds(1.0);
  expectUnfolded(menu);
  tapWidget(foldButton(menu));
  expectFolded(menu);
  // The entrance also fades the button in from 0, so an interrupted one must not leave it half
  // transparent.
  EXPECT_EQ(unfoldButton(menu)->getOpacity(), 255);
}

TEST_F(HeroMenuLayerTest, LeavingTheTownSwitchesEveryButtonOffAndSlidesTheUnfoldButtonOut) {
  HeroMenuLayer* menu = settledMenu();
  HeroMenuLayer::overHeroMenu();
  for (const char* name : {"Button_0", "Button_1", "Button_2", "Button_3", "Button_4", "Button_5"}) {
    EXPECT_FALSE(widget(menu, name)->isTouchEnabled()) << name;
  }
  // The leave waits the same tenth of a second as the entrance. The button then turns transparent,
  // reaches 832 and 460 after 0.4 s, and is opaque again 0.4 s later.
  step(6);
  EXPECT_EQ(unfoldButton(menu)->getOpacity(), 0);
  stepSeconds(0.4);
  EXPECT_EQ(unfoldButton(menu)->getPosition(), engine::Vec2(UNFOLD_X + 80, 460));
  stepSeconds(0.4);
  EXPECT_EQ(unfoldButton(menu)->getOpacity(), 255);
  tapWidget(unfoldButton(menu));
  EXPECT_FALSE(menu->getIsShow());
}

TEST_F(HeroMenuLayerTest, AnUnfoldButtonAlreadyOffScreenStaysWhereItIsWhenTheTownIsLeft) {
  HeroMenuLayer* menu = settledMenu();
  tapWidget(unfoldButton(menu));
  HeroMenuLayer::overHeroMenu();
  stepSeconds(1.0);
  // A height of 400 instead of 460, together with the unchanged x, shows that the slide out never
  // touched the button.
  EXPECT_EQ(unfoldButton(menu)->getPosition(), engine::Vec2(UNFOLD_X + HeroMenuLayer::BUTTON_SHIFT, 400));
}

TEST_F(HeroMenuLayerTest, WithoutALiveSideMenuLeavingDoesNothing) {
  HeroMenuLayer* menu = openMenu();
  menu->removeFromParent();
  // Removal from the parent alone may leave the menu alive until the pool is drained; only its
  // destruction clears the shared pointer.
  drainPool();
  EXPECT_EQ(HeroMenuLayer::shareHeroMenuLayer(), nullptr);
  HeroMenuLayer::overHeroMenu();
  // Twelve frames, 0.2 s, go past the tenth after which a live menu would begin to leave.
  step(12);
}

TEST_F(HeroMenuLayerTest, WithoutAWindowHostTheMenuStillFoldsAndUnfolds) {
  host()->removeFromParent();
  drainPool();
  ASSERT_EQ(GameUI::shareGameUI(), nullptr);
  HeroMenuLayer* menu = HeroMenuLayer::createHeroMenuLayer();
  // With the host gone the menu hangs on the scene itself, so every lookup of cover, overlay and
  // windows has no host to go to.
  scene()->addChild(menu, MENU_TAG_HERO_MENU);
  stepSeconds(1.0);
  tapWidget(unfoldButton(menu));
  expectUnfolded(menu);
  tapWidget(windowButtonTagged(menu, 10));
  expectFolded(menu);
  // No window could be opened, so the state stays at its starting value although the tap folded
  // the menu.
  EXPECT_EQ(menu->getWindowState(), SIDE_MENU_HERO_PACK);
}

}  // namespace
