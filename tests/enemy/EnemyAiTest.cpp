// The monsters' AI: the mode switch, the move step and map tests, the wander and hunt chains with
// scripted rolls, the find and attack windows of every id, the dashes and the attack loops.

#include <gtest/gtest.h>

#include <cmath>

#include "enemy/EnemyFixture.h"
#include "front/common/GameMap.h"

namespace enemytest {
namespace {

// Calls the AI's steps one at a time on monsters whose mode, phase and flags are set by hand, then
// reads back state, direction, speed and flags. The fixture answers the AI's question for the lead
// hero from hero_, so a test moves or removes him by writing that one field. place() comes first
// in a test, because it throws away pending rolls; the rolls are scripted after it, in the order
// the step will draw them. Most boundaries are checked with a pair of values, one on each side.
constexpr engine::Vec2 GROUND = {400, 192};
// Straight above GROUND. The flyers' map test accepts this point, while the walkers' test refuses
// it for want of footing.
constexpr engine::Vec2 AIR = {400, 300};
constexpr float DT = 1.0f / 60.0f;

class EnemyAiTest : public EnemyFixture {
 protected:
  EnemyAiTest() {
    EnemyLinks links = Enemy::links();
    Enemy::installAi(links);
    // Set after installAi, so this answer stands whatever that call put in the links. The lambda
    // reads hero_ through the fixture at each call, so a later change to hero_ takes effect at
    // once, and it must not be called once the fixture is gone.
    links.leadPosition = [this] { return hero_; };
    Enemy::setLinks(std::move(links));
  }
  // A monster of `id` on the ground (flyers in the air) in `mode`, its phase 0, its lead hero at
  // the offset given.
  Enemy* place(int id, int mode, float dx, float dy) {
    const engine::Vec2 at = Enemy::isFlyer(id) ? AIR : GROUND;
    Enemy* enemy = spawn(id, at);
    // The rolls a test scripts come next, after whatever the creation left unused.
    while (random().pending() > 0) random().next();
    enemy->aiMode = mode;
    enemy->aiPhase = 0;
    // The offset counts from the spawn point, not from where a test may move the monster later.
    // All monsters share this hero, so placing another one moves him for those already placed.
    hero_ = engine::Vec2{at.x + dx, at.y + dy};
    return enemy;
  }
  void rolls(std::initializer_list<uint32_t> values) {
    for (uint32_t v : values) random().push(v);
  }
  // Some monsters strike and others shoot, so either state counts as an attack.
  static bool attacking(const Enemy* e) {
    return e->getCurrentState() == esAttack || e->getCurrentState() == esBullet;
  }
  // Empty means there is no lead hero.
  std::optional<engine::Vec2> hero_;
};

// ---------------------------------------------------------------- mode rule

TEST_F(EnemyAiTest, ModeRuleSwitchesAtEachBoundary) {
  struct Case {
    int id;
    int mode;
    float dx, dy, huntTime, dt;
    int expectedMode;
  };
  // Finding includes its limit and losing starts at it: id 7 hunts from 200 but not 201, and id 0
  // keeps hunting at 399 but gives up at 400. An offset of 120, 160 is a straight distance of 200,
  // so it still counts as found. Id 12 needs the hero within 600 across and is found with him 15
  // above. Id 1 gives up by time instead: with a step of 0.5 it hunts on from 7.0 and stops from
  // 7.5.
  const Case cases[] = {
      {0, eamHunt, 399, 0, 0, DT, eamHunt},       {0, eamHunt, -400, 0, 0, DT, eamWander},
      {7, eamWander, 200, 0, 0, DT, eamHunt},     {7, eamWander, 201, 0, 0, DT, eamWander},
      {10, eamHunt, 999, 0, 0, DT, eamHunt},      {17, eamHunt, 1000, 0, 0, DT, eamWander},
      {10, eamWander, 120, 160, 0, DT, eamHunt},  {5, eamHunt, 400, 0, 0, DT, eamWander},
      {5, eamWander, 120, 160, 0, DT, eamHunt},   {5, eamWander, 121, 160, 0, DT, eamWander},
      {15, eamWander, 600, 0, 0, DT, eamHunt},    {15, eamWander, 601, 0, 0, DT, eamWander},
      {15, eamHunt, 999, 0, 0, DT, eamHunt},      {25, eamWander, 1897, 0, 0, DT, eamHunt},
      {25, eamWander, 1898, 0, 0, DT, eamWander}, {25, eamHunt, 9999, 0, 0, DT, eamHunt},
      {25, eamHunt, 10000, 0, 0, DT, eamWander},  {1, eamHunt, 0, 0, 7.0f, 0.5f, eamHunt},
      {1, eamHunt, 0, 0, 7.5f, 0.5f, eamWander},  {9, eamWander, 0, 0, 0, DT, eamWander},
      {11, eamHunt, 0, 0, 4.0f, 0.5f, eamHunt},   {19, eamHunt, 0, 0, 4.5f, 0.5f, eamWander},
      {12, eamWander, 600, 15, 0, DT, eamHunt},   {12, eamWander, 601, 0, 0, DT, eamWander},
      {16, eamWander, -600, -16, 0, DT, eamWander}, {24, eamHunt, 5000, 0, 100, 1, eamHunt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "id " << c.id << " dx " << c.dx << " dy " << c.dy);
    Enemy* e = place(c.id, c.mode, c.dx, c.dy);
    e->huntTime = c.huntTime;
    e->updateAiMode(c.dt);
    EXPECT_EQ(e->aiMode, c.expectedMode);
  }
}

TEST_F(EnemyAiTest, BatInRangeChargesOnlyWhenItsStepHasEnded) {
  struct Case {
    int id;
    float dx;
    bool attacks;
  };
  // The reach is inclusive, 100 for id 5 and 150 for ids 15 and 25, and a charge sets both the
  // state and the flag.
  for (const Case c : {Case{5, 100, true}, Case{5, 101, false}, Case{15, 150, true}, Case{25, 151, false}}) {
    SCOPED_TRACE(c.id);
    Enemy* e = place(c.id, eamHunt, c.dx, 0);
    e->updateAiMode(DT);
    EXPECT_EQ(e->getCurrentState() == esAttack, c.attacks);
    EXPECT_EQ(e->isCharging, c.attacks);
  }
  Enemy* busy = place(5, eamHunt, 50, 0);
  // Phase 1 marks a step still running. The hero at 50 is well within reach, so only the phase
  // holds the charge back.
  busy->aiPhase = 1;
  busy->updateAiMode(DT);
  EXPECT_EQ(busy->getCurrentState(), esStand);
}

// ---------------------------------------------------------------- moves

// The speed a move start gives and the speed each frame of a launch writes, by kind and grade;
// a charging bat goes three times as fast, a runner's run has its own speed.
TEST_F(EnemyAiTest, SpeedsByKindGradeAndReaction) {
  struct Speeds {
    float move[3];
    float blast[3];
  };
  // Indexed by id % 10, then by id / 10 for the grade. A launch is twice the move speed everywhere
  // but in the pig's last grade, 130 against 360, so one column can't be worked out from the
  // other.
  const Speeds byKind[10] = {
      {{120, 130, 150}, {240, 260, 300}},  // eagle
      {{80, 130, 150}, {160, 260, 300}},   // mushroom
      {{50, 50, 50}, {100, 100, 100}},     // snail
      {{120, 130, 150}, {240, 260, 300}},  // slime
      {{110, 130, 130}, {220, 260, 360}},  // pig
      {{110, 110, 110}, {220, 220, 220}},  // bat
      {{120, 130, 150}, {240, 260, 300}},  // cactus
      {{120, 130, 150}, {240, 260, 300}},  // bee
      {{120, 130, 150}, {240, 260, 300}},  // mouse
      {{80, 100, 100}, {160, 200, 200}},   // scorpion
  };
  for (int id = 0; id < 30; ++id) {
    SCOPED_TRACE(id);
    const Speeds& expected = byKind[id % 10];
    const int grade = id / 10;
    for (const bool charging : {false, true}) {
      if (charging && id % 10 != 5) continue;
      const float factor = charging ? 3.0f : 1.0f;
      // Near enough that no hunter gives up, far enough that no bat strikes.
      Enemy* e = place(id, eamHunt, 200, 0);
      e->aiPhase = 1;
      e->isCharging = charging;
      e->case2MoveInit();
      EXPECT_FLOAT_EQ(e->moveSpeed, expected.move[grade] * factor);
      // esBlast comes first and leaves its own speed behind, so the two reactions after it pass
      // only if their frame writes the move speed again.
      for (const int reaction : {esBlast, esHighblast, esPursuit}) {
        e->updateState(reaction);
        e->update(DT);
        EXPECT_FLOAT_EQ(e->moveSpeed, (reaction == esBlast ? expected.blast[grade] : expected.move[grade]) * factor)
            << reaction;
      }
    }
  }
  for (const auto& [id, speed] : {std::pair{11, 130.0f}, std::pair{28, 150.0f}}) {
    Enemy* runner = place(id, eamHunt, 500, 0);
    runner->aiPhase = 1;
    runner->runLocation();
    EXPECT_FLOAT_EQ(runner->moveSpeed, speed) << id;
  }
}

TEST_F(EnemyAiTest, FlyerApproachSplitsItsSpeedTowardTheHero) {
  Enemy* e = place(0, eamHunt, -300, 100);
  e->moveSpeed = 120;
  e->isApproaching = true;
  e->stopDistanceX = 20;
  e->stopDistanceY = 20;
  // Starts facing away from the hero, so the expected direction 0 has to come from the step
  // itself.
  e->updateDirection(1);
  // The speed is split by the two offsets added together, not by the straight distance: 300 / 400
  // of 120 gives 90 across and 100 / 400 gives 30 up, so half a second moves it 45 left and 15 up.
  e->moveStep(0.5f);
  EXPECT_FLOAT_EQ(e->verticalSpeed, 30);  // 100 × 120 / 400
  EXPECT_EQ(e->getDirection(), 0);
  EXPECT_FLOAT_EQ(e->getPosition().x, AIR.x - 45);
  EXPECT_FLOAT_EQ(e->getPosition().y, AIR.y + 15);
}

TEST_F(EnemyAiTest, WalkerArrivalAttacksOrWaitsOnTheRoll) {
  for (const auto& [roll, state] : {std::pair{70u, esAttack}, std::pair{71u, esStand}}) {
    // The hero is 31 away with a stop distance of 30. One frame at 80 covers about 1.3, which
    // brings the gap under 30 and makes this the arriving step.
    Enemy* e = place(1, eamHunt, -31, 0);
    e->moveSpeed = 80;
    e->isApproaching = true;
    e->stopDistanceX = 30;
    e->updateDirection(0);
    rolls({roll});
    e->moveStep(DT);
    EXPECT_FALSE(e->isApproaching);
    EXPECT_EQ(e->getCurrentState(), state) << roll;
  }
}

TEST_F(EnemyAiTest, RunnerPastTheHeroEndsTheRun) {
  for (const auto& [roll, state] : {std::pair{50u, esAttack}, std::pair{51u, esStand}}) {
    // The monster runs left while the hero is 31 to its right, so he is already behind it by more
    // than the stop distance. At exactly 30 the run goes on, as the last part checks.
    Enemy* e = place(11, eamHunt, 31, 0);
    e->moveSpeed = 130;
    e->isRunning = true;
    e->stopDistanceX = 30;
    e->aiPhase = 1;
    e->updateDirection(0);
    rolls({roll});
    e->moveStep(DT);
    EXPECT_FALSE(e->isRunning);
    EXPECT_EQ(e->getCurrentState(), state) << roll;
  }
  Enemy* notYet = place(11, eamHunt, 30, 0);
  notYet->isRunning = true;
  notYet->stopDistanceX = 30;
  notYet->updateDirection(0);
  notYet->moveStep(DT);
  EXPECT_TRUE(notYet->isRunning);
}

TEST_F(EnemyAiTest, RefusedStepsAtTheMapSide) {
  auto atLeftSide = [this](int id, int mode) {
    Enemy* e = place(id, mode, 300, 0);
    const float half = e->getBlockCollision(e->getPosition()).size.width / 2;
    // Leaves half a unit to the map's left side, while a frame at 120 needs 2, so the step is
    // refused. Only the monster moves; the hero stays at x 700, far away.
    e->setPosition({half + 0.5f, e->getPosition().y});
    e->updateDirection(0);
    e->updateState(esMove);
    e->moveSpeed = 120;
    return e;
  };
  Enemy* wanderer = atLeftSide(1, eamWander);
  const float x = wanderer->getPosition().x;
  wanderer->moveLeft(DT);
  EXPECT_EQ(wanderer->getPosition().x, x);
  EXPECT_EQ(wanderer->getDirection(), 1);

  Enemy* hunter = atLeftSide(1, eamHunt);
  hunter->moveLeft(DT);
  EXPECT_EQ(hunter->getDirection(), 0);

  Enemy* runner2 = atLeftSide(13, eamHunt);
  runner2->isRunning = true;
  runner2->aiPhase = 1;
  runner2->moveLeft(DT);
  EXPECT_FALSE(runner2->isRunning);
  EXPECT_EQ(runner2->getCurrentState(), esStand);
  EXPECT_EQ(runner2->aiPhase, 1);

  Enemy* runner3 = atLeftSide(23, eamHunt);
  // Has to follow atLeftSide, which sets the hero through place(). With him 10 away the refused
  // run ends in an attack, where runner2, with him far off, stands.
  hero_ = engine::Vec2{runner3->getPosition().x + 10, runner3->getPosition().y};
  runner3->isRunning = true;
  runner3->aiPhase = 1;
  runner3->moveLeft(DT);
  EXPECT_FALSE(runner3->isRunning);
  EXPECT_EQ(runner3->getCurrentState(), esAttack);

  Enemy* flyer = atLeftSide(0, eamWander);
  flyer->verticalSpeed = 40;
  flyer->aiPhase = 1;
  flyer->moveLeft(DT);
  EXPECT_EQ(flyer->getDirection(), 1);
  EXPECT_FALSE(flyer->isBounced);
  // A wandering flyer is thrown back on both axes and stays in its move, so it needs no new step
  // to get away from the side.
  EXPECT_FLOAT_EQ(flyer->verticalSpeed, -40);
  EXPECT_EQ(flyer->getCurrentState(), esMove);
}

TEST_F(EnemyAiTest, FlyerMapTestNeedsGroundBelowAndNoneAbove) {
  Enemy* e = place(0, eamWander, 0, 0);
  const engine::Size size = map_->getMapSizeInPixels();
  EXPECT_EQ(e->moveCollisionDetection1(size, AIR), COLLISION_FREE);
  EXPECT_EQ(e->moveCollisionDetection1(size, {AIR.x, size.height - 1}), COLLISION_TOP);
  EXPECT_EQ(e->moveCollisionDetection1(size, {-1, AIR.y}), COLLISION_SIDE);
  EXPECT_EQ(e->moveCollisionDetection1(size, {AIR.x, 100}), COLLISION_SIDE);  // in the ground
  // The walkers' test reports missing footing with the same COLLISION_SIDE as a blocked side, so a
  // caller can't tell the two apart by the result.
  EXPECT_EQ(e->moveCollisionDetection(size, GROUND), COLLISION_FREE);
  EXPECT_EQ(e->moveCollisionDetection(size, AIR), COLLISION_SIDE);  // no footing in the air
}

// ---------------------------------------------------------------- chains

TEST_F(EnemyAiTest, WanderSuccessorsFollowTheRolls) {
  struct Case {
    const char* step;
    std::initializer_list<uint32_t> draws;
    int state;
    bool turned;
  };
  // The first draw decides whether to carry on or turn, and the second, drawn only after a turn,
  // picks move up to 50 and stand above it. A wait carries on into a move up to 30; a move ends in
  // a wait up to 70.
  const Case cases[] = {
      {"waitOver", {30}, esMove, false},      {"waitOver", {31, 50}, esMove, true},
      {"waitOver", {31, 51}, esStand, true},  {"moveOver", {70}, esStand, false},
      {"moveOver", {71, 50}, esMove, true},   {"moveOver", {71, 51}, esStand, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.step << " " << *c.draws.begin());
    Enemy* e = place(1, eamWander, 300, 0);
    // None of the outcomes is esNormal, so an expected esStand can't just be left over from the
    // spawn.
    e->updateState(esNormal);
    e->aiPhase = 2;
    rolls(c.draws);
    // Made a std::string because == on two char pointers would compare addresses, not text.
    if (std::string(c.step) == "waitOver") {
      e->case1WaitOver();
    } else {
      e->case1MoveOver();
    }
    EXPECT_EQ(e->getCurrentState(), c.state);
    EXPECT_EQ(e->getDirection(), c.turned ? 1 : 0);
    EXPECT_EQ(e->aiPhase, 1);
  }
}

TEST_F(EnemyAiTest, HuntSuccessorsFollowTheRolls) {
  // A runner's hunt wait runs on 50 and finds on 51; cactus 2 strikes back on 50, waits on 51.
  Enemy* runs = place(13, eamHunt, 300, 0);
  runs->aiPhase = 2;
  rolls({50});
  runs->case2WaitOver();
  EXPECT_TRUE(runs->isRunning);
  Enemy* finds = place(13, eamHunt, 300, 0);
  finds->aiPhase = 2;
  rolls({51});
  finds->case2WaitOver();
  EXPECT_TRUE(finds->isApproaching);
  for (const auto& [roll, state] : {std::pair{50u, esAttack}, std::pair{51u, esStand}}) {
    Enemy* e = place(16, eamHunt, 100, 0);
    e->updateState(esNormal);
    rolls({roll});
    e->attackHitOver();
    EXPECT_EQ(e->getCurrentState(), state) << roll;
  }
}

TEST_F(EnemyAiTest, DasherArrivingWithNeitherFlagWaits) {
  Enemy* e = place(12, eamHunt, 500, 0);
  e->updateState(esMove);
  e->aiPhase = 2;
  // No approach was started, so neither arrival flag is set; the step falls back to a wait and
  // does not stay in esMove.
  e->case2MoveOver();
  EXPECT_EQ(e->getCurrentState(), esStand);
  EXPECT_EQ(e->aiPhase, 1);
}

TEST_F(EnemyAiTest, DasherApproachSetsItsArrivalByLevel) {
  // Id 12 strikes at once within 300 across and 15 up. The first hero is too far across and the
  // second too high, so both calls have to start an approach; the level one ends in an attack, the
  // other in a wait.
  Enemy* far = place(12, eamHunt, 500, 0);
  rolls({0, 0});
  far->case2FindInit();
  EXPECT_TRUE(far->attackOnArrival);
  EXPECT_EQ(far->stopDistanceX, 120);
  Enemy* above = place(12, eamHunt, 200, 100);
  rolls({0, 40});
  above->case2FindInit();
  EXPECT_TRUE(above->waitOnArrival);
  EXPECT_EQ(above->stopDistanceX, 80);
  EXPECT_EQ(above->getCurrentState(), esMove);
}

// ---------------------------------------------------------------- windows

TEST_F(EnemyAiTest, FindAndAttackWindowsOfEveryId) {
  struct Row {
    int id;
    float findY, findX, attackY, attackX;  // bats: the radius in x, 0 in y
  };
  const Row rows[] = {
      {0, 55, 60, 55, 60},    {1, 15, 40, 15, 60},    {2, 15, 240, 15, 240},  {3, 15, 40, 15, 70},
      {4, 15, 450, 15, 450},  {5, 0, 100, 0, 100},    {6, 15, 170, 15, 170},  {7, 25, 60, 25, 80},
      {8, 15, 200, 15, 200},  {9, 15, 350, 15, 350},  {10, 55, 60, 55, 60},   {11, 15, 60, 15, 40},
      {12, 15, 300, 15, 300}, {13, 15, 70, 15, 60},   {14, 15, 600, 15, 600}, {15, 0, 150, 0, 150},
      {16, 15, 170, 15, 170}, {17, 25, 60, 25, 80},   {18, 15, 600, 15, 200}, {19, 15, 400, 15, 400},
      {20, 55, 60, 55, 60},   {21, 30, 70, 30, 70},   {22, 15, 600, 15, 600}, {23, 30, 70, 30, 70},
      {24, 15, 600, 15, 600}, {25, 0, 150, 0, 150},   {26, 30, 170, 30, 170}, {27, 25, 60, 25, 80},
      {28, 30, 230, 30, 230}, {29, 15, 600, 15, 600},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.id);
    Enemy* inFind = place(r.id, eamHunt, -r.findX, r.findY);
    inFind->case2FindInit();
    EXPECT_TRUE(attacking(inFind));
    EXPECT_EQ(inFind->getDirection(), 0);
    Enemy* outFind = place(r.id, eamHunt, r.findX + 1, r.findY);
    outFind->case2FindInit();
    EXPECT_FALSE(attacking(outFind));
    // Walkers and eagles get the hero one unit above the window at its full width. Bats have a
    // radius and no height, so theirs goes straight up, one unit beyond it.
    Enemy* aboveFind = place(r.id, eamHunt, r.findY > 0 ? r.findX : 0, r.findY > 0 ? r.findY + 1 : r.findX + 1);
    aboveFind->case2FindInit();
    EXPECT_FALSE(attacking(aboveFind));

    Enemy* inAttack = place(r.id, eamHunt, r.attackX, -r.attackY);
    inAttack->case2AttackInit();
    EXPECT_TRUE(attacking(inAttack));
    EXPECT_EQ(inAttack->getDirection(), 1);
    // Outside the attack window the start hands over to the find step.
    Enemy* outAttack = place(r.id, eamHunt, r.attackX + 1, r.attackY);
    outAttack->case2AttackInit();
    // The find step may still strike if its window is wider. Id 18 misses its attack window of 200
    // at 201 but lies within its find window of 600, so it attacks; id 1 at 61 is outside its find
    // window of 40 and doesn't. A bat's two radii are equal, so it never does.
    EXPECT_EQ(attacking(outAttack), r.findY > 0 ? r.attackX + 1 <= r.findX : false);
  }
}

// ---------------------------------------------------------------- dash and loops

TEST_F(EnemyAiTest, DashStepsAndTurnsBack) {
  struct Case {
    int id;
    float heroDx;  // behind a monster dashing left
    float step;
    bool turns;
  };
  const float dt = 0.25f;
  // Id 14 covers 80 in this quarter second. With the hero 80 behind it ends 160 past him and
  // turns; with 79 it ends at 159 and keeps its direction. Ids 2 and 4 don't turn even with him
  // 500 behind.
  const Case cases[] = {
      {14, 80, 80, true},   {14, 79, 80, false}, {24, 16, 80, true}, {29, 68, 67.5f, true},
      {29, 67, 67.5f, false}, {4, 500, 60, false}, {2, 500, 52.5f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    Enemy* e = place(c.id, eamHunt, c.heroDx, 0);
    e->updateState(esAttack);
    e->updateDirection(0);
    e->SprintmoveLeft(dt);
    EXPECT_FLOAT_EQ(e->getPosition().x, GROUND.x - c.step);
    EXPECT_EQ(e->getDirection(), c.turns ? 1 : 0);
  }
}

TEST_F(EnemyAiTest, RefusedDashStaysAndTurnsOnlyTheHuntingDashers) {
  for (const auto& [id, mode, turns] : {std::tuple{2, eamHunt, false}, std::tuple{4, eamHunt, true},
                                        std::tuple{4, eamWander, false}}) {
    Enemy* e = place(id, mode, 300, 0);
    const float half = e->getBlockCollision(e->getPosition()).size.width / 2;
    e->setPosition({half + 0.5f, GROUND.y});
    e->updateDirection(0);
    // By the steps in the test above, one frame of dash is 3.5 for id 2 and 4 for id 4, more than
    // the 0.5 left. The step is dropped whole, not cut short at the side.
    e->SprintmoveLeft(DT);
    EXPECT_FLOAT_EQ(e->getPosition().x, half + 0.5f);
    EXPECT_EQ(e->getDirection(), turns ? 1 : 0) << id;
  }
}

TEST_F(EnemyAiTest, AttackLoopsBeforeTheAttackEnds) {
  struct Case {
    int id;
    int loops;
  };
  const Case cases[] = {{2, 1},  {4, 1},  {9, 2},  {12, 2}, {14, 2}, {19, 2}, {22, 3},
                        {24, 3}, {29, 3}, {5, 2},  {15, 3}, {25, 5}, {1, 1},  {20, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    Enemy* e = place(c.id, eamHunt, 2000, 0);
    // With no hero to find, the result can't depend on where he stands.
    hero_.reset();
    e->aiPhase = 1;
    e->loopTarget = 1;
    e->isCharging = true;
    e->updateState(esAttack);
    // Runs one time fewer than the expected loops: id 25 must still be attacking after four and
    // stop on the fifth. For a single loop the body is skipped.
    for (int i = 1; i < c.loops; ++i) {
      e->attackLoopOver();
      ASSERT_EQ(e->getCurrentState(), esAttack) << "loop " << i;
    }
    e->attackLoopOver();
    EXPECT_EQ(e->getCurrentState(), esStand);
    // The count has to go back to 0, or the next attack would end too early.
    EXPECT_EQ(e->attackLoops, 0);
    if (c.id % 10 == 5) {
      EXPECT_FALSE(e->isCharging);
    }
  }
}

}  // namespace
}  // namespace enemytest
