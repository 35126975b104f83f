/*
 * Checks a firefly's flight, its choice of animation, the cases where none is made, the spacing of
 * spawns and the release of its armature file. Randomness is scripted: createFirefly() takes the
 * animation draw first, then start x, start y, end x, end y and the drift time, so values must be
 * pushed in that order before the call. The clock advances 60 frames a second, which lets
 * lifetimes be checked to the frame. The firefly node itself stays at the origin and its armature
 * does the moving and fading.
 */
#include "front/town/Firefly.h"

#include <gtest/gtest.h>

#include "data/SharedHelpers.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Scene.h"
#include "front/FrontFixture.h"
#include "front/common/GameMap.h"
#include "front/common/SpawnTiming.h"
#include "support/LogCapture.h"

namespace {

class FireflyTest : public fronttest::FrontFixture {
 protected:
  FireflyTest() {
    // 100 x 15 tiles of 32 points: 3200 x 480, shown scaled as the town shows its map.
    map = GameMap::createGameMap("map9901");
    scene()->addChild(map);
    // The scale tells the two sizes apart: scaled, the map is only 2240 points wide, so an
    // armature that ends at x 3199 shows that the unscaled width is used.
    map->setScale(0.7f);
    layer = engine::Node::create();
    scene()->addChild(layer);
  }
  // Scripts the draws of one firefly after its animation draw: start and end points and drift.
  void scriptFlight(uint32_t r1, uint32_t r2, uint32_t r3, uint32_t r4, uint32_t driftDraw) {
    for (uint32_t r : {r1, r2, r3, r4, driftDraw}) random().push(r);
  }
  GameMap* map;
  engine::Node* layer;
};

TEST_F(FireflyTest, FadesInAtARandomPointOfTheUnscaledMapDriftsFadingAndRemovesItself) {
  random().push(6);  // & 3 -> animation index 2
  // Each coordinate is the draw modulo the map's size: 3217 % 3200 = 17 and 2879 % 480 = 479 for
  // the start, 3199 and 2000000000 % 480 = 320 for the end.
  scriptFlight(3200 + 17, 480 * 5 + 479, 3199, 2000000000, 0);  // drift getRandom(10, 20) -> 10 s
  // The reference keeps the firefly and its armature readable after the firefly has removed itself
  // from the layer.
  engine::RefPtr<Firefly> firefly(Firefly::createFirefly());
  ASSERT_TRUE(firefly);
  layer->addChild(firefly.get(), 15);
  engine::Armature* armature = firefly->getArmature();
  ASSERT_NE(armature, nullptr);
  EXPECT_EQ(armature->getParent(), firefly.get());
  EXPECT_EQ(firefly->getPosition(), engine::Vec2(0, 0));
  EXPECT_EQ(armature->getAnimation()->getCurrentMovementID(), "2");
  EXPECT_EQ(armature->getBlendFunc(), (engine::BlendFunc{0x302, 0x304}));
  EXPECT_EQ(armature->getPosition(), engine::Vec2(17, 479));
  EXPECT_EQ(armature->getOpacity(), 0);

  // The first half second only fades in; the position must still be the start point when full
  // opacity is reached.
  step(30);  // 0.5 s
  EXPECT_EQ(armature->getOpacity(), 255);
  EXPECT_NEAR(armature->getPositionX(), 17, 1e-3);
  EXPECT_NEAR(armature->getPositionY(), 479, 1e-3);
  step(300);
  EXPECT_GT(armature->getOpacity(), 0);
  EXPECT_LT(armature->getOpacity(), 255);
  // The life is 0.5 s of fade-in and 10 s of drift, 630 frames in all: 30 + 300 + 299 leaves the
  // firefly on its layer, and one more removes it.
  step(299);  // 10.5 s less one frame
  EXPECT_EQ(firefly->getParent(), layer);
  step(1);
  EXPECT_EQ(firefly->getParent(), nullptr);
  EXPECT_EQ(armature->getPosition(), engine::Vec2(3199, 2000000000u % 480));
  EXPECT_EQ(armature->getOpacity(), 0);
}

TEST_F(FireflyTest, LivesUpToTwentyPointFiveSeconds) {
  random().push(0);
  scriptFlight(1, 2, 3, 4, 10);  // drift 20 s
  Firefly* firefly = Firefly::createFirefly();
  ASSERT_NE(firefly, nullptr);
  layer->addChild(firefly);
  // 20.5 s are 1230 frames. No reference is held here, so after the last frame only the layer's
  // child count is read, not the pointer.
  step(1229);
  EXPECT_EQ(layer->getChildrenCount(), 1u);
  step(1);
  EXPECT_EQ(layer->getChildrenCount(), 0u);
}

TEST_F(FireflyTest, LevelBoundsTheAnimationsAndScaleGoesToTheArmature) {
  engine::ArmatureDataCache::getInstance().addArmatureFile(Firefly::ARMATURE_FILE);
  struct LevelCase {
    int level;
    uint32_t draw;
    const char* animation;
  };
  // The cases fit an index of draw & 3, capped at the level, with the animation named 4 minus that
  // index. For level 1 and draw 3 the index is cut from 3 to 1, which gives "3"; for level 3 and
  // draw 7 it stays 3, which gives "1".
  const LevelCase cases[] = {{0, 7, "4"}, {1, 0, "4"}, {1, 3, "3"}, {3, 2, "2"}, {3, 7, "1"}};
  for (const LevelCase& c : cases) {
    random().push(c.draw);
    scriptFlight(1, 2, 3, 4, 0);
    Firefly* firefly = Firefly::createFirefly(c.level);
    ASSERT_NE(firefly, nullptr);
    EXPECT_EQ(firefly->getArmature()->getAnimation()->getCurrentMovementID(), c.animation) << "level " << c.level;
    firefly->setFireflyScale(2);
    EXPECT_FLOAT_EQ(firefly->getArmature()->getScaleX(), 2);
    EXPECT_FLOAT_EQ(firefly->getScaleX(), 1);
  }
}

TEST_F(FireflyTest, NoCurrentMapOrAMapWithoutAreaGivesNoFirefly) {
  testsupport::LogCapture log;
  map->setContentSize(engine::Size(0, 480));
  EXPECT_EQ(Firefly::createFirefly(), nullptr);
  // A height under one whole point counts as no area, just like a width of zero.
  map->setContentSize(engine::Size(3200, 0.5f));
  EXPECT_EQ(Firefly::createFirefly(), nullptr);
  // createFirefly() is handed no map; it works on the one Global names, so clearing that is enough
  // to stop it.
  Global::getInstance()->gameMap = nullptr;
  EXPECT_EQ(Firefly::createFirefly(), nullptr);
  EXPECT_TRUE(log.contains("no firefly"));
}

// The spawners of the title and the town: one at once, then one whenever 500 ms have passed.
class FireflySpawner : public engine::Node {
 public:
  static FireflySpawner* create() { return engine::autoreleasedOrNull(new FireflySpawner(), true); }
  void update(float) override {
    const int32_t now = getCurrentTime();
    if (!isSpawnDue(lastFireflyTime, now, Firefly::SPAWN_INTERVAL_MS)) return;
    if (Firefly* firefly = Firefly::createFirefly()) addChild(firefly, 15);
    lastFireflyTime = now;
    spawnTimes.push_back(now);
  }
  // Zero lies far more than 500 ms from both starting clocks when the difference is taken as
  // unsigned 32 bits, so the very first frame spawns.
  int32_t lastFireflyTime = 0;
  std::vector<int32_t> spawnTimes;
};

TEST_F(FireflyTest, SpawnsEveryHalfSecondAcrossTheClocksChangeOfSignAndWrap) {
  for (uint64_t startMs : {uint64_t{1} << 31, uint64_t{1} << 32}) {
    SCOPED_TRACE(startMs);
    // The clock starts one second before the signed 32-bit time turns negative (2^31 ms) or wraps
    // to zero (2^32 ms), so the two seconds that follow have spawns on both sides of the edge.
    clock().setMicros((startMs - 1000) * 1000);
    FireflySpawner* spawner = FireflySpawner::create();
    spawner->scheduleUpdate();
    scene()->addChild(spawner);
    // Spawns fall on frames 1, 31, 61, 91 and 121; the extra frame beyond 120 is what brings in
    // the fifth.
    step(121);  // two seconds
    ASSERT_EQ(spawner->spawnTimes.size(), 5u);
    for (size_t i = 1; i < spawner->spawnTimes.size(); ++i) {
      const uint32_t gap = elapsedMillis(spawner->spawnTimes[i - 1], spawner->spawnTimes[i]);
      EXPECT_GE(gap, 500u);
      // A spawn can only happen on a frame, so a gap may run over by up to one frame of about 16.7
      // ms.
      EXPECT_LT(gap, 517u);
    }
    // A firefly lives at least 10.5 s, so none of the five has gone yet.
    EXPECT_EQ(spawner->getChildrenCount(), 5u);
    spawner->removeFromParent();
  }
}

TEST_F(FireflyTest, ArmatureFileGoesWithTheNightSceneThatLoadedItOnceItsFirefliesAreGone) {
  engine::ArmatureDataCache& cache = engine::ArmatureDataCache::getInstance();
  ASSERT_FALSE(cache.isFileLoaded(Firefly::ARMATURE_FILE));
  ASSERT_TRUE(cache.addArmatureFile(Firefly::ARMATURE_FILE));  // the night scene's own load
  for (uint32_t i = 0; i < 3; ++i) {
    random().push(i);
    scriptFlight(1, 2, 3, 4, 0);
    engine::RefPtr<Firefly> firefly(Firefly::createFirefly());
    ASSERT_TRUE(firefly);
  }
  // This frame has to come before the removal, as the fireflies must be gone by then. One removal
  // then balances the one load above, which shows that making three fireflies left nothing behind
  // that keeps the file loaded.
  step(1);  // the fireflies' last references go with the frame
  cache.removeArmatureFile(Firefly::ARMATURE_FILE);  // the scene goes
  EXPECT_FALSE(cache.isFileLoaded(Firefly::ARMATURE_FILE));
}

}  // namespace
