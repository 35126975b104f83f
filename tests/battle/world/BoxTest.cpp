// The treasure box: its roll joins the won drops when the room is built, an attack opens it,
// and the opening's completion credits the counted gold or boxes at once and throws the
// pick-ups (eight coins sharing the gold, or one box) before the box fades away.

#include <gtest/gtest.h>

#include <vector>

#include "battle/BattleFixture.h"
#include "battle/effects/UIEffect.h"
#include "battle/world/Box.h"
#include "battle/world/GameLayer.h"
#include "data/DropLoad.h"
#include "data/Global.h"
#include "support/AssetRootScope.h"
#include "front/common/GameMap.h"
#include "support/TempDir.h"

namespace {

// The opening animation's length in frames.
constexpr int OPEN_FRAMES = 60;

constexpr const char* DROPS = R"([
  {"id":1,"drop":"{4,100,1000}"},
  {"id":2,"drop":"{4,7,1000}"},
  {"id":3,"drop":"{0,20003,1000}"},
  {"id":4,"drop":"{0,20003,0}"}
])";

struct Pickup {
  int index;
  int value;
  engine::Vec2 point;
};

class TreasureBox : public battletest::BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    tables_.write("data/drop.json", DROPS);
    chooseStage(1, 1, 1);
    ASSERT_NE(enterRoom(1), nullptr);
    {
      testsupport::AssetRootScope fixtureTables(tables_.path());
      DropLoad::getInstance()->clearJson();
      ASSERT_TRUE(DropLoad::getInstance()->loadJson());
    }
    resetCounters();
  }
  void TearDown() override {
    resetCounters();
    DropLoad::getInstance()->clearJson();
    BattleFixture::TearDown();
  }
  static void resetCounters() {
    Global* global = Global::getInstance();
    global->wonDrops.clear();
    global->stageGold = global->shownGold = global->stageBoxes = global->shownBoxes = 0;
  }
  // A box of kind 0 with drop table `dropId` standing far from the heroes, its roll scripted to
  // succeed.
  Box* placeBox(int dropId) {
    for (uint32_t draw : {0u, 0u, 0u}) random().push(draw);
    Box* box = Box::createBox(0);
    EXPECT_NE(box, nullptr);
    won_ = box->initBoxDrop(dropId);
    box->setPosition(BOX_AT);
    world()->getGameMap()->addChild(box, GameLayer::BOX_Z, TEST_BOX_TAG);
    return box;
  }
  bool boxOnMap() const { return world()->getGameMap()->getChildByTag(TEST_BOX_TAG) != nullptr; }
  // The pick-ups on the map.
  std::vector<Pickup> thrown() const {
    std::vector<Pickup> found;
    for (engine::Node* child : world()->getGameMap()->getChildren()) {
      const auto* effect = dynamic_cast<const UIEffect*>(child);
      if (effect == nullptr || effect->getType() != UIEffect::TYPE_PICKUP) continue;
      found.push_back({effect->getIndex(), effect->getGoldValue(), effect->getPosition()});
    }
    return found;
  }

  static constexpr int TEST_BOX_TAG = 9208;
  const engine::Vec2 BOX_AT{2000, 192};
  testsupport::TempDir tables_;
  bool won_ = false;
};

TEST_F(TreasureBox, GoldOf100IsCountedAtOnceAndThrownAsEightCoinsOf12) {
  Box* box = placeBox(1);
  ASSERT_TRUE(won_);
  EXPECT_EQ(Global::getInstance()->wonDrops.size(), 1u);
  box->openBoxLogic();
  EXPECT_TRUE(box->getOpen());
  step(OPEN_FRAMES - 1);
  EXPECT_TRUE(thrown().empty());
  step(2);
  EXPECT_EQ(Global::getInstance()->stageGold, 100);
  EXPECT_EQ(Global::getInstance()->shownGold, 0);
  EXPECT_EQ(box->getDropGold(), 100);
  const std::vector<Pickup> coins = thrown();
  ASSERT_EQ(coins.size(), 8u);
  for (const Pickup& coin : coins) {
    EXPECT_EQ(coin.index, UIEffect::PICKUP_COIN);
    EXPECT_EQ(coin.value, 12);
  }
  EXPECT_TRUE(logs_.contains("box drop 0 = 4, 1 = 100, 2 = 1000"));
  step(15);
  EXPECT_FALSE(boxOnMap());
}

TEST_F(TreasureBox, GoldOf7ThrowsEightCoinsOfNothing) {
  placeBox(2)->openBoxLogic();
  step(OPEN_FRAMES + 1);
  EXPECT_EQ(Global::getInstance()->stageGold, 7);
  const std::vector<Pickup> coins = thrown();
  ASSERT_EQ(coins.size(), 8u);
  for (const Pickup& coin : coins) EXPECT_EQ(coin.value, 0);
}

TEST_F(TreasureBox, GoodsCountOneBoxAndThrowOneBoxPickup) {
  placeBox(3)->openBoxLogic();
  step(OPEN_FRAMES + 1);
  EXPECT_EQ(Global::getInstance()->stageBoxes, 1);
  EXPECT_EQ(Global::getInstance()->stageGold, 0);
  const std::vector<Pickup> boxes = thrown();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].index, UIEffect::PICKUP_BOX);
}

TEST_F(TreasureBox, AFailedRollStillOpensFadesAndGoesEmptyHanded) {
  placeBox(4)->openBoxLogic();
  EXPECT_FALSE(won_);
  EXPECT_TRUE(Global::getInstance()->wonDrops.empty());
  step(OPEN_FRAMES + 1);
  EXPECT_TRUE(logs_.contains("box 没有掉落"));
  EXPECT_TRUE(thrown().empty());
  EXPECT_EQ(Global::getInstance()->stageBoxes, 0);
  step(15);
  EXPECT_FALSE(boxOnMap());
}

TEST_F(TreasureBox, AHitOnAnOpeningBoxIsIgnored) {
  Box* box = placeBox(3);
  box->openBoxLogic();
  step(OPEN_FRAMES / 2);
  box->openBoxLogic();  // would restart the lid and throw the goods a second time
  step(OPEN_FRAMES / 2 + 1);
  EXPECT_EQ(thrown().size(), 1u);
  step(OPEN_FRAMES);
  EXPECT_EQ(thrown().size(), 1u);
  EXPECT_EQ(Global::getInstance()->stageBoxes, 1);
}

}  // namespace
