// Moving a hero over the stage room map: the walk step, the airborne steps by kind and state, the
// launch, the landing scan and the solid-tile and bounds tests. The steps are called directly with
// a chosen frame time, the way the hero's per-frame update calls them.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/base/Size.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"
#include "front/common/GameMap.h"
#include "hero/Hero.h"
#include "hero/HeroFixture.h"

namespace {

using herotest::HeroFixture;

constexpr float TILE = 32;
// Column 5 has nothing above the floor; platforms lie on row 46 over columns 34..42.
constexpr float OPEN_X = 5 * TILE + 10;
// Ten pixels into the column, so that a snap to its left edge can be seen: 1162 becomes 1152.
constexpr float PLATFORM_X = 36 * TILE + 10;
// Rows count from the top and y from the bottom, so the top of row 46 of 56 is (56 - 46) * 32 =
// 320, as the floor's row 50 gives 192.
constexpr float PLATFORM_Y = 320;
// High enough that a single step of 0.1 s ends far above the rows where the landing scan would
// find ground.
constexpr float HIGH_Y = 1000;

class HeroMovement : public HeroFixture {
 protected:
  // The movement calls take the map's size in pixels: 80 columns and 56 rows of 32 px.
  const engine::Size mapSize{MAP_WIDTH, MAP_HEIGHT};
  // A hero of that kind in the air at p, in the state, with the velocity.
  Hero* airborne(int kind, int state, engine::Vec2 p, engine::Vec2 velocity = {0, 0}) {
    Hero* hero = makeHero(kind);
    // The state comes first because entering one can move the hero itself, as hsJump does with its
    // raise. The ground flag, position and velocity set afterwards are then the ones the step
    // starts from.
    hero->updateState(state);
    hero->setIsOnGround(false);
    hero->setPosition(p);
    hero->setVelocity(velocity);
    return hero;
  }
};

TEST_F(HeroMovement, WalkSpeedsPerKindAndState) {
  struct Case {
    int kind;
    int state;
    bool frozen;
    float speed;
  };
  // Speeds are in px/s. Freezing halves the plain walk, 240 to 120 and 120 to 60, but leaves
  // hsImpact5 of kind 0 at 120. A speed of 0 stands for a state that does not walk at all, even
  // with the pad held.
  const std::vector<Case> cases = {{0, hsMove, false, 240}, {0, hsMove, true, 120}, {0, hsImpact5, false, 120},
                                   {0, hsImpact5, true, 120}, {1, hsMove, false, 120}, {1, hsMove, true, 60},
                                   {0, hsCompact1, false, 0}, {1, hsImpact5, false, 0}, {1, hsCompact3, false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " state " << c.state << " frozen " << c.frozen);
    Hero* hero = makeHero(c.kind);
    hero->updateState(c.state);
    hero->setIsMove(true);
    hero->setIsFreeze(c.frozen);
    hero->moveRight(mapSize, 0.5f);
    // Half a second at 240 px/s goes from 640 to 760; the same step to the left has to end at 640
    // again.
    EXPECT_FLOAT_EQ(hero->getPositionX(), 640 + c.speed / 2);
    hero->moveLeft(mapSize, 0.5f);
    EXPECT_FLOAT_EQ(hero->getPositionX(), 640);
    EXPECT_EQ(hero->getState(), c.state);
    hero->removeFromParent();
  }
}

TEST_F(HeroMovement, NoWalkWhileStunnedOrWithoutThePad) {
  Hero* hero = makeHero(0);
  hero->moveRight(mapSize, 0.5f);
  EXPECT_FLOAT_EQ(hero->getPositionX(), 640);
  // From here the pad is held, so the stun alone is what stops the second step.
  hero->setIsMove(true);
  hero->setIsStun(true);
  hero->moveRight(mapSize, 0.5f);
  EXPECT_FLOAT_EQ(hero->getPositionX(), 640);
}

TEST_F(HeroMovement, WalkingOffALedgeFallsWithOneJumpUsedAndLandsOnTheColumnEdge) {
  // This is x 1364 in column 42, the platform's last. The step of 0.1 s at 120 px/s adds 12 px and
  // reaches 1376, the first pixel of column 43, where nothing is underfoot.
  Hero* hero = makeHero(1, 0, false, {42 * TILE + 20, PLATFORM_Y});
  hero->setIsMove(true);
  hero->moveRight(mapSize, 0.1f);
  EXPECT_EQ(hero->getState(), hsFlydown);
  EXPECT_FALSE(hero->getIsOnGround());
  EXPECT_EQ(hero->getJumpCount(), 1);
  hero->setIsMove(false);
  // The limit of 120 frames, or 2 s, ends the loop if the hero never lands; the state check below
  // then fails.
  for (int frame = 0; frame < 120 && hero->getState() == hsFlydown; ++frame) hero->moveJump(mapSize, 1.0f / 60);
  EXPECT_EQ(hero->getState(), hsLanding);
  EXPECT_FLOAT_EQ(hero->getPositionY(), FLOOR_Y);
  EXPECT_FLOAT_EQ(std::fmod(hero->getPositionX(), TILE), 0);
}

TEST_F(HeroMovement, ImpactFiveStopsAtTheLedgeInsteadOfFalling) {
  Hero* hero = makeHero(0, 0, false, {42 * TILE + 20, PLATFORM_Y});
  hero->updateState(hsImpact5);
  hero->setIsOnGround(true);
  hero->setIsMove(true);
  hero->moveRight(mapSize, 0.1f);
  // The step would be the same 12 px as in the test above, into column 43. It is refused as a
  // whole, so the hero does not even move up to the edge.
  EXPECT_FLOAT_EQ(hero->getPositionX(), 42 * TILE + 20);
  EXPECT_EQ(hero->getState(), hsImpact5);
}

TEST_F(HeroMovement, AirborneVelocityPerKindAndState) {
  struct Case {
    int kind;
    int state;
    bool frozen;
    engine::Vec2 before;
    engine::Vec2 after;
    int stateAfter;
  };
  const float dt = 0.1f;
  // The sideways speed is cut to the kind's walking speed, 240 or 120, or half of it when frozen,
  // and keeps its sign; the sword fighter's attacks drop it to 0. The fall speed is limited before
  // gravity is applied, so a result can exceed the limit by one step: -1900 is raised to -1800 and
  // then loses 180, giving -1980.
  const std::vector<Case> cases = {
      {0, hsAttack1, false, {300, 200}, {0, -12}, hsAttack1},
      {0, hsAtpass3, false, {-300, -500}, {0, -132}, hsAtpass3},
      {0, hsJumpd, false, {300, -1900}, {240, -1980}, hsJumpd},
      {0, hsJumpd, true, {300, -100}, {120, -280}, hsJumpd},
      {0, hsJump, false, {-300, 600}, {-240, 420}, hsJump},
      {0, hsJump, false, {0, 50}, {0, -70}, hsFlydown},
      {0, hsFlydown, true, {300, -1300}, {120, -1320}, hsFlydown},
      {1, hsJumpd, false, {300, -1900}, {120, -1920}, hsJumpd},
      {1, hsJumpd, true, {-300, 0}, {-60, -120}, hsJumpd},
      {1, hsStpass2, false, {300, 600}, {120, 420}, hsStpass2},
      {1, hsStpass2, false, {0, 100}, {0, -20}, hsFlydown},
      {0, hsStpass2, false, {300, 600}, {300, 600}, hsStpass2},
      {1, hsAttack1, false, {300, 600}, {300, 600}, hsAttack1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " state " << c.state << " frozen " << c.frozen);
    Hero* hero = airborne(c.kind, c.state, {OPEN_X, HIGH_Y}, c.before);
    hero->setIsFreeze(c.frozen);
    hero->moveJump(mapSize, dt);
    EXPECT_NEAR(hero->getVelocity().x, c.after.x, 1e-3);
    EXPECT_NEAR(hero->getVelocity().y, c.after.y, 1e-3);
    // The position moves by the new velocity, not the old one: a rise of 50 that turns into -70
    // takes y from 1000 to 993.
    EXPECT_NEAR(hero->getPositionX(), OPEN_X + c.after.x * dt, 1e-3);
    EXPECT_NEAR(hero->getPositionY(), HIGH_Y + c.after.y * dt, 1e-3);
    EXPECT_EQ(hero->getState(), c.stateAfter);
    hero->removeFromParent();
  }
}

TEST_F(HeroMovement, NoAirborneStepOnTheGround) {
  Hero* hero = makeHero(0);
  hero->setVelocity({100, 100});
  // Were the ground flag ignored, this step would shift the hero sideways.
  hero->moveJump(mapSize, 0.1f);
  EXPECT_EQ(hero->getPosition(), engine::Vec2(640, FLOOR_Y));
}

TEST_F(HeroMovement, LandingNeedsGroundWithinThreeRowsAndSnapsToTheColumnEdge) {
  // Feet in row 47 with the floor in row 50: no landing yet; in row 48 the hero is pulled down.
  Hero* high = airborne(0, hsFlydown, {OPEN_X, FLOOR_Y + 2 * TILE + 5});
  // A frame time of 0 moves nothing, so any change of position comes from the landing scan.
  high->moveJump(mapSize, 0);
  EXPECT_EQ(high->getState(), hsFlydown);
  EXPECT_FLOAT_EQ(high->getPositionY(), FLOOR_Y + 2 * TILE + 5);
  // At y 255 the row is (1792 - 255) / 32 = 48.03, so 48, and the scanned rows 48 to 50 include
  // the floor. At 261 it is 47.84, so 47, and the scan ends at row 49.
  Hero* low = airborne(0, hsFlydown, {OPEN_X, FLOOR_Y + 2 * TILE - 1});
  low->moveJump(mapSize, 0);
  EXPECT_EQ(low->getState(), hsLanding);
  EXPECT_EQ(low->getPosition(), engine::Vec2(5 * TILE, FLOOR_Y));
  EXPECT_TRUE(logs_.contains("tempTiley = 50"));
}

TEST_F(HeroMovement, SunkFeetAreLiftedOntoTheHighestSolidTileOfTheTenRowsAbove) {
  // The feet are at y 155, in row 51, one row below the floor's top row.
  Hero* open = airborne(1, hsHit, {OPEN_X, FLOOR_Y - TILE - 5});
  open->moveJump(mapSize, 0);
  EXPECT_EQ(open->getState(), hsLanding);
  EXPECT_EQ(open->getPosition(), engine::Vec2(5 * TILE, FLOOR_Y));
  // Under the platform four rows above the floor, the platform is the highest.
  Hero* under = airborne(1, hsHit, {PLATFORM_X, FLOOR_Y - TILE - 5});
  under->moveJump(mapSize, 0);
  // Row 46 is among the ten rows above row 51, so the hero rises from 155 to 320, past the nearer
  // floor in row 50.
  EXPECT_EQ(under->getPosition(), engine::Vec2(36 * TILE, PLATFORM_Y));
}

TEST_F(HeroMovement, WhatALandingDoesByKindAndState) {
  const engine::Vec2 justAbove{OPEN_X, FLOOR_Y + 10};
  struct Case {
    int kind;
    int state;
    int stateAfter;
  };
  // A landing picks the next state by the current one: hsJumpd goes on to its strike, an attack of
  // the sword fighter keeps running on the ground, and the others here go to hsLanding.
  const std::vector<Case> cases = {{0, hsJumpd, hsStrike3}, {1, hsJumpd, hsStrike3}, {0, hsBlast, hsLanding},
                                   {1, hsBlast, hsLanding}, {0, hsAttack2, hsAttack2}, {0, hsImpact2, hsLanding}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " state " << c.state);
    Hero* hero = airborne(c.kind, c.state, justAbove, {0, -10});
    // Both jumps count as used, so the 0 expected below must come from the landing.
    hero->setJumpCount(2);
    // For kind 0 these two states have step functions of their own, each with a landing scan. The
    // staff fighter's hsBlast goes through moveJump like the rest.
    if (c.kind == 0 && c.state == hsImpact2) {
      hero->hero1stImpact2ndOffset(mapSize, 0);
    } else if (c.kind == 0 && c.state == hsBlast) {
      hero->blastOffset(mapSize, 0);
    } else {
      hero->moveJump(mapSize, 0);
    }
    EXPECT_EQ(hero->getState(), c.stateAfter);
    EXPECT_TRUE(hero->getIsOnGround());
    EXPECT_EQ(hero->getJumpCount(), 0);
    EXPECT_FLOAT_EQ(hero->getPositionY(), FLOOR_Y);
    hero->removeFromParent();
  }
  // The staff fighter's bolts have no landing scan.
  Hero* bolts = airborne(1, hsAttack1, justAbove);
  bolts->moveJump(mapSize, 0);
  EXPECT_FALSE(bolts->getIsOnGround());
  EXPECT_FLOAT_EQ(bolts->getPositionY(), FLOOR_Y + 10);
}

