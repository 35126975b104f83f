/*
 * Checks sprites and the texture cache behind them against small picture files that the fixture
 * writes into a temporary directory and makes the asset root. A sprite asks for its picture by
 * name, and the cache finds the file, remembers the texture and logs a name it cannot serve. Cache
 * and search path are shared by the whole process, so each test starts with a cleared cache, and
 * the fixture puts the usual asset root back afterwards.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "engine/platform/FileUtils.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextureInfoCache.h"
#include "support/HeadlessFixture.h"
#include "support/LogCapture.h"
#include "support/PictureFiles.h"
#include "support/TempDir.h"

using engine::Rect;
using engine::Size;
using engine::Sprite;

namespace {

class SpriteTest : public testsupport::HeadlessFixture {
 protected:
  SpriteTest() {
    dir.write("wide.png", testsupport::pngHeader(120, 40));
    dir.write("photo.jpg", testsupport::jpegHeader(64, 48));
    dir.write("broken.png", "not a picture");
    engine::FileUtils::getInstance().setAssetRoot(dir.path());
    // Names answered under an earlier root must not serve this test, so the cache is emptied once
    // the new root is set.
    engine::TextureInfoCache::getInstance().clear();
  }
  // dir is destroyed after this body has run, so the asset root has left the temporary directory
  // by then.
  ~SpriteTest() override {
    engine::TextureInfoCache::getInstance().clear();
    engine::FileUtils::getInstance().setAssetRoot(KIVOTRA_ASSETS_DIR);
  }
  testsupport::TempDir dir;
};

}  // namespace

TEST_F(SpriteTest, ContentSizeIsThePictureSizeOfPngAndJpg) {
  Sprite* png = Sprite::create("wide.png");
  Sprite* jpg = Sprite::create("photo.jpg");
  ASSERT_TRUE(png && jpg);
  EXPECT_EQ(png->getContentSize(), Size(120, 40));
  EXPECT_EQ(jpg->getContentSize(), Size(64, 48));
  EXPECT_EQ(png->getTextureRect(), Rect(0, 0, 120, 40));
  EXPECT_EQ(png->getTexture()->getName(), "wide.png");
  EXPECT_EQ(png->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
}

TEST_F(SpriteTest, MissingOrUnreadablePicturesGiveNullAndALogLine) {
  testsupport::LogCapture log;
  EXPECT_EQ(Sprite::create("absent.png"), nullptr);
  EXPECT_EQ(Sprite::create("broken.png"), nullptr);
  EXPECT_TRUE(log.contains("absent.png"));
  EXPECT_TRUE(log.contains("broken.png"));
}

// A button asks for its normal, pressed and disabled pictures at every lookup.
TEST_F(SpriteTest, MissingPictureIsLoggedOnceNotAtEveryLookup) {
  testsupport::LogCapture log;
  engine::TextureInfoCache& cache = engine::TextureInfoCache::getInstance();
  for (int lookup = 0; lookup < 3; ++lookup) {
    EXPECT_EQ(cache.getTexture("absent.png"), nullptr);
    EXPECT_EQ(cache.getTexture("broken.png"), nullptr);
  }
  // Three lookups, one line: repeated misses stay silent.
  EXPECT_EQ(log.count("absent.png"), 1u);
  EXPECT_EQ(log.count("broken.png"), 1u);
  // What is remembered is that the miss was reported, not that the name is hopeless, so a file
  // that appears later is found without clearing the cache.
  dir.write("absent.png", testsupport::pngHeader(10, 10));
  EXPECT_TRUE(cache.getTexture("absent.png")) << "a picture added later is still found";
  std::remove(dir.file("broken.png").c_str());
  // The root keeps its value, yet setting it is enough to make the cache report the name anew, so
  // the count goes from 1 to 2.
  engine::FileUtils::getInstance().setAssetRoot(dir.path());
  EXPECT_EQ(cache.getTexture("broken.png"), nullptr);
  EXPECT_EQ(log.count("broken.png"), 2u) << "a new search path reports again";
}

TEST_F(SpriteTest, SubRectangleAndSetTextureResetIt) {
  Sprite* sprite = Sprite::create("wide.png", Rect(10, 0, 30, 20));
  ASSERT_TRUE(sprite);
  // The content size follows the chosen rectangle, 30 x 20, and not the whole 120 x 40 picture.
  EXPECT_EQ(sprite->getContentSize(), Size(30, 20));
  EXPECT_TRUE(sprite->setTexture("photo.jpg"));
  EXPECT_EQ(sprite->getTextureRect(), Rect(0, 0, 64, 48));
  EXPECT_EQ(sprite->getContentSize(), Size(64, 48));
  testsupport::LogCapture log;
  EXPECT_FALSE(sprite->setTexture("absent.png"));
  EXPECT_EQ(sprite->getTexture()->getName(), "photo.jpg") << "a failed change keeps the picture";
  // A sprite without a picture is valid and has no extent.
  EXPECT_EQ(Sprite::create()->getContentSize(), Size(0, 0));
}

// Sprites are made every frame by some screens: a name found once must not cost file probes again,
// yet a new search path must find its own pictures.
TEST_F(SpriteTest, PictureNamesAreAnsweredFromMemoryUntilTheSearchPathChanges) {
  engine::TextureInfoCache& cache = engine::TextureInfoCache::getInstance();
  engine::Texture* first = cache.getTexture("wide.png");
  ASSERT_TRUE(first);
  // With the file gone, only the cache's memory can still return the same texture.
  std::remove(dir.file("wide.png").c_str());
  EXPECT_EQ(cache.getTexture("wide.png"), first) << "no second look on disk";

  testsupport::TempDir other;
  // The picture lies in an images folder but is asked for by its bare name. Its size differs from
  // the first one's 120 x 40, so the check can tell which was found.
  other.write("images/wide.png", testsupport::pngHeader(60, 30));
  engine::FileUtils::getInstance().setAssetRoot(other.path());
  engine::Texture* found = cache.getTexture("wide.png");
  ASSERT_TRUE(found);
  EXPECT_EQ(found->getContentSize(), Size(60, 30));
  // Clearing the search paths also voids the remembered answer, or the lookup below would still
  // return the 60 x 30 texture.
  engine::FileUtils::getInstance().clearSearchPaths();
  testsupport::LogCapture log;
  EXPECT_EQ(cache.getTexture("wide.png"), nullptr) << "nowhere to look: nothing is found";
}
