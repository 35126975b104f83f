// The battle world's spawning and room-clear test on the committed stages, with FakeMonsters in
// the places of the monsters. Stage 1-1 has rooms {start, normal, boss}; the start room spawns
// {id 1, 3, level 1} and {id 3, 2, level 1} with at most 4 alive, the boss room only {-1, 0, 0}.

#include <gtest/gtest.h>

#include <vector>

#include "battle/BattleFixture.h"
#include "battle/world/GameLayer.h"
#include "battle/world/GameScene.h"
#include "data/Global.h"
#include "front/common/GameMap.h"

namespace {

using battletest::BattleFixture;
using battletest::FakeMonster;

// Runs the spawner and the room-clear test inside entered rooms, with monsters that die when a
// test sets their flag. Entering a room makes the first wave at once; the step after a death drops
// the dead, refills from what remains, and clears the room when nothing is left. The tests compare
// the fixture's list of monsters made, which keeps the dead, with the world's list of enemies,
// which does not. Settings such as monsterType_ or the factory therefore have to be in place
// before the wave they should affect.
class Spawning : public BattleFixture {
 protected:
  // The ids come in the order of making, which is what shows that the entries take turns.
  std::vector<int> madeIds() const {
    std::vector<int> ids;
    for (const FakeMonster* monster : madeMonsters()) ids.push_back(monster->enemyId);
    return ids;
  }
  // The map positions of the spawn tiles of one part (ground or air).
  std::vector<engine::Vec2> spawnPositions(bool air) const {
    // The spawner keeps its tiles in one list, ground first and air after it. With 6 ground and 4
    // air tiles, the air part is indexes 6 to 9.
    const RoomSpawner& spawner = world()->getSpawner();
    const int ground = spawner.getGroundTileCount();
    const int first = air ? ground : 0;
    const int count = air ? spawner.getAirTileCount() : ground;
    std::vector<engine::Vec2> positions;
    for (int i = first; i < first + count; ++i) {
      positions.push_back(world()->getGameMap()->positionForTileCoord(spawner.getSpawnTiles()[static_cast<size_t>(i)]));
    }
    return positions;
  }
  static bool contains(const std::vector<engine::Vec2>& positions, const engine::Vec2& position) {
    for (const engine::Vec2& candidate : positions) {
      if (candidate == position) return true;
    }
    return false;
  }
};

TEST_F(Spawning, FirstWaveTakesTheEntriesInTurnAndStandsPausedOnGroundTilesUntilTheFight) {
  chooseStage(1, 1, 1);
  ASSERT_NE(enterRoom(0), nullptr);
  ASSERT_EQ(state(), PROCESS_STATE_BOSS_INTRO);
  // The entries alternate until the limit of 4 alive is reached: 1, 3, 1, 3. Of the 3 + 2
  // monsters, one of id 1 is then left to spawn.
  EXPECT_EQ(madeIds(), (std::vector<int>{1, 3, 1, 3}));
  ASSERT_EQ(world()->getEnemies().size(), 4u);
  const std::vector<engine::Vec2> ground = spawnPositions(false);
  ASSERT_FALSE(ground.empty());
  for (FakeMonster* monster : madeMonsters()) {
    EXPECT_TRUE(monster->paused);
    EXPECT_EQ(monster->getParent(), world()->getGameMap());
    EXPECT_EQ(monster->getLocalZOrder(), GameLayer::ENEMY_Z);
    EXPECT_TRUE(contains(ground, monster->getPosition()));
  }
  EXPECT_EQ(world()->getSpawner().getRemainingToSpawn(), 1);
  ASSERT_GE(stepUntilState(PROCESS_STATE_FIGHT), 0);
  for (FakeMonster* monster : madeMonsters()) EXPECT_FALSE(monster->paused);
}

TEST_F(Spawning, AirMonstersStandOnAirTilesAndOtherKindsKeepTheirPlace) {
  chooseStage(1, 1, 1);
  monsterType_ = 1;
  ASSERT_NE(enterRoom(0), nullptr);
  const std::vector<engine::Vec2> air = spawnPositions(true);
  ASSERT_FALSE(air.empty());
  for (FakeMonster* monster : madeMonsters()) EXPECT_TRUE(contains(air, monster->getPosition()));
  ASSERT_NE(enterRoom(1), nullptr);
  // The first wave of this room was already made with type 1, so the new type shows only in
  // refills. Killing the wave forces one, and the last monster made is then of type 5 and keeps
  // its default place at the origin.
  monsterType_ = 5;
  killMonsters();
  ASSERT_GE(stepUntilState(PROCESS_STATE_FIGHT), 0);
  step();
  ASSERT_FALSE(madeMonsters().empty());
  EXPECT_EQ(madeMonsters().back()->getPosition(), engine::Vec2(0, 0));
}

TEST_F(Spawning, DeathsAreRefilledInTheSameFrameAndTheRoomClearsWhenNoneAreLeft) {
  chooseStage(1, 1, 1);
  ASSERT_NE(enterRoom(0), nullptr);
  ASSERT_GE(stepUntilState(PROCESS_STATE_FIGHT), 0);
  // Every live monster dies in one frame while one remains: the room is not cleared, and the
  // last one spawns in that frame.
  killMonsters();
  // This one step removes four dead and spawns the fifth monster, so 1 is alive and 5 were made.
  // Were the clear test to look before the refill, it would find an empty room and end the fight
  // too early.
  step();
  EXPECT_EQ(state(), PROCESS_STATE_FIGHT);
  EXPECT_EQ(world()->getEnemies().size(), 1u);
  EXPECT_EQ(madeMonsters().size(), 5u);
  EXPECT_FALSE(logs_.contains("敌人死光了"));
  killMonsters();
  step();
  EXPECT_TRUE(logs_.contains("敌人死光了"));
  EXPECT_TRUE(world()->getEnemies().empty());
  EXPECT_EQ(state(), PROCESS_STATE_SHOW_EXIT);
  // The stage record keeps its counts: the room played again spawns its full numbers.
  const SpawnEntry& first = Global::getInstance()->currentDungeons->getEnemyConfig(0, 0);
  // The second number of an entry is its count. It still reads 3 after the whole room was fought,
  // so spawning must not count down in the stage record, or a replay would come up short.
  EXPECT_EQ(first[1], 3);
  ASSERT_NE(enterRoom(0), nullptr);
  EXPECT_EQ(world()->getSpawner().getRemainingToSpawn(), 1);
  EXPECT_EQ(world()->getEnemies().size(), 4u);
}

TEST_F(Spawning, BossRoomClearsOnlyWhenItsBossOnTheMapIsDead) {
  chooseStage(1, 1, 1);
  ASSERT_NE(enterRoom(2), nullptr);
  EXPECT_TRUE(madeMonsters().empty());  // its list {-1, 0, 0} spawns nothing
  ASSERT_GE(stepUntilState(PROCESS_STATE_FIGHT), 0);
  step(5);
  EXPECT_FALSE(logs_.contains("敌人死光了"));  // no boss yet
  // The boss is put on the map by hand under BOSS_TAG, where the clear test finds it. Until then
  // an empty enemy list does not clear a boss room.
  FakeMonster* boss = FakeMonster::create(0, 1);
  world()->getGameMap()->addChild(boss, GameLayer::ENEMY_Z, GameLayer::BOSS_TAG);
  step(5);
  EXPECT_FALSE(logs_.contains("敌人死光了"));
  boss->dead = true;
  step();
  EXPECT_TRUE(logs_.contains("敌人死光了"));
  EXPECT_EQ(world()->getGameMap()->getChildByTag(GameLayer::BOSS_TAG), nullptr);
  EXPECT_EQ(Global::getInstance()->boss, nullptr);
  EXPECT_NE(world()->getChildByTag(GameLayer::GAME_CLEAR_TAG), nullptr);
  EXPECT_EQ(logs_.count("敌人死光了"), 1u);
  step(5);
  EXPECT_EQ(logs_.count("敌人死光了"), 1u);  // the test fires once
}

TEST_F(Spawning, WithoutAMonsterFactoryEveryMonsterCountsAsGoneAndTheRoomClears) {
  // Has to come before the room is entered, since the first wave is asked for during entry and the
  // log line is expected before any step.
  GameLayer::setEnemyFactory(nullptr);
  chooseStage(1, 1, 1);
  ASSERT_NE(enterRoom(1), nullptr);
  EXPECT_TRUE(logs_.contains("no monster can be made yet"));
  step();
  EXPECT_TRUE(logs_.contains("敌人死光了"));
  EXPECT_EQ(state(), PROCESS_STATE_SHOW_EXIT);
}

TEST_F(Spawning, GroupPauseReachesLiveMonstersAndTheLeadOnly) {
  chooseStage(1, 1, 1);
  ASSERT_NE(enterRoom(1), nullptr);
  std::vector<bool> leadPauses;
  GameLayer::LeadHeroHooks hooks;
  // Replaces the lead's pause hook with a recorder, so the order and number of calls can be
  // compared at the end.
  hooks.setPaused = [&](bool paused) { leadPauses.push_back(paused); };
  world()->setLeadHeroHooks(hooks);
  std::vector<FakeMonster*> monsters = madeMonsters();
  ASSERT_GE(monsters.size(), 2u);
  // No frame is stepped after this, so the dead monster is still in the world's list and the group
  // pause has to pass over it. Its count is compared with the earlier value because it may have
  // been paused before.
  monsters[0]->dead = true;
  const int deadPauses = monsters[0]->pauses;
  world()->pauseEnemyLogic();
  world()->pauseHeroLogic();
  EXPECT_EQ(monsters[0]->pauses, deadPauses);
  EXPECT_TRUE(monsters[1]->paused);
  world()->resumeEnemyLogic();
  world()->resumeHeroLogic();
  EXPECT_FALSE(monsters[1]->paused);
  EXPECT_EQ(leadPauses, (std::vector<bool>{true, false}));
  EXPECT_TRUE(logs_.contains("暂停"));
  EXPECT_TRUE(logs_.contains("恢复"));
}

}  // namespace
