/*
 * Runs the player scene through simulated frames and taps and checks which children hang under its
 * tags. start() makes the scene the running one, button() looks a widget up by tag, and press()
 * taps it and waits, so a test sees the scene after the button has answered. Lookups are repeated
 * after a press because the description and its two buttons come and go, while the hero button
 * stays. In the second test each press builds on the state the previous one left.
 */
#include "front/title/PlayerScene.h"

#include <gtest/gtest.h>

#include "data/GameData.h"
#include "engine/scene/Director.h"
#include "engine/ui/Widget.h"
#include "front/FrontSceneFixture.h"
#include "front/common/GameUI.h"
#include "front/common/SlidingLayer.h"
#include "front/town/HomeCityScene.h"

namespace {

class PlayerSceneTest : public fronttest::FrontSceneFixture {
 protected:
  // Null means the scene could not be made, so callers assert on the result before they use it.
  // The frame after the replacement lets the new scene run before it is examined.
  PlayerScene* start() {
    PlayerScene* scene = PlayerScene::create();
    if (!scene) return nullptr;
    director().replaceScene(scene);
    step();
    return scene;
  }
  // The cast gives null both for an absent tag and for a child that is no widget, so one check
  // covers both.
  static engine::Widget* button(PlayerScene* scene, int tag) {
    return dynamic_cast<engine::Widget*>(scene->getChildByTag(tag));
  }
  // Taps the middle of the button and lets its 0.25 s release animation play out.
  void press(engine::Widget* target) {
    const engine::Vec2 at = target->getPosition();
    tap(at.x, at.y);
    stepSeconds(0.3);
  }
};

}  // namespace

TEST_F(PlayerSceneTest, ShowsThePictureThePulsingHeroButtonAndAHostWithATrail) {
  PlayerScene* scene = start();
  ASSERT_NE(scene, nullptr);
  ASSERT_NE(scene->getChildByTag(PlayerScene::BACKGROUND_TAG), nullptr);
  EXPECT_EQ(scene->getChildByTag(PlayerScene::BACKGROUND_TAG)->getPosition(), engine::Vec2(400, 240));
  engine::Widget* hero = button(scene, PlayerScene::HERO_BUTTON_TAG);
  ASSERT_NE(hero, nullptr);
  EXPECT_NEAR(hero->getPositionX(), 800.0f / 6, 1e-3);
  EXPECT_EQ(hero->getPositionY(), 240);
  auto* host = dynamic_cast<GameUI*>(scene->getChildByTag(PlayerScene::HOST_TAG));
  ASSERT_NE(host, nullptr);
  EXPECT_EQ(host->getSceneType(), MENU_SCENE_HERO_INTRODUCTION);
  EXPECT_NE(dynamic_cast<SlidingLayer*>(host->getChildByTag(PlayerScene::TRAIL_TAG)), nullptr);

  // The pulse is sampled at its two ends, one second apart; the margin of 5 allows for the frame
  // start() has already run.
  stepSeconds(1.0);
  EXPECT_NEAR(hero->getOpacity(), 150, 5);
  stepSeconds(1.0);
  EXPECT_NEAR(hero->getOpacity(), 250, 5);
}

// Hero button: the description with OK and cancel; cancel: back to the hero button; OK: the town.
TEST_F(PlayerSceneTest, TheHeroButtonOpensTheDescriptionWhoseButtonsCancelOrLeaveForTheTown) {
  GameData::getInstance()->touchLogOn = true;
  PlayerScene* scene = start();
  ASSERT_NE(scene, nullptr);
  engine::Widget* hero = button(scene, PlayerScene::HERO_BUTTON_TAG);
  ASSERT_NE(hero, nullptr);
  press(hero);
  EXPECT_TRUE(logs_.contains("TOUCH_EVENT_BEGAN"));
  EXPECT_TRUE(logs_.contains("TOUCH_EVENT_ENDED"));
  // The hero button is not removed while the description is open, it only stops taking touches;
  // cancel must hand them back, or the second press(hero) below would open nothing.
  EXPECT_FALSE(hero->isTouchEnabled());
  ASSERT_NE(scene->getChildByTag(PlayerScene::DESCRIPTION_TAG), nullptr);
  engine::Widget* cancel = button(scene, PlayerScene::CANCEL_BUTTON_TAG);
  ASSERT_NE(cancel, nullptr);
  ASSERT_NE(button(scene, PlayerScene::OK_BUTTON_TAG), nullptr);
  EXPECT_NEAR(cancel->getPositionX(), 400 + 240, 1e-3);
  EXPECT_EQ(cancel->getPositionY(), 60);

  press(cancel);
  EXPECT_EQ(scene->getChildByTag(PlayerScene::DESCRIPTION_TAG), nullptr);
  EXPECT_EQ(scene->getChildByTag(PlayerScene::OK_BUTTON_TAG), nullptr);
  EXPECT_EQ(scene->getChildByTag(PlayerScene::CANCEL_BUTTON_TAG), nullptr);
  EXPECT_TRUE(hero->isTouchEnabled());

  // OK leads into the town, so the save is read first, as the town's own tests do before they
  // build one.
  readSave();
  press(hero);
  engine::Widget* ok = button(scene, PlayerScene::OK_BUTTON_TAG);
  ASSERT_NE(ok, nullptr);
  EXPECT_NEAR(ok->getPositionX(), 400 + 80, 1e-3);
  press(ok);
  EXPECT_NE(dynamic_cast<HomeCityScene*>(director().getRunningScene()), nullptr);
  EXPECT_TRUE(director().isDepthTestEnabled());
  // The 0.3 s waited in press() is shorter than the change of scene, so the town is already the
  // running scene while the transition still goes on.
  EXPECT_TRUE(director().isInTransition());
}
