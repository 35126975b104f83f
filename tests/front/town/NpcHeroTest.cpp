/*
 * Checks the hero figures of the town, the title and the stage panel: their standing and walking,
 * the limits of their walking area and the skins on their bones. The fixture loads the armatures
 * before a test makes a figure, and timings and outfits are fixed by pushing random draws in the
 * order the figure takes them. A figure in town or title mode draws its first standing period
 * while it is being made, so that draw must be pushed before makeFigure(). Movement is tested
 * apart from time by calling moveLeft() and moveRight() directly with a chosen step.
 */
#include "front/town/NpcHero.h"

#include <gtest/gtest.h>

#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "front/FrontSceneFixture.h"
#include "front/town/TownScenery.h"

namespace {

// The town map's size in pixels (72 x 36 tiles of 32 px): the walking area is x 0..1152.
const engine::Size MAP_SIZE(2304, 1152);
// The figures' "block" bone is 40 x 90.
constexpr float BOX_W = 40;
// The box is centred on the figure's x and rises from its y, so allowed positions are x 20 to 1132
// and y up to 1152 - 90 = 1062.
constexpr float BOX_H = 90;

class NpcHeroTest : public fronttest::FrontSceneFixture {
 protected:
  NpcHeroTest() { TownScenery::loadFigureArmatures(); }

  // getRandom(5, 15) gives tenths / 10 s: the draw is tenths - 5.
  void scriptStateSeconds(int tenths) { random().push(static_cast<uint32_t>(tenths - 5)); }

  // A kind without a figure gives null and nothing is added to the scene, so callers must check
  // the result.
  NpcHero* makeFigure(int heroID, int mode) {
    NpcHero* figure = NpcHero::createNpcHero(heroID, mode);
    if (figure) scene()->addChild(figure);
    return figure;
  }

  static int display(NpcHero* figure, const char* bone) { return figure->getArmature()->getBone(bone)->getDisplayIndex(); }
  static std::string animation(NpcHero* figure) { return figure->getArmature()->getAnimation()->getCurrentMovementID(); }
};

}  // namespace

TEST_F(NpcHeroTest, OnlyTheTwoHeroKindsHaveFigures) {
  EXPECT_NE(NpcHero::createNpcHero(0, NPC_HERO_MODE_TOWN), nullptr);
  EXPECT_NE(NpcHero::createNpcHero(1, NPC_HERO_MODE_TOWN), nullptr);
  EXPECT_EQ(NpcHero::createNpcHero(2, NPC_HERO_MODE_TOWN), nullptr);
  EXPECT_TRUE(logs_.contains("no figure for hero kind 2"));
}

TEST_F(NpcHeroTest, StagePanelFigureWalksOnTheSpotForever) {
  NpcHero* figure = makeFigure(1, NPC_HERO_MODE_STAGE_PANEL);
  ASSERT_NE(figure, nullptr);
  figure->setPosition(300, 32);
  stepSeconds(5);
  EXPECT_EQ(figure->getState(), NpcHero::STATE_MOVE);
  EXPECT_EQ(animation(figure), "1_move");
  EXPECT_EQ(figure->getPosition(), engine::Vec2(300, 32));
  // The figure holds its place because neither an update nor an action on the armature is running;
  // only the walking animation plays.
  EXPECT_FALSE(figure->isUpdateScheduled());
  EXPECT_EQ(figure->getArmature()->getNumberOfRunningActions(), 0u);
}

