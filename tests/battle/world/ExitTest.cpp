// Exit doors and ladder ends in a real room: the door's prompt comes at once once the door is
// shown, a ladder's after half a second of contact and only if the contact lasted, both go in
// the first frame without contact, and the ladder buttons move the lead between the two ends.

#include <gtest/gtest.h>

#include "battle/hud/GameControlUILayer.h"
#include "battle/hud/HudFixture.h"
#include "battle/world/Exit.h"
#include "battle/world/GameLayer.h"
#include "battle/world/GameScene.h"
#include "data/Global.h"
#include "front/common/GameMap.h"

namespace {

// Drives exits through a real room and judges them by what the HUD shows. The tests place the lead
// node straight on an exit or far away, step whole frames so that the exits update, then look up
// prompts and buttons on the HUD by tag. The door needs displayExit() before contact counts, while
// a ladder end needs contact over successive frames. A press on a prompt closes the loop by moving
// the lead to the ladder's other end.
class RoomExits : public battletest::HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    enterStageRoom(1);
  }
  // Gives null both when no child has the tag and when the child is not an Exit, so one null check
  // covers both cases.
  Exit* exitAt(int tag) const { return dynamic_cast<Exit*>(world()->getGameMap()->getChildByTag(tag)); }
  void standAt(const engine::Node* node) { leadNode()->setPosition(node->getPosition()); }
  void standAway() { leadNode()->setPosition(-500, -500); }
  // A prompt may stay on the HUD while hidden, so it must be present and visible; a button is
  // judged by its presence alone.
  bool promptShown(int tag) const {
    const engine::Node* prompt = hud()->getChildByTag(tag);
    return prompt != nullptr && prompt->isVisible();
  }
  bool buttonUp(int tag) const { return hud()->getChildByTag(tag) != nullptr; }
};

TEST_F(RoomExits, TheRoomPlacesTheDoorHiddenAndBothEndsOfEachLadder) {
  const Exit* door = exitAt(GameLayer::EXIT_DOOR_TAG);
  ASSERT_NE(door, nullptr);
  EXPECT_FALSE(door->isVisible());
  EXPECT_EQ(door->getKind(), 0);
  EXPECT_EQ(door->getIndex(), -1);
  for (int i = 0; i < 2; ++i) {
    const Exit* upper = exitAt(GameLayer::LADDER_UP_FIRST_TAG + i);
    const Exit* lower = exitAt(GameLayer::LADDER_DOWN_FIRST_TAG + i);
    ASSERT_NE(upper, nullptr);
    ASSERT_NE(lower, nullptr);
    EXPECT_EQ(upper->getKind(), 2);
    EXPECT_EQ(lower->getKind(), 1);
    EXPECT_EQ(upper->getIndex(), i);
    EXPECT_TRUE(upper->isVisible() && lower->isVisible());
    EXPECT_GT(upper->getPositionY(), lower->getPositionY());
  }
  // The tag after the second ladder's is free, which agrees with the ladder count of 2.
  EXPECT_EQ(exitAt(GameLayer::LADDER_UP_FIRST_TAG + 2), nullptr);
  EXPECT_EQ(world()->getCurrentMapLadderCount(), 2);
}

TEST_F(RoomExits, TheDoorPromptsAtOnceOnceShownAndGoesWithTheContact) {
  const Exit* door = exitAt(GameLayer::EXIT_DOOR_TAG);
  standAt(door);
  step(5);
  EXPECT_FALSE(buttonUp(GameControlUILayer::EXIT_BUTTON_TAG));  // not before the room is cleared
  world()->displayExit();
  step();
  EXPECT_TRUE(promptShown(GameControlUILayer::EXIT_PROMPT_TAG));
  EXPECT_TRUE(buttonUp(GameControlUILayer::EXIT_BUTTON_TAG));
  const Global* global = Global::getInstance();
  const GameScene* scene = global->gameScene;
  // The prompt stands one body height above the door: that sum is in map units, so it is scaled by
  // mapZoom before the view offset is added. With the door at y 192, a height of 100 and a zoom of
  // 0.5, y is 146 plus the offset.
  const float bodyHeight = lead_.getBlockCollision(door->getPosition()).size.height;
  const engine::Vec2 expected(scene->getViewOffsetX() + door->getPositionX() * global->mapZoom,
                              scene->getViewOffsetY() + (door->getPositionY() + bodyHeight) * global->mapZoom);
  EXPECT_EQ(hud()->getChildByTag(GameControlUILayer::EXIT_PROMPT_TAG)->getPosition(), expected);
  standAway();
  step();
  EXPECT_FALSE(promptShown(GameControlUILayer::EXIT_PROMPT_TAG));
  EXPECT_FALSE(buttonUp(GameControlUILayer::EXIT_BUTTON_TAG));
}

