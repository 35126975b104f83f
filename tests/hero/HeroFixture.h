#pragma once
// For the hero tests: the headless director with the committed assets, a new game's save in a
// fresh writable folder with both heroes bound as the town binds them, the hero armatures
// loaded and a stage room map standing in the running scene, whose floor row the heroes stand
// on. Heroes are made as the battle world makes them and put on that map.

#include <string>

#include "engine/base/Vec2.h"
#include "support/AssetRootScope.h"
#include "support/HeadlessFixture.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

class GameMap;
class Hero;
class Property;

namespace herotest {

class HeroFixture : public testsupport::HeadlessFixture {
 protected:
  // The room map and its floor: the top of row 50 of 56, 32 px tiles, 80 columns.
  static constexpr const char* ROOM_MAP = "map0101";
  static constexpr float FLOOR_Y = 192;
  static constexpr float MAP_WIDTH = 2560;
  static constexpr float MAP_HEIGHT = 1792;

  HeroFixture();
  ~HeroFixture() override;
  void SetUp() override;
  void TearDown() override;

  // A hero of that kind on the map at `position` (on the floor by default), marked with the
  // bunshin id (-1 leaves it unmarked).
  Hero* makeHero(int kind, int bunshinId = 0, bool isPartner = false, engine::Vec2 position = {640, FLOOR_Y});
  static Property& property(int kind);
  // Takes the kind's HP down to 0.
  static void drainHp(int kind);

  GameMap* map_ = nullptr;
  testsupport::LogCapture logs_;
  testsupport::TempDir writable_;

 private:
  testsupport::AssetRootScope assetRoot_{KIVOTRA_ASSETS_DIR};
  std::string previousWritablePath_;
};

}  // namespace herotest
