// The pause dialog over a room of stage 1-1: what it stops, what its buttons do, and the pause
// counts that let pauses nest.

#include <gtest/gtest.h>

#include <vector>

#include "battle/BattleFixture.h"
#include "battle/effects/UIEffect.h"
#include "battle/hud/GameControlUILayer.h"
#include "battle/results/PauseLayer.h"
#include "battle/world/GameLayer.h"
#include "battle/world/GameScene.h"
#include "battle/world/PauseCount.h"
#include "data/Global.h"
#include "engine/scene/Director.h"
#include "front/town/HomeCityScene.h"
#include "hero/Hero.h"
#include "front/worldmap/WorldMapProgress.h"

namespace {

using battletest::BattleFixture;
using battletest::FakeMonster;

// Tests drive a real battle scene: enterFight() brings a room to the fight state, the pause is
// opened on the scene or the HUD, and release() works the dialog's buttons. No dialog pointer is
// kept between calls, since the dialog may be gone after a few frames.
class PauseLayerTest : public BattleFixture {
 protected:
  // Looks the dialog up afresh by its tag. Gives null when no child has the tag, or when the child
  // that has it is not a PauseLayer, so a null result stands for "no dialog open".
  PauseLayer* dialog() const {
    return dynamic_cast<PauseLayer*>(battleScene()->getChildByTag(GameScene::PAUSE_TAG));
  }
  // Presses and releases the dialog's button with that tag.
  void release(int tag) {
    // A failed ASSERT here leaves only this helper, not the calling test. Callers open the dialog
    // first.
    engine::Widget* button = engine::Widget::findByTag(dialog(), tag);
    ASSERT_NE(button, nullptr);
    dialog()->touchEvent(button, engine::TouchEventType::BEGAN);
    dialog()->touchEvent(button, engine::TouchEventType::ENDED);
  }
  // Leaves the room in the fight state with its monsters made. As in release(), a failed ASSERT
  // ends the helper while the test body runs on.
  void enterFight() {
    chooseStage(1, 1, 1);
    ASSERT_NE(enterRoom(0), nullptr);
    ASSERT_GE(stepUntilState(PROCESS_STATE_FIGHT), 0);
  }
};

// The count runs 0, 0, 1, 2, 1, 0, 0. Only the steps from 0 to 1 and from 1 to 0 return true,
// which tells a caller when to really stop or wake something; the inner pair returns false.
TEST(PauseCount, PausesNestAndAResumeAtZeroDoesNothing) {
  PauseCount count;
  EXPECT_FALSE(count.resume());
  EXPECT_TRUE(count.pause());
  EXPECT_FALSE(count.pause());
  EXPECT_FALSE(count.resume());
  EXPECT_TRUE(count.resume());
  EXPECT_FALSE(count.resume());
  EXPECT_EQ(count.get(), 0);
}

TEST_F(PauseLayerTest, PauseStopsTheRoomAndResumeRestoresCameraSpawningAndTheClearTest) {
  enterFight();
  // The effect is added before the pause, so that the pause has to reach it along with the
  // monsters and heroes.
  UIEffect* mark = world()->appendUIEffect(UIEffect::TYPE_MARK, 0, engine::Vec2(100, 100));
  ASSERT_NE(mark, nullptr);
  const float offsetX = battleScene()->getViewOffsetX();
  // Paused twice on purpose: the second call must not raise the counts to 2, or the single press
  // of the resume button below would leave everything stopped at 1.
  battleScene()->gamePause();
  battleScene()->gamePause();
  ASSERT_NE(dialog(), nullptr);
  EXPECT_EQ(world()->getPauseCount(), 1);
  EXPECT_EQ(mark->getPauseCount(), 1);
  for (const FakeMonster* monster : madeMonsters()) EXPECT_TRUE(monster->paused);
  for (const Hero* hero : {Global::getInstance()->leadHero, Global::getInstance()->partnerHero}) {
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->getPauseCount(), 1);
  }
  // Under the dialog nothing moves: the dead are not refilled and the room is not cleared.
  killMonsters();
  // The offset is moved by hand to a value the camera did not choose. Finding exactly that value
  // after 30 frames shows that the camera did not correct it.
  battleScene()->setViewOffsetX(offsetX + 40);
  step(30);
  EXPECT_EQ(state(), PROCESS_STATE_FIGHT);
  // Killed monsters still count in madeMonsters(), so four stays four under the dialog and the
  // first refill shows as a fifth.
  EXPECT_EQ(madeMonsters().size(), 4u);
  EXPECT_EQ(battleScene()->getViewOffsetX(), offsetX + 40);
  release(PauseLayer::RESUME_TAG);
  // Read with no frame in between: the counts drop during the touch itself, while the dialog's
  // removal is given a second.
  EXPECT_EQ(world()->getPauseCount(), 0);
  EXPECT_EQ(mark->getPauseCount(), 0);
  EXPECT_EQ(Global::getInstance()->leadHero->getPauseCount(), 0);
  stepSeconds(1);
  EXPECT_EQ(dialog(), nullptr);
  // Spawning and the clear test run again.
  EXPECT_EQ(madeMonsters().size(), 5u);
}

