// The battle world's set-up and its per-frame camera by room-flow state, with plain nodes in the
// places of the lead hero and the exit door, and the ladder move and the transformation layers'
// removal on plain nodes.

#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "battle/BattleFixture.h"
#include "battle/world/Box.h"
#include "battle/world/GameLayer.h"
#include "battle/world/GameScene.h"
#include "data/Global.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "front/common/GameMap.h"
#include "front/town/HomeCityScene.h"
#include "front/town/TownScenery.h"

namespace {

using battletest::BattleFixture;

// Checks where the view and the map stand after set-up and after stepped frames. The camera asks a
// callback for its subject each time, and the callback here answers from lead_ and facing_, so a
// test steers the view by changing those fields and stepping. The room-flow state decides whether
// the view follows the lead, holds still or pans to the door. Other tests put plain nodes under
// the tags that the world looks up, then call the world or the scene directly.
class BattleWorld : public BattleFixture {
 protected:
  // Enters the normal room 1 of stage 1-1 (the fight starts at once) with a lead facing right.
  GameLayer* enterNormalRoom() {
    chooseStage(1, 1, 1);
    if (enterRoom(1) == nullptr) return nullptr;
    // Installed after the entry, because entering makes the world that holds the callback. It
    // reads the fields at call time, so a later change of lead_ counts from the next frame.
    world()->setLeadHeroView([this] { return std::optional<CameraSubject>(CameraSubject{lead_, facing_, false}); });
    return world();
  }
  // A stand-in for the room's own object of that tag (exits and ladder ends), at a chosen place.
  engine::Node* addToMap(int tag, const engine::Vec2& position) {
    engine::Node* node = engine::Node::create();
    node->setPosition(position);
    // The room's own object goes first: with two children under one tag, a look-up could return
    // the wrong one.
    world()->getGameMap()->removeChildByTag(tag);
    world()->getGameMap()->addChild(node, 1, tag);
    return node;
  }
  // Negative once the view has moved right, as the map is shifted left by that amount.
  float offsetX() const { return battleScene()->getViewOffsetX(); }

