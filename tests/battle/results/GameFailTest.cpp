// The defeat screen, built directly since nothing in the game opens it.

#include <gtest/gtest.h>

#include "battle/BattleFixture.h"
#include "battle/results/GameFail.h"
#include "battle/world/GameScene.h"
#include "data/Global.h"
#include "data/Property.h"
#include "data/TownDataStartup.h"
#include "engine/label/AtlasLabel.h"
#include "engine/scene/Director.h"
#include "front/town/HomeCityScene.h"

namespace {

using battletest::BattleFixture;

// The node's box in screen coordinates. Both corners go through the parent's transform, so scaling
// by ancestors is included; the node must have a parent, and the result fits only unrotated nodes.
engine::Rect screenBox(const engine::Node* node) {
  const engine::Rect box = node->getBoundingBox();
  const engine::Vec2 low = node->getParent()->convertToWorldSpace(box.origin);
  const engine::Vec2 high = node->getParent()->convertToWorldSpace(engine::Vec2(box.getMaxX(), box.getMaxY()));
  return engine::Rect(low.x, low.y, high.x - low.x, high.y - low.y);
}

// Shared edges count as inside.
bool contains(const engine::Rect& outer, const engine::Rect& inner) {
  return inner.getMinX() >= outer.getMinX() && inner.getMaxX() <= outer.getMaxX() &&
         inner.getMinY() >= outer.getMinY() && inner.getMaxY() <= outer.getMaxY();
}

class GameFailTest : public BattleFixture {
 protected:
  // Every case starts in the first room of stage 1-1 with the defeat screen requested twice in a
  // row, so the expectations must also hold after a repeated call.
  void SetUp() override {
    BattleFixture::SetUp();
    ASSERT_TRUE(TownDataStartup::run());
    chooseStage(1, 1, 1);
    ASSERT_NE(enterRoom(0), nullptr);
    battleScene()->gameFail();
    battleScene()->gameFail();
  }
  // Looks the screen up afresh on each call and gives null once it is gone, which the revive case
  // relies on.
  GameFail* screen() const { return dynamic_cast<GameFail*>(battleScene()->getChildByTag(GameScene::GAME_FAIL_TAG)); }
};

TEST_F(GameFailTest, CountsDownFromNineAndReturnsToTheTownAtZero) {
  ASSERT_NE(screen(), nullptr);
  auto* digit = dynamic_cast<engine::AtlasLabel*>(screen()->getChildByTag(GameFail::DIGIT_TAG));
  ASSERT_NE(digit, nullptr);
  EXPECT_EQ(digit->getString(), "9");
  // The extra 0.05 s carries the clock just past the end of the first step.
  stepSeconds(GameFail::STEP_SECONDS + 0.05);
  // Fetched again, so the check does not depend on the same node surviving the change of digit.
  digit = dynamic_cast<engine::AtlasLabel*>(screen()->getChildByTag(GameFail::DIGIT_TAG));
  ASSERT_NE(digit, nullptr);
  EXPECT_EQ(digit->getString(), "8");
  // A paused digit holds the count.
  screen()->setPauseNum(true);
  stepSeconds(3);
  EXPECT_EQ(screen()->getCount(), 8);
  screen()->setPauseNum(false);
  // From 8 the count needs eight more steps to reach zero; the extra second leaves time for the
  // town scene to come up.
  stepSeconds(8 * GameFail::STEP_SECONDS + 1);
  EXPECT_NE(dynamic_cast<HomeCityScene*>(director().getRunningScene()), nullptr);
}

// The digit once straddled its window's lower edge and, while it shrank from twice its size,
// lay over the revive button.
TEST_F(GameFailTest, TheCountLiesOnItsWindowClearOfTheReviveButtonAtEverySize) {
  const engine::Node* layout = screen()->getChildByTag(GameFail::LAYOUT_TAG);
  ASSERT_NE(layout, nullptr);
  const engine::Node* window = engine::Widget::findByName(const_cast<engine::Node*>(layout), "Image_0");
  const engine::Node* button = engine::Widget::findByTag(const_cast<engine::Node*>(layout), GameFail::REVIVE_TAG);
  const engine::Node* armature = screen()->getChildByTag(GameFail::ARMATURE_TAG);
  ASSERT_NE(window, nullptr);
  ASSERT_NE(button, nullptr);
  ASSERT_NE(armature, nullptr);
  // The button lies inside the window too, so being on the window is not enough: the digit must
  // also be checked against the button.
  EXPECT_TRUE(contains(screenBox(window), screenBox(button)));
  // One step: the pop from twice the size, the bounce, and most of the fade.
  for (int tenth = 0; tenth < 11; ++tenth) {
    SCOPED_TRACE(::testing::Message() << tenth << " tenths of a second into the step");
    // Looked up on every pass, at 0.0 s through 1.0 s, since time moves on between the samples.
    const engine::Node* digit = screen()->getChildByTag(GameFail::DIGIT_TAG);
    ASSERT_NE(digit, nullptr);
    const engine::Rect box = screenBox(digit);
    EXPECT_TRUE(contains(screenBox(window), box));
    EXPECT_FALSE(box.intersectsRect(screenBox(button)));
    EXPECT_FALSE(box.intersectsRect(screenBox(armature)));
    stepSeconds(0.1);
  }
}

TEST_F(GameFailTest, ReviveGivesTheControlledHero500HpAndClosesTheScreen) {
  Property* hero = Global::getInstance()->heroProperty1;
  // Starting from full health this leaves 1 HP, so there is room for the revive to heal.
  hero->subHp(hero->getMaxHp() - 1);
  const int hp = hero->getCurrentHp();
  engine::Widget* button = engine::Widget::findByTag(screen(), GameFail::REVIVE_TAG);
  ASSERT_NE(button, nullptr);
  // Calls the handler directly with the end of a touch, so neither the button's position nor hit
  // testing plays a part.
  screen()->touchEvent(button, engine::TouchEventType::ENDED);
  stepSeconds(1.5);
  EXPECT_EQ(screen(), nullptr);
  // The heal stops at the maximum: from 1 HP, a hero with a maximum of 300 ends at 300, while one
  // with 2000 ends at 501.
  EXPECT_EQ(hero->getCurrentHp(), std::min(hero->getMaxHp(), hp + GameFail::REVIVE_HP));
}

}  // namespace
