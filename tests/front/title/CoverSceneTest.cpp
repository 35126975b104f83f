/*
 * Follows the title scene from its opening animation over standby and click to the town, and
 * checks the backdrop behind it. The state advances in one direction, by the end of an animation
 * or by a tap, and goes back to standby only when the town cannot be built. Tests start with
 * startTitle and advance with stepUntil, which ties them to a state being reached and not to an
 * exact frame. The hour of the day is set before the scene is made, because night adds stars and
 * fireflies to the backdrop.
 */
#include "front/title/CoverScene.h"

#include <gtest/gtest.h>

#include <functional>

#include "data/Global.h"
#include "data/SharedHelpers.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataCache.h"
#include "engine/scene/Director.h"
#include "front/FrontSceneFixture.h"
#include "front/common/FadeTips.h"
#include "front/common/GameMap.h"
#include "front/title/CoverHomeCityLayer.h"
#include "front/title/OpeningEffect.h"
#include "front/town/HomeCityScene.h"
#include "front/town/NpcHero.h"
#include "support/AssetsWithout.h"

namespace {

class CoverSceneTest : public fronttest::FrontSceneFixture {
 protected:
  // Gives null when the scene cannot be created, so each test asserts on the result before using
  // it. The single step lets the director carry out the replacement and run the first frame.
  CoverScene* startTitle() {
    CoverScene* cover = CoverScene::create();
    if (!cover) return nullptr;
    director().replaceScene(cover);
    step();
    return cover;
  }
  // Looked up anew each time, because a click puts another effect under the same tag and a pointer
  // kept from before would be the old one.
  static OpeningEffect* titleArmature(CoverScene* cover) {
    return dynamic_cast<OpeningEffect*>(cover->getChildByTag(CoverScene::OPENING_TAG));
  }
  static std::string playing(OpeningEffect* effect) {
    return effect->getArmature()->getAnimation()->getCurrentMovementID();
  }
  // Steps until the condition holds; the frames run, or -1 after the limit.
  int stepUntil(const std::function<bool()>& done, int limit) {
    // Steps before it tests, so a success is at least 1 even if the condition held already. That
    // is why callers compare the result with 0.
    for (int frame = 1; frame <= limit; ++frame) {
      step();
      if (done()) return frame;
    }
    return -1;
  }
};

}  // namespace

TEST_F(CoverSceneTest, OpeningThenStandbyThenATapPlaysTheClickAndTheTownFadesInOverHalfASecond) {
  CoverScene* cover = startTitle();
  ASSERT_NE(cover, nullptr);
  EXPECT_EQ(Global::getInstance()->coverScene, cover);
  EXPECT_EQ(cover->getState(), CoverScene::STATE_OPENING);
  OpeningEffect* opening = titleArmature(cover);
  ASSERT_NE(opening, nullptr);
  EXPECT_EQ(playing(opening), "opening");
  EXPECT_EQ(opening->getPosition(), engine::Vec2(400, 240));

  // A tap while the opening plays does nothing.
  step(30);
  tap(400, 240);
  step();
  EXPECT_EQ(cover->getState(), CoverScene::STATE_OPENING);
  EXPECT_EQ(titleArmature(cover), opening);
  EXPECT_EQ(playing(opening), "opening");

  // The opening lasts 1.5 s; then the title stands by.
  ASSERT_GT(stepUntil([&] { return cover->getState() == CoverScene::STATE_STANDBY; }, 90), 0);
  // Standby is played by the same effect object that played the opening; only the click brings a
  // new one.
  EXPECT_EQ(opening->getEffectType(), OpeningEffect::TYPE_STANDBY);
  EXPECT_EQ(playing(opening), "standby");

  tap(400, 240);
  EXPECT_EQ(cover->getState(), CoverScene::STATE_CLICKED);
  OpeningEffect* click = titleArmature(cover);
  ASSERT_NE(click, nullptr);
  // The old effect must have been replaced and not merely switched to another movement.
  EXPECT_NE(click, opening);
  EXPECT_EQ(click->getEffectType(), OpeningEffect::TYPE_CLICK);
  EXPECT_EQ(playing(click), "click");
  EXPECT_EQ(click->getPosition(), engine::Vec2(400, 240));

  // Further taps during the click change nothing.
  tap(400, 240);
  EXPECT_EQ(titleArmature(cover), click);

  // The click lasts 0.5 s, then the town replaces the title with a 0.5 s fade.
  ASSERT_GT(stepUntil([&] { return dynamic_cast<HomeCityScene*>(director().getRunningScene()) != nullptr; }, 40), 0);
  EXPECT_TRUE(director().isDepthTestEnabled());
  EXPECT_TRUE(director().isInTransition());
  // Thirty frames at sixty a second are exactly the half second of the fade.
  EXPECT_EQ(stepUntil([&] { return !director().isInTransition(); }, 60), 30);
  // The title clears the global pointer when it is destroyed, and that may wait for the pool.
  drainPool();
  EXPECT_EQ(Global::getInstance()->coverScene, nullptr) << "the title is gone";
  EXPECT_TRUE(logs_.contains("CoverScene: to the town"));
}

