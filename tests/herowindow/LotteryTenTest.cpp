// The ten-draw reveal as a state machine: common slots one box at a time, a rare slot's glow, its
// 0.2 s wait and its pop-up, the skip at 1/15 s a slot, the end state, drawing again, and every
// slot granted exactly once whatever order the calls come in.

#include "herowindow/LotteryTen.h"

#include <gtest/gtest.h>

#include "data/GameData.h"
#include "engine/armature/Armature.h"
#include "herowindow/DrawsFixture.h"
#include "herowindow/LotteryOne.h"

namespace drawstest {
namespace {

const std::vector<int> ALL_COMMON = {1, 2, 2, 1, 2, 2, 1, 2, 2, 1};

class LotteryTenTest : public DrawsFixture {
 protected:
  // A ten-draw bought from the draw window, its chest ended; the reveal has not begun.
  LotteryTen* buyTen(int kind, const std::vector<int>& grades) {
    holding(kind == LOTTERY_KIND_GOLD ? 60000 : 0, kind == LOTTERY_KIND_GOLD ? 0 : 200);
    award_ = openDrawWindow();
    scriptTen(kind, grades);
    tapTag(layoutOf(award_, LotteryAward::LAYOUT_TAG), kind == LOTTERY_KIND_GOLD ? LotteryAward::MONEY_10_TAG
                                                                                  : LotteryAward::GEMS_10_TAG);
    stepUntil([this] { return tenWindow() != nullptr; });
    return tenWindow();
  }
  engine::Node* tree(LotteryTen* ten) const { return layoutOf(ten, LotteryTen::LAYOUT_TAG); }
  engine::Armature* effect(LotteryTen* ten, int slot) const {
    return dynamic_cast<engine::Armature*>(tree(ten)->getChildByTag(LotteryTen::SLOT_EFFECT_TAG + slot));
  }
  void closePopUp() {
    engine::Node* shownPopUp = popUp();
    ASSERT_NE(shownPopUp, nullptr);
    stepSeconds(0.45);  // the flash has faded: its buttons answer
    tapTag(shownPopUp->getChildByTag(LotteryOne::LAYOUT_TAG), LotteryOne::CLOSE_TAG);
    stepSeconds(0.3);
  }
  bool ended(LotteryTen* ten) const { return ten->getRevealStep() == LOTTERY_REVEAL_DONE; }

