/*
 * Tests the bar that shows diamonds and gold, from the amounts in GameData to the digits on screen
 * and the saved values. The bar is added to the fixture's window host, its widgets are found by
 * name inside a layout child, and taps are sent to them. Many cases first let a second pass,
 * because the buttons are hidden and deaf to touch until their entrance has run. After that the
 * tests follow what a tap sets off: a sound, a prompt or a window.
 */
#include "front/menus/GemMenuLayer.h"

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "front/MenuFixture.h"
#include "front/menus/MoneyWindow.h"

namespace {

class GemMenuLayerTest : public fronttest::MenuFixture {
 protected:
  // Tag and drawing order are the same value, as with windows opened through the host.
  GemMenuLayer* openBar() {
    GemMenuLayer* bar = GemMenuLayer::createGemMenuLayer();
    host()->addChild(bar, MENU_TAG_GEM_MENU, MENU_TAG_GEM_MENU);
    return bar;
  }
  // Null once the layout has been removed, so the helpers built on it need the layout in place.
  static engine::Node* tree(GemMenuLayer* bar) { return bar->getChildByTag(GemMenuLayer::LAYOUT_TAG); }
  static engine::Widget* widget(GemMenuLayer* bar, const char* name) { return engine::Widget::findByName(tree(bar), name); }
  std::string diamondsShown(GemMenuLayer* bar) { return shownText(tree(bar), GemMenuLayer::DIAMOND_LABEL); }
  std::string goldShown(GemMenuLayer* bar) { return shownText(tree(bar), GemMenuLayer::GOLD_LABEL); }
};

TEST_F(GemMenuLayerTest, ShowsTheAmountsHeldAndIsTheCurrentBarWhileItLives) {
  GameData::getInstance()->currentDiamond = 140;
  GameData::getInstance()->currentGold = 2500;
  GemMenuLayer* bar = openBar();
  EXPECT_EQ(GemMenuLayer::shareGemMenuLayer(), bar);
  EXPECT_EQ(diamondsShown(bar), "140");
  EXPECT_EQ(goldShown(bar), "2500");
  bar->removeFromParent();
  drainPool();
  EXPECT_EQ(GemMenuLayer::shareGemMenuLayer(), nullptr);
}

// Until their entrance the buttons are not shown where they will settle.
TEST_F(GemMenuLayerTest, ButtonsStayHiddenUntilTheirEntrance) {
  GemMenuLayer* bar = openBar();
  // Five frames are just short of the 0.1 s delay; the sixth completes it and shows the buttons.
  step(5);
  for (const char* name : GemMenuButtons) EXPECT_FALSE(widget(bar, name)->isVisible()) << name;
  step();
  for (const char* name : GemMenuButtons) EXPECT_TRUE(widget(bar, name)->isVisible()) << name;
}

// One row of the change table: which currency, the amount held before, the change, and the amount
// after clamping.
struct CurrencyChange {
  bool diamonds;
  int held;
  int delta;
  int expected;
};

class GemMenuLayerChange : public GemMenuLayerTest, public ::testing::WithParamInterface<CurrencyChange> {};

// The digits always show what GameData holds after the change, which is also what is saved.
TEST_P(GemMenuLayerChange, ShowsAndSavesTheClampedAmount) {
  const CurrencyChange& change = GetParam();
  GameData* data = GameData::getInstance();
  (change.diamonds ? data->currentDiamond : data->currentGold) = change.held;
  // Opened after the amount is set, so that the bar starts out from the amount held.
  GemMenuLayer* bar = openBar();
  if (change.diamonds) {
    bar->updateDiamondWindow(change.delta);
    // The same value is checked in three places, in memory, on screen and on disk, so an update
    // that skips one of them fails.
    EXPECT_EQ(data->getCurrentDiamond(), change.expected);
    EXPECT_EQ(diamondsShown(bar), std::to_string(change.expected));
    EXPECT_EQ(savedOnDisk("currentDiamond"), change.expected);
  } else {
    bar->updateGoldWinodw(change.delta);
    EXPECT_EQ(data->getCurrentGold(), change.expected);
    EXPECT_EQ(goldShown(bar), std::to_string(change.expected));
    EXPECT_EQ(savedOnDisk("currentGold"), change.expected);
  }
}

// Results are held between 0 and 999999999: 10 - 18 = -8 becomes 0, and 999999990 + 300 =
// 1000000290 becomes 999999999. The last row reaches 0 exactly, without clamping.
INSTANTIATE_TEST_SUITE_P(Changes, GemMenuLayerChange,
                         ::testing::Values(CurrencyChange{true, 100, -18, 82}, CurrencyChange{true, 10, -18, 0},
                                           CurrencyChange{true, 999999990, 300, 999999999},
                                           CurrencyChange{false, 999990000, 60000, 999999999},
                                           CurrencyChange{false, 1000, 5000, 6000}, CurrencyChange{false, 1000, -1000, 0}));

TEST_F(GemMenuLayerTest, ChangesGameDataEvenWithoutItsLayout) {
  GameData::getInstance()->currentGold = 100;
  GemMenuLayer* bar = openBar();
  // With the layout gone there are no labels to write to, yet both updates still have to change
  // the data.
  bar->removeChildByTag(GemMenuLayer::LAYOUT_TAG);
  bar->updateGoldWinodw(50);
  bar->updateDiamondWindow(7);
  EXPECT_EQ(GameData::getInstance()->getCurrentGold(), 150);
  EXPECT_EQ(saved("currentDiamond"), 7);
}

TEST_F(GemMenuLayerTest, ButtonsTakeNoTouchBeforeTheirEntranceThenRiseIntoPlace) {
  GemMenuLayer* bar = openBar();
  engine::Widget* diamond = widget(bar, GemMenuLayer::DIAMOND_BUTTON);
  engine::Widget* gold = widget(bar, GemMenuLayer::GOLD_BUTTON);
  ASSERT_NE(diamond, nullptr);
  ASSERT_NE(gold, nullptr);
  // Read before the entrance moves the button, as this is the place it must come back to.
  const engine::Vec2 diamondHome = diamond->getPosition();
  // The button is still hidden, so the tap must not reach it; the sound count shows that.
  tapWidget(diamond);
  EXPECT_EQ(soundsPlayed(), 0u);

  step(6);  // the entrance runs 0.1 s after set-up
  EXPECT_EQ(diamond->getOpacity(), 0);
  // The entrance starts transparent and 25 above the resting place, dips to 33 below it after 0.4
  // s, and is home at full opacity by 0.8 s.
  EXPECT_FLOAT_EQ(diamond->getPositionY(), diamondHome.y + 25);
  stepSeconds(0.4);
  EXPECT_NEAR(diamond->getPositionY(), diamondHome.y - 33, 0.01);
  stepSeconds(0.4);
  EXPECT_EQ(diamond->getPosition(), diamondHome);
  EXPECT_EQ(diamond->getOpacity(), 255);
  EXPECT_TRUE(gold->isVisible());
  tapWidget(gold);
  EXPECT_EQ(soundsPlayed(), 1u);
}

TEST_F(GemMenuLayerTest, AButtonAboveTheWindowSettlesAHundredLower) {
  GemMenuLayer* bar = openBar();
  // Raised before the entrance runs, so that the button's resting place lies above the window's
  // top edge at 480.
  tree(bar)->setPositionY(40);
  engine::Widget* diamond = widget(bar, GemMenuLayer::DIAMOND_BUTTON);
  const float layoutY = diamond->getPositionY();
  // Guards the test's own set-up: button height plus the layout's 40 must pass 480, or the
  // lowering would not be tested.
  ASSERT_GT(layoutY + 40, 480);
  // Covers the 0.1 s delay and the 0.8 s movement with a little to spare.
  stepSeconds(1.0);
  EXPECT_FLOAT_EQ(diamond->getPositionY(), layoutY - 100);
}

TEST_F(GemMenuLayerTest, DiamondButtonSoundsAtOnceAndPromptsAfterTheReleaseAnimation) {
  GemMenuLayer* bar = openBar();
  stepSeconds(1.0);
  tapWidget(widget(bar, GemMenuLayer::DIAMOND_BUTTON));
  EXPECT_EQ(soundsPlayed(), 1u);
  // The sound comes with the tap, but the prompt waits for 15 frames, or 0.25 s; after 14 there
  // must be none.
  step(14);
  EXPECT_EQ(host()->getChildByTag(MENU_TAG_PROMPT), nullptr);
  step(1);
  auto* prompt = dynamic_cast<engine::Text*>(host()->getChildByTag(MENU_TAG_PROMPT));
  ASSERT_NE(prompt, nullptr);
  EXPECT_EQ(prompt->getString(), GemMenuLayer::DIAMOND_PROMPT);
  EXPECT_EQ(prompt->getPosition(), engine::Vec2(250, 350));
}

TEST_F(GemMenuLayerTest, GoldButtonOpensOneExchangeWindow) {
  GemMenuLayer* bar = openBar();
  stepSeconds(1.0);
  engine::Widget* gold = widget(bar, GemMenuLayer::GOLD_BUTTON);
  tapWidget(gold);
  step(14);
  EXPECT_FALSE(host()->isWindowOpen(MENU_TAG_MONEY_WINDOW));
  step(1);
  engine::Node* exchange = host()->getChildByTag(MENU_TAG_MONEY_WINDOW);
  ASSERT_NE(exchange, nullptr);
  EXPECT_EQ(exchange, MoneyWindow::shareMoneyWindow());
  EXPECT_EQ(exchange->getLocalZOrder(), MENU_TAG_MONEY_WINDOW);
  // Asks for the window a second time without a tap; the one already open has to stay, with no
  // second one added.
  bar->initGoldWindow();
  EXPECT_EQ(host()->getChildByTag(MENU_TAG_MONEY_WINDOW), exchange);
  size_t windows = 0;
  // The comparison adds 1 for each child with the tag and 0 for the others.
  for (engine::Node* child : host()->getChildren()) windows += child->getTag() == MENU_TAG_MONEY_WINDOW;
  EXPECT_EQ(windows, 1u);
}

TEST_F(GemMenuLayerTest, CancelledTouchOnlyAnimates) {
  GemMenuLayer* bar = openBar();
  stepSeconds(1.0);
  engine::Widget* diamond = widget(bar, GemMenuLayer::DIAMOND_BUTTON);
  const engine::Vec2 middle = centreOf(diamond);
  touchDown(0, middle.x, middle.y);
  step(3);
  // A button rests at scale 0.5, and the press shrinks it below that.
  EXPECT_LT(diamond->getScale(), 0.5f);
  // The cancel must bring the scale back to rest but trigger neither the sound nor the prompt of a
  // completed tap.
  touchCancel(0, middle.x, middle.y);
  stepSeconds(0.5);
  EXPECT_FLOAT_EQ(diamond->getScale(), 0.5f);
  EXPECT_EQ(soundsPlayed(), 0u);
  EXPECT_EQ(host()->getChildByTag(MENU_TAG_PROMPT), nullptr);
}

TEST_F(GemMenuLayerTest, TouchPhasesAreLoggedOnlyWhileTheDebugFlagIsSet) {
  GemMenuLayer* bar = openBar();
  stepSeconds(1.0);
  engine::Widget* diamond = widget(bar, GemMenuLayer::DIAMOND_BUTTON);
  tapWidget(diamond);
  EXPECT_FALSE(logs_.contains("TOUCH_EVENT_BEGAN"));
  // Set between two equal taps, so the single began and ended lines can only come from the second.
  GameData::getInstance()->touchLogOn = true;
  tapWidget(diamond);
  EXPECT_EQ(logs_.count("TOUCH_EVENT_BEGAN"), 1u);
  EXPECT_EQ(logs_.count("TOUCH_EVENT_ENDED"), 1u);
}

TEST_F(GemMenuLayerTest, LeavingTheTownTurnsTheDiamondButtonOffAndSlidesTheBarUp) {
  GemMenuLayer* bar = openBar();
  stepSeconds(1.0);
  engine::Node* layout = tree(bar);
  // Taken after the entrance, as the slide is measured from where the layout stands when the bar
  // leaves.
  const float startY = layout->getPositionY();
  bar->overGemMenu();
  EXPECT_FALSE(widget(bar, GemMenuLayer::DIAMOND_BUTTON)->isTouchEnabled());
  EXPECT_TRUE(widget(bar, GemMenuLayer::GOLD_BUTTON)->isTouchEnabled());
  // The bar is still fully opaque after 6 frames; 0.4 s later it has faded out and stands 100
  // higher.
  step(6);
  EXPECT_EQ(layout->getOpacity(), 255);
  stepSeconds(0.4);
  EXPECT_EQ(layout->getOpacity(), 0);
  EXPECT_FLOAT_EQ(layout->getPositionY(), startY + 100);
}

TEST_F(GemMenuLayerTest, ButtonOutFadesEachButtonAndLiftsIt) {
  GemMenuLayer* bar = openBar();
  stepSeconds(1.0);
  engine::Widget* gold = widget(bar, GemMenuLayer::GOLD_BUTTON);
  // The lift is measured from the settled height, so the entrance must be over before this is
  // read.
  const float settledY = gold->getPositionY();
  bar->buttonOut(0);
  stepSeconds(0.4);
  EXPECT_EQ(gold->getOpacity(), 0);
  EXPECT_FLOAT_EQ(gold->getPositionY(), settledY + 100);
}

}  // namespace
