#include <gtest/gtest.h>

#include "engine/armature/ArmatureDataCache.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {
const std::string FIXTURE = std::string(KIVOTRA_TESTDATA_DIR) + "/engine/armature/fighter.ExportJson";
}

TEST(ArmatureDataCache, LoadsOnceAndUnloadLeavesLiveDataAlone) {
  ArmatureDataCache& cache = ArmatureDataCache::getInstance();
  cache.removeAll();
  ASSERT_TRUE(cache.addArmatureFile(FIXTURE));
  ArmatureDataPtr first = cache.getArmatureData("fighter");
  ASSERT_TRUE(first);
  ASSERT_TRUE(cache.addArmatureFile(FIXTURE));
  EXPECT_EQ(cache.getArmatureData("fighter"), first);  // loading again does not parse again
  EXPECT_TRUE(cache.getArmatureData("spark"));
  EXPECT_FALSE(cache.getArmatureData("Fighter"));

  cache.removeArmatureFile(FIXTURE);
  cache.removeArmatureFile(FIXTURE);
  EXPECT_FALSE(cache.isFileLoaded(FIXTURE));
  EXPECT_FALSE(cache.getArmatureData("fighter"));
  EXPECT_EQ(first->animations.size(), 2u);  // still held by whoever uses it
  EXPECT_EQ(first.use_count(), 1);
}

// A scene replacement builds the new scene, which loads its files, before the old scene goes and
// unloads its own: a file both load must outlive the old scene's unload.
TEST(ArmatureDataCache, UnloadOfOneOfTwoLoadsKeepsTheFile) {
  ArmatureDataCache& cache = ArmatureDataCache::getInstance();
  cache.removeAll();
  ASSERT_TRUE(cache.addArmatureFile(FIXTURE));  // the scene going away
  ASSERT_TRUE(cache.addArmatureFile(FIXTURE));  // the scene coming in
  cache.removeArmatureFile(FIXTURE);
  EXPECT_TRUE(cache.isFileLoaded(FIXTURE));
  EXPECT_TRUE(cache.getArmatureData("fighter"));
  cache.removeArmatureFile(FIXTURE);
  EXPECT_FALSE(cache.isFileLoaded(FIXTURE));
  cache.removeArmatureFile(FIXTURE);  // more unloads than loads leave the next load counted from one
  ASSERT_TRUE(cache.addArmatureFile(FIXTURE));
  cache.removeArmatureFile(FIXTURE);
  EXPECT_FALSE(cache.isFileLoaded(FIXTURE));
}

TEST(ArmatureDataCache, BadFileLoadsNothing) {
  testsupport::LogCapture logs;
  ArmatureDataCache& cache = ArmatureDataCache::getInstance();
  EXPECT_FALSE(cache.addArmatureFile("no_such.ExportJson"));
  EXPECT_FALSE(cache.isFileLoaded("no_such.ExportJson"));
  EXPECT_TRUE(logs.contains("no_such.ExportJson: file not found"));
}
