/*
 * Sets up the game's shared state for a battle test and drives a room through it frame by frame.
 * The constructor loads the tables and installs a factory that records the monsters it makes; a
 * test then chooses a stage, enters a room and steps. The scene, world and state accessors read
 * pointers held in Global, so they need a room to have been entered. TearDown clears what would
 * otherwise leak into the next test.
 */
#include "battle/BattleFixture.h"

#include "battle/world/GameLayer.h"
#include "battle/world/GameScene.h"
#include "data/DataBase.h"
#include "data/DungeonsLoad.h"
#include "data/GameData.h"
#include "data/Global.h"
#include "engine/armature/ArmatureDataCache.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"

namespace battletest {

namespace {

// Runs before and after each test, because GameData and Global are singletons that outlive the
// fixture.
void resetGameState() {
  GameData::getInstance()->clearVector();
  Global* global = Global::getInstance();
  global->roomIndex = 0;
  global->weatherLevel = 0;
  global->currentHeroIndex = 0;
  global->partnerHeroIndex = 1;
  global->soundOn = true;
}

}  // namespace

BattleFixture::BattleFixture() {
  engine::FileUtils& files = engine::FileUtils::getInstance();
  previousWritablePath_ = files.getWritablePath();
  // Must come before initDB, so that the new save is made in the temporary folder.
  files.setWritablePath(writable_.path());
  DataBase::getInstance()->initDB();
  DungeonsLoad::getInstance()->loadJson();
  resetGameState();
  // The lambda holds `this`, so TearDown has to remove it before the fixture goes. `monsterType_`
  // is read at each spawn, so a change affects only later monsters.
  GameLayer::setEnemyFactory([this](int enemyId, int level) {
    FakeMonster* monster = FakeMonster::create(enemyId, level);
    monsters_.pushBack(monster);
    return GameLayer::SpawnedEnemy{monster, monsterType_};
  });
}

BattleFixture::~BattleFixture() {
  if (!previousWritablePath_.empty()) engine::FileUtils::getInstance().setWritablePath(previousWritablePath_);
}

void BattleFixture::TearDown() {
  HeadlessFixture::TearDown();
  GameLayer::setEnemyFactory(nullptr);
  monsters_.clear();
  engine::ArmatureDataCache::getInstance().removeAll();
  resetGameState();
}

void BattleFixture::chooseStage(int chapter, int stage, int difficulty) {
  Global* global = Global::getInstance();
  global->currentSceneID = chapter;
  global->currentStageID = stage;
  global->currentDifficultyMode = difficulty;
  // The mode counts from 1 and the index from 0: difficulty 3 gives index 2.
  global->difficultyIndex = difficulty - 1;
  // A failed ASSERT leaves only this method; the caller runs on unless it checks HasFatalFailure.
  ASSERT_TRUE(global->chooseStage()) << chapter << "-" << stage << " at " << difficulty;
}

GameScene* BattleFixture::enterRoom(int room) {
  // create() takes no room number, so the index must be set first.
  Global::getInstance()->roomIndex = room;
  GameScene* scene = GameScene::create();
  if (scene == nullptr) return nullptr;
  director().replaceScene(scene, 0);
  step();
  return scene;
}

void BattleFixture::enterPlainRoom(float offsetX, float offsetY) {
  chooseStage(1, 1, 1);
  ASSERT_NE(enterRoom(1), nullptr);
  Global::getInstance()->mapZoom = 1;
  battleScene()->setViewOffsetX(offsetX);
  battleScene()->setViewOffsetY(offsetY);
}

std::vector<FakeMonster*> BattleFixture::madeMonsters() const {
  return std::vector<FakeMonster*>(monsters_.begin(), monsters_.end());
}

void BattleFixture::killMonsters() {
  for (FakeMonster* monster : monsters_) monster->dead = true;
}

GameScene* BattleFixture::battleScene() const { return Global::getInstance()->gameScene; }

GameLayer* BattleFixture::world() const { return Global::getInstance()->gameLayer; }

PROCESS_STATE BattleFixture::state() const { return battleScene()->getProcessState(); }

std::vector<int> BattleFixture::statesOver(int frames) {
  std::vector<int> seen;
  for (int i = 0; i < frames; ++i) {
    step();
    // A state is listed again when it returns: A, A, B, A gives {A, B, A}.
    if (seen.empty() || seen.back() != state()) seen.push_back(state());
  }
  return seen;
}

int BattleFixture::stepUntilState(PROCESS_STATE wanted, int maxFrames) {
  for (int frames = 0; frames <= maxFrames; ++frames) {
    // Checked before stepping, so 0 means the state was already reached.
    if (state() == wanted) return frames;
    step();
  }
  return -1;
}

}  // namespace battletest
