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

class GameFailTest : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    ASSERT_TRUE(TownDataStartup::run());
    chooseStage(1, 1, 1);
    ASSERT_NE(enterRoom(0), nullptr);
    battleScene()->gameFail();
    battleScene()->gameFail();
  }
  GameFail* screen() const { return dynamic_cast<GameFail*>(battleScene()->getChildByTag(GameScene::GAME_FAIL_TAG)); }
};

TEST_F(GameFailTest, CountsDownFromNineAndReturnsToTheTownAtZero) {
  ASSERT_NE(screen(), nullptr);
  auto* digit = dynamic_cast<engine::AtlasLabel*>(screen()->getChildByTag(GameFail::DIGIT_TAG));
  ASSERT_NE(digit, nullptr);
  EXPECT_EQ(digit->getString(), "9");
  stepSeconds(GameFail::STEP_SECONDS + 0.05);
  digit = dynamic_cast<engine::AtlasLabel*>(screen()->getChildByTag(GameFail::DIGIT_TAG));
  ASSERT_NE(digit, nullptr);
  EXPECT_EQ(digit->getString(), "8");
  // A paused digit holds the count.
  screen()->setPauseNum(true);
  stepSeconds(3);
  EXPECT_EQ(screen()->getCount(), 8);
  screen()->setPauseNum(false);
  stepSeconds(8 * GameFail::STEP_SECONDS + 1);
  EXPECT_NE(dynamic_cast<HomeCityScene*>(director().getRunningScene()), nullptr);
}

TEST_F(GameFailTest, ReviveGivesTheControlledHero500HpAndClosesTheScreen) {
  Property* hero = Global::getInstance()->heroProperty1;
  hero->subHp(hero->getMaxHp() - 1);
  const int hp = hero->getCurrentHp();
  engine::Widget* button = engine::Widget::findByTag(screen(), GameFail::REVIVE_TAG);
  ASSERT_NE(button, nullptr);
  screen()->touchEvent(button, engine::TouchEventType::ENDED);
  stepSeconds(1.5);
  EXPECT_EQ(screen(), nullptr);
  EXPECT_EQ(hero->getCurrentHp(), std::min(hero->getMaxHp(), hp + GameFail::REVIVE_HP));
}

}  // namespace