TEST_F(HeroMovement, OverAColumnWithoutGroundTheHeroFallsToTheMapsBottomEdge) {
  engine::FileUtils::getInstance().addSearchPath(KIVOTRA_TESTDATA_DIR "/hero");
  GameMap* room = GameMap::createGameMap("map9901");
  ASSERT_NE(room, nullptr);
  scene()->addChild(room);
  const engine::Size roomSize{8 * TILE, 8 * TILE};
  constexpr float GAP_X = 3 * TILE + 14;
  for (int kind : {0, 1}) {
    SCOPED_TRACE(testing::Message() << "kind " << kind);
    // Made by hand because makeHero would put the hero on the fixture's map, and the landing scan
    // has to read this room's tiles.
    Hero* hero = Hero::createHero(kind, false);
    ASSERT_NE(hero, nullptr);
    hero->setHeroBunshinID(0);
    hero->setPosition(GAP_X, 4 * TILE);
    room->addChild(hero, 11);
    hero->updateState(hsFlydown);
    int frames = 0;
    for (; frames < 120 && hero->getState() == hsFlydown; ++frames) {
      // Checked before each step: a hero still in hsFlydown at y 0 or lower has missed the bottom
      // edge and would fall on out of the map.
      ASSERT_GT(hero->getPositionY(), 0) << "still falling at the bottom edge";
      hero->moveJump(roomSize, 1.0f / 60);
    }
    EXPECT_GT(frames, 20) << "it fell past the floor's height";
    EXPECT_EQ(hero->getState(), hsLanding);
    // The column snap applies here too: x 110 becomes 96, the left edge of column 3.
    EXPECT_EQ(hero->getPosition(), engine::Vec2(3 * TILE, 0));
  }
}