TEST_F(PauseLayerTest, TheHudsPauseButtonOpensTheDialogWhichStopsTheHudUntilResume) {
  enterFight();
  GameControlUILayer* hud = Global::getInstance()->gameControlUILayer;
  ASSERT_NE(hud, nullptr);
  hud->pauseBtnCallback();
  ASSERT_NE(dialog(), nullptr);
  // The HUD's own count goes 1, 2, 1 and, with the resume button, 0. Only the last step clears
  // isPaused().
  EXPECT_EQ(hud->getPauseCount(), 1);
  EXPECT_TRUE(hud->isPaused());
  // An inner resume, such as a hit-stop ending under the dialog, leaves the HUD stopped.
  hud->setPause();
  hud->setResume();
  EXPECT_TRUE(hud->isPaused());
  release(PauseLayer::RESUME_TAG);
  EXPECT_EQ(hud->getPauseCount(), 0);
  EXPECT_FALSE(hud->isPaused());
}

TEST_F(PauseLayerTest, AResumeEndingAnInnerPauseWakesNothingTheDialogPaused) {
  enterFight();
  battleScene()->gamePause();
  // A hit-stop that began before and ends under the dialog.
  world()->setPause();
  world()->setResume();
  EXPECT_EQ(world()->getPauseCount(), 1);
  EXPECT_TRUE(world()->isPaused());
  // The first of these resumes takes the count from 1 to 0. The second finds nothing to end and
  // must leave it at 0; at -1 the next pause would only bring it back to 0.
  world()->setResume();
  world()->setResume();
  EXPECT_EQ(world()->getPauseCount(), 0);
  EXPECT_FALSE(world()->isPaused());
}

TEST_F(PauseLayerTest, SoundFlippedTwiceIsOnAgainWithItsPictures) {
  enterFight();
  battleScene()->gamePause();
  release(PauseLayer::SOUND_TAG);
  // The first flip has to turn the sound off, so the test relies on the sound being on when the
  // room starts.
  EXPECT_FALSE(Global::getInstance()->getSoundState());
  stepSeconds(0.5);
  // image_1 is the picture for sound off and image_2 the one for sound on. The lookups are not
  // checked for null, so both spellings of each name, with a small and a capital first letter,
  // must find a widget.
  EXPECT_TRUE(engine::Widget::findByName(dialog(), "image_1")->isVisible());
  EXPECT_FALSE(engine::Widget::findByName(dialog(), "Image_2")->isVisible());
  release(PauseLayer::SOUND_TAG);
  stepSeconds(0.5);
  EXPECT_TRUE(Global::getInstance()->getSoundState());
  EXPECT_FALSE(engine::Widget::findByName(dialog(), "Image_1")->isVisible());
  EXPECT_TRUE(engine::Widget::findByName(dialog(), "image_2")->isVisible());
}

// The sound button carries its caption across its middle; the pictures of the sound's state
// once sat on it and hid it.
TEST_F(PauseLayerTest, SoundPicturesLieOnTheButtonAboveItsCaption) {
  enterFight();
  battleScene()->gamePause();
  const engine::Widget* button = engine::Widget::findByTag(dialog(), PauseLayer::SOUND_TAG);
  ASSERT_NE(button, nullptr);
  const engine::Size size = button->getContentSize();
  for (const char* name : {"image_1", "image_2"}) {
    const engine::Widget* picture = engine::Widget::findByName(dialog(), name);
    ASSERT_NE(picture, nullptr);
    // The bounding box is in the parent's coordinates, so comparing it with the button's size is
    // only meaningful when the button is the direct parent.
    ASSERT_EQ(picture->getParent(), button) << name;
    const engine::Rect box = picture->getBoundingBox();
    EXPECT_GE(box.getMinX(), 0) << name;
    EXPECT_LE(box.getMaxX(), size.width) << name;
    EXPECT_LE(box.getMaxY(), size.height) << name;
    // With y pointing up, the picture must fit in the top third: on a button 60 high, its lower
    // edge is at 40 or above.
    EXPECT_GE(box.getMinY(), size.height * 2 / 3) << name;
  }
}

TEST_F(PauseLayerTest, LeavingFromPauseShowsTheTownAndCreditsNothing) {
  enterFight();
  // A copy of the entry, not a reference, so a change made while leaving would show against it.
  const WorldMapProgress::StageProgressEntry before = WorldMapProgress::entry(1, 1, 2);
  const int gold = Global::getInstance()->stageGold;
  battleScene()->gamePause();
  release(PauseLayer::LEAVE_TAG);
  stepSeconds(1.5);
  EXPECT_NE(dynamic_cast<HomeCityScene*>(director().getRunningScene()), nullptr);
  EXPECT_EQ(Global::getInstance()->gameWinLayer, nullptr);
  EXPECT_EQ(WorldMapProgress::entry(1, 1, 2).open, before.open);
  // Compared with 0 and not with an earlier value: the stage being played has no stars yet when
  // the test starts.
  EXPECT_EQ(WorldMapProgress::entry(1, 1, 1).stars, 0);
  EXPECT_EQ(Global::getInstance()->stageGold, gold);
}

}  // namespace