TEST_F(CoverSceneTest, ACancelledTouchCountsAsATap) {
  CoverScene* cover = startTitle();
  ASSERT_NE(cover, nullptr);
  // The opening needs 90 frames, so the limit of 120 leaves room without hiding a title that never
  // stands by.
  ASSERT_GT(stepUntil([&] { return cover->getState() == CoverScene::STATE_STANDBY; }, 120), 0);
  touchDown(0, 100, 100);
  // Unlike the town's buttons, where a cancelled touch does nothing but animate, the title treats
  // it like a lifted finger.
  touchCancel(0, 100, 100);
  EXPECT_EQ(cover->getState(), CoverScene::STATE_CLICKED);
  EXPECT_EQ(titleArmature(cover)->getEffectType(), OpeningEffect::TYPE_CLICK);
}

TEST_F(CoverSceneTest, ATownThatCannotBeBuiltLeavesTheTitleStandingByForAnotherTap) {
  CoverScene* cover = startTitle();
  ASSERT_NE(cover, nullptr);
  ASSERT_GT(stepUntil([&] { return cover->getState() == CoverScene::STATE_STANDBY; }, 120), 0);
  {
    // The town is built only after the click animation, so the map has to stay missing until the
    // title has left the clicked state.
    testsupport::AssetsWithout noTownMap(KIVOTRA_ASSETS_DIR, {"map0001.tmx"});
    tap(400, 240);
    ASSERT_GT(stepUntil([&] { return cover->getState() != CoverScene::STATE_CLICKED; }, 60), 0);
  }
  EXPECT_TRUE(logs_.contains("the town cannot be built"));
  EXPECT_EQ(director().getRunningScene(), cover);
  EXPECT_FALSE(director().isSceneChangePending() || director().isInTransition());
  // Back at standby and not at the opening, so the next tap is accepted at once.
  EXPECT_EQ(cover->getState(), CoverScene::STATE_STANDBY);
  // The click effect had taken the tag, so the standby effect has to be fetched again.
  OpeningEffect* standby = titleArmature(cover);
  ASSERT_NE(standby, nullptr);
  EXPECT_EQ(playing(standby), "standby");
  bool tipShown = false;
  for (engine::Node* child : cover->getChildren()) tipShown = tipShown || dynamic_cast<FadeTips*>(child) != nullptr;
  EXPECT_TRUE(tipShown);

  // With the map back, the next tap reaches the town.
  tap(400, 240);
  // The click takes about 30 frames, so 60 are enough for the second attempt to reach the town.
  EXPECT_GT(stepUntil([&] { return dynamic_cast<HomeCityScene*>(director().getRunningScene()) != nullptr; }, 60), 0);
}

struct HourCase {
  int hour;
  bool night;
};

class CoverSceneHourTest : public CoverSceneTest, public ::testing::WithParamInterface<HourCase> {};

// Night from 18:00 to 05:59: stars and fireflies only then.
TEST_P(CoverSceneHourTest, DayOrNightFollowsTheLocalHour) {
  // Has to come before startTitle, since the check for night belongs to the making of the scene.
  setLocalHour(GetParam().hour);
  CoverScene* cover = startTitle();
  ASSERT_NE(cover, nullptr);
  EXPECT_EQ(Global::getInstance()->isNight, GetParam().night);
  auto* backdrop = dynamic_cast<CoverHomeCityLayer*>(cover->getChildByTag(CoverScene::BACKDROP_TAG));
  ASSERT_NE(backdrop, nullptr);
  // Both updates are scheduled only at night, so by day no firefly or star can appear at all.
  EXPECT_EQ(backdrop->isScheduled(&CoverHomeCityLayer::updateFirefly), GetParam().night);
  EXPECT_EQ(backdrop->isScheduled(&CoverHomeCityLayer::updateShowStar), GetParam().night);
  // The armature file is loaded for the night alone. Every test here therefore depends on the
  // cache starting without it.
  EXPECT_EQ(engine::ArmatureDataCache::getInstance().isFileLoaded("b0312.ExportJson"), GetParam().night);
}

