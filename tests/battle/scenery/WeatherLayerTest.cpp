/*
 * Plays the weather layer in a test scene at 60 frames a second and checks which weather each
 * chapter brings, how the level scales it and in which frame its parts start. The helper build
 * sets the chapter, adds a new layer to the scene and gives it its level; the tests then step the
 * clock and look at the layer's children by tag or type. Frame counts add up from that build call.
 * The rain and sand-storm loops detach each layer before they build the next.
 */
#include "battle/scenery/WeatherLayer.h"

#include <gtest/gtest.h>

#include <climits>

#include "battle/scenery/Duststorm.h"
#include "battle/scenery/FogSprite.h"
#include "battle/scenery/SceneryFixture.h"
#include "battle/scenery/SunshineSprite.h"
#include "data/Global.h"
#include "data/SharedHelpers.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "front/town/Firefly.h"

namespace {

using scenerytest::SceneryFixture;

class WeatherLayerTest : public SceneryFixture {
 protected:
  WeatherLayerTest() { startClockAtMillis(100000); }
  WeatherLayer* build(int chapter, int level, float zoom = 1) {
    // The chapter and zoom are set before the layer exists, and the layer is in the scene before
    // setWeatherLevel, the call that starts its weather and is heeded only once.
    setChapter(chapter, zoom);
    WeatherLayer* layer = WeatherLayer::create();
    if (layer == nullptr) return nullptr;
    scene()->addChild(layer, WeatherLayer::SCENE_Z, WeatherLayer::SCENE_TAG);
    layer->setWeatherLevel(level);
    return layer;
  }
  static size_t countTag(const engine::Node* layer, int tag) {
    size_t count = 0;
    for (const engine::Node* child : layer->getChildren()) count += child->getTag() == tag ? 1 : 0;
    return count;
  }
  // Sand-storm sweeps made in the frame just run: they have not moved from their birth point.
  static size_t freshSweeps(const engine::Node* layer) {
    size_t count = 0;
    for (const engine::Node* child : layer->getChildren()) {
      const auto* storm = dynamic_cast<const Duststorm*>(child);
      // The cast gives null for sky, rain and sunshine children, and those count as 0.
      count += storm && storm->getPosition() == storm->getBornCoord() ? 1 : 0;
    }
    return count;
  }
  static uint8_t darkness(const WeatherLayer* layer) {
    return layer->getDarkness() ? layer->getDarkness()->getOpacity() : 0;
  }
};

TEST_F(WeatherLayerTest, NothingHappensBeforeTheLevelIsSet) {
  setChapter(1);
  WeatherLayer* layer = WeatherLayer::create();
  ASSERT_NE(layer, nullptr);
  scene()->addChild(layer);
  step(10);
  EXPECT_EQ(layer->getChildrenCount(), 0u);
  EXPECT_FALSE(layer->isUpdateScheduled());
}

TEST_F(WeatherLayerTest, ALevelOutsideTheRangeIsTakenAsTheNearestAndASecondLevelIsIgnored) {
  WeatherLayer* strong = build(1, 7);
  ASSERT_NE(strong, nullptr);
  EXPECT_EQ(strong->getWeatherLevel(), 3);
  // Level 0 is within the range, so this call adds no range message: the two counted below come
  // from 7 and -4. A second sky would show as a darkness count of 2.
  strong->setWeatherLevel(0);
  EXPECT_EQ(strong->getWeatherLevel(), 3);
  EXPECT_EQ(countTag(strong, WeatherLayer::DARKNESS_TAG), 1u);
  WeatherLayer* none = build(1, -4);
  ASSERT_NE(none, nullptr);
  EXPECT_EQ(none->getWeatherLevel(), -1);
  EXPECT_EQ(none->getWeatherKind(), WeatherLayer::WEATHER_NONE);
  EXPECT_EQ(logs.count("is outside -1..3"), 2u);
  EXPECT_TRUE(logs.contains("level 0 ignored"));
}

TEST_F(WeatherLayerTest, WithoutWeatherOnlyChaptersOneAndThreeShowTheirSunshine) {
  struct Case {
    int chapter;
    const char* sunshine;  // null: the layer stays empty
  };
  const Case cases[] = {{1, "b0113.png"}, {2, nullptr}, {3, "b0311.png"}, {4, nullptr}};
  for (const Case& c : cases) {
    WeatherLayer* layer = build(c.chapter, -1);
    ASSERT_NE(layer, nullptr);
    SCOPED_TRACE(c.chapter);
    EXPECT_EQ(layer->getWeatherKind(), WeatherLayer::WEATHER_NONE);
    EXPECT_FALSE(layer->isUpdateScheduled());
    step(60);
    if (c.sunshine == nullptr) {
      EXPECT_EQ(layer->getChildrenCount(), 0u);
      continue;
    }
    ASSERT_EQ(layer->getChildrenCount(), 1u);
    auto* sunshine = dynamic_cast<SunshineSprite*>(layer->getChildByTag(WeatherLayer::SUNSHINE_TAG));
    ASSERT_NE(sunshine, nullptr);
    EXPECT_EQ(sunshine->getLocalZOrder(), 0);
    EXPECT_EQ(sunshine->getAnchorPoint(), engine::Vec2(0, 0));
    EXPECT_EQ(sunshine->getPosition(), engine::Vec2(0, 0));
    EXPECT_STREQ(SunshineSprite::pictureFor(c.chapter), c.sunshine);
  }
}

TEST_F(WeatherLayerTest, TheChapterPicksTheKindOfWeather) {
  // Entry 0 pads the table so that the chapter number indexes it directly. Chapter 5 has no
  // weather of its own, yet its layer keeps level 1 and a scheduled update.
  const int kinds[] = {0, WeatherLayer::WEATHER_RAIN, WeatherLayer::WEATHER_DUSTSTORM, WeatherLayer::WEATHER_RAIN,
                       WeatherLayer::WEATHER_FIREFLY, WeatherLayer::WEATHER_NONE};
  for (int chapter = 1; chapter <= 5; ++chapter) {
    WeatherLayer* layer = build(chapter, 1);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getWeatherKind(), kinds[chapter]) << "chapter " << chapter;
    EXPECT_EQ(layer->getWeatherLevel(), 1);
    EXPECT_TRUE(layer->isUpdateScheduled());
    // Only chapter 3 shines under its weather.
    EXPECT_EQ(layer->getChildByTag(WeatherLayer::SUNSHINE_TAG) != nullptr, chapter == 3) << "chapter " << chapter;
  }
}

