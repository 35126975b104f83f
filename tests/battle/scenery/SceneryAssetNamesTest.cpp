// Every picture and armature the scenery and the weather name is in the committed content, as
// the code names it.

#include <gtest/gtest.h>

#include "battle/scenery/BackgroundLayer.h"
#include "battle/scenery/DecorSprite.h"
#include "battle/scenery/DustSprite.h"
#include "battle/scenery/Duststorm.h"
#include "battle/scenery/FogSprite.h"
#include "battle/scenery/ForegroundLayer.h"
#include "battle/scenery/GuangSprite.h"
#include "battle/scenery/RainSprite.h"
#include "battle/scenery/SceneryFixture.h"
#include "battle/scenery/SunshineSprite.h"
#include "engine/armature/Armature.h"
#include "engine/base/RefPtr.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"

namespace {

using scenerytest::SceneryFixture;

// Adds nothing to the fixture, whose asset root is the committed content; the class only gives
// these tests their own suite name.
class SceneryAssetNamesTest : public SceneryFixture {};

TEST_F(SceneryAssetNamesTest, EveryChapterHasAllItsPlanesAndStrips) {
  for (int chapter = 1; chapter <= 4; ++chapter) {
    setChapter(chapter);
    SCOPED_TRACE(chapter);
    // The layers are only created, never put on the scene: building them is what looks the
    // pictures up. The RefPtr keeps each alive for its checks and frees it before the next
    // chapter.
    engine::RefPtr<BackgroundLayer> background(BackgroundLayer::create());
    ASSERT_TRUE(background);
    for (int plane = 1; plane <= 4; ++plane) EXPECT_NE(background->getPlane(plane), nullptr) << "plane " << plane;
    engine::RefPtr<ForegroundLayer> foreground(ForegroundLayer::create());
    ASSERT_TRUE(foreground);
    EXPECT_NE(foreground->getStrip(1), nullptr);
    // Chapter 2 is the one chapter without a second strip, so null is required there and forbidden
    // elsewhere.
    EXPECT_EQ(foreground->getStrip(2) != nullptr, chapter != 2);
  }
  // The log also covers chapter 2's strip 2, where null alone cannot tell a strip left out on
  // purpose from a picture that was not found.
  EXPECT_FALSE(logs.contains("no scenery picture"));
}

TEST_F(SceneryAssetNamesTest, TheStripArmatureHoldsItsAnimation) {
  setChapter(1);
  engine::RefPtr<ForegroundLayer> foreground(ForegroundLayer::create());
  auto* strip = dynamic_cast<engine::Armature*>(foreground->getStrip(1));
  ASSERT_NE(strip, nullptr);
  EXPECT_EQ(strip->getAnimation()->getCurrentMovementID(), ForegroundLayer::STRIP_ANIMATION);
  // It loops for the whole room.
  scene()->addChild(foreground.get());
  // No camera offset source was set on this layer, so its update has to run without one for all
  // 600 frames.
  step(600);
  EXPECT_FALSE(strip->getAnimation()->isComplete());
  EXPECT_EQ(strip->getAnimation()->getCurrentMovementID(), ForegroundLayer::STRIP_ANIMATION);
}

TEST_F(SceneryAssetNamesTest, EveryWeatherPictureExists) {
  engine::FileUtils& files = engine::FileUtils::getInstance();
  for (const char* picture : FogSprite::PICTURES) EXPECT_TRUE(files.isFileExist(picture)) << picture;
  // Chapter 2 is not asked for a sunshine picture.
  for (int chapter : {1, 3, 4}) EXPECT_TRUE(files.isFileExist(SunshineSprite::pictureFor(chapter))) << chapter;
  for (const char* picture : {DustSprite::PICTURE, RainSprite::PICTURE, Duststorm::PICTURE, GuangSprite::PICTURE}) {
    EXPECT_TRUE(files.isFileExist(picture)) << picture;
  }
  // A file that exists may still fail to load, so one sprite of each kind is created as well.
  engine::RefPtr<DustSprite> dust(DustSprite::createDustSprite());
  engine::RefPtr<RainSprite> rain(RainSprite::createRainSprite());
  engine::RefPtr<Duststorm> storm(Duststorm::createDuststorm(0));
  engine::RefPtr<GuangSprite> guang(GuangSprite::createGuangSprite());
  EXPECT_TRUE(dust && rain && storm && guang);
}

}  // namespace
