#pragma once
// For the battle tests: the headless director with the committed assets and tables, a fresh
// writable folder holding the new game's save, and a stage chosen as the world map chooses it.
// Rooms are entered as the game enters them: a battle scene replaces the running one with a
// 0 s fade and its entry transition starts the room flow.

#include <string>
#include <vector>

#include "battle/world/ProcessState.h"
#include "support/AssetRootScope.h"
#include "support/HeadlessFixture.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

class GameLayer;
class GameScene;

namespace battletest {

class BattleFixture : public testsupport::HeadlessFixture {
 protected:
  BattleFixture();
  ~BattleFixture() override;
  void TearDown() override;

  // Chooses (chapter, stage, difficulty 1..3) through Global::chooseStage; fails the test when
  // the stage has no layout.
  void chooseStage(int chapter, int stage, int difficulty);
  // Builds room `room` of the chosen stage and runs it to the end of its entry transition.
  GameScene* enterRoom(int room);
  GameScene* battleScene() const;
  GameLayer* world() const;
  PROCESS_STATE state() const;
  // Steps frame by frame and lists the states seen after each frame, each run of a state once.
  std::vector<int> statesOver(int frames);
  // Steps until the state is `wanted` (at most `maxFrames`); the frames stepped, or -1.
  int stepUntilState(PROCESS_STATE wanted, int maxFrames = 600);

  testsupport::LogCapture logs_;
  testsupport::TempDir writable_;

 private:
  testsupport::AssetRootScope assetRoot_{KIVOTRA_ASSETS_DIR};
  std::string previousWritablePath_;
};

}  // namespace battletest