  LotteryAward* award_ = nullptr;
};

TEST_F(LotteryTenTest, CommonSlotsRiseOneAfterAnotherAndEachIsGrantedOnce) {
  LotteryTen* ten = buyTen(LOTTERY_KIND_DIAMOND, ALL_COMMON);
  ASSERT_NE(ten, nullptr);
  EXPECT_EQ(slotsShown(), 0);
  stepUntil([&] { return effect(ten, 0) != nullptr; });
  EXPECT_EQ(effect(ten, 0)->getAnimation()->getCurrentMovementID(), LotteryTen::COMMON_MOVEMENT);
  EXPECT_EQ(effect(ten, 0)->getLocalZOrder(), 1);
  stepUntil([&] { return slotsShown() == 1; });
  EXPECT_EQ(gemsHeld(), 1);
  EXPECT_FALSE(effect(ten, 0)->isVisible());
  EXPECT_EQ(label(tree(ten), "label_0"), GameData::getInstance()->getGoodsName(1, 9002));
  EXPECT_EQ(picture(tree(ten), "image_1"), "u0187.png");
  EXPECT_EQ(picture(tree(ten), "image_2"), GameData::getInstance()->getGoodsIconID(1, 9002));

  stepUntil([&] { return ended(ten); });
  EXPECT_EQ(slotsShown(), 10);
  EXPECT_EQ(gemsHeld(), 10);
  EXPECT_EQ(gemsHeld(9002), 4);
  EXPECT_EQ(gemsHeld(9004), 6);
  EXPECT_EQ(ten->getShowEquipNum(), 0);
  engine::Node* shownTree = tree(ten);
  for (const char* name : {"Button_3", "Button_1", "Image_13", "image_31", "atlasLabel_0"}) EXPECT_TRUE(shown(shownTree, name)) << name;
  for (const char* name : {"Button_2", "image_32", "atlasLabel_1"}) EXPECT_FALSE(shown(shownTree, name)) << name;
  EXPECT_EQ(label(shownTree, "atlasLabel_0"), "200");
  EXPECT_FALSE(tagged(shownTree, LotteryTen::SKIP_TAG)->isTouchEnabled());
  // While it is open the draw window stays shut.
  EXPECT_FALSE(award_->getTouchEvent());
}

TEST_F(LotteryTenTest, ARevealCallWhileAStepIsPendingGrantsNothingMore) {
  LotteryTen* ten = buyTen(LOTTERY_KIND_DIAMOND, ALL_COMMON);
  stepUntil([&] { return ten->getRevealStep() == LOTTERY_REVEAL_BOX; });
  ten->initEquip(ten->getShowEquipNum());
  ten->initEquip(ten->getShowEquipNum());
  stepUntil([&] { return ended(ten); });
  EXPECT_EQ(gemsHeld(), 10);
  // A late call once all ten are out does not start over at slot 0.
  ten->initEquip(ten->getShowEquipNum());
  stepSeconds(1.0);
  EXPECT_EQ(gemsHeld(), 10);
  EXPECT_TRUE(ended(ten));
}

TEST_F(LotteryTenTest, ARareFirstSlotGlowsOpensItsPopUpAfterTwoTenthsAndWaitsForItsClose) {
  LotteryTen* ten = buyTen(LOTTERY_KIND_DIAMOND, {4, 1, 1, 1, 1, 1, 1, 1, 1, 1});
  stepUntil([&] { return effect(ten, 0) != nullptr; });
  EXPECT_EQ(ten->getRevealStep(), LOTTERY_REVEAL_RARE);
  EXPECT_EQ(effect(ten, 0)->getAnimation()->getCurrentMovementID(), LotteryTen::RARE_MOVEMENT);
  EXPECT_EQ(effect(ten, 0)->getLocalZOrder(), -1);
  EXPECT_FALSE(tagged(tree(ten), LotteryTen::SKIP_TAG)->isTouchEnabled());
  // The 0.2 s wait counts from the frame after the one that started it at the latest.
  step(10);
  EXPECT_EQ(popUp(), nullptr);
  EXPECT_EQ(gemsHeld(), 0);
  step(4);
  auto* rare = dynamic_cast<LotteryOne*>(popUp());
  ASSERT_NE(rare, nullptr);
  EXPECT_EQ(rare->getResult().goodsId, 9031);
  EXPECT_EQ(gemsHeld(9031), 1);
  EXPECT_EQ(ten->getShowEquipNum(), 1);
  EXPECT_TRUE(tagged(tree(ten), LotteryTen::SKIP_TAG)->isTouchEnabled());
  // Nothing more is revealed while the pop-up is open.
  stepSeconds(1.0);
  EXPECT_EQ(slotsShown(), 1);

  closePopUp();
  // The pop-up of a rare slot grants nothing itself, and the draw window stays shut while the
  // ten-draw window is open.
  EXPECT_EQ(gemsHeld(9031), 1);
  EXPECT_FALSE(award_->getTouchEvent());
  stepUntil([&] { return ended(ten); });
  EXPECT_EQ(gemsHeld(), 10);
}

// The soak run held the pop-up with one finger and pressed the skip beneath it with another: the
// next rare result found the pop-up's tag taken and went without its pop-up.
TEST_F(LotteryTenTest, ASkipPressedUnderARarePopUpLeavesTheRevealWaitingForItsClose) {
  LotteryTen* ten = buyTen(LOTTERY_KIND_DIAMOND, {4, 4, 1, 1, 1, 1, 1, 1, 1, 1});
  stepUntil([&] { return popUp() != nullptr; });
  engine::Node* first = popUp();
  const engine::Vec2 skip = centreOf(tagged(tree(ten), LotteryTen::SKIP_TAG));
  touchDown(0, 20, 20);
  tap(skip.x, skip.y, 1);
  ten->touchEvent(tagged(tree(ten), LotteryTen::SKIP_TAG), engine::TouchEventType::ENDED);
  stepSeconds(1.0);
  touchUp(0, 20, 20);
  EXPECT_EQ(popUp(), first);
  EXPECT_EQ(ten->getRevealStep(), LOTTERY_REVEAL_POP_UP);
  EXPECT_EQ(slotsShown(), 1);
  closePopUp();
  stepUntil([&] { return ten->getShowEquipNum() == 2 && popUp() != nullptr; });
  closePopUp();
  stepUntil([&] { return ended(ten); });
  EXPECT_EQ(gemsHeld(), 10);
  EXPECT_FALSE(logs_.contains("cannot open"));
}

TEST_F(LotteryTenTest, ARareSlotAfterACommonOneOpensItsPopUpTwoTenthsAfterItsGlowStarts) {
  LotteryTen* ten = buyTen(LOTTERY_KIND_DIAMOND, {1, 3, 1, 1, 1, 1, 1, 1, 1, 1});
  // The glow and its wait start from the end of slot 0's box, inside the armature's handler; the
  // wait may count from that frame or from the next one.
  stepUntil([&] { return effect(ten, 1) != nullptr; });
  EXPECT_EQ(ten->getRevealStep(), LOTTERY_REVEAL_RARE);
  EXPECT_EQ(gemsHeld(), 1);
  const int frames = stepUntil([&] { return popUp() != nullptr; }, 30);
  EXPECT_GE(frames, 11);
  EXPECT_LE(frames, 13);
  EXPECT_EQ(gemsHeld(), 2);
}

TEST_F(LotteryTenTest, ASkipShowsTheRestAtOneFifteenthOfASecondAndReachesTheEnd) {
  LotteryTen* ten = buyTen(LOTTERY_KIND_GOLD, {0, 0, 1, 1, 2, 2, 0, 1, 2, 0});
  stepUntil([&] { return ten->getRevealStep() == LOTTERY_REVEAL_BOX; });
  tapTag(tree(ten), LotteryTen::SKIP_TAG);
  EXPECT_TRUE(ten->getIsSkipping());
  EXPECT_FALSE(tagged(tree(ten), LotteryTen::SKIP_TAG)->isTouchEnabled());
  int stepped = 0;
  for (int shownSlots = 1; shownSlots <= 9; ++shownSlots) {
    step(4 * shownSlots + 2 - stepped);
    stepped = 4 * shownSlots + 2;
    EXPECT_EQ(slotsShown(), shownSlots) << "after " << stepped << " frames";
  }
  step(4);
  EXPECT_EQ(slotsShown(), 10);
  EXPECT_TRUE(ended(ten));
  EXPECT_EQ(gemsHeld(), 10);
  // The gold end buttons.
  EXPECT_TRUE(shown(tree(ten), "Button_2"));
  EXPECT_FALSE(shown(tree(ten), "Button_1"));
  EXPECT_EQ(label(tree(ten), "atlasLabel_1"), "60000");
}

TEST_F(LotteryTenTest, ASkipStopsAtARareSlotAndTheRevealGoesOnAfterItsPopUp) {
  LotteryTen* ten = buyTen(LOTTERY_KIND_DIAMOND, {1, 1, 3, 1, 1, 1, 1, 1, 1, 1});
  stepUntil([&] { return ten->getRevealStep() == LOTTERY_REVEAL_BOX; });
  tapTag(tree(ten), LotteryTen::SKIP_TAG);
  stepUntil([&] { return ten->getRevealStep() == LOTTERY_REVEAL_RARE; });
  EXPECT_EQ(slotsShown(), 2);
  EXPECT_EQ(effect(ten, 2)->getAnimation()->getCurrentMovementID(), LotteryTen::RARE_MOVEMENT);
  stepUntil([&] { return popUp() != nullptr; });
  EXPECT_FALSE(ten->getIsSkipping());
  EXPECT_EQ(gemsHeld(), 3);
  closePopUp();
  stepUntil([&] { return ended(ten); });
  EXPECT_EQ(gemsHeld(), 10);
}

TEST_F(LotteryTenTest, DrawingAgainChargesKeepsTheShadeAndRevealsNewResultsAtOnce) {
  LotteryTen* ten = buyTen(LOTTERY_KIND_DIAMOND, ALL_COMMON);
  stepUntil([&] { return ended(ten); });
  engine::Node* shade = ten->getChildByTag(LotteryTen::SHADE_TAG);
  engine::Node* oldTree = tree(ten);

  // Short of 200 diamonds: nothing.
  tapTag(oldTree, LotteryTen::AGAIN_DIAMOND_TAG);
  EXPECT_EQ(tree(ten), oldTree);

  GameData::getInstance()->currentDiamond = 200;
  scriptTen(LOTTERY_KIND_DIAMOND, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2});
  tapTag(oldTree, LotteryTen::AGAIN_DIAMOND_TAG);
  EXPECT_EQ(GameData::getInstance()->getCurrentDiamond(), 0);
  EXPECT_EQ(ten->getChildByTag(LotteryTen::SHADE_TAG), shade);
  EXPECT_NE(tree(ten), oldTree);
  EXPECT_EQ(ten->getRevealStep(), LOTTERY_REVEAL_BOX);
  EXPECT_EQ(slotsShown(), 0);
  stepUntil([&] { return ended(ten); });
  EXPECT_EQ(gemsHeld(9004), 6 + 10);
}

TEST_F(LotteryTenTest, TheTenDrawWindowKeepsTapsFromTheDrawWindowBeneath) {
  LotteryTen* ten = buyTen(LOTTERY_KIND_DIAMOND, ALL_COMMON);
  stepUntil([&] { return ended(ten); });
  award_->setTouchEvent(true);
  engine::Node* awardTree = layoutOf(award_, LotteryAward::LAYOUT_TAG);
  tapTag(awardTree, LotteryAward::TAB_1_TAG);
  EXPECT_TRUE(shown(awardTree, "Panel_1"));
}

TEST_F(LotteryTenTest, ClosingTheEndedWindowReopensTheDrawWindow) {
  LotteryTen* ten = buyTen(LOTTERY_KIND_GOLD, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  stepUntil([&] { return ended(ten); });
  tapTag(tree(ten), LotteryTen::CLOSE_TAG);
  stepSeconds(0.5);
  EXPECT_FALSE(host()->isWindowOpen(MENU_TAG_LOTTERY_TEN));
  EXPECT_TRUE(award_->getTouchEvent());
  drainPool();
  EXPECT_EQ(LotteryTen::shareLotteryTen(), nullptr);
}

}  // namespace
}  // namespace drawstest