// Behind the title: the town map at 0.7 and two figures of the two kinds in random outfits.
TEST_F(CoverSceneTest, TheBackdropShowsTheTownMapWithTwoRandomlyDressedFigures) {
  CoverScene* cover = startTitle();
  ASSERT_NE(cover, nullptr);
  auto* backdrop = dynamic_cast<CoverHomeCityLayer*>(cover->getChildByTag(CoverScene::BACKDROP_TAG));
  ASSERT_NE(backdrop, nullptr);
  EXPECT_EQ(backdrop->getLocalZOrder(), 0);
  auto* map = dynamic_cast<GameMap*>(backdrop->getChildByTag(CoverHomeCityLayer::MAP_TAG));
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(Global::getInstance()->gameMap, map);
  EXPECT_FLOAT_EQ(map->getScale(), 0.7f);
  for (int kind = 0; kind < 2; ++kind) {
    // The figures have consecutive tags, so the kind is both the offset from the first tag and the
    // expected hero number.
    auto* walker = dynamic_cast<NpcHero*>(map->getChildByTag(CoverHomeCityLayer::FIRST_FIGURE_TAG + kind));
    ASSERT_NE(walker, nullptr) << kind;
    EXPECT_EQ(walker->getHeroID(), kind);
    EXPECT_EQ(walker->getMode(), NPC_HERO_MODE_TITLE);
    EXPECT_EQ(walker->getLocalZOrder(), 1);
    EXPECT_NE(walker->getArmature()->getBone("0")->getDisplayIndex(), -1) << "a title figure always wears a hat";
  }
  EXPECT_EQ(titleArmature(cover)->getLocalZOrder(), 1);
}

// The four hours stand on both sides of each change: 17 and 18 around nightfall, 5 and 6 around
// daybreak.
INSTANTIATE_TEST_SUITE_P(Hours, CoverSceneHourTest,
                         ::testing::Values(HourCase{17, false}, HourCase{18, true}, HourCase{5, true}, HourCase{6, false}),
                         [](const ::testing::TestParamInfo<HourCase>& info) {
                           // Names each case by its hour, such as hour17, so that a failure can be
                           // read without counting through the list.
                           return "hour" + std::to_string(info.param.hour);
                         });

// The first firefly comes on the first frame, then at most one every 500 ms; the first star after
// 10 s, without waiting for anything earlier.
TEST_F(CoverSceneTest, AtNightFirefliesComeEveryHalfSecondAndAStarEveryTenSeconds) {
  setLocalHour(23);
  CoverScene* cover = startTitle();
  ASSERT_NE(cover, nullptr);
  auto* backdrop = dynamic_cast<CoverHomeCityLayer*>(cover->getChildByTag(CoverScene::BACKDROP_TAG));
  ASSERT_NE(backdrop, nullptr);
  // startTitle has run one frame, which is when the first firefly comes, so this is the start of
  // the first interval.
  const int32_t first = backdrop->getLastFireflyTime();
  EXPECT_NE(first, 0);
  // The stars belong to this child of the map and are there from the start; only their visibility
  // changes.
  engine::Node* decor = backdrop->getChildByTag(CoverHomeCityLayer::MAP_TAG)->getChildByTag(199);
  ASSERT_NE(decor, nullptr);
  auto starsShown = [&] {
    int shown = 0;
    for (int tag : {10027, 10028, 10029}) shown += decor->getChildByTag(tag)->isVisible() ? 1 : 0;
    return shown;
  };
  EXPECT_EQ(starsShown(), 0);

  int frames = stepUntil([&] { return backdrop->getLastFireflyTime() != first; }, 60);
  ASSERT_GT(frames, 0);
  EXPECT_GE(backdrop->getLastFireflyTime() - first, 500);
  // The time is checked once per frame, about every 17 ms, so a firefly can be late by up to one
  // frame but never early.
  EXPECT_LT(backdrop->getLastFireflyTime() - first, 500 + 17);

  // With the half second already gone this makes about 9.5 s, just short of the first star; the
  // next second goes past 10 s.
  stepSeconds(9.0);
  EXPECT_EQ(starsShown(), 0);
  stepSeconds(1.0);
  EXPECT_EQ(starsShown(), 1);

  // The backdrop's own step makes one firefly at z 15 and keeps its time.
  const size_t children = backdrop->getChildren().size();
  backdrop->createFirefly(0);
  ASSERT_EQ(backdrop->getChildren().size(), children + 1);
  // The new firefly is the last child, as the count above shows that exactly one was added.
  EXPECT_EQ(backdrop->getChildren().back()->getLocalZOrder(), 15);
  EXPECT_EQ(backdrop->getLastFireflyTime(), getCurrentTime());
}