TEST_F(HeroMovement, TheSkillTwoLeapPassesThroughPlatforms) {
  const engine::Vec2 abovePlatform{PLATFORM_X, PLATFORM_Y + 10};
  Hero* falling = airborne(0, hsFlydown, abovePlatform);
  falling->moveJump(mapSize, 0);
  EXPECT_FLOAT_EQ(falling->getPositionY(), PLATFORM_Y);
  Hero* leaping = airborne(0, hsImpact2, abovePlatform);
  // From the same point where the falling hero is pulled onto the platform, the leap goes on. It
  // ends on plain ground only, as the hsImpact2 case of the landing test shows.
  leaping->hero1stImpact2ndOffset(mapSize, 0);
  EXPECT_EQ(leaping->getState(), hsImpact2);
  EXPECT_FLOAT_EQ(leaping->getPositionY(), PLATFORM_Y + 10);
}

TEST_F(HeroMovement, SolidTilesByScanMode) {
  Hero* hero = makeHero(0);
  struct Case {
    int gid;
    bool mode1;
    bool mode2;
  };
  // gid 1 has no properties, 6 is ground, 9 a down-ladder, 12 a platform.
  const std::vector<Case> cases = {{0, false, false}, {1, false, false}, {6, true, true},
                                   {9, true, true},   {12, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gid);
    // The modes differ in platforms alone: mode 1 stops on them, mode 2 passes through. Gid 0 is
    // an empty cell and solid in neither.
    EXPECT_EQ(hero->checkLock(c.gid, 1), c.mode1);
    EXPECT_EQ(hero->checkLock(c.gid, 2), c.mode2);
    EXPECT_FALSE(hero->checkLock(c.gid, 3));
  }
}