// Stand 0.5 s, walk right 1.5 s, stand again: each period is the drawn number of tenths, to the
// frame; entering the walk draws the facing first.
TEST_F(NpcHeroTest, StandsAndWalksForTheDrawnPeriodsAndDrawsAFacingBeforeEachWalk) {
  // Five tenths are a draw of 0 and last 30 frames: 29 steps leave the figure standing and the
  // next one starts the walk.
  scriptStateSeconds(5);
  NpcHero* figure = makeFigure(0, NPC_HERO_MODE_TOWN);
  ASSERT_NE(figure, nullptr);
  EXPECT_EQ(figure->getState(), NpcHero::STATE_STAND);
  EXPECT_EQ(animation(figure), "0_stand");

  // Both draws must be waiting before the frame that ends the stand, facing first and then the
  // length of the walk. In the other order the length would be taken as the facing.
  random().push(1);  // facing: right
  scriptStateSeconds(15);
  step(29);
  EXPECT_EQ(figure->getState(), NpcHero::STATE_STAND);
  step();
  EXPECT_EQ(figure->getState(), NpcHero::STATE_MOVE);
  EXPECT_EQ(animation(figure), "1_move");
  EXPECT_EQ(figure->getDirection(), NpcHero::DIRECTION_RIGHT);
  EXPECT_EQ(figure->getArmature()->getScaleX(), 1.0f);

  // Only a period is pushed here, because going back to standing draws no facing. The walk of 15
  // tenths ends on its 90th frame.
  scriptStateSeconds(7);
  step(89);
  EXPECT_EQ(figure->getState(), NpcHero::STATE_MOVE);
  step();
  EXPECT_EQ(figure->getState(), NpcHero::STATE_STAND);
  EXPECT_EQ(figure->getDirection(), NpcHero::DIRECTION_RIGHT) << "standing keeps the facing";

  // Seven tenths of standing are 42 frames, so the last of these steps takes both draws and turns
  // the figure left.
  random().push(0);  // facing: left, mirrored
  scriptStateSeconds(5);
  step(42);
  EXPECT_EQ(figure->getState(), NpcHero::STATE_MOVE);
  EXPECT_EQ(figure->getDirection(), NpcHero::DIRECTION_LEFT);
  EXPECT_EQ(figure->getArmature()->getScaleX(), -1.0f);
}

// One step of a walk: a direction of 0 is left and 1 is right, and directionAfter differs from
// direction only where the step must end in a turn.
struct WalkCase {
  const char* name;
  int direction;
  engine::Vec2 from;
  float stepPx;
  engine::Vec2 to;
  int directionAfter;
};

class NpcHeroWalkTest : public NpcHeroTest, public ::testing::WithParamInterface<WalkCase> {};

// The walking area is the left half of the map; a figure that reaches a side is put exactly at
// it and turns back in the same frame; a box above the map's top is pulled down without a turn.
TEST_P(NpcHeroWalkTest, StepsAreCorrectedToTheWalkingAreaAndTurnAtItsSides) {
  const WalkCase& c = GetParam();
  NpcHero* figure = makeFigure(0, NPC_HERO_MODE_TOWN);
  ASSERT_NE(figure, nullptr);
  figure->updateDirection(c.direction);
  figure->setPosition(c.from);
  // The step is given in pixels and turned into a frame time through the walking speed, so the
  // expected positions do not depend on that speed.
  const float dt = c.stepPx / NpcHero::WALK_SPEED_PX_PER_SEC;
  if (c.direction == NpcHero::DIRECTION_LEFT) {
    figure->moveLeft(MAP_SIZE, dt);
  } else {
    figure->moveRight(MAP_SIZE, dt);
  }
  EXPECT_NEAR(figure->getPositionX(), c.to.x, 1e-3);
  EXPECT_NEAR(figure->getPositionY(), c.to.y, 1e-3);
  EXPECT_EQ(figure->getDirection(), c.directionAfter);
}

// With a half box of 20, leftPastTheEdge goes from 21 to -9 and is put back at 20, facing right.
// rightFromBeyondTheMiddle starts outside the area and is brought to 1132 in one step, facing
// left. In aboveTheTop the box would reach 1100 + 90 = 1190, so y drops to 1062 while x still
// advances and the facing stays.
INSTANTIATE_TEST_SUITE_P(
    Cases, NpcHeroWalkTest,
    ::testing::Values(WalkCase{"leftInside", 0, {100, 32}, 2, {98, 32}, 0},
                      WalkCase{"leftOntoTheEdge", 0, {BOX_W / 2 + 1, 32}, 2, {BOX_W / 2, 32}, 1},
                      WalkCase{"leftPastTheEdge", 0, {BOX_W / 2 + 1, 32}, 30, {BOX_W / 2, 32}, 1},
                      WalkCase{"rightInside", 1, {500, 32}, 2, {502, 32}, 1},
                      WalkCase{"rightOntoTheMiddle", 1, {1152 - BOX_W / 2 - 1, 32}, 2, {1152 - BOX_W / 2, 32}, 0},
                      WalkCase{"rightFromBeyondTheMiddle", 1, {1500, 32}, 2, {1152 - BOX_W / 2, 32}, 0},
                      WalkCase{"aboveTheTop", 1, {500, 1100}, 2, {502, 1152 - BOX_H}, 1}),
    [](const ::testing::TestParamInfo<WalkCase>& info) { return std::string(info.param.name); });

