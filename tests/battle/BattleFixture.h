#pragma once
// For the battle tests: the headless director with the committed assets and tables, a fresh
// writable folder holding the new game's save, and a stage chosen as the world map chooses it.
// Rooms are entered as the game enters them: a battle scene replaces the running one with a
// 0 s fade and its entry transition starts the room flow. Monsters are FakeMonsters that live
// until a test kills them, ground monsters unless the test sets `monsterType_`.

#include <string>
#include <vector>

#include "engine/base/Vector.h"

#include "battle/FakeMonster.h"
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
  // Stage 1-1's normal room 1, at zoom 1 with the camera offsets set: where the effect tests
  // show their effects.
  void enterPlainRoom(float offsetX, float offsetY);
  GameScene* battleScene() const;
  GameLayer* world() const;
  PROCESS_STATE state() const;
  // Steps frame by frame and lists the states seen after each frame, each run of a state once.
  std::vector<int> statesOver(int frames);
  // Steps until the state is `wanted` (at most `maxFrames`); the frames stepped, or -1.
  int stepUntilState(PROCESS_STATE wanted, int maxFrames = 600);

  // The monsters made so far, in the order they were made.
  std::vector<FakeMonster*> madeMonsters() const;
  // Kills every monster made so far.
  void killMonsters();

  testsupport::LogCapture logs_;
  testsupport::TempDir writable_;
  int monsterType_ = 0;

 private:
  testsupport::AssetRootScope assetRoot_{KIVOTRA_ASSETS_DIR};
  std::string previousWritablePath_;
  engine::Vector<FakeMonster*> monsters_;
};

}  // namespace battletest