TEST_F(HeroMovement, LaunchedOnTheGroundTheSwordFighterSlidesWithoutGravity) {
  Hero* hero = makeHero(0);
  hero->updateState(hsBlast);
  hero->setIsOnGround(true);
  hero->setVelocity({720, 0});
  hero->blastOffset(mapSize, 0.1f);
  // 720 px/s for 0.1 s is 72 px. The vertical speed staying 0 shows that no gravity was added.
  EXPECT_EQ(hero->getPosition(), engine::Vec2(640 + 72, FLOOR_Y));
  EXPECT_EQ(hero->getVelocity(), engine::Vec2(720, 0));
  // Launched in the air the staff fighter drifts at a constant velocity.
  Hero* staff = airborne(1, hsBlast, {OPEN_X, HIGH_Y}, {-300, 100});
  staff->moveJump(mapSize, 0.1f);
  EXPECT_EQ(staff->getVelocity(), engine::Vec2(-300, 100));
  EXPECT_NEAR(staff->getPositionY(), HIGH_Y + 10, 1e-3);
}

TEST_F(HeroMovement, BoundsTestsOfSidesTopAndFooting) {
  Hero* hero = makeHero(0);
  // The box is measured from the hero, so the limits below follow its real size: half a width from
  // each side and a full height from the top.
  const engine::Size body = hero->getBlockCollision(hero->getPosition()).size;
  ASSERT_GT(body.width, 0);
  const float half = body.width / 2;
  const float top = MAP_HEIGHT - body.height;
  EXPECT_EQ(hero->moveCollisionDetection(mapSize, {half - 1, FLOOR_Y}), COLLISION_SIDE);
  // This point is past both the right side and the top; the answer shows that the sides are tested
  // first.
  EXPECT_EQ(hero->moveCollisionDetection(mapSize, {MAP_WIDTH - half + 1, top + 5}), COLLISION_SIDE);
  EXPECT_EQ(hero->moveCollisionDetection(mapSize, {640, top + 1}), COLLISION_TOP);
  EXPECT_EQ(hero->hitCollisionDetection(mapSize, {640, top + 1}), COLLISION_TOP);
  // Standing exactly on the limit is still inside; one pixel more is a collision.
  EXPECT_EQ(hero->moveCollisionDetection(mapSize, {640, top}), COLLISION_FREE);
  // Nothing tests the bottom.
  EXPECT_EQ(hero->moveCollisionDetection(mapSize, {640, -500}), COLLISION_FREE);
  // On the ground an attack step needs a tile under it.
  EXPECT_EQ(hero->attackCollisionDetection(mapSize, {OPEN_X, FLOOR_Y - 1}), COLLISION_FREE);
  // One pixel above the floor's top lies in row 49, which is empty, and one pixel below it in row
  // 50, the floor tile. Missing footing is reported as a side collision, so the attack step stops
  // at a ledge.
  EXPECT_EQ(hero->attackCollisionDetection(mapSize, {OPEN_X, FLOOR_Y + 1}), COLLISION_SIDE);
  hero->setIsOnGround(false);
  EXPECT_EQ(hero->attackCollisionDetection(mapSize, {OPEN_X, FLOOR_Y + 1}), COLLISION_FREE);
  // The correction moves only the coordinate that is out of bounds to its limit and leaves the
  // other alone.
  EXPECT_EQ(hero->moveCollisionDetectionCorrection(mapSize, {-20, 300}), engine::Vec2(half, 300));
  EXPECT_EQ(hero->moveCollisionDetectionCorrection(mapSize, {640, MAP_HEIGHT}), engine::Vec2(640, top));
}