TEST_F(RoomExits, ALadderPromptComesAfterHalfASecondOfContactAndGoesAtOnce) {
  standAt(exitAt(GameLayer::LADDER_DOWN_FIRST_TAG));
  // At 60 frames a second, 29 frames are 0.48 s and the two more make 0.52 s, so the half second
  // falls between the two checks.
  step(29);
  EXPECT_FALSE(promptShown(GameControlUILayer::LADDER_UP_PROMPT_TAG));
  step(2);
  EXPECT_TRUE(promptShown(GameControlUILayer::LADDER_UP_PROMPT_TAG));
  EXPECT_TRUE(buttonUp(GameControlUILayer::LADDER_UP_BUTTON_TAG));
  standAway();
  step();
  EXPECT_FALSE(promptShown(GameControlUILayer::LADDER_UP_PROMPT_TAG));
  EXPECT_FALSE(buttonUp(GameControlUILayer::LADDER_UP_BUTTON_TAG));
}

TEST_F(RoomExits, ALadderPromptWaitsForContactThatLasts) {
  const Exit* lower = exitAt(GameLayer::LADDER_DOWN_FIRST_TAG);
  // The touches add up to 80 frames with the last one, well over half a second, but none lasts
  // longer than 20. A timer that kept its count across the frame away would already show the
  // prompt during the second touch.
  for (int touch = 0; touch < 3; ++touch) {
    standAt(lower);
    step(20);
    standAway();
    step();
  }
  standAt(lower);
  step(20);
  EXPECT_FALSE(promptShown(GameControlUILayer::LADDER_UP_PROMPT_TAG));
  EXPECT_FALSE(buttonUp(GameControlUILayer::LADDER_UP_BUTTON_TAG));
}

// The exits share one look-up of the lead's body a frame: it must not outlive the frame, nor
// serve an exit updated between frames.
TEST_F(RoomExits, EachExitSeesTheLeadWhereItStandsNow) {
  world()->displayExit();
  Exit* door = exitAt(GameLayer::EXIT_DOOR_TAG);
  standAt(door);
  step();
  ASSERT_TRUE(promptShown(GameControlUILayer::EXIT_PROMPT_TAG));
  standAt(exitAt(GameLayer::LADDER_DOWN_FIRST_TAG));
  step();
  EXPECT_FALSE(promptShown(GameControlUILayer::EXIT_PROMPT_TAG));
  standAt(door);
  // Updates the door alone, between frames and with no time passing. The last frame saw the lead
  // at the ladder, so a body kept from it would leave the prompt hidden.
  door->update(0);
  EXPECT_TRUE(promptShown(GameControlUILayer::EXIT_PROMPT_TAG));
  standAway();
  door->update(0);
  EXPECT_FALSE(promptShown(GameControlUILayer::EXIT_PROMPT_TAG));
}

TEST_F(RoomExits, LadderButtonsTakeTheLeadUpAndBackDown) {
  const Exit* lower = exitAt(GameLayer::LADDER_DOWN_FIRST_TAG + 1);
  const Exit* upper = exitAt(GameLayer::LADDER_UP_FIRST_TAG + 1);
  const auto pressPrompt = [this](int promptTag) {
    // The position is copied before the touch, so the release lands on the same point even if the
    // press changes the prompt.
    const engine::Vec2 at = hud()->getChildByTag(promptTag)->getPosition();
    touchDown(1, at.x, at.y);
    touchUp(1, at.x, at.y);
  };
  standAt(lower);
  step(31);
  ASSERT_TRUE(promptShown(GameControlUILayer::LADDER_UP_PROMPT_TAG + 1));
  pressPrompt(GameControlUILayer::LADDER_UP_PROMPT_TAG + 1);
  // Checked without a step in between: the press itself moves the lead.
  EXPECT_EQ(leadNode()->getPosition(), upper->getPosition());
  step(31);
  EXPECT_FALSE(buttonUp(GameControlUILayer::LADDER_UP_BUTTON_TAG + 1));
  ASSERT_TRUE(promptShown(GameControlUILayer::LADDER_DOWN_PROMPT_TAG + 1));
  pressPrompt(GameControlUILayer::LADDER_DOWN_PROMPT_TAG + 1);
  EXPECT_EQ(leadNode()->getPosition(), lower->getPosition());
}

}  // namespace
