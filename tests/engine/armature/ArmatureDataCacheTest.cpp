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
  EXPECT_EQ(cache.getArmatureData("fighter"), first);  // loading again is a no-op
  EXPECT_TRUE(cache.getArmatureData("spark"));
  EXPECT_FALSE(cache.getArmatureData("Fighter"));

  cache.removeArmatureFile(FIXTURE);
  EXPECT_FALSE(cache.isFileLoaded(FIXTURE));
  EXPECT_FALSE(cache.getArmatureData("fighter"));
  EXPECT_EQ(first->animations.size(), 2u);  // still held by whoever uses it
  EXPECT_EQ(first.use_count(), 1);
}

TEST(ArmatureDataCache, BadFileLoadsNothing) {
  testsupport::LogCapture logs;
  ArmatureDataCache& cache = ArmatureDataCache::getInstance();
  EXPECT_FALSE(cache.addArmatureFile("no_such.ExportJson"));
  EXPECT_FALSE(cache.isFileLoaded("no_such.ExportJson"));
  EXPECT_TRUE(logs.contains("no_such.ExportJson: file not found"));
}
