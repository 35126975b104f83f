// The draw window: the prices it shows, its tabs, the three paid draws with exact and short
// balances, the chest before each draw and the window each chest opens, and its input flag.

#include "herowindow/LotteryAward.h"

#include <gtest/gtest.h>

#include <functional>

#include "data/GameData.h"
#include "engine/ui/Panel.h"
#include "herowindow/DrawsFixture.h"
#include "herowindow/LotteryOne.h"

namespace drawstest {
namespace {

class LotteryAwardTest : public DrawsFixture {
 protected:
  engine::Node* layout(LotteryAward* window) const { return layoutOf(window, LotteryAward::LAYOUT_TAG); }
  // The chest's "box" movement has ended.
  void waitForChest() { stepSeconds(1.1); }
};

// The selected tab has its touch switched off, so it cannot be tapped again, and the other tab's
// touch is on. Changing tabs must swap both flags along with the marks: the odd images belong to
// the second tab and the even ones to the first.
TEST_F(LotteryAwardTest, OpensWithItsPricesAndTheDrawTabAndSwitchesTabs) {
  LotteryAward* window = openDrawWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(LotteryAward::shareLotteryAward(), window);
  engine::Node* tree = layout(window);
  EXPECT_EQ(label(tree, "atlasLabel_0"), "200");
  EXPECT_EQ(label(tree, "atlasLabel_1"), "25");
  EXPECT_EQ(label(tree, "atlasLabel_2"), "60000");
  EXPECT_TRUE(shown(tree, "Panel_1"));
  EXPECT_TRUE(shown(tree, "image_0"));
  EXPECT_FALSE(shown(tree, "image_1"));
  EXPECT_FALSE(tagged(tree, LotteryAward::TAB_0_TAG)->isTouchEnabled());

  tapTag(tree, LotteryAward::TAB_1_TAG);
  EXPECT_FALSE(shown(tree, "Panel_1"));
  for (const char* mark : {"image_1", "image_3", "image_5"}) EXPECT_TRUE(shown(tree, mark)) << mark;
  for (const char* mark : {"image_0", "image_2", "image_4"}) EXPECT_FALSE(shown(tree, mark)) << mark;
  EXPECT_TRUE(tagged(tree, LotteryAward::TAB_0_TAG)->isTouchEnabled());
  EXPECT_FALSE(tagged(tree, LotteryAward::TAB_1_TAG)->isTouchEnabled());
  tapTag(tree, LotteryAward::TAB_0_TAG);
  EXPECT_TRUE(shown(tree, "Panel_1"));
  // Two tabs were tapped, so a count of two leaves no room for a further sound at opening.
  EXPECT_EQ(soundsPlayed(), 2u);
}

// One row of the draw table: the balances before the tap, whether the draw should go through, and
// the balances after it. windowTag names the window that must open for a bought draw and stay
// closed for a refused one.
struct DrawCase {
  const char* name;
  int tag;
  int gold;
  int diamonds;
  bool bought;
  int goldLeft;
  int diamondsLeft;
  int windowTag;
};

// Each draw is tried with exactly its price and with one less. The short rows hold plenty of the
// other currency, such as 99999 gold beside 199 diamonds, so a draw that checked or charged the
// wrong one would be noticed.
TEST_F(LotteryAwardTest, APaidDrawChargesExactBalancesAndRefusesShortOnes) {
  const DrawCase cases[] = {
      {"ten for diamonds, exact", LotteryAward::GEMS_10_TAG, 0, 200, true, 0, 0, MENU_TAG_LOTTERY_TEN},
      {"ten for diamonds, short", LotteryAward::GEMS_10_TAG, 99999, 199, false, 99999, 199, MENU_TAG_LOTTERY_TEN},
      {"one for diamonds, exact", LotteryAward::GEMS_1_TAG, 0, 25, true, 0, 0, MENU_TAG_LOTTERY_ONE},
      {"one for diamonds, short", LotteryAward::GEMS_1_TAG, 99999, 24, false, 99999, 24, MENU_TAG_LOTTERY_ONE},
      {"ten for gold, exact", LotteryAward::MONEY_10_TAG, 60000, 0, true, 0, 0, MENU_TAG_LOTTERY_TEN},
      {"ten for gold, short", LotteryAward::MONEY_10_TAG, 59999, 500, false, 59999, 500, MENU_TAG_LOTTERY_TEN},
  };
  for (const DrawCase& c : cases) {
    SCOPED_TRACE(c.name);
    holding(c.gold, c.diamonds);
    LotteryAward* window = openDrawWindow();
    tapTag(layout(window), c.tag);
    EXPECT_EQ(GameData::getInstance()->getCurrentGold(), c.goldLeft);
    EXPECT_EQ(GameData::getInstance()->getCurrentDiamond(), c.diamondsLeft);
    if (c.bought) {
      // Only the charged currency is read from disk. Its balance was exactly the price, so the
      // saved amount must be 0.
      EXPECT_EQ(c.tag == LotteryAward::MONEY_10_TAG ? savedOnDisk("currentGold") : savedOnDisk("currentDiamond"), 0);
    }
    // A bought draw closes the window's input and puts up the chest in the same tap; a refused one
    // must leave the input open and show no chest.
    EXPECT_EQ(window->getTouchEvent(), !c.bought);
    EXPECT_EQ(window->getChildByTag(LotteryAward::CHEST_TAG) != nullptr, c.bought);
    // Waited out for refused draws too, so that a result window opening late would still be
    // caught.
    waitForChest();
    EXPECT_EQ(host()->isWindowOpen(c.windowTag), c.bought);
    // A result window left on the host would make the next case's draw be refused, so both kinds
    // are removed along with the draw window before a frame is run.
    host()->removeChildByTag(MENU_TAG_LOTTERY_ONE);
    host()->removeChildByTag(MENU_TAG_LOTTERY_TEN);
    host()->removeChildByTag(MENU_TAG_LOTTERY_AWARD);
    step();
  }
}

// The order matters here: while the chest moves, the shade is up and no result window exists. When
// the movement ends the shade is removed, the chest stays a child but is hidden, and the ten-draw
// window opens with the gold kind.
TEST_F(LotteryAwardTest, TheChestPlaysOverAShadeAndIsHiddenWhenItsMovementEnds) {
  holding(60000, 0);
  LotteryAward* window = openDrawWindow();
  tapTag(layout(window), LotteryAward::MONEY_10_TAG);
  auto* chest = dynamic_cast<engine::Armature*>(window->getChildByTag(LotteryAward::CHEST_TAG));
  ASSERT_NE(chest, nullptr);
  EXPECT_EQ(chest->getAnimation()->getCurrentMovementID(), LotteryAward::CHEST_MOVEMENT);
  EXPECT_NE(window->getChildByTag(LotteryAward::CHEST_SHADE_TAG), nullptr);
  EXPECT_FALSE(host()->isWindowOpen(MENU_TAG_LOTTERY_TEN));
  waitForChest();
  EXPECT_FALSE(chest->isVisible());
  EXPECT_EQ(window->getChildByTag(LotteryAward::CHEST_SHADE_TAG), nullptr);
  LotteryTen* ten = tenWindow();
  ASSERT_NE(ten, nullptr);
  EXPECT_EQ(ten->getLotteryKind(), LOTTERY_KIND_GOLD);
  EXPECT_EQ(ten->getLocalZOrder(), MENU_TAG_LOTTERY_TEN);
}

TEST_F(LotteryAwardTest, TheOneDrawGrantsItsResultAndItsPopUpReopensTheWindow) {
  holding(0, 30);
  LotteryAward* window = openDrawWindow();
  // Scripted before the tap, so the gem that is granted is known and can be compared with the
  // pop-up's picture and name.
  scriptRoll(95, 2);  // grade 3, third row: 9015
  tapTag(layout(window), LotteryAward::GEMS_1_TAG);
  waitForChest();
  auto* popUp = dynamic_cast<LotteryOne*>(host()->getChildByTag(MENU_TAG_LOTTERY_ONE));
  ASSERT_NE(popUp, nullptr);
  // The gem is already held while the pop-up is showing, so the grant does not wait for the player
  // to close it.
  EXPECT_EQ(gemsHeld(9015), 1);
  engine::Node* tree = popUp->getChildByTag(LotteryOne::LAYOUT_TAG);
  EXPECT_EQ(picture(tree, "image_1"), "u0189.png");
  EXPECT_EQ(picture(tree, "image_2"), GameData::getInstance()->getGoodsIconID(1, 9015));
  EXPECT_EQ(label(tree, "label_0"), GameData::getInstance()->getGoodsName(1, 9015));
  // Its buttons answer once the flash has faded.
  stepSeconds(0.5);
  tapTag(tree, LotteryOne::CLOSE_TAG_2);
  stepSeconds(0.3);
  EXPECT_FALSE(host()->isWindowOpen(MENU_TAG_LOTTERY_ONE));
  EXPECT_EQ(LotteryOne::shareLotteryOne(), nullptr);
  // The draw window's input was shut by the draw; closing the pop-up has to open it again, or no
  // further draw could be tapped.
  EXPECT_TRUE(window->getTouchEvent());
  // Still one gem: closing the pop-up grants nothing more.
  EXPECT_EQ(gemsHeld(), 1);
}

TEST_F(LotteryAwardTest, ADrawWhoseWindowIsStillOpenChargesNothing) {
  // Both balances cover their draws, 500 diamonds against 200 and 60000 gold against 60000, so
  // only the occupied tag can be the reason for refusing.
  holding(60000, 500);
  LotteryAward* window = openDrawWindow();
  // A bare node is enough, since the draw is stopped by a child with that tag and not by a real
  // ten-draw window.
  engine::Node* stale = engine::Node::create();
  host()->addChild(stale, MENU_TAG_LOTTERY_TEN, MENU_TAG_LOTTERY_TEN);
  tapTag(layout(window), LotteryAward::GEMS_10_TAG);
  tapTag(layout(window), LotteryAward::MONEY_10_TAG);
  EXPECT_EQ(GameData::getInstance()->getCurrentDiamond(), 500);
  EXPECT_EQ(GameData::getInstance()->getCurrentGold(), 60000);
  EXPECT_TRUE(window->getTouchEvent());
  EXPECT_EQ(window->getChildByTag(LotteryAward::CHEST_TAG), nullptr);
}

// The soak run had a one-draw pop-up open over a ten-draw window, whose rare results then found
// the pop-up's tag taken.
TEST_F(LotteryAwardTest, NoDrawStartsWhileTheOtherKindsWindowIsOpen) {
  struct Case {
    int openTag;
    int drawTag;
  };
  // The pairs are crossed: a ten-draw window blocks the single draw, and a one-draw pop-up blocks
  // both ten draws. The balances again cover each price.
  for (const Case c : {Case{MENU_TAG_LOTTERY_TEN, LotteryAward::GEMS_1_TAG}, Case{MENU_TAG_LOTTERY_ONE, LotteryAward::GEMS_10_TAG},
                       Case{MENU_TAG_LOTTERY_ONE, LotteryAward::MONEY_10_TAG}}) {
    SCOPED_TRACE(c.drawTag);
    holding(60000, 500);
    LotteryAward* window = openDrawWindow();
    host()->addChild(engine::Node::create(), c.openTag, c.openTag);
    tapTag(layout(window), c.drawTag);
    EXPECT_EQ(GameData::getInstance()->getCurrentDiamond(), 500);
    EXPECT_EQ(GameData::getInstance()->getCurrentGold(), 60000);
    EXPECT_TRUE(window->getTouchEvent());
    EXPECT_EQ(window->getChildByTag(LotteryAward::CHEST_TAG), nullptr);
    // The blocking node has to go before the next case, which occupies a tag of its own choosing.
    host()->removeChildByTag(c.openTag);
    window->closeWindow();
  }
}

// Both windows grow open from a tenth of their size over 0.2 s; a tap beside the small window
// must not reach what lies beneath it any more than once it is full size.
TEST_F(LotteryAwardTest, AWindowGrowingOpenKeepsTapsBesideItFromWhatLiesBeneath) {
  struct Case {
    const char* name;
    int tag;
    std::function<engine::Node*()> create;
  };
  const Case cases[] = {
      {"draw window", MENU_TAG_LOTTERY_AWARD, [] { return LotteryAward::createLotteryAward(); }},
      {"ten-draw window", MENU_TAG_LOTTERY_TEN,
       [this] {
         // Scripted inside the factory, so the ten results are set right before the window that
         // uses them is created, and not earlier while the draw window's case runs.
         scriptTen(LOTTERY_KIND_DIAMOND, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
         return LotteryTen::createLotteryTen(LOTTERY_KIND_DIAMOND);
       }},
  };
  int touchedBeneath = 0;
  engine::Panel* beneath = engine::Panel::create();
  beneath->setContentSize(engine::Size(800, 480));
  beneath->setTouchEnabled(true);
  // Counts only the start of a touch, so one tap adds one and its release adds nothing.
  beneath->addTouchEventListener([&](engine::Ref*, engine::TouchEventType type) {
    if (type == engine::TouchEventType::BEGAN) ++touchedBeneath;
  });
  host()->addChild(beneath, 0, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    touchedBeneath = 0;
    host()->openWindow(c.tag, c.create);
    // Only two frames run, so the window is still small. The scale check makes sure of it: at full
    // size the taps below would no longer test the growing phase.
    step(2);
    ASSERT_LT(layoutOf(host()->getChildByTag(c.tag), c.tag == MENU_TAG_LOTTERY_AWARD ? LotteryAward::LAYOUT_TAG
                                                                                       : LotteryTen::LAYOUT_TAG)
                  ->getScale(),
              0.5f);
    // Two opposite corners, each 20 units in from the edges of the 800 by 480 panel, well away
    // from a small window in the middle.
    tap(20, 20);
    tap(780, 460);
    EXPECT_EQ(touchedBeneath, 0);
    // Longer than the 0.2 s of growth, so the same corner is now tried against the full-size
    // window.
    stepSeconds(0.7);
    tap(20, 20);
    EXPECT_EQ(touchedBeneath, 0);
    host()->removeChildByTag(c.tag);
    step();
    tap(20, 20);
    // The control: with the window gone the same tap reaches the panel, which shows that the zeros
    // above came from the window and not from a listener that never fires.
    EXPECT_EQ(touchedBeneath, 1);
  }
}

// Input must be off straight after the tap, while the window is still on the host, so a second tap
// cannot start a draw during closing. The window leaves the host within the following half second.
TEST_F(LotteryAwardTest, ClosingShutsTheButtonsAndLeavesTheHost) {
  LotteryAward* window = openDrawWindow();
  tapTag(layout(window), LotteryAward::CLOSE_TAG);
  EXPECT_FALSE(window->getTouchEvent());
  stepSeconds(0.5);
  EXPECT_FALSE(host()->isWindowOpen(MENU_TAG_LOTTERY_AWARD));
  // The pool is drained first, so no pending reference keeps the closed window alive when the
  // share function is asked.
  drainPool();
  EXPECT_EQ(LotteryAward::shareLotteryAward(), nullptr);
}

}  // namespace
}  // namespace drawstest
