/*
 * Builds live node trees from decor files and checks that the positions, sprites, armatures and
 * animations described there arrive on the nodes. Pictures come from a temporary directory and the
 * decor files from the test data directory, both reached through the global file lookup. Texture
 * and armature data sit in shared caches, so the fixture empties them before and after each test.
 * A decor file with one bad part yields no tree at all.
 */
#include <gtest/gtest.h>

#include "engine/armature/ArmatureDataCache.h"
#include "engine/decor/DecorNode.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TextureInfoCache.h"
#include "support/HeadlessFixture.h"
#include "support/LogCapture.h"
#include "support/PictureFiles.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

class DecorNodeTest : public testsupport::HeadlessFixture {
 protected:
  DecorNodeTest() {
    // Only a picture header is written; its 20 x 10 size is what the sprite's content size is
    // checked against below.
    dir_.write("b0101.png", testsupport::pngHeader(20, 10));
    dir_.write("b0102.png", testsupport::pngHeader(6, 6));
    FileUtils::getInstance().setAssetRoot(dir_.path());
    FileUtils::getInstance().addSearchPath(std::string(KIVOTRA_TESTDATA_DIR) + "/engine/decor");
    TextureInfoCache::getInstance().clear();
    ArmatureDataCache::getInstance().removeAll();
  }
  ~DecorNodeTest() override {
    // Cached entries would otherwise outlive the temporary directory they were loaded from and
    // reach later tests.
    ArmatureDataCache::getInstance().removeAll();
    TextureInfoCache::getInstance().clear();
    FileUtils::getInstance().setAssetRoot(KIVOTRA_ASSETS_DIR);
  }
  testsupport::TempDir dir_;
};

}  // namespace

TEST_F(DecorNodeTest, BuildsTheTreeAndLoadsItsArmatures) {
  DecorNode* root = DecorNode::createFromFile("map0001_night.json");
  ASSERT_NE(root, nullptr);
  // Creating the tree loads the armature files as a side effect; the test never loads them itself.
  EXPECT_TRUE(ArmatureDataCache::getInstance().isFileLoaded("star.ExportJson"));
  EXPECT_TRUE(ArmatureDataCache::getInstance().isFileLoaded("firefly.ExportJson"));
  scene()->addChild(root);

  // The lookup is cast to the decor type to reach its sprite and armature; a missing child or one
  // of another type gives null, which the next assertion stops on.
  auto* star = dynamic_cast<DecorNode*>(root->getChildByTag(10027));
  ASSERT_NE(star, nullptr);
  EXPECT_EQ(star->getPosition(), Vec2(120, 400));
  EXPECT_FALSE(star->isVisible());
  ASSERT_NE(star->getSprite(), nullptr);
  EXPECT_EQ(star->getSprite()->getContentSize(), Size(20, 10));
  ASSERT_NE(star->getArmature(), nullptr);
  EXPECT_EQ(star->getArmature()->getAnimation()->getCurrentMovementID(), "twinkle");  // "play": 0

  auto* second = dynamic_cast<DecorNode*>(root->getChildByTag(10028));
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->getScaleX(), -1);
  EXPECT_EQ(second->getRotation(), 15);
  EXPECT_EQ(second->getOpacity(), 128);
  EXPECT_EQ(second->getLocalZOrder(), 2);
  // This armature has no starting movement, so the index stays -1 until the test starts movement 1
  // by hand; twelve steps are enough to finish it.
  EXPECT_EQ(second->getArmature()->getAnimation()->getCurrentMovementIndex(), -1);
  ASSERT_TRUE(second->getArmature()->getAnimation()->playWithIndex(1));
  step(12);
  EXPECT_TRUE(second->getArmature()->getAnimation()->isComplete());
  EXPECT_EQ(second->getChildByTag(5)->getName(), "glow");

  EXPECT_EQ(dynamic_cast<DecorNode*>(root->getChildByTag(10029))->getArmature()->getName(), "fly");
}

TEST_F(DecorNodeTest, BadComponentsRefuseTheFile) {
  testsupport::LogCapture logs;
  // The armature fault is found while the tree is being built, and the result is null instead of a
  // tree lacking that armature.
  EXPECT_EQ(DecorNode::createFromFile("bad_armature.json"), nullptr);
  EXPECT_TRUE(logs.contains("no animation at index 5"));
  EXPECT_EQ(DecorNode::createFromFile("no_such_decor.json"), nullptr);
  EXPECT_TRUE(logs.contains("no_such_decor.json: file not found"));
}
