// The weather's own sprites and the drifting fog and dust the battle world also uses.

#include <gtest/gtest.h>

#include <cstdint>

#include "battle/scenery/DustSprite.h"
#include "battle/scenery/Duststorm.h"
#include "battle/scenery/FogSprite.h"
#include "battle/scenery/GuangSprite.h"
#include "battle/scenery/RainSprite.h"
#include "battle/scenery/SceneryFixture.h"
#include "battle/scenery/SunshineSprite.h"
#include "battle/scenery/WeatherLayer.h"
#include "data/SharedHelpers.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Scene.h"
#include "front/common/GameMap.h"
#include "front/town/Firefly.h"

namespace {

using scenerytest::SceneryFixture;

// Most sprites are tested alone, added straight to the scene or map and given their step by hand;
// the weather fog and the fireflies are made through a weather layer.
class WeatherSpritesTest : public SceneryFixture {
 protected:
  // Steps one frame at a time until `node` has left its parent; the frames stepped, or -1.
  int framesUntilGone(engine::Node* node, int maxFrames) {
    // The parent may hold the last other reference, so without this one the node could be freed on
    // leaving and getParent would read a dead object.
    engine::RefPtr<engine::Node> kept(node);
    for (int frame = 1; frame <= maxFrames; ++frame) {
      step();
      if (node->getParent() == nullptr) return frame;
    }
    return -1;
  }
  WeatherLayer* weather(int chapter, int level, float zoom = 1) {
    setChapter(chapter, zoom);
    WeatherLayer* layer = WeatherLayer::create();
    scene()->addChild(layer, WeatherLayer::SCENE_Z, WeatherLayer::SCENE_TAG);
    layer->setWeatherLevel(level);
    return layer;
  }
};

TEST_F(WeatherSpritesTest, RainStreakFallsAlongItsLineAndGoesAtTheEnd) {
  // Scripted draws are handed out in the order pushed, so they must follow the order in which the
  // sprite asks for them: x, height, duration.
  for (uint32_t draw : {100u, 20u, 1u}) random().push(draw);  // x 100, y 500, 0.3 s
  engine::RefPtr<RainSprite> rain(RainSprite::createRainSprite());
  ASSERT_TRUE(rain);
  scene()->addChild(rain.get());
  EXPECT_EQ(rain->getOpacity(), 100);
  EXPECT_EQ(rain->getPosition(), engine::Vec2(100, 500));
  // From (100, 500) to (0, -100): the fall's angle is -99.46 degrees, turned clockwise.
  EXPECT_NEAR(rain->getRotation(), 99.4623f, 1e-3);
  // 0.3 s is 18 frames: the streak is still falling after 17 and detaches itself in the 18th. The
  // RefPtr keeps it readable after that.
  step(17);
  ASSERT_EQ(rain->getParent(), scene());
  step(1);
  EXPECT_EQ(rain->getParent(), nullptr);
  EXPECT_EQ(rain->getPosition(), engine::Vec2(0, -100));
}

TEST_F(WeatherSpritesTest, AStepSetInALongFrameStaysTheStepOfEveryLaterFrame) {
  DustSprite* dust = DustSprite::createDustSprite();
  ASSERT_NE(dust, nullptr);
  map->addChild(dust, 15);
  dust->setAnchorPoint(engine::Vec2(0, 0));
  dust->setPosition(100, 145);
  // The step is fixed here from the frame time passed in: 120 points a second x 1/30 s = 4. The
  // frames that follow last 1/60 s, so a step worked out afresh in each would end at 106 instead
  // of 112.
  dust->setDustMoveDirection(1, 1.0f / 30);
  EXPECT_EQ(dust->getStep(), engine::Vec2(4, 0));
  step(3);
  EXPECT_NEAR(dust->getPositionX(), 112, 1e-4);
  EXPECT_EQ(dust->getPositionY(), 145);

  FogSprite* fog = FogSprite::createFogSprite(0);
  ASSERT_NE(fog, nullptr);
  map->addChild(fog, 15);
  fog->setFogMoveDirection(0, 1.0f / 30);
  step(2);
  EXPECT_NEAR(fog->getPositionX(), -8, 1e-4);
}

TEST_F(WeatherSpritesTest, FogAndDustGoOnceWhollyPastTheUnscaledMap) {
  map->setScale(0.5f);  // the bound is the map's own width in points
  DustSprite* right = DustSprite::createDustSprite();
  ASSERT_NE(right, nullptr);
  map->addChild(right);
  // A bound scaled by 0.5 would lie at 1600 and the dust would go in the first frame; the unscaled
  // 3200 leaves it 25 frames at 4 points each.
  right->setPosition(3100, 145);
  right->setDustMoveDirection(1, 1.0f / 30);
  EXPECT_EQ(framesUntilGone(right, 100), 26);  // at 3200 after 25 frames, past it in the 26th

  random().push(0);
  FogSprite* left = FogSprite::createFogSprite(1);
  ASSERT_NE(left, nullptr);
  map->addChild(left);
  left->setAnchorPoint(engine::Vec2(0, 0));
  EXPECT_FLOAT_EQ(left->getFogWidth(), 400);
  left->setFogMoveDirection(0, 1.0f / 60);
  EXPECT_EQ(framesUntilGone(left, 300), 201);  // its right edge passes x 0 after 200 frames
}

TEST_F(WeatherSpritesTest, FogPicksItsPictureByOneRandomBitAndKnowsOnlyTwoKinds) {
  // The lowest bit of the draw picks the picture, 6 giving the first and 7 the second; the kind
  // passed in has no say in it.
  random().push(6);
  engine::RefPtr<FogSprite> even(FogSprite::createFogSprite(0));
  random().push(7);
  engine::RefPtr<FogSprite> odd(FogSprite::createFogSprite(1));
  ASSERT_TRUE(even);
  ASSERT_TRUE(odd);
  EXPECT_EQ(even->getKind(), 0);
  EXPECT_EQ(odd->getKind(), 1);
  EXPECT_EQ(even->getTexture(), engine::Sprite::create("b0111.png")->getTexture());
  EXPECT_EQ(odd->getTexture(), engine::Sprite::create("b0112.png")->getTexture());
  EXPECT_EQ(FogSprite::createFogSprite(2), nullptr);
  EXPECT_EQ(FogSprite::createFogSprite(-1), nullptr);
}

TEST_F(WeatherSpritesTest, SandStormSweepFadesShakesAndGoesHalfAWindowPastTheEdge) {
  Duststorm* storm = Duststorm::createDuststorm(1);
  ASSERT_NE(storm, nullptr);
  scene()->addChild(storm);
  storm->setPosition(-300, 240);
  storm->setDuststormMoveDirection(0, 1.0f / 60);
  engine::Sprite* picture = storm->getPicture();
  EXPECT_EQ(picture->getOpacity(), 0);
  EXPECT_EQ(framesUntilGone(storm, 10), 3);  // -340, -380, then -420 is past -400

  storm = Duststorm::createDuststorm(1);
  scene()->addChild(storm);
  // At the usual 40 points a frame the sweep would pass x 1200, half a window beyond the right
  // edge, in frame 31. The slow step keeps it in the scene for the whole 240 frames of its fading:
  // 30 in, 180 held, 30 out.
  storm->setDuststormMoveDirection(1, 1.0f / 600);  // 4 points a frame, whatever later frames last
  picture = storm->getPicture();
  step(6);
  // The picture swings inside the sweep, 20 up and 20 down in a cycle of 24 frames, while the
  // sweep itself keeps its height.
  EXPECT_NEAR(picture->getPositionY(), 20, 1e-3);
  step(12);
  EXPECT_NEAR(picture->getPositionY(), -20, 1e-3);
  step(6);
  EXPECT_NEAR(picture->getPositionY(), 0, 1e-3);
  step(6);
  EXPECT_EQ(picture->getOpacity(), 150);
  step(180);
  EXPECT_EQ(picture->getOpacity(), 150);
  step(30);
  EXPECT_EQ(picture->getOpacity(), 0);
  // Faded out after 4 s, the sweep moves on until it has left.
  EXPECT_EQ(storm->getParent(), scene());
  EXPECT_NEAR(storm->getPositionX(), 240 * 4, 1e-2);
  // The first frame brings it to 1200, which still counts as inside, the second to 1204.
  storm->setPosition(1196, 240);
  EXPECT_EQ(framesUntilGone(storm, 10), 2);
}

TEST_F(WeatherSpritesTest, WeatherFogIsBornAtTheFarSideOfTheScaledRoomOrJustLeftOfTheWindow) {
  WeatherLayer* layer = weather(1, 1, 0.5f);
  struct Case {
    uint32_t pictureDraw, directionDraw, heightDraw;
    engine::Vec2 born;
  };
  // Scaled 2, the fog is 800 x 400: born heights run from -200 to 480 - 200.
  const Case cases[] = {{0, 0, 10, {1600, -190}}, {1, 1, 480, {-800, 280}}};
  for (const Case& c : cases) {
    for (uint32_t draw : {c.pictureDraw, c.directionDraw, c.heightDraw}) random().push(draw);
    layer->createFog(1.0f / 30);
    auto* fog = dynamic_cast<FogSprite*>(layer->getChildren().at(layer->getChildrenCount() - 1));
    ASSERT_NE(fog, nullptr);
    EXPECT_EQ(fog->getTag(), WeatherLayer::FOG_TAG);
    EXPECT_EQ(fog->getLocalZOrder(), 4);
    EXPECT_EQ(fog->getKind(), 1);
    EXPECT_FLOAT_EQ(fog->getScale(), 2);
    EXPECT_EQ(fog->getOpacity(), 80);
    EXPECT_EQ(fog->getBornCoord(), c.born);
    EXPECT_EQ(fog->getPosition(), c.born);
    EXPECT_EQ(fog->getStep(), engine::Vec2(c.directionDraw == 0 ? -4.0f : 4.0f, 0));
  }
}

TEST_F(WeatherSpritesTest, WeatherFogComesOnTheIntervalOfItsLevel) {
  struct Case {
    int level;
    int intervalFrames;
  };
  for (const Case& c : {Case{0, 480}, Case{1, 240}, Case{2, 120}, Case{3, 24}}) {
    WeatherLayer* layer = weather(1, c.level);
    int made = 0;
    for (int frame = 0; frame <= 2 * c.intervalFrames; ++frame) {
      step();
      // Read after the step and just before the call, so that only fog made by createFogLogic
      // counts. The first call makes one at once, so frames 0, n and 2n of the inclusive loop give
      // three.
      const int32_t before = layer->getLastFogTime();
      layer->createFogLogic(1.0f / 60);
      made += layer->getLastFogTime() != before ? 1 : 0;
    }
    EXPECT_EQ(made, 3) << "level " << c.level;
    layer->removeFromParent();
  }
  EXPECT_EQ(logs.count("首次生成雾"), 4u);
}

TEST_F(WeatherSpritesTest, FirefliesKeepTheirHalfSecondAcrossTheClockTurningNegative) {
  // The clock passes INT32_MAX about 18 frames in, between the first and second firefly. The
  // second is then due at a negative time while the last time is positive, and only a difference
  // that wraps still yields the 500 ms, or 30 frames.
  startClockAtMillis(INT32_MAX - 300u);
  WeatherLayer* layer = weather(4, 2);
  EXPECT_EQ(layer->getWeatherKind(), WeatherLayer::WEATHER_FIREFLY);
  step();
  ASSERT_EQ(layer->getChildrenCount(), 1u);
  const int32_t first = layer->getLastFireflyTime();
  EXPECT_GT(first, 0);
  auto* firefly = dynamic_cast<Firefly*>(layer->getChildByTag(WeatherLayer::FIREFLY_TAG));
  ASSERT_NE(firefly, nullptr);
  EXPECT_EQ(firefly->getLocalZOrder(), 5);
  EXPECT_FLOAT_EQ(firefly->getArmature()->getScale(), 2);
  step(29);
  EXPECT_EQ(layer->getChildrenCount(), 1u);
  step();
  EXPECT_EQ(layer->getChildrenCount(), 2u);
  EXPECT_LT(layer->getLastFireflyTime(), 0);
  step(30);
  EXPECT_EQ(layer->getChildrenCount(), 3u);
  EXPECT_EQ(logs.count("首次生成萤火虫"), 1u);
}

TEST_F(WeatherSpritesTest, FirefliesOfALevelPlayOnlyTheFirstLevelPlusOneAnimations) {
  WeatherLayer* layer = weather(4, 1);
  // Level 1 allows two animations and the draw is reduced to that range: 0 to 4 become 0, 1, 0, 1,
  // 0, hence three of the first and two of the second. The layer is not stepped, so it adds no
  // fireflies of its own.
  for (uint32_t draw : {0u, 1u, 2u, 3u, 4u}) {
    random().push(draw);
    layer->createFirefly(1.0f / 60);
  }
  int played[4] = {0, 0, 0, 0};
  for (engine::Node* child : layer->getChildren()) {
    const std::string& animation = dynamic_cast<Firefly*>(child)->getArmature()->getAnimation()->getCurrentMovementID();
    for (int i = 0; i < 4; ++i) played[i] += animation == Firefly::ANIMATION_NAMES[static_cast<size_t>(i)] ? 1 : 0;
  }
  EXPECT_EQ(played[0], 3);
  EXPECT_EQ(played[1], 2);
  EXPECT_EQ(played[2] + played[3], 0);
}

TEST_F(WeatherSpritesTest, SunshineByChapterAndNoneForChapterTwo) {
  struct Case {
    int chapter;
    const char* picture;
  };
  // The factory takes no argument and goes by the current chapter. Chapter 4 has a picture here,
  // although a layer without weather does not show it.
  for (const Case& c : {Case{1, "b0113.png"}, Case{3, "b0311.png"}, Case{4, "b0411.png"}}) {
    setChapter(c.chapter);
    engine::RefPtr<SunshineSprite> sunshine(SunshineSprite::createSunshineSprite());
    ASSERT_TRUE(sunshine);
    EXPECT_EQ(sunshine->getTexture(), engine::Sprite::create(c.picture)->getTexture());
  }
  setChapter(2);
  EXPECT_EQ(SunshineSprite::createSunshineSprite(), nullptr);
  EXPECT_TRUE(logs.contains("chapter 2 has no sunshine"));
}

TEST_F(WeatherSpritesTest, LightBandSlidesLeftAndComesBackAtTheRightEdge) {
  GuangSprite* guang = GuangSprite::createGuangSprite();
  ASSERT_NE(guang, nullptr);
  scene()->addChild(guang);
  guang->setPosition(100, 0);
  step();
  EXPECT_NEAR(guang->getPositionX(), 75, 1e-3);
  // At 25 points a frame it reaches -215, its right edge 15 past the left border. Adding 1000, the
  // window's 800 plus its own 200, carries those 15 points over to the right side.
  guang->setPosition(-190, 0);  // 200 wide: its right edge is about to leave
  step();
  EXPECT_NEAR(guang->getPositionX(), -215 + 1000, 1e-3);
}

}  // namespace
