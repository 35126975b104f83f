#pragma once
// Headless fixture for the front-end classes: the committed assets on the search path, then this
// folder's own small maps, and the globals these classes read put back afterwards.

#include "data/Global.h"
#include "engine/armature/ArmatureDataCache.h"
#include "engine/platform/FileUtils.h"
#include "support/HeadlessFixture.h"

namespace fronttest {

class FrontFixture : public testsupport::HeadlessFixture {
 protected:
  FrontFixture() {
    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.setAssetRoot(KIVOTRA_ASSETS_DIR);
    files.addSearchPath(std::string(KIVOTRA_TESTDATA_DIR) + "/front");
  }
  void TearDown() override {
    HeadlessFixture::TearDown();
    Global::getInstance()->gameMap = nullptr;
    Global::getInstance()->isNight = false;
    engine::ArmatureDataCache::getInstance().removeAll();
    engine::FileUtils::getInstance().setAssetRoot(KIVOTRA_ASSETS_DIR);
  }
};

}  // namespace fronttest
