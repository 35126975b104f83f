// What a room shows of its chapter: the backdrop behind the battle world, the strips in front of
// the map and the weather over it, all scrolling with the camera, and the ambient fog, dust and
// fireflies that drift over the map.

#include <gtest/gtest.h>

#include <optional>

#include "battle/BattleFixture.h"
#include "battle/scenery/BackgroundLayer.h"
#include "battle/scenery/DecorSprite.h"
#include "battle/scenery/DustSprite.h"
#include "battle/scenery/FogSprite.h"
#include "battle/scenery/ForegroundLayer.h"
#include "battle/scenery/WeatherLayer.h"
#include "battle/world/GameLayer.h"
#include "battle/world/GameScene.h"
#include "data/Global.h"
#include "front/common/GameMap.h"
#include "front/town/Firefly.h"

namespace {

using battletest::BattleFixture;

class RoomScenery : public BattleFixture {
 protected:
  // Counts the direct children of the map whose dynamic type is T or derives from it; nodes nested
  // deeper are not seen.
  template <class T>
  size_t countOnMap() const {
    size_t count = 0;
    for (const engine::Node* child : world()->getGameMap()->getChildren()) count += dynamic_cast<const T*>(child) ? 1 : 0;
    return count;
  }
  // Each match replaces the one before, so the result is the last in child order, or null when
  // there is none. The map still owns the node, so the pointer is good only while the node stays
  // there.
  template <class T>
  const T* lastOnMap() const {
    const T* last = nullptr;
    for (const engine::Node* child : world()->getGameMap()->getChildren()) {
      if (const auto* found = dynamic_cast<const T*>(child)) last = found;
    }
    return last;
  }
};

TEST_F(RoomScenery, TheRoomHangsItsSceneryAndWeatherAndTheyScrollWithTheCamera) {
  chooseStage(1, 1, 1);
  ASSERT_NE(enterRoom(1), nullptr);
  GameScene* scene = battleScene();
  auto* background = dynamic_cast<BackgroundLayer*>(scene->getChildByTag(BackgroundLayer::SCENE_TAG));
  ASSERT_NE(background, nullptr);
  EXPECT_EQ(background->getLocalZOrder(), 0);
  auto* weather = dynamic_cast<WeatherLayer*>(scene->getChildByTag(WeatherLayer::SCENE_TAG));
  ASSERT_NE(weather, nullptr);
  EXPECT_EQ(weather->getLocalZOrder(), 5);
  EXPECT_EQ(weather->getWeatherLevel(), Global::getInstance()->weatherLevel);
  auto* foreground = dynamic_cast<ForegroundLayer*>(world()->getChildByTag(ForegroundLayer::WORLD_TAG));
  ASSERT_NE(foreground, nullptr);
  EXPECT_EQ(foreground->getLocalZOrder(), 1);
  EXPECT_EQ(foreground->getChapter(), 1);

  // A fixed subject at x 700 replaces the hero's own view, which pulls the camera away from its
  // zero offset. With an offset of 0 the scroll factors below would hold for any factor, hence the
  // assertion that it is negative.
  world()->setLeadHeroView([] { return std::optional<CameraSubject>(CameraSubject{{700, 192}, 1, false}); });
  step();
  const float before = scene->getViewOffsetX();
  ASSERT_LT(before, 0);
  // The second step gives two offsets to tell apart. If they were -100 and then -110, backdrop
  // plane 4 would stand at -88, and strips 1 and 2 at -150 and -200.
  step();
  const float offset = scene->getViewOffsetX();
  // The backdrop steps after the camera; the strips, made before the battle world, step before
  // it and show the offsets of the frame before.
  EXPECT_FLOAT_EQ(background->getPlane(4)->getPositionX(), offset * 0.8f);
  EXPECT_FLOAT_EQ(foreground->getStrip(1)->getPositionX(), before * 1.5f);
  EXPECT_FLOAT_EQ(foreground->getStrip(2)->getPositionX(), before * 2);
}

TEST_F(RoomScenery, ChapterOneFogComesAtOnceThenEveryEightSeconds) {
  chooseStage(1, 1, 1);
  ASSERT_NE(enterRoom(1), nullptr);
  step();
  ASSERT_EQ(countOnMap<FogSprite>(), 1u);
  const FogSprite* fog = lastOnMap<FogSprite>();
  EXPECT_EQ(fog->getLocalZOrder(), GameLayer::AMBIENT_Z);
  EXPECT_EQ(fog->getKind(), 0);
  EXPECT_EQ(fog->getDirection(), 1);
  // The fog is born a full width left of the map's edge and moves right, so it drifts into view
  // instead of popping up. Its height varies, so only the bounds are checked: for a fog 100 high,
  // from -50 to 430.
  EXPECT_EQ(fog->getBornCoord().x, -fog->getFogWidth());
  EXPECT_GE(fog->getBornCoord().y, -fog->getFogHeight() / 2);
  EXPECT_LE(fog->getBornCoord().y, 480 - fog->getFogHeight() / 2);
  EXPECT_FLOAT_EQ(fog->getStep().x, 2);
  // The first fog came with the single step above, so this reaches frame 479 with still one fog.
  // Two more frames pass the 480 of the interval and bring the second, which pins the period
  // without depending on the exact frame.
  step(8 * 60 - 2);
  EXPECT_EQ(countOnMap<FogSprite>(), 1u);
  step(2);
  EXPECT_EQ(countOnMap<FogSprite>(), 2u);
  EXPECT_EQ(countOnMap<DustSprite>() + countOnMap<Firefly>(), 0u);
}

TEST_F(RoomScenery, ChapterTwoDustComesEverySixSecondsAtItsHeight) {
  chooseStage(2, 1, 1);
  ASSERT_NE(enterRoom(1), nullptr);
  step();
  ASSERT_EQ(countOnMap<DustSprite>(), 1u);
  const DustSprite* dust = lastOnMap<DustSprite>();
  // Unlike the fog, dust has one fixed height, so its birthplace can be compared exactly.
  EXPECT_EQ(dust->getBornCoord(), engine::Vec2(-dust->getDustWidth(), GameLayer::DUST_BORN_Y));
  EXPECT_EQ(dust->getAnchorPoint(), engine::Vec2(0, 0));
  EXPECT_EQ(dust->getLocalZOrder(), GameLayer::AMBIENT_Z);
  // An exact count of two after 360 more frames rules out both a missing second puff and a shorter
  // interval that would have added a third.
  step(6 * 60);
  EXPECT_EQ(countOnMap<DustSprite>(), 2u);
  EXPECT_EQ(countOnMap<FogSprite>(), 0u);
}

TEST_F(RoomScenery, ChapterThreeFireflyComesAtOnceThenEveryHalfSecond) {
  chooseStage(3, 1, 1);
  ASSERT_NE(enterRoom(1), nullptr);
  step();
  ASSERT_EQ(countOnMap<Firefly>(), 1u);
  EXPECT_EQ(lastOnMap<Firefly>()->getLocalZOrder(), GameLayer::AMBIENT_Z);
  // Frame 29 must still show one firefly and frame 31 two, on either side of the 30 frames in half
  // a second.
  step(30 - 2);
  EXPECT_EQ(countOnMap<Firefly>(), 1u);
  step(2);
  EXPECT_EQ(countOnMap<Firefly>(), 2u);
  EXPECT_EQ(countOnMap<FogSprite>() + countOnMap<DustSprite>(), 0u);
}

// In the other chapters the first effect is there after a single step, so 120 empty frames are
// ample. The backdrop check shows that the room did get its scenery, so the zero count does not
// come from a room left bare.
TEST_F(RoomScenery, ChapterFourHasNoAmbientEffect) {
  chooseStage(4, 1, 1);
  ASSERT_NE(enterRoom(1), nullptr);
  step(120);
  EXPECT_EQ(countOnMap<FogSprite>() + countOnMap<DustSprite>() + countOnMap<Firefly>(), 0u);
  EXPECT_NE(battleScene()->getChildByTag(BackgroundLayer::SCENE_TAG), nullptr);
}

}  // namespace