// Attack steps test a narrower body box than walking, so a hero could be left closer to a side
// than its walking box allows, and was then refused every walk step, also the one back in.
TEST_F(HeroMovement, AHeroLeftNearerASideThanItsBodyAllowsWalksBackIn) {
  Hero* probe = makeHero(0);
  const float half = probe->getBlockCollision(probe->getPosition()).size.width / 2;
  probe->removeFromParent();
  // Keeps half - 10 above 0, so the left start lies on the map.
  ASSERT_GT(half, 10);
  // One frame's walk is 4 px: not enough to get the whole box back inside.
  constexpr float FRAME = 1.0f / 60;
  // Both starts have the box 10 px outside. After one step of 4 px inwards it is still 6 px out,
  // so a step has to be judged by its direction and not only by where it ends.
  for (const float x : {half - 10, MAP_WIDTH - half + 10}) {
    SCOPED_TRACE(testing::Message() << "x " << x);
    Hero* hero = makeHero(0, 0, false, {x, FLOOR_Y});
    hero->setIsMove(true);
    const bool nearLeft = x < MAP_WIDTH / 2;
    if (nearLeft) hero->moveLeft(mapSize, FRAME); else hero->moveRight(mapSize, FRAME);
    EXPECT_FLOAT_EQ(hero->getPositionX(), x) << "a step further out is refused";
    if (nearLeft) hero->moveRight(mapSize, FRAME); else hero->moveLeft(mapSize, FRAME);
    EXPECT_NEAR(hero->getPositionX(), nearLeft ? x + 4 : x - 4, 0.01);
    hero->removeFromParent();
  }
}

