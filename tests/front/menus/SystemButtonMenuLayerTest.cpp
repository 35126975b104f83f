/*
 * Checks the bottom bar from its reveal, one button per tick, through its taps to the leave for
 * the world map. The tests of the first fixture put the bar on a bare window host, where the leave
 * starts but cannot finish because the town's black cover is missing. The second fixture runs the
 * real town, so the fade, the change of scene and a failed build can be followed to the end. A
 * leave has a fixed order: the world map is built, the side menu folds and touch goes off, the
 * release animation plays, and only then do the menus slide away.
 */
#include "front/menus/SystemButtonMenuLayer.h"

#include <gtest/gtest.h>

#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/ui/Text.h"
#include "front/FrontSceneFixture.h"
#include "front/MenuFixture.h"
#include "front/common/FadeTips.h"
#include "front/menus/GemMenuLayer.h"
#include "front/menus/HeroMenuLayer.h"
#include "front/town/HomeCityLayer.h"
#include "front/town/HomeCityScene.h"
#include "front/worldmap/WorldMapScene.h"
#include "herowindow/LotteryAward.h"
#include "support/AssetsWithout.h"

namespace {

// The index is both the suffix of the widget's name and the button's turn in the reveal. What a
// tap does depends on the tag instead.
engine::Widget* barButton(SystemButtonMenuLayer* bar, int index) {
  return engine::Widget::findByName(bar->getChildByTag(SystemButtonMenuLayer::LAYOUT_TAG), "Button_" + std::to_string(index));
}

// Every button up to the match has to be present, since each one is dereferenced; after a button
// has been removed, look the others up by index. Gives null when no button has the tag.
engine::Widget* barButtonTagged(SystemButtonMenuLayer* bar, int tag) {
  for (int index = 0; index < SystemButtonMenuLayer::BUTTON_COUNT; ++index) {
    if (barButton(bar, index)->getTag() == tag) return barButton(bar, index);
  }
  return nullptr;
}

class SystemButtonMenuLayerTest : public fronttest::MenuFixture {
 protected:
  SystemButtonMenuLayer* openBar() {
    SystemButtonMenuLayer* bar = SystemButtonMenuLayer::createSystemButtonMenuLayer();
    host()->addChild(bar, MENU_TAG_SYSTEM_BUTTON_MENU, MENU_TAG_SYSTEM_BUTTON_MENU);
    return bar;
  }
  SystemButtonMenuLayer* revealedBar() {
    SystemButtonMenuLayer* bar = openBar();
    // Seven ticks of 0.1 s and the last button's movement of 0.8 s make 1.5 s, so all have come to
    // rest.
    stepSeconds(1.6);
    return bar;
  }
};

TEST_F(SystemButtonMenuLayerTest, RevealsOneButtonEveryTenthShowingOnlyTheWorldMapAndDrawButtons) {
  SystemButtonMenuLayer* bar = openBar();
  EXPECT_EQ(SystemButtonMenuLayer::shareSystemButtonMenuLayer(), bar);
  EXPECT_EQ(bar->getButtonIndex(), 0);
  // Taken before the first frame, while the button still stands where the layout put it; the
  // reveal moves it below the screen first.
  const engine::Vec2 home = barButton(bar, 3)->getPosition();
  for (int tick = 1; tick <= SystemButtonMenuLayer::BUTTON_COUNT; ++tick) {
    step(6);
    EXPECT_EQ(bar->getButtonIndex(), tick);
  }
  // The tick removes itself after the last button. Left running, it would go on counting past the
  // buttons.
  EXPECT_FALSE(bar->isScheduled(&SystemButtonMenuLayer::updateButton));
  for (int index = 0; index < SystemButtonMenuLayer::BUTTON_COUNT; ++index) {
    // All seven buttons use up a tick, but only 3 and 5 become visible, so there are gaps in what
    // the player sees.
    EXPECT_EQ(barButton(bar, index)->isVisible(), index == 3 || index == 5) << index;
  }
  EXPECT_EQ(barButtonTagged(bar, SystemButtonMenuLayer::WORLD_MAP_TAG), barButton(bar, 3));
  EXPECT_EQ(barButtonTagged(bar, SystemButtonMenuLayer::LOTTERY_TAG), barButton(bar, 5));
  stepSeconds(0.6);  // 0.8 s after its tick
  EXPECT_EQ(barButton(bar, 3)->getPosition(), home);
  EXPECT_EQ(barButton(bar, 3)->getOpacity(), 255);
}

// No button stands at its place before its reveal: the five never shown do not flash up, and
// the two shown appear only as they start to rise.
TEST_F(SystemButtonMenuLayerTest, ButtonsStayHiddenUntilTheirReveal) {
  SystemButtonMenuLayer* bar = openBar();
  for (int tick = 0; tick < SystemButtonMenuLayer::BUTTON_COUNT; ++tick) {
    // Starts at the current tick because lower indices have had their turn. After three ticks, for
    // example, buttons 3 to 6 must still be hidden.
    for (int index = tick; index < SystemButtonMenuLayer::BUTTON_COUNT; ++index) {
      EXPECT_FALSE(barButton(bar, index)->isVisible()) << "button " << index << " before tick " << tick + 1;
    }
    step(6);
  }
}

TEST_F(SystemButtonMenuLayerTest, EachButtonRisesFromBelowOvershootsAndDropsBack) {
  SystemButtonMenuLayer* bar = openBar();
  engine::Widget* worldMap = barButton(bar, 3);
  const engine::Vec2 home = worldMap->getPosition();
  step(24);  // its tick, the fourth
  // The fourth tick only puts the button at its start, transparent and at -100. It is at 100 after
  // 0.4 s, down at 0 after 0.6 s and home after 0.8 s.
  EXPECT_EQ(worldMap->getPosition(), engine::Vec2(home.x, -100));
  EXPECT_EQ(worldMap->getOpacity(), 0);
  stepSeconds(0.4);
  EXPECT_NEAR(worldMap->getPositionY(), 100, 0.01);
  stepSeconds(0.2);
  EXPECT_NEAR(worldMap->getPositionY(), 0, 0.01);
  stepSeconds(0.2);
  EXPECT_EQ(worldMap->getPosition(), home);
}

TEST_F(SystemButtonMenuLayerTest, AMissingButtonHoldsTheRevealAtItsIndex) {
  SystemButtonMenuLayer* bar = openBar();
  // Each tick looks for the button of the current index, so with this one gone the ticks can find
  // nothing at index 2.
  barButton(bar, 2)->removeFromParent();
  stepSeconds(1.0);
  // One second is enough for ten ticks, more than the seven buttons need, yet the index has not
  // gone past the gap.
  EXPECT_EQ(bar->getButtonIndex(), 2);
  // The world-map button was never readied: a tap on it does nothing.
  tapWidget(barButton(bar, 3));
  EXPECT_EQ(soundsPlayed(), 0u);
}

TEST_F(SystemButtonMenuLayerTest, AShownButtonOfAnotherTagPromptsWhereTheFingerLifted) {
  SystemButtonMenuLayer* bar = revealedBar();
  engine::Widget* button = barButton(bar, 5);
  // The bar has no action for this tag, so the tap falls through to the prompt. The button itself
  // stays visible and touchable, as button 5 is after the reveal.
  button->setTag(4);
  // Off the centre on purpose: a prompt placed at the button's middle would fail the position
  // check below.
  const engine::Vec2 lifted = centreOf(button) + engine::Vec2(5, -3);
  tap(lifted.x, lifted.y);
  // The prompt is hung on the window host and not on the bar.
  auto* prompt = dynamic_cast<engine::Text*>(host()->getChildByTag(MENU_TAG_PROMPT));
  ASSERT_NE(prompt, nullptr);
  EXPECT_EQ(prompt->getString(), SystemButtonMenuLayer::IDLE_PROMPT);
  EXPECT_EQ(prompt->getPosition(), lifted);
  EXPECT_EQ(soundsPlayed(), 1u);
}

TEST_F(SystemButtonMenuLayerTest, TheDrawButtonOpensTheDrawWindowUnlessOneIsOpen) {
  SystemButtonMenuLayer* bar = revealedBar();
  engine::Widget* draw = barButtonTagged(bar, SystemButtonMenuLayer::LOTTERY_TAG);
  tapWidget(draw);
  auto* opened = dynamic_cast<LotteryAward*>(host()->getChildByTag(MENU_TAG_LOTTERY_AWARD));
  ASSERT_NE(opened, nullptr);
  EXPECT_EQ(opened->getLocalZOrder(), MENU_TAG_LOTTERY_AWARD);
  EXPECT_EQ(soundsPlayed(), 1u);

  // Clears the tag first, so that the lookup after the second tap can find only the plain node or
  // a window newly made.
  opened->removeFromParent();
  engine::Node* open = engine::Node::create();
  host()->addChild(open, MENU_TAG_LOTTERY_AWARD, MENU_TAG_LOTTERY_AWARD);
  tapWidget(draw);
  // The same node as before the tap: the draw window was neither opened again nor put in its
  // place.
  EXPECT_EQ(host()->getChildByTag(MENU_TAG_LOTTERY_AWARD), open);
  EXPECT_EQ(soundsPlayed(), 2u);
  // The bar stays usable.
  EXPECT_TRUE(draw->isTouchEnabled());
}

TEST_F(SystemButtonMenuLayerTest, ACancelledTouchOnlyAnimates) {
  SystemButtonMenuLayer* bar = revealedBar();
  engine::Widget* worldMap = barButton(bar, 3);
  const engine::Vec2 middle = centreOf(worldMap);
  touchDown(0, middle.x, middle.y);
  // Three frames let the press animation begin, so the cancel has a changed scale to bring back.
  step(3);
  touchCancel(0, middle.x, middle.y);
  stepSeconds(1.0);
  EXPECT_EQ(soundsPlayed(), 0u);
  EXPECT_TRUE(worldMap->isTouchEnabled());
  // Back at the resting scale of 0.5, with no sound and with touch still on, so a cancel starts no
  // action.
  EXPECT_FLOAT_EQ(worldMap->getScale(), 0.5f);
}

// The world-map button folds an unfolded side menu at once and switches the bar off before its
// release animation; without a town there is no cover to fade, so the town stays.
TEST_F(SystemButtonMenuLayerTest, TheWorldMapButtonFoldsTheSideMenuAtOnceAndSwitchesTheBarOff) {
  // The leave reaches into the side menu and the currency bar as well, so both have to be on the
  // host.
  HeroMenuLayer* side = HeroMenuLayer::createHeroMenuLayer();
  host()->addChild(side, MENU_TAG_HERO_MENU, MENU_TAG_HERO_MENU);
  GemMenuLayer* currency = GemMenuLayer::createGemMenuLayer();
  host()->addChild(currency, MENU_TAG_GEM_MENU, MENU_TAG_GEM_MENU);
  // The 1.6 s of the reveal also bring in the side menu's unfold button, which is tapped next.
  SystemButtonMenuLayer* bar = revealedBar();
  tapWidget(engine::Widget::findByName(side->getChildByTag(HeroMenuLayer::LAYOUT_TAG), HeroMenuLayer::UNFOLD_BUTTON));
  ASSERT_TRUE(side->getIsShow());

  tapWidget(barButton(bar, 3));
  EXPECT_FALSE(side->getIsShow());
  for (int index = 0; index < SystemButtonMenuLayer::BUTTON_COUNT; ++index) {
    EXPECT_FALSE(barButton(bar, index)->isTouchEnabled()) << index;
  }
  // Folding and switching off come with the tap, but the sliding out waits for the release
  // animation. This check and the one after the 15 frames, 0.25 s, mark both sides of that wait.
  EXPECT_FALSE(side->isScheduled(&HeroMenuLayer::buttonOut));
  step(15);  // the release animation ends: the leave begins
  EXPECT_TRUE(side->isScheduled(&HeroMenuLayer::buttonOut));
  EXPECT_TRUE(currency->isScheduled(&GemMenuLayer::updateButtonOver));
  EXPECT_TRUE(bar->isScheduled(&SystemButtonMenuLayer::updateButtonOver));
  engine::Node* buttons = bar->getChildByTag(SystemButtonMenuLayer::LAYOUT_TAG);
  const float startY = buttons->getPositionY();
  // The leave waits 0.1 s and then takes 0.5 s to move the buttons down by 120 while they fade
  // out.
  stepSeconds(0.1 + 0.5);
  EXPECT_FLOAT_EQ(buttons->getPositionY(), startY - 120);
  EXPECT_EQ(buttons->getOpacity(), 0);
  stepSeconds(1.0);
  // Without the town's black cover the leave stops there.
  EXPECT_EQ(WorldMapScene::shareWorldMapScene(), nullptr);
  // The layout is still the same node: the bar is emptied only when the world map really takes
  // over.
  EXPECT_EQ(bar->getChildByTag(SystemButtonMenuLayer::LAYOUT_TAG), buttons);
}

class SystemButtonMenuLayerTownTest : public fronttest::FrontSceneFixture {
 protected:
  // The save has to be read and the sound's folder added to the search path before a town is
  // created, so both are done in the constructor.
  SystemButtonMenuLayerTownTest() {
    readSave();
    sounds_.write("80.mp3", "click");
    engine::FileUtils::getInstance().addSearchPath(sounds_.path());
  }
  // The town, faded in, with its menus revealed.
  HomeCityScene* enterTown() {
    HomeCityScene* town = HomeCityScene::create();
    director().replaceScene(town);
    // The first part is the fade of the scene change, the second the time the bar needs to reveal
    // its buttons.
    stepSeconds(0.5 + 1.6);
    return town;
  }
  // A member and not a local, because its path stays in the search path and the folder has to
  // exist for the whole test.
  testsupport::TempDir sounds_;
};

TEST_F(SystemButtonMenuLayerTownTest, LeavingFadesTheTownToBlackAndEntersTheWorldMapOnceUnderADoubleTap) {
  HomeCityScene* town = enterTown();
  SystemButtonMenuLayer* bar = SystemButtonMenuLayer::shareSystemButtonMenuLayer();
  ASSERT_NE(bar, nullptr);
  engine::Node* cover = HomeCityLayer::shareHomeCityLayer()->getChildByTag(HomeCityLayer::COVER_TAG);
  // The cover is there from the start but transparent, so any opacity later on comes from the
  // leave.
  ASSERT_EQ(cover->getOpacity(), 0);
  engine::Widget* worldMap = barButtonTagged(bar, SystemButtonMenuLayer::WORLD_MAP_TAG);
  const engine::Vec2 middle = fronttest::MenuFixture::centreOf(worldMap);
  // Switched off here so that the check further down shows the change of scene turning it on
  // again.
  director().setDepthTest(false);
  // The second tap comes while the first one's release animation still plays.
  tap(middle.x, middle.y);
  // Ten frames are fewer than the 15 of the release animation, so the second tap falls inside it.
  step(10);
  tap(middle.x, middle.y);

  // The release animation, 0.1 s, then the 0.7 s fade to black.
  stepSeconds(0.25 + 0.1 + 0.35 - 10 / 60.0);
  // 0.7 s after the first tap the fade has run for 0.35 of its 0.7 s, so the opacity lies strictly
  // between the two ends.
  EXPECT_GT(cover->getOpacity(), 0);
  EXPECT_LT(cover->getOpacity(), 255);
  // The world map is built already, but until it takes over the town's own host is named.
  EXPECT_EQ(WorldMapScene::shareWorldMapScene(), nullptr);
  EXPECT_EQ(GameUI::shareGameUI(), town->getChildByTag(HomeCityScene::HOST_TAG));
  // Covers the remaining 0.35 s of the fade with 0.05 s to spare.
  stepSeconds(0.4);
  EXPECT_EQ(cover->getOpacity(), 255);
  WorldMapScene* map = WorldMapScene::shareWorldMapScene();
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(GameUI::shareGameUI(), map->getHost());
  // The old bar has given up its layout by the time the world map is the live one.
  EXPECT_EQ(bar->getChildrenCount(), 0u);
  EXPECT_TRUE(director().isDepthTestEnabled());
  stepSeconds(WorldMapScene::ENTRY_FADE_SECONDS + 2.0);
  // One world map was asked for: a second would have become the live one.
  EXPECT_EQ(WorldMapScene::shareWorldMapScene(), map);
  EXPECT_EQ(director().getRunningScene(), map);
  // The town may be destroyed by now, so its pointer is only compared and never followed.
  EXPECT_NE(director().getRunningScene(), town);
}

// The world map is built before anything of the town goes: without its back button's layout it
// cannot be, and the town stays as it was, the bar's buttons shown and touchable, its menus in
// place, its host still named, with a tip.
TEST_F(SystemButtonMenuLayerTownTest, AWorldMapThatCannotBeBuiltLeavesTheTownAsItWas) {
  HomeCityScene* town = enterTown();
  SystemButtonMenuLayer* bar = SystemButtonMenuLayer::shareSystemButtonMenuLayer();
  ASSERT_NE(bar, nullptr);
  // The host, the layout and its position are noted before the tap, so that the checks below can
  // ask for the very same ones.
  GameUI* host = GameUI::shareGameUI();
  engine::Node* buttons = bar->getChildByTag(SystemButtonMenuLayer::LAYOUT_TAG);
  const engine::Vec2 buttonsAt = buttons->getPosition();
  engine::Node* cover = HomeCityLayer::shareHomeCityLayer()->getChildByTag(HomeCityLayer::COVER_TAG);
  engine::Widget* worldMap = barButtonTagged(bar, SystemButtonMenuLayer::WORLD_MAP_TAG);
  {
    // The layout file is missing only inside this block. The build therefore has to be tried
    // during the tap itself, since a later try would find the file again.
    testsupport::AssetsWithout noBackButton(KIVOTRA_ASSETS_DIR, {"u03_1.json"});
    const engine::Vec2 middle = fronttest::MenuFixture::centreOf(worldMap);
    tap(middle.x, middle.y);
  }
  // Looks among the town's direct children by type, as the tip belongs to the scene and not to the
  // bar.
  auto tipShown = [&] {
    for (engine::Node* child : town->getChildren()) {
      if (dynamic_cast<FadeTips*>(child) != nullptr) return true;
    }
    return false;
  };
  EXPECT_TRUE(tipShown());
  // Longer than a whole leave, which takes 0.25 + 0.1 + 0.7 = 1.05 s, so a leave wrongly begun
  // would show in the checks that follow.
  stepSeconds(2.0);
  EXPECT_TRUE(logs_.contains("the world map cannot be built"));
  EXPECT_EQ(director().getRunningScene(), town);
  EXPECT_FALSE(director().isSceneChangePending() || director().isInTransition());
  EXPECT_EQ(WorldMapScene::shareWorldMapScene(), nullptr);
  EXPECT_EQ(GameUI::shareGameUI(), host);
  EXPECT_EQ(bar->getChildByTag(SystemButtonMenuLayer::LAYOUT_TAG), buttons);
  EXPECT_EQ(buttons->getPosition(), buttonsAt);
  EXPECT_EQ(buttons->getOpacity(), 255);
  for (int index : SystemButtonMenuLayer::SHOWN_BUTTONS) {
    EXPECT_TRUE(barButton(bar, index)->isVisible()) << index;
    EXPECT_TRUE(barButton(bar, index)->isTouchEnabled()) << index;
  }
  EXPECT_EQ(cover->getOpacity(), 0);
  // The other two menus must not have been told to leave either; otherwise the town would remain
  // without them.
  EXPECT_FALSE(HeroMenuLayer::shareHeroMenuLayer()->isScheduled(&HeroMenuLayer::buttonOut));
  EXPECT_FALSE(GemMenuLayer::shareGemMenuLayer()->isScheduled(&GemMenuLayer::updateButtonOver));
}

}  // namespace