TEST_F(WeatherLayerTest, RainDarkensTheSkyThenFallsByLevel) {
  struct Case {
    int level;
    uint8_t darkness;
    size_t streaks;
  };
  const Case cases[] = {{1, 50, 20}, {2, 100, 35}, {3, 150, 50}};
  for (const Case& c : cases) {
    WeatherLayer* layer = build(1, c.level);
    ASSERT_NE(layer, nullptr);
    SCOPED_TRACE(c.level);
    engine::LayerColor* sky = layer->getDarkness();
    ASSERT_NE(sky, nullptr);
    EXPECT_EQ(sky->getLocalZOrder(), 1);
    EXPECT_EQ(sky->getContentSize(), engine::Size(800, 480));
    EXPECT_EQ(sky->getColor(), engine::Color3B(0, 0, 0));
    EXPECT_EQ(sky->getOpacity(), 0);
    step(30);
    EXPECT_EQ(darkness(layer), c.darkness);
    step(59);  // 1.5 s less a frame: no rain yet
    EXPECT_FALSE(layer->getRaining());
    EXPECT_EQ(countTag(layer, WeatherLayer::RAIN_TAG), 0u);
    step(1);  // the first streaks fall in the frame in which the rain starts
    EXPECT_TRUE(layer->getRaining());
    EXPECT_EQ(countTag(layer, WeatherLayer::RAIN_TAG), c.streaks);
    // The next spawn comes 100 ms later; the first streaks (0.2 to 0.5 s) are still falling.
    step(5);
    EXPECT_EQ(countTag(layer, WeatherLayer::RAIN_TAG), c.streaks);
    // The sixth frame completes the 100 ms. Even the shortest streak lasts 12 frames, so the first
    // batch is still whole and the count doubles exactly.
    step(1);
    EXPECT_EQ(countTag(layer, WeatherLayer::RAIN_TAG), 2 * c.streaks);
    layer->removeFromParent();
  }
  // Two batches fell in each of the three layers, so a count of 3 shows that the message comes
  // once per layer, not once per batch.
  EXPECT_EQ(logs.count("首次生成雨"), 3u);
}

