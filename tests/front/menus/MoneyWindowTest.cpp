/*
 * Checks that diamonds are exchanged for gold correctly at both limits, too few diamonds and too
 * much gold, and that the window opens, closes and blocks taps as it should. Purchases pass
 * through the currency bar, so the fixture puts one on the host before each test. A typical test
 * sets the amounts with holding, opens the window, taps an offer found by its tag and compares
 * memory, save and displayed digits with expectHeld. The diamond window is tested with the same
 * helpers because it has the same layout tag and button names.
 */
#include "front/menus/MoneyWindow.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/SceneDrawer.h"
#include "front/MenuFixture.h"
#include "front/common/FadeTips.h"
#include "front/menus/GemMenuLayer.h"
#include "front/menus/GemsWindow.h"

namespace {

class MoneyWindowTest : public fronttest::MenuFixture {
 protected:
  // The bar has to be there before a window is used: without it an offer changes neither amount,
  // as one of the tests below shows.
  void SetUp() override {
    bar_ = GemMenuLayer::createGemMenuLayer();
    host()->addChild(bar_, MENU_TAG_GEM_MENU, MENU_TAG_GEM_MENU);
  }
  MoneyWindow* openExchange() {
    // The cast is unchecked. It holds because the creator passed along with this tag makes a
    // MoneyWindow; a window of another type already open under the tag would break it.
    auto* window = static_cast<MoneyWindow*>(
        host()->openWindow(MENU_TAG_MONEY_WINDOW, [] { return MoneyWindow::createMoneyWindow(); }));
    stepSeconds(0.6);  // fully open
    return window;
  }
  static engine::Node* tree(engine::Node* window) { return window->getChildByTag(OfferWindow::LAYOUT_TAG); }
  // Tries each known button name and skips those the layout lacks, since an offer is identified by
  // its tag and not by its name. Gives null when no button has the tag.
  static engine::Widget* buttonTagged(engine::Node* window, int tag) {
    for (const char* name : OfferWindow::BUTTON_NAMES) {
      engine::Widget* button = engine::Widget::findByName(tree(window), name);
      if (button && button->getTag() == tag) return button;
    }
    return nullptr;
  }
  // Writes the fields directly, past the bar and the save. The digits on the bar stay as they were
  // until the bar is next updated.
  void holding(int diamonds, int gold) {
    GameData::getInstance()->currentDiamond = diamonds;
    GameData::getInstance()->currentGold = gold;
  }
  // GameData, the save and the bar's digits agree on both amounts.
  void expectHeld(int diamonds, int gold) {
    EXPECT_EQ(GameData::getInstance()->getCurrentDiamond(), diamonds);
    EXPECT_EQ(GameData::getInstance()->getCurrentGold(), gold);
    // Reads the save back, so a purchase that changed memory alone would fail here.
    EXPECT_EQ(savedOnDisk("currentDiamond"), diamonds);
    EXPECT_EQ(savedOnDisk("currentGold"), gold);
    engine::Node* barTree = bar_->getChildByTag(GemMenuLayer::LAYOUT_TAG);
    EXPECT_EQ(shownText(barTree, GemMenuLayer::DIAMOND_LABEL), std::to_string(diamonds));
    EXPECT_EQ(shownText(barTree, GemMenuLayer::GOLD_LABEL), std::to_string(gold));
  }
  // Looks for the tip by type among the window's direct children. A tip hung on the host would not
  // be found.
  static bool showsTip(engine::Node* window) {
    for (engine::Node* child : window->getChildren()) {
      if (dynamic_cast<FadeTips*>(child)) return true;
    }
    return false;
  }