  engine::Vec2 lead_{700, 192};
  int facing_ = 1;
};

TEST_F(BattleWorld, RoomMapStandsAtTheViewWithItsPanelAndLadders) {
  chooseStage(1, 1, 1);
  ASSERT_NE(enterRoom(0), nullptr);
  GameMap* map = world()->getGameMap();
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(Global::getInstance()->gameMap, map);
  EXPECT_EQ(world()->getChildByTag(GameLayer::MAP_TAG), map);
  EXPECT_EQ(map->getAnchorPoint(), engine::Vec2(0.5f, 0));
  // The anchor is at the middle of the bottom edge, so half the width as x puts the map's left
  // edge at 0.
  EXPECT_EQ(map->getPosition(), engine::Vec2(map->getBoundingBox().size.width / 2, 0));
  EXPECT_EQ(world()->getCurrentMapLadderCount(), 2);
  EXPECT_EQ(battleScene()->getChildByTag(GameScene::GAME_LAYER_TAG), world());
  EXPECT_EQ(Global::getInstance()->gameScene, battleScene());
}

TEST_F(BattleWorld, FightFollowsTheLeadAndPlacesTheMapAtTheView) {
  ASSERT_NE(enterNormalRoom(), nullptr);
  ASSERT_EQ(state(), PROCESS_STATE_FIGHT);
  step();
  EXPECT_FLOAT_EQ(offsetX(), -12);
  EXPECT_EQ(world()->getGameMap()->getPosition(), world()->getCurrentMapCoord());
  // The same half width plus the view offset: a map 2560 wide would stand at 1280 - 12 = 1268.
  EXPECT_FLOAT_EQ(world()->getCurrentMapCoord().x, world()->getGameMap()->getBoundingBox().size.width / 2 - 12);
}

TEST_F(BattleWorld, StartBannerHoldsTheViewUntilTheFight) {
  chooseStage(1, 1, 1);
  ASSERT_NE(enterRoom(0), nullptr);
  world()->setLeadHeroView([this] { return std::optional<CameraSubject>(CameraSubject{lead_, facing_, false}); });
  ASSERT_EQ(state(), PROCESS_STATE_BOSS_INTRO);
  // 60 frames end within the 90-frame banner, so the view is still held although the lead stands
  // far enough right to move it.
  step(60);
  EXPECT_FLOAT_EQ(offsetX(), 0);
  ASSERT_GE(stepUntilState(PROCESS_STATE_FIGHT), 0);
  step();
  EXPECT_LT(offsetX(), 0);
}

TEST_F(BattleWorld, WithoutALeadTheViewStays) {
  ASSERT_NE(enterNormalRoom(), nullptr);
  // Takes away the callback itself, so the fight's camera has no subject to ask for and must leave
  // the view where it is.
  world()->setLeadHeroView(nullptr);
  step(10);
  EXPECT_FLOAT_EQ(offsetX(), 0);
}

TEST_F(BattleWorld, ExitPanMovesTowardTheDoorThenTheViewComesBack) {
  ASSERT_NE(enterNormalRoom(), nullptr);
  // Far left of the door, so that the pan out and the way back run in opposite directions.
  lead_ = engine::Vec2(400, 192);
  engine::Node* door = addToMap(GameLayer::EXIT_DOOR_TAG, engine::Vec2(2400, 192));
  // Hidden first, so that its showing below can come only from the room flow.
  door->setVisible(false);
  world()->endProcess4th();
  ASSERT_EQ(state(), PROCESS_STATE_SHOW_EXIT);
  EXPECT_TRUE(door->isVisible());
  step(10);
  EXPECT_FLOAT_EQ(offsetX(), -240);  // 24 a frame toward the door
  // With the 10 frames before, this makes 120 frames, the 2 s for which the exit is shown.
  step(110);
  ASSERT_EQ(state(), PROCESS_STATE_BACK_TO_HERO);
  const float atDoor = offsetX();
  step();
  EXPECT_GT(offsetX(), atDoor);  // back toward the lead, left of the door
}

TEST_F(BattleWorld, LadderButtonsPutTheLeadOnTheLadderEnds) {
  ASSERT_NE(enterNormalRoom(), nullptr);
  engine::Node* hero = addToMap(GameLayer::LEAD_HERO_TAG, engine::Vec2(100, 192));
  addToMap(GameLayer::LADDER_UP_FIRST_TAG + 1, engine::Vec2(640, 512));
  addToMap(GameLayer::LADDER_DOWN_FIRST_TAG + 1, engine::Vec2(640, 192));
  // Kind 1 leads to the upper end and kind 2 to the lower one; the index picks the ladder. No
  // frame is stepped in this test, so the positions come from the calls alone.
  world()->updateHeroPosition(1, 1);
  EXPECT_EQ(hero->getPosition(), engine::Vec2(640, 512));
  world()->updateHeroPosition(2, 1);
  EXPECT_EQ(hero->getPosition(), engine::Vec2(640, 192));
  // Indexes past the room's two ladders, an unknown kind and a negative index must all leave the
  // lead where it is.
  for (auto [kind, index] : {std::pair{1, 2}, std::pair{1, 3}, std::pair{3, 1}, std::pair{2, -1}}) {
    world()->updateHeroPosition(kind, index);
    EXPECT_EQ(hero->getPosition(), engine::Vec2(640, 192)) << kind << " " << index;
  }
}

TEST_F(BattleWorld, TransformationLayersFadeOutAndGo) {
  ASSERT_NE(enterNormalRoom(), nullptr);
  GameScene* scene = battleScene();
  engine::Layer* backdrop = engine::Layer::create();
  scene->addChild(backdrop, 1, GameScene::HERO_BUNSHIN_BG_TAG);
  backdrop->setOpacity(100);
  scene->removeHeroBunshinLayer();  // the foreground is not there: nothing happens to it
  // The removal sets full opacity at once, so the fade starts from 255 and not from the 100 set
  // above.
  EXPECT_EQ(backdrop->getOpacity(), 255);
  // The layer is still there after 6 frames (0.1 s) and gone after 13 (0.22 s), so it is removed
  // at the end of the fade and not by the call.
  step(6);
  EXPECT_NE(scene->getChildByTag(GameScene::HERO_BUNSHIN_BG_TAG), nullptr);
  step(7);
  EXPECT_EQ(scene->getChildByTag(GameScene::HERO_BUNSHIN_BG_TAG), nullptr);
}

// The town is built before the battle it replaces is destroyed; the battle's unloads must not
// take the files the town has just loaded with them.
TEST_F(BattleWorld, TownEnteredFromABattleKeepsTheArmatureFilesItLoaded) {
  chooseStage(1, 1, 1);
  ASSERT_NE(enterRoom(1), nullptr);
  HomeCityScene* town = HomeCityScene::create();
  ASSERT_NE(town, nullptr);
  director().replaceScene(town, 0.5f);
  stepSeconds(1.0);
  // Shows that the battle is gone and its unloads have run; before that point the checks below
  // would prove nothing.
  ASSERT_EQ(Global::getInstance()->gameScene, nullptr);
  for (const char* file : TownScenery::FIGURE_ARMATURE_FILES) {
    EXPECT_TRUE(engine::ArmatureDataCache::getInstance().isFileLoaded(file)) << file;
  }
  // Building the figures shows that their data can still be used, beyond the files being marked as
  // loaded.
  EXPECT_NE(engine::Armature::create("h00_0"), nullptr);
  EXPECT_NE(engine::Armature::create("h01_0"), nullptr);
}

}  // namespace

namespace {

// Covers the treasure roll made while a room is built: the random draws are queued first, then the
// room is entered and its box looked up by tag. The result is null when the room has no box.
class RoomBox : public battletest::BattleFixture {
 protected:
  Box* enterWithDraws(uint32_t draw) {
    chooseStage(1, 1, 1);
    // Many equal draws, so the result does not depend on how many are taken before the box's own
    // roll.
    for (int i = 0; i < 32; ++i) random().push(draw);
    // An EXPECT, because the ASSERT macros return without a value and cannot be used in a function
    // that returns a pointer.
    EXPECT_NE(enterRoom(0), nullptr);
    return dynamic_cast<Box*>(world()->getGameMap()->getChildByTag(GameLayer::BOX_TAG));
  }
};

TEST_F(RoomBox, StandsOnTheBoxTileWhenTheStageRollsAKind) {
  const Box* box = enterWithDraws(0);
  ASSERT_NE(box, nullptr);
  const GameMap* map = world()->getGameMap();
  EXPECT_EQ(box->getPosition(), map->positionForTileCoord(map->getLogicPropertyPosition(8)));
  EXPECT_EQ(box->getLocalZOrder(), GameLayer::BOX_Z);
  // The world lists the same box that stands on the map, so both look-ups must agree.
  ASSERT_EQ(world()->getBoxes().size(), 1u);
  EXPECT_EQ(world()->getBoxes().at(0), box);
  EXPECT_FALSE(box->getOpen());
}

TEST_F(RoomBox, IsLeftOutWhenTheRollGivesNoKind) {
  // Here a draw of 9 gives no kind, where 0 gave one; the box must then be missing from the map
  // and from the world's list alike.
  EXPECT_EQ(enterWithDraws(9), nullptr);
  EXPECT_TRUE(world()->getBoxes().empty());
}

}  // namespace