TEST_F(WeatherLayerTest, LevelZeroRainOnlyDarkensTheSky) {
  WeatherLayer* layer = build(1, 0);
  ASSERT_NE(layer, nullptr);
  step(30);
  EXPECT_EQ(darkness(layer), 50);
  // Ten seconds, far beyond the 1.5 s after which the higher levels start to rain.
  step(600);
  EXPECT_FALSE(layer->getRaining());
  EXPECT_EQ(countTag(layer, WeatherLayer::RAIN_TAG), 0u);
  EXPECT_EQ(darkness(layer), 50);
  EXPECT_EQ(layer->getChildByTag(WeatherLayer::SUNSHINE_TAG), nullptr);
}

TEST_F(WeatherLayerTest, LevelThreeLightningFlashesThreeTimesEveryTwelvePointSixSeconds) {
  WeatherLayer* layer = build(3, 3);
  ASSERT_NE(layer, nullptr);
  ASSERT_NE(layer->getChildByTag(WeatherLayer::SUNSHINE_TAG), nullptr);
  step(30);
  EXPECT_EQ(darkness(layer), 150);
  step(60);  // 1.5 s: the rain starts and the lightning with it
  EXPECT_TRUE(layer->getRaining());
  // Each flash: to 50 in 0.1 s and back to 150 in 0.1 s.
  for (int flash = 0; flash < 3; ++flash) {
    step(6);
    EXPECT_EQ(darkness(layer), 50) << "flash " << flash;
    step(6);
    EXPECT_EQ(darkness(layer), 150) << "flash " << flash;
  }
  // One cycle is three flashes of 0.2 s plus 12 s of rest, 12.6 s in all. This stops one frame
  // short of the end of the rest; of the next 7 frames, one ends it and six take the sky down to
  // 50.
  step(12 * 60 - 1);  // rest
  EXPECT_EQ(darkness(layer), 150);
  step(7);
  EXPECT_EQ(darkness(layer), 50);
}

TEST_F(WeatherLayerTest, RainLevelsBelowThreeHaveNoLightning) {
  WeatherLayer* layer = build(3, 2);
  ASSERT_NE(layer, nullptr);
  for (int frame = 0; frame < 20 * 60; ++frame) {
    step();
    // The sky needs its first 30 frames to fade in. The 20 s run is longer than the 1.5 s before
    // the rain plus a whole 12.6 s lightning cycle, so a flash could not slip by.
    if (frame >= 30) {
      ASSERT_EQ(darkness(layer), 100) << "frame " << frame;
    }
  }
}

TEST_F(WeatherLayerTest, SandStormSweepsThirtyFiveAtOnceThenTwentyFiveOnItsInterval) {
  struct Case {
    int level;
    int intervalFrames;
    uint8_t opacity;
  };
  const Case cases[] = {{0, 480, 100}, {1, 480, 150}, {2, 480, 200}, {3, 240, 200}};
  for (const Case& c : cases) {
    WeatherLayer* layer = build(2, c.level);
    ASSERT_NE(layer, nullptr);
    SCOPED_TRACE(c.level);
    step();
    const int32_t firstTime = layer->getLastStormTime();
    EXPECT_EQ(firstTime, getCurrentTime());
    ASSERT_EQ(freshSweeps(layer), 35u);
    const auto* first = dynamic_cast<const Duststorm*>(layer->getChildByTag(WeatherLayer::DUSTSTORM_TAG));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getBornCoord(), engine::Vec2(400, 240));
    EXPECT_EQ(first->getLocalZOrder(), 3);
    EXPECT_EQ(first->getDirection(), 0);
    EXPECT_NEAR(first->getStep().x, -40, 1e-3);
    const auto* last = dynamic_cast<const Duststorm*>(layer->getChildren().at(layer->getChildrenCount() - 1));
    EXPECT_EQ(last->getBornCoord(), engine::Vec2(400 + 34 * 800, 240));
    step(30);
    // Read from the last sweep because the first is gone by now: born at x 400 and moving 40
    // points a frame, it passes x -400 in its 21st frame.
    EXPECT_EQ(last->getPicture()->getOpacity(), c.opacity);
    // With the 30 frames above this makes intervalFrames - 1 since the first storm. The single
    // step below completes the interval: 480 frames are 8000 ms, 240 are 4000 ms.
    step(c.intervalFrames - 31);
    EXPECT_EQ(freshSweeps(layer), 0u);
    EXPECT_EQ(layer->getLastStormTime(), firstTime);
    step();
    EXPECT_EQ(freshSweeps(layer), 25u);
    EXPECT_EQ(layer->getLastStormTime(), firstTime + c.intervalFrames * 1000 / 60);
    layer->removeFromParent();
  }
  EXPECT_EQ(logs.count("首次生成沙尘暴"), 4u);
}

}  // namespace