  GemMenuLayer* bar_ = nullptr;
};

// Runs each test below once for every entry of MoneyWindowOffers, so a new offer is covered
// without a new test.
class MoneyWindowOffer : public MoneyWindowTest, public ::testing::WithParamInterface<MoneyOffer> {};

TEST_P(MoneyWindowOffer, ExactlyEnoughDiamondsBuyTheGoldAndSaveBoth) {
  const MoneyOffer& offer = GetParam();
  // The exact price is the smallest amount that may buy, so this catches a comparison that demands
  // more than the price.
  holding(offer.diamondPrice, 1000);
  MoneyWindow* window = openExchange();
  bar_->updateGoldWinodw(0);  // the bar shows the amounts set above
  tapWidget(buttonTagged(window, offer.buttonTag));
  expectHeld(0, 1000 + offer.goldAmount);
  EXPECT_EQ(soundsPlayed(), 1u);
}

TEST_P(MoneyWindowOffer, OneDiamondShortBuysNothing) {
  const MoneyOffer& offer = GetParam();
  // Together with the test above this pins the limit from both sides: at the price the sale goes
  // through, one below it does not.
  holding(offer.diamondPrice - 1, 1000);
  MoneyWindow* window = openExchange();
  tapWidget(buttonTagged(window, offer.buttonTag));
  EXPECT_EQ(GameData::getInstance()->getCurrentDiamond(), offer.diamondPrice - 1);
  EXPECT_EQ(GameData::getInstance()->getCurrentGold(), 1000);
  // A lack of diamonds is refused without a tip, unlike gold over the ceiling. The tap still makes
  // its sound.
  EXPECT_FALSE(showsTip(window));
  EXPECT_EQ(soundsPlayed(), 1u);
}

TEST_P(MoneyWindowOffer, GoldThatWouldPassTheCeilingIsRefusedWithATip) {
  const MoneyOffer& offer = GetParam();
  // The most gold that can still take this offer. An offer of 60000 leaves the limit at the
  // ceiling minus 60000; with one more the sum would be the ceiling plus 1.
  const int fullest = GameData::CURRENCY_MAX - offer.goldAmount;
  // 500 diamonds cover every price, the highest being 198, so only the gold can be the reason for
  // the refusal.
  holding(500, fullest + 1);
  MoneyWindow* window = openExchange();
  tapWidget(buttonTagged(window, offer.buttonTag));
  EXPECT_EQ(GameData::getInstance()->getCurrentDiamond(), 500);
  EXPECT_EQ(GameData::getInstance()->getCurrentGold(), fullest + 1);
  EXPECT_TRUE(showsTip(window));

  // Gold that lands exactly on the ceiling is still sold.
  bar_->updateGoldWinodw(-1);
  tapWidget(buttonTagged(window, offer.buttonTag));
  expectHeld(500 - offer.diamondPrice, GameData::CURRENCY_MAX);
}

INSTANTIATE_TEST_SUITE_P(Offers, MoneyWindowOffer, ::testing::ValuesIn(MoneyWindowOffers));

TEST_F(MoneyWindowTest, BuysAsOftenAsTheDiamondsLast) {
  // 200 diamonds pay the price of 198 once and leave 2, so the second tap must change nothing.
  holding(200, 0);
  MoneyWindow* window = openExchange();
  engine::Widget* biggest = buttonTagged(window, 28);
  tapWidget(biggest);
  expectHeld(2, 60000);
  tapWidget(biggest);
  expectHeld(2, 60000);
}

TEST_F(MoneyWindowTest, OpensFromASmallTransparentLayoutOverADarkeningShade) {
  MoneyWindow* window = MoneyWindow::createMoneyWindow();
  // Added to the host directly and not through openExchange, which would step past the opening
  // that is examined here.
  host()->addChild(window, MENU_TAG_MONEY_WINDOW, MENU_TAG_MONEY_WINDOW);
  EXPECT_EQ(MoneyWindow::shareMoneyWindow(), window);
  engine::Node* shade = window->getChildByTag(OfferWindow::SHADE_TAG);
  ASSERT_NE(shade, nullptr);
  EXPECT_EQ(tree(window)->getOpacity(), 0);
  EXPECT_EQ(shade->getOpacity(), 0);
  stepSeconds(0.2);
  // The shade and the growth are done after 0.2 s; the layout's opacity and position are checked
  // only at 0.6 s.
  EXPECT_EQ(shade->getOpacity(), OfferWindow::SHADE_OPACITY);
  EXPECT_FLOAT_EQ(tree(window)->getScale(), 1.0f);
  stepSeconds(0.4);
  EXPECT_EQ(tree(window)->getOpacity(), 255);
  EXPECT_EQ(tree(window)->getPosition(), engine::Vec2(400, 240));
}

TEST_F(MoneyWindowTest, CloseButtonWorksOnceAndTheWindowGoesAfterItsAnimations) {
  MoneyWindow* window = openExchange();
  engine::Widget* close = buttonTagged(window, OfferWindow::CLOSE_BUTTON_TAG);
  tapWidget(close);
  EXPECT_FALSE(close->isTouchEnabled());
  // The first tap has switched the button off, so this one is not handled and the count stays at
  // one sound.
  tapWidget(close);
  EXPECT_EQ(soundsPlayed(), 1u);
  stepSeconds(0.25);
  // At 0.25 s the window must still be on the host, and at 0.45 s it must be gone. In between, the
  // offers are switched off too, so nothing can be bought from a closing window.
  ASSERT_TRUE(host()->isWindowOpen(MENU_TAG_MONEY_WINDOW));
  for (const char* name : OfferWindow::BUTTON_NAMES) {
    EXPECT_FALSE(engine::Widget::findByName(tree(window), name)->isTouchEnabled()) << name;
  }
  stepSeconds(0.2);
  EXPECT_FALSE(host()->isWindowOpen(MENU_TAG_MONEY_WINDOW));
  // The shared pointer is cleared when the window is destroyed, which may come only with the
  // draining of the pool.
  drainPool();
  EXPECT_EQ(MoneyWindow::shareMoneyWindow(), nullptr);
}

TEST_F(MoneyWindowTest, TapsBesideTheOffersDoNotReachTheMenusBeneath) {
  openExchange();
  // Without this wait the gold button might ignore the tap by itself, and the silence would prove
  // nothing about the window.
  stepSeconds(0.5);  // the bar's buttons have entered
  engine::Widget* goldButton = engine::Widget::findByName(bar_->getChildByTag(GemMenuLayer::LAYOUT_TAG), GemMenuLayer::GOLD_BUTTON);
  tapWidget(goldButton);
  EXPECT_EQ(soundsPlayed(), 0u);
}

TEST_F(MoneyWindowTest, TapsBesideTheWindowWhileItGrowsOpenDoNotReachTheMenusBeneath) {
  stepSeconds(0.5);  // the bar's buttons have entered
  host()->openWindow(MENU_TAG_MONEY_WINDOW, [] { return MoneyWindow::createMoneyWindow(); });
  step();  // still a fifth of its size: the gold button lies beside it
  engine::Widget* goldButton = engine::Widget::findByName(bar_->getChildByTag(GemMenuLayer::LAYOUT_TAG), GemMenuLayer::GOLD_BUTTON);
  tapWidget(goldButton);
  EXPECT_EQ(soundsPlayed(), 0u);
}

TEST_F(MoneyWindowTest, WithoutACurrencyBarNothingIsBought) {
  holding(100, 0);
  MoneyWindow* window = openExchange();
  bar_->removeFromParent();
  // The bar has to be really destroyed, and not just detached, before the window looks for it.
  drainPool();
  tapWidget(buttonTagged(window, 17));
  EXPECT_EQ(GameData::getInstance()->getCurrentDiamond(), 100);
  EXPECT_EQ(GameData::getInstance()->getCurrentGold(), 0);
  EXPECT_TRUE(logs_.contains("no currency bar"));
}

TEST_F(MoneyWindowTest, GemsWindowCreditsDiamondsThroughTheBar) {
  auto* window = GemsWindow::createGemsWindow();
  // The diamond window is placed under the same host tag as the gold window.
  host()->addChild(window, MENU_TAG_MONEY_WINDOW, MENU_TAG_MONEY_WINDOW);
  EXPECT_EQ(GemsWindow::shareGemsWindow(), window);
  stepSeconds(0.6);
  for (const GemsOffer& offer : GemsWindowOffers) {
    // Read anew for each offer, so every purchase is checked by its own amount while the total
    // keeps growing.
    const int before = GameData::getInstance()->getCurrentDiamond();
    tapWidget(buttonTagged(window, offer.buttonTag));
    EXPECT_EQ(GameData::getInstance()->getCurrentDiamond(), before + offer.diamondAmount);
  }
  // The digits must show the sum after all offers, which proves that the bar was updated and not
  // only the data.
  EXPECT_EQ(shownText(bar_->getChildByTag(GemMenuLayer::LAYOUT_TAG), GemMenuLayer::DIAMOND_LABEL), "520");
}

}  // namespace

// Each offer caption is one text widget on its button, and the walk draws it once.
TEST_F(MoneyWindowTest, EachOfferCaptionIsDrawnOnce) {
  MoneyWindow* window = openExchange();
  engine::DrawList list;
  // Gathers the window's draw commands into a list, so the captions can be counted as they would
  // be drawn.
  engine::SceneDrawer::collect(window, list);
  for (const char* caption : {"18钻石 = 5000金币", "38钻石 = 10000金币", "88钻石 = 25000金币", "198钻石 = 60000金币"}) {
    const auto drawn = std::count_if(list.commands().begin(), list.commands().end(), [&](const engine::DrawCommand& command) {
      // Matches the whole text. A count of 0 means that the caption is missing or worded
      // differently, and 2 that it is drawn twice over itself.
      return command.kind == engine::DrawCommand::Kind::Text && command.text == caption;
    });
    EXPECT_EQ(drawn, 1) << caption;
  }
}