TEST_F(HeroMovement, AStepPastTheTopKeepsOnlyItsSidewaysPartWhileRising) {
  Hero* hero = makeHero(0);
  const float top = MAP_HEIGHT - hero->getBlockCollision(hero->getPosition()).size.height;
  hero->updateState(hsJump);
  // Set after hsJump, whose own raise would otherwise shift this start.
  hero->setPosition(OPEN_X, top - 1);
  hero->setVelocity({100, 500});
  hero->moveJump(mapSize, 0.1f);
  // The rise would pass the top, so y stays, while x still gains 100 * 0.1 = 10 px. The hero can
  // thus steer along the top edge instead of hanging still.
  EXPECT_NEAR(hero->getPositionX(), OPEN_X + 10, 1e-3);
  EXPECT_FLOAT_EQ(hero->getPositionY(), top - 1);
  // Above the top, a hero on its way down comes down.
  hero->setPosition(OPEN_X, top + 50);
  hero->setVelocity({0, -100});
  hero->moveJump(mapSize, 0.1f);
  // Refusing this step as well, because it still ends above the limit, would leave the hero stuck
  // up there.
  EXPECT_LT(hero->getPositionY(), top + 50);
}

TEST_F(HeroMovement, TheJumpsRaiseStaysInsideTheMap) {
  Hero* hero = makeHero(1);
  const float top = MAP_HEIGHT - hero->getBlockCollision(hero->getPosition()).size.height;
  hero->setPosition(OPEN_X, top - 10);
  // Entering hsJump lifts the hero at once, before any movement step. Only 10 px are free here, so
  // the raise is cut off at the top.
  hero->updateState(hsJump);
  EXPECT_FLOAT_EQ(hero->getPositionY(), top);
}

}  // namespace
