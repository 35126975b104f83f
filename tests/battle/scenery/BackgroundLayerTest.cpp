/*
 * Builds the background layer for a chapter and zoom over the 3200 point room, then checks where
 * its planes and their repeated copies lie, first as built and then after a frame with a moved
 * camera. The chapter and zoom are globals that must be set before the layer is created, while the
 * camera offset is asked for through a callback and so can change at any time. Tests of missing or
 * odd pictures write small PNG files to a temporary folder and point the file lookup there.
 */
#include "battle/scenery/BackgroundLayer.h"

#include <gtest/gtest.h>

#include <vector>

#include "battle/scenery/DecorSprite.h"
#include "battle/scenery/SceneryFixture.h"
#include "engine/base/RefPtr.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "support/PictureFiles.h"
#include "support/TempDir.h"

namespace {

using scenerytest::SceneryFixture;

class BackgroundLayerTest : public SceneryFixture {
 protected:
  // Sets the chapter and zoom first because the planes are chosen and placed during create(). The
  // layer then goes on the scene so that step() updates it; it stays there until a test removes
  // it.
  BackgroundLayer* build(int chapter, float zoom = 1) {
    setChapter(chapter, zoom);
    BackgroundLayer* layer = BackgroundLayer::create();
    if (layer == nullptr) return nullptr;
    layer->setViewOffsetSource(viewSource());
    scene()->addChild(layer, BackgroundLayer::SCENE_Z, BackgroundLayer::SCENE_TAG);
    return layer;
  }
  // x of the copies of a plane, in the plane's own coordinates, by their tags from firstTag.
  static std::vector<float> copyPositions(const engine::Node* plane, int firstTag) {
    std::vector<float> xs;
    // Stops at the first tag with no child, so a gap in the numbering shortens the list and fails
    // the comparison. Children with other tags, such as chapter 1's water colour, are not counted.
    for (int tag = firstTag; const engine::Node* copy = plane->getChildByTag(tag); ++tag) {
      EXPECT_EQ(copy->getPositionY(), 0);
      EXPECT_EQ(copy->getAnchorPoint(), engine::Vec2(0, 0));
      xs.push_back(copy->getPositionX());
    }
    return xs;
  }
};

TEST_F(BackgroundLayerTest, PlanesRepeatAcrossA3200PointRoom) {
  BackgroundLayer* layer = build(3);
  ASSERT_NE(layer, nullptr);
  for (int plane = 1; plane <= 4; ++plane) {
    DecorSprite* sprite = layer->getPlane(plane);
    ASSERT_NE(sprite, nullptr) << "plane " << plane;
    EXPECT_EQ(sprite->getLocalZOrder(), plane);
    EXPECT_EQ(sprite->getAnchorPoint(), engine::Vec2(0, 0));
    EXPECT_EQ(sprite->getDecorType(), DecorSprite::DECOR_TYPE_BACKGROUND);
    // Only plane 1, the sky, has background type 1, the type that is stretched to the window and
    // not repeated.
    EXPECT_EQ(sprite->getBackgroundType(), plane == 1 ? 1 : 2);
  }
  EXPECT_EQ(layer->getPlane(1)->getChildrenCount(), 0u);
  // Plane 2's first copy lies on the plane's own picture; planes 3 and 4 reach 4000.
  EXPECT_EQ(copyPositions(layer->getPlane(2), 201), (std::vector<float>{0, 800, 1600, 2400}));
  // 3200 / 800 gives four copies. The plane's own picture covers 0 to 800, so its copies start at
  // 800 and the last one spans 3200 to 4000.
  EXPECT_EQ(copyPositions(layer->getPlane(3), 301), (std::vector<float>{800, 1600, 2400, 3200}));
  EXPECT_EQ(copyPositions(layer->getPlane(4), 401), (std::vector<float>{800, 1600, 2400, 3200}));
}

// Plane 3 moves by 0.4 of the camera's x and 0.35 of its y; plane 4 by 0.8 of x and all of y. The
// zoom scales the planes and their heights but not these factors.
TEST_F(BackgroundLayerTest, MovingPlanesFollowTheCameraAtTheirFactors) {
  struct Case {
    int chapter;
    float zoom;
    engine::Vec2 view;
    engine::Vec2 plane3, plane4;
  };
  // Expected heights are written as resting height plus camera share. For chapter 1 with the
  // camera at y -100, plane 3 rests at 83 and gets -100 * 0.35 = -35, plane 4 rests at 131 and
  // gets the full -100.
  const Case cases[] = {
      {3, 1, {-1000, 0}, {-400, 0}, {-800, 160}},
      {1, 1, {-1000, -100}, {-400, 83 - 35}, {-800, 131 - 100}},
      {2, 1.2f, {-250, 40}, {-100, 96 + 14}, {-200, 152.4f + 40}},
  };
  for (const Case& c : cases) {
    BackgroundLayer* layer = build(c.chapter, c.zoom);
    ASSERT_NE(layer, nullptr);
    // Changed only after the layer is built, so the positions below can only be right if the
    // frame's update read the new offset.
    viewOffset = c.view;
    step();
    SCOPED_TRACE(c.chapter);
    EXPECT_NEAR(layer->getPlane(3)->getPositionX(), c.plane3.x, 1e-3);
    EXPECT_NEAR(layer->getPlane(3)->getPositionY(), c.plane3.y, 1e-3);
    EXPECT_NEAR(layer->getPlane(4)->getPositionX(), c.plane4.x, 1e-3);
    EXPECT_NEAR(layer->getPlane(4)->getPositionY(), c.plane4.y, 1e-3);
    EXPECT_FLOAT_EQ(layer->getPlane(4)->getScale(), c.zoom);
    // The sky and plane 2 never move.
    EXPECT_EQ(layer->getPlane(1)->getPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(layer->getPlane(2)->getPositionX(), 0);
    // Takes the layer off the scene, so the next case's layer is the only one being updated.
    layer->removeFromParent();
  }
}

TEST_F(BackgroundLayerTest, ChapterHeightsAndZoomPlaceThePlanesWhenBuilt) {
  BackgroundLayer* layer = build(2, 1.2f);
  ASSERT_NE(layer, nullptr);
  // No step() comes before these checks: the heights must be right on the first frame drawn, not
  // only after an update. The sky keeps scale 1 at any zoom.
  EXPECT_NEAR(layer->getPlane(2)->getPositionY(), 152.4f, 1e-3);
  EXPECT_NEAR(layer->getPlane(3)->getPositionY(), 96, 1e-3);
  EXPECT_NEAR(layer->getPlane(4)->getPositionY(), 152.4f, 1e-3);
  for (int plane = 2; plane <= 4; ++plane) EXPECT_FLOAT_EQ(layer->getPlane(plane)->getScale(), 1.2f);
  EXPECT_FLOAT_EQ(layer->getPlane(1)->getScale(), 1);
}

TEST_F(BackgroundLayerTest, ChapterFourPlaneThreeIsASinglePicture) {
  BackgroundLayer* layer = build(4);
  ASSERT_NE(layer, nullptr);
  // The room is as wide as in the other chapters, so the missing copies come from the chapter and
  // not from the width; plane 4 still has its four.
  EXPECT_EQ(layer->getPlane(3)->getChildrenCount(), 0u);
  EXPECT_EQ(copyPositions(layer->getPlane(4), 401).size(), 4u);
}

TEST_F(BackgroundLayerTest, ChapterOneFillsUnderPlaneTwoWithItsWaterColour) {
  BackgroundLayer* layer = build(1, 0.8f);
  ASSERT_NE(layer, nullptr);
  engine::LayerColor* water = nullptr;
  for (engine::Node* child : layer->getPlane(2)->getChildren()) {
    // The fill is found by its type, as it has no tag the test could ask for.
    if (auto* colour = dynamic_cast<engine::LayerColor*>(child)) water = colour;
  }
  ASSERT_NE(water, nullptr);
  // In plane 2's own coordinates the fill runs from y -400 up to 0, the plane's lower edge, and is
  // 4000 wide. The layer's zoom of 0.8 does not change these numbers.
  EXPECT_EQ(water->getPosition(), engine::Vec2(0, -400));
  EXPECT_EQ(water->getContentSize(), engine::Size(4000, 400));
  EXPECT_EQ(water->getColor(), engine::Color3B(56, 165, 190));
  EXPECT_EQ(water->getOpacity(), 255);
  EXPECT_LT(water->getLocalZOrder(), 0);

  BackgroundLayer* other = build(2);
  ASSERT_NE(other, nullptr);
  for (engine::Node* child : other->getPlane(2)->getChildren()) {
    EXPECT_EQ(dynamic_cast<engine::LayerColor*>(child), nullptr);
  }
}

TEST_F(BackgroundLayerTest, AChapterOutsideOneToFourBuildsNothingAndScrollsNothing) {
  for (int chapter : {0, 5, -1}) {
    BackgroundLayer* layer = build(chapter);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getChildrenCount(), 0u);
    // The update stays scheduled with no planes to move, so each step() runs it with every plane
    // null, and it must cope.
    EXPECT_TRUE(layer->isUpdateScheduled());
    viewOffset = engine::Vec2(-500, 0);
    step();
    EXPECT_EQ(layer->getChildrenCount(), 0u);
  }
  // One message for each of the three chapters: it is logged when the layer is built and not again
  // on each frame.
  EXPECT_EQ(logs.count("has no scenery"), 3u);
}

TEST_F(BackgroundLayerTest, AMissingPictureLeavesOutItsPlaneOnly) {
  testsupport::TempDir pictures;
  for (const char* name : {"b0101.png", "b0102.png", "b0104.png"}) pictures.write(name, testsupport::pngHeader(800, 200));
  engine::FileUtils& files = engine::FileUtils::getInstance();
  // Replacing the asset root hides the committed pictures; otherwise b0103.png would be found
  // there and plane 3 built.
  files.setAssetRoot(pictures.path());
  files.addSearchPath(std::string(KIVOTRA_TESTDATA_DIR) + "/front");
  BackgroundLayer* layer = build(1);
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(layer->getPlane(3), nullptr);
  EXPECT_NE(layer->getPlane(2), nullptr);
  EXPECT_NE(layer->getPlane(4), nullptr);
  viewOffset = engine::Vec2(-100, 0);
  step();
  // Camera -100 times 0.8. Plane 4 comes after the missing plane 3, so neither building nor
  // scrolling stops at the gap.
  EXPECT_NEAR(layer->getPlane(4)->getPositionX(), -80, 1e-3);
  EXPECT_TRUE(logs.contains("b0103.png"));
}

TEST_F(BackgroundLayerTest, SkyIsStretchedAcrossTheWindowOnly) {
  testsupport::TempDir pictures;
  pictures.write("b0901.png", testsupport::pngHeader(400, 300));
  pictures.write("b0902.png", testsupport::pngHeader(400, 300));
  engine::FileUtils::getInstance().addSearchPath(pictures.path());
  engine::RefPtr<DecorSprite> sky(DecorSprite::createDecorSprite(1, 1, 9, 1));
  ASSERT_TRUE(sky);
  // A 400 point picture is doubled to fill the 800 point window. The height is left alone, and a
  // sprite with only one of the two types equal to 1 is not stretched at all.
  EXPECT_FLOAT_EQ(sky->getScaleX(), 2);
  EXPECT_FLOAT_EQ(sky->getScaleY(), 1);
  for (auto types : {std::pair{1, 2}, std::pair{2, 1}}) {
    engine::RefPtr<DecorSprite> other(DecorSprite::createDecorSprite(types.first, types.second, 9, 2));
    ASSERT_TRUE(other);
    EXPECT_FLOAT_EQ(other->getScaleX(), 1);
  }
  // No picture 3 was written for chapter 9, and a missing file gives null rather than an empty
  // sprite.
  EXPECT_EQ(DecorSprite::createDecorSprite(1, 2, 9, 3), nullptr);
  EXPECT_EQ(DecorSprite::pictureFileName(3, 22), "b0322.png");
}

}  // namespace
