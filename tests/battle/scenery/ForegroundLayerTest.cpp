/*
 * Builds the foreground layer for a chapter and zoom and checks its two strips, their repeated
 * copies and how far they move with the camera. Most strips are picture sprites, but chapter 1's
 * first strip is an animated armature whose data the layer loads itself, so that strip gets its
 * own tests for animation, overlap, unloading and a missing width. As with the background, chapter
 * and zoom must be set before creation and the camera offset is read on each update.
 */
#include "battle/scenery/ForegroundLayer.h"

#include <gtest/gtest.h>

#include <vector>

#include "battle/scenery/DecorSprite.h"
#include "battle/scenery/SceneryFixture.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataCache.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"

namespace {

using scenerytest::SceneryFixture;

class ForegroundLayerTest : public SceneryFixture {
 protected:
  // The offset callback reads the fixture's viewOffset, so a test can move the camera after
  // building and see the effect with the next step().
  ForegroundLayer* build(int chapter, float zoom = 1) {
    setChapter(chapter, zoom);
    ForegroundLayer* layer = ForegroundLayer::create();
    if (layer == nullptr) return nullptr;
    layer->setViewOffsetSource(viewSource());
    scene()->addChild(layer, ForegroundLayer::WORLD_Z, ForegroundLayer::WORLD_TAG);
    return layer;
  }
  static std::vector<float> copyPositions(const engine::Node* strip, int firstTag) {
    std::vector<float> xs;
    // Ends at the first missing tag, so a skipped copy shows as a list that is too short.
    for (int tag = firstTag; const engine::Node* copy = strip->getChildByTag(tag); ++tag) xs.push_back(copy->getPositionX());
    return xs;
  }
};

TEST_F(ForegroundLayerTest, PictureStripsRepeatFromOnePictureOn) {
  ForegroundLayer* layer = build(3);
  ASSERT_NE(layer, nullptr);
  for (int strip = 1; strip <= 2; ++strip) {
    auto* sprite = dynamic_cast<DecorSprite*>(layer->getStrip(strip));
    ASSERT_NE(sprite, nullptr) << "strip " << strip;
    EXPECT_EQ(sprite->getLocalZOrder(), strip);
    EXPECT_EQ(sprite->getDecorType(), DecorSprite::DECOR_TYPE_FOREGROUND);
    EXPECT_EQ(sprite->getBackgroundType(), strip);
    EXPECT_EQ(sprite->getAnchorPoint(), engine::Vec2(0, 0));
    // Strip 1 numbers its copies from 101 and strip 2 from 201. The strip itself covers the first
    // 800 points, hence no copy at 0.
    EXPECT_EQ(copyPositions(sprite, 100 * strip + 1), (std::vector<float>{800, 1600, 2400, 3200}));
  }
}

// Strip 1 moves 1.5 times and strip 2 twice as far as the camera in x, whatever the zoom: camera
// -200 gives -300 and -400.
TEST_F(ForegroundLayerTest, StripsMoveFasterThanTheCamera) {
  struct Case {
    int chapter;
    float zoom;
    engine::Vec2 view;
    engine::Vec2 strip1, strip2;
  };
  // In y strip 1 follows the camera fully. Strip 2 does so in chapter 1, but in chapter 4 it rests
  // at 480 - 120 = 360 and takes a fifth of the camera's -30, which is -6.
  const Case cases[] = {
      {3, 1, {-1000, 0}, {-1500, 0}, {-2000, 400}},
      {1, 1, {-1000, 0}, {-1500, 0}, {-2000, 0}},
      {1, 1.5f, {-200, -30}, {-300, -30}, {-400, -30}},
      {4, 1.5f, {-200, -30}, {-300, -30}, {-400, 480 - 120 - 6}},
  };
  for (const Case& c : cases) {
    ForegroundLayer* layer = build(c.chapter, c.zoom);
    ASSERT_NE(layer, nullptr);
    viewOffset = c.view;
    step();
    SCOPED_TRACE(c.chapter);
    ASSERT_NE(layer->getStrip(1), nullptr);
    ASSERT_NE(layer->getStrip(2), nullptr);
    EXPECT_NEAR(layer->getStrip(1)->getPositionX(), c.strip1.x, 1e-3);
    EXPECT_NEAR(layer->getStrip(1)->getPositionY(), c.strip1.y, 1e-3);
    EXPECT_NEAR(layer->getStrip(2)->getPositionX(), c.strip2.x, 1e-3);
    EXPECT_NEAR(layer->getStrip(2)->getPositionY(), c.strip2.y, 1e-3);
    EXPECT_FLOAT_EQ(layer->getStrip(1)->getScale(), c.zoom);
    EXPECT_FLOAT_EQ(layer->getStrip(2)->getScale(), c.zoom);
    // Removed so that only the next case's layer is updated by the next step().
    layer->removeFromParent();
  }
}

TEST_F(ForegroundLayerTest, ChapterTwoHasOneStrip) {
  ForegroundLayer* layer = build(2);
  ASSERT_NE(layer, nullptr);
  EXPECT_NE(dynamic_cast<DecorSprite*>(layer->getStrip(1)), nullptr);
  EXPECT_EQ(layer->getStrip(2), nullptr);
  EXPECT_EQ(layer->getChildrenCount(), 1u);
  viewOffset = engine::Vec2(-100, 0);
  // The update runs with strip 2 null and must still move strip 1, here by -100 * 1.5.
  step();
  EXPECT_NEAR(layer->getStrip(1)->getPositionX(), -150, 1e-3);
}

TEST_F(ForegroundLayerTest, ChapterOneFirstStripIsTheAnimatedArmatureLoadedByTheLayer) {
  ForegroundLayer* layer = build(1);
  ASSERT_NE(layer, nullptr);
  auto* strip = dynamic_cast<engine::Armature*>(layer->getStrip(1));
  ASSERT_NE(strip, nullptr);
  EXPECT_EQ(strip->getAnimation()->getCurrentMovementID(), "b0121");
  EXPECT_EQ(strip->getPosition(), engine::Vec2(0, 0));
  EXPECT_NE(dynamic_cast<DecorSprite*>(layer->getStrip(2)), nullptr);
  layer->removeFromParent();
  // Removal from the scene may leave a reference waiting in the pool; draining it lets the layer
  // really go. Do not use strip or layer after this point.
  drainPool();
  // Null because the armature data went with the layer. This holds only as long as nothing else
  // has loaded b0121.
  EXPECT_EQ(engine::Armature::create("b0121"), nullptr);
}

// The copies step by the armature's width less one point.
TEST_F(ForegroundLayerTest, ChapterOneStripCopiesOverlapByOnePoint) {
  ForegroundLayer* layer = build(1);
  ASSERT_NE(layer, nullptr);
  engine::Node* strip = layer->getStrip(1);
  ASSERT_NE(strip, nullptr);
  EXPECT_FLOAT_EQ(strip->getContentSize().width, 800);
  // The step is 800 - 1 = 799, but the number of copies follows from the full width: 3200 / 800 is
  // 4, whereas 3200 / 799 would round up to a fifth copy. The last one ends at 3996, still past
  // the room.
  EXPECT_EQ(copyPositions(strip, 101), (std::vector<float>{799, 1598, 2397, 3196}));
  for (int tag = 101; tag <= 104; ++tag) {
    auto* copy = dynamic_cast<engine::Armature*>(strip->getChildByTag(tag));
    ASSERT_NE(copy, nullptr);
    // Each copy is an armature of its own and has to be started separately, or only the first
    // picture of the strip would move.
    EXPECT_EQ(copy->getAnimation()->getCurrentMovementID(), "b0121");
  }
}

TEST_F(ForegroundLayerTest, AStripArmatureWithoutWidthIsShownOnceAndLogged) {
  // A strip whose bone shows nothing measures 0 wide, with or without armature sizes.
  engine::FileUtils& files = engine::FileUtils::getInstance();
  // This root supplies a b0121 armature that shows nothing; the committed pictures are then added
  // back as a search path.
  files.setAssetRoot(std::string(KIVOTRA_TESTDATA_DIR) + "/battle/scenery");
  files.addSearchPath(std::string(KIVOTRA_ASSETS_DIR) + "/images");
  files.addSearchPath(std::string(KIVOTRA_TESTDATA_DIR) + "/front");
  ForegroundLayer* layer = build(1);
  ASSERT_NE(layer, nullptr);
  engine::Node* strip = layer->getStrip(1);
  ASSERT_NE(dynamic_cast<engine::Armature*>(strip), nullptr);
  // With a width of 0 there is no finite number of copies, so the strip is kept as the single one
  // and the width is reported in the log.
  EXPECT_EQ(strip->getChildByTag(101), nullptr);
  EXPECT_TRUE(logs.contains("b0121.ExportJson has no width"));
  step();
  EXPECT_EQ(layer->getStrip(1), strip);
}

TEST_F(ForegroundLayerTest, AChapterOutsideOneToFourBuildsNothing) {
  ForegroundLayer* layer = build(7);
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(layer->getChildrenCount(), 0u);
  // As for the background, the update keeps running with both strips null.
  EXPECT_TRUE(layer->isUpdateScheduled());
  step();
  EXPECT_EQ(layer->getChildrenCount(), 0u);
  EXPECT_TRUE(logs.contains("ForegroundLayer: chapter 7 has no scenery"));
}

}  // namespace
