#pragma once
// For the scenery and weather tests: the committed pictures and armatures, a current room map
// 3200 x 480 points (100 x 15 tiles of 32) on the scene, the chapter and zoom the layers read,
// and a camera offset the tests move by hand. The globals are put back afterwards.

#include "battle/scenery/SceneryGeometry.h"
#include "support/AssetRootScope.h"
#include "support/HeadlessFixture.h"
#include "support/LogCapture.h"

class GameMap;

namespace scenerytest {

class SceneryFixture : public testsupport::HeadlessFixture {
 protected:
  static constexpr float ROOM_WIDTH = 3200;

  SceneryFixture();
  void TearDown() override;

  void setChapter(int chapter, float zoom = 1);
  ViewOffsetSource viewSource() {
    return [this] { return viewOffset; };
  }
  // Sets getCurrentTime() to `millis`; the next frame comes one frame later.
  void startClockAtMillis(uint32_t millis);

  GameMap* map = nullptr;
  engine::Vec2 viewOffset;
  testsupport::LogCapture logs;

 private:
  testsupport::AssetRootScope assetRoot{KIVOTRA_ASSETS_DIR};
};

}  // namespace scenerytest
