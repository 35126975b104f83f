#pragma once
// For the title and town tests: the headless director with the committed assets, a fresh
// writable folder (so the save starts as the new game), a chosen local hour, and the player's
// collections rebuilt for every test. Everything a scene loads is unloaded afterwards.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/platform/Platform.h"

#include "support/AssetRootScope.h"
#include "support/HeadlessFixture.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace fronttest {

class FrontSceneFixture : public testsupport::HeadlessFixture {
 protected:
  FrontSceneFixture();
  ~FrontSceneFixture() override;
  void TearDown() override;

  // Reads the save of the fresh folder (the new game), as the title does before the town.
  void readSave();
  void setLocalHour(int hour) { clock().setLocalHour(hour); }
  // Starts the game through its native entry with that seed on a simulated clock at 0, as the
  // headless runner does; the clock to drive it with, or null when the application does not
  // launch.
  std::shared_ptr<engine::ManualClock> launchGame(uint32_t seed = 1);

  testsupport::TempDir writable_;
  testsupport::LogCapture logs_;

 private:
  testsupport::AssetRootScope assetRoot_{KIVOTRA_ASSETS_DIR};
  std::string previousWritablePath_;
};

}  // namespace fronttest