TEST_F(NpcHeroTest, CollisionDetectionTellsSidesFromTheTop) {
  NpcHero* figure = makeFigure(0, NPC_HERO_MODE_TOWN);
  ASSERT_NE(figure, nullptr);
  EXPECT_EQ(figure->moveCollisionDetection(MAP_SIZE, {500, 32}), COLLISION_FREE);
  // Touching a side already counts as a collision, which is why a walker turns exactly at x 20 or
  // 1132. The top is different: y 1062 just fits and is free, and only 1063 collides.
  EXPECT_EQ(figure->moveCollisionDetection(MAP_SIZE, {BOX_W / 2, 32}), COLLISION_SIDE);
  EXPECT_EQ(figure->moveCollisionDetection(MAP_SIZE, {1152 - BOX_W / 2, 32}), COLLISION_SIDE);
  EXPECT_EQ(figure->moveCollisionDetection(MAP_SIZE, {500, 1152 - BOX_H + 1}), COLLISION_TOP);
  EXPECT_EQ(figure->moveCollisionDetection(MAP_SIZE, {500, 1152 - BOX_H}), COLLISION_FREE);
}

// A title figure draws one hat for both hat bones and one weapon for all its weapon bones.
TEST_F(NpcHeroTest, RandomOutfitUsesOneSkinIndexOnAllBonesOfAKind) {
  // In title mode the standing period is drawn first, then the hat, then the weapon; pushing them
  // in another order would dress the figure from the wrong draws.
  scriptStateSeconds(5);
  random().push(47);  // hat 47 % 20 = 7
  random().push(30);  // weapon 30 % 27 = 3
  NpcHero* sword = makeFigure(0, NPC_HERO_MODE_TITLE);
  ASSERT_NE(sword, nullptr);
  EXPECT_EQ(display(sword, "0"), 7);
  EXPECT_EQ(display(sword, "0_1"), 7);
  for (const char* bone : {"1", "2", "3"}) EXPECT_EQ(display(sword, bone), 3) << bone;
  // Image numbers start at 1 and skin indexes at 0, so hat 7 shows the image ending in 08 and
  // weapon 3 the one ending in 04.
  EXPECT_EQ(sword->getArmature()->getBone("0")->getDisplayImage(), "w20008.png");
  EXPECT_EQ(sword->getArmature()->getBone("0_1")->getDisplayImage(), "w20008_1.png");
  EXPECT_EQ(sword->getArmature()->getBone("3")->getDisplayImage(), "w10004.png");

  scriptStateSeconds(5);
  // 19 and 26 are the highest indexes of the 20 hats and 27 weapons, so this figure checks the
  // upper end of both ranges.
  random().push(19);
  random().push(26);
  NpcHero* staff = makeFigure(1, NPC_HERO_MODE_TITLE);
  ASSERT_NE(staff, nullptr);
  EXPECT_EQ(display(staff, "0"), 19);
  EXPECT_EQ(display(staff, "1"), 26);
  EXPECT_EQ(display(staff, "2"), 26);
  EXPECT_EQ(staff->getArmature()->getBone("2")->getDisplayImage(), "w11027.png");
}

TEST_F(NpcHeroTest, AHeroWearingNothingShowsNoHatAndNoWeapon) {
  NpcHero* figure = makeFigure(0, NPC_HERO_MODE_TOWN);
  ASSERT_NE(figure, nullptr);
  // The hat bone is given a visible skin first, so the -1 found below must come from changeHat()
  // clearing it and not from a bone that was empty all along.
  figure->getArmature()->getBone("0")->changeDisplayWithIndex(4, true);
  figure->changeHat();
  figure->changeWeapon();
  for (const char* bone : {"0", "0_1", "1", "2", "3"}) EXPECT_EQ(display(figure, bone), -1) << bone;
}
