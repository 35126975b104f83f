// The battle HUD: the first finger's touches classified into the lead hero's commands (the pad's
// halves and centre zone, the action area's tap and four swipe sectors), the trail marks, the
// skill buttons by page, the bars and counters, and the exit and ladder prompts with their
// buttons.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "battle/hud/GameControlUILayer.h"
#include "battle/hud/HudFixture.h"
#include "battle/world/GameLayer.h"
#include "battle/world/TestScene.h"
#include "data/Global.h"
#include "data/Property.h"
#include "engine/render/DrawList.h"
#include "engine/render/SceneDrawer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture.h"
#include "engine/ui/AtlasLabelWidget.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "front/common/GameMap.h"
#include "support/ScreenBox.h"

namespace {

using battletest::HudFixture;
using Calls = std::vector<std::string>;

// Takes the HUD as an argument because a test may enter a room again and so get another one. The
// result is null when the layout holds no widget of that name, as after a removal.
engine::Widget* widget(const GameControlUILayer* hud, const char* name) {
  return engine::Widget::findByName(hud->getLayout(), name);
}

using testsupport::screenBox;

// Drawn at all: the node and everything above it visible.
bool shown(const engine::Node* node) {
  // Climbs to the root, since a visible node under a hidden parent is not drawn. For null the loop
  // never runs and the answer is true.
  for (; node != nullptr; node = node->getParent()) {
    if (!node->isVisible()) return false;
  }
  return true;
}

// Each test gets a room with its HUD. Touches go in through touchDown, touchMove and touchUp with
// a finger number, and the commands they cause are recorded as strings. takeCalls hands these over
// and empties the record, so each check sees what came since the last one. The pad covers x from 0
// to 300 and the action area the rest of the 800.
class Hud : public HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    enterStageRoom(0);
  }
  // The knob and the marker are found by tag and stay children of the HUD while hidden, so their
  // position can be read after a release too.
  engine::Node* knob() const { return hud()->getChildByTag(GameControlUILayer::PAD_KNOB_TAG); }
  engine::Node* marker() const { return hud()->getChildByTag(GameControlUILayer::SWIPE_MARKER_TAG); }
  // Counts the marks still alive. They pile up within a test as long as no frame passes, which the
  // totals below rely on.
  int sparkles() const { return hudChildren(GameControlUILayer::SPARKLE_TAG); }
  int ripples() const { return hudChildren(GameControlUILayer::RELEASE_RIPPLE_TAG); }
  // Presses and releases a layout button where it stands, and lets its release animation end.
  void press(const char* name) {
    const engine::Widget* button = widget(hud(), name);
    // Returns from this helper alone; the calling test runs on after the failure.
    ASSERT_NE(button, nullptr);
    // A button's position is relative to its parent, while a tap needs a screen point.
    const engine::Vec2 at = button->getParent()->convertToWorldSpace(button->getPosition());
    tap(at.x, at.y, 1);
    step(20);
  }
};

// ---------------------------------------------------------------- touch began

struct BeganCase {
  // Becomes the end of the test's name, so it must be unique in its table and free of spaces and
  // punctuation.
  const char* name;
  float x;
  std::optional<std::string> command;  // none: an action-area touch
  // The knob's expected place, held between 100 and 200. Not read for action area touches.
  float knobX;
};

// GoogleTest finds this by argument type and prints the row's name in a failure instead of the raw
// bytes of the struct.
void PrintTo(const BeganCase& c, std::ostream* out) { *out << c.name; }

class HudTouchBegan : public Hud, public ::testing::WithParamInterface<BeganCase> {};

TEST_P(HudTouchBegan, PadHalvesWalkAndTheActionAreaShowsItsMarks) {
  const BeganCase& c = GetParam();
  touchDown(0, c.x, 240);
  EXPECT_EQ(hud()->getTouchBeganPoint(), engine::Vec2(c.x, 240));
  if (c.command) {
    EXPECT_EQ(takeCalls(), Calls{*c.command});
    EXPECT_TRUE(knob()->isVisible());
    // Inside 100 to 200 the knob stands under the finger; outside it stops at the nearer end, so a
    // touch at 50 puts it at 100 and one at 250 puts it at 200.
    EXPECT_FLOAT_EQ(knob()->getPositionX(), c.knobX);
    EXPECT_EQ(ripples(), 1);
    EXPECT_FALSE(marker()->isVisible());
    EXPECT_EQ(sparkles(), 0);
  } else {
    EXPECT_TRUE(takeCalls().empty());
    EXPECT_FALSE(knob()->isVisible());
    EXPECT_TRUE(marker()->isVisible());
    EXPECT_EQ(marker()->getPosition(), engine::Vec2(c.x, 240));
    EXPECT_EQ(sparkles(), 1);
  }
}

// The rows sit on both sides of each border: 150 is still left and 150.5 right, 300 still belongs
// to the pad and 300.5 to the action area.
INSTANTIATE_TEST_SUITE_P(
    Zones, HudTouchBegan,
    ::testing::Values(BeganCase{"LeftEdge", 0, "moveLeftBegan", 100},
                      BeganCase{"LeftOfTheCentreZone", 50, "moveLeftBegan", 100},
                      BeganCase{"MiddleOfThePadIsLeft", 150, "moveLeftBegan", 150},
                      BeganCase{"JustRightOfTheMiddle", 150.5f, "moveRightBegan", 150.5f},
                      BeganCase{"RightOfTheCentreZone", 250, "moveRightBegan", 200},
                      BeganCase{"PadRightEdgeBelongsToThePad", 300, "moveRightBegan", 200},
                      BeganCase{"ActionArea", 300.5f, std::nullopt, 0},
                      BeganCase{"ActionAreaRightEdge", 800, std::nullopt, 0}),
    [](const ::testing::TestParamInfo<BeganCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- pad moves

struct PadMoveCase {
  const char* name;
  float startX;
  float toX;
  // None means that the move sends no command.
  std::optional<std::string> command;
  float knobX;  // after the move
};

void PrintTo(const PadMoveCase& c, std::ostream* out) { *out << c.name; }

class HudPadMove : public Hud, public ::testing::WithParamInterface<PadMoveCase> {};

TEST_P(HudPadMove, TheCentreZoneFollowsTheMotionAndTheHalvesDecideOutsideIt) {
  const PadMoveCase& c = GetParam();
  touchDown(0, c.startX, 240);
  // Drops the command of the press, which the table above covers.
  takeCalls();
  // The finger also rises by 10 in each row. The row with no sideways motion shows that this alone
  // sends nothing.
  touchMove(0, c.toX, 250);
  EXPECT_EQ(takeCalls(), c.command ? Calls{*c.command} : Calls{});
  EXPECT_FLOAT_EQ(knob()->getPositionX(), c.knobX);
}

// In the centre zone the sideways motion must exceed 1.5: from 120, a move to 121.5 is silent and
// one to 121.6 walks right. Outside it the half wins over the motion, so 40 to 60 moves right but
// walks left. A finger that leaves the pad sends nothing, and the knob stays where it was.
INSTANTIATE_TEST_SUITE_P(
    Moves, HudPadMove,
    ::testing::Values(PadMoveCase{"NoSidewaysMotionChangesNothing", 40, 40, std::nullopt, 100},
                      PadMoveCase{"CentreRightByOneAndAHalfIsNotEnough", 120, 121.5f, std::nullopt, 121.5f},
                      PadMoveCase{"CentreLeftByOneAndAHalfIsNotEnough", 180, 178.5f, std::nullopt, 178.5f},
                      PadMoveCase{"CentreRightByMore", 120, 121.6f, "moveRightMoved", 121.6f},
                      PadMoveCase{"CentreLeftByMore", 180, 178.4f, "moveLeftMoved", 178.4f},
                      PadMoveCase{"LeftHalfDecidesWhateverTheMotion", 40, 60, "moveLeftMoved", 100},
                      PadMoveCase{"RightHalfDecidesWhateverTheMotion", 260, 250, "moveRightMoved", 200},
                      PadMoveCase{"LeavingThePadDoesNothing", 250, 320, std::nullopt, 200}),
    [](const ::testing::TestParamInfo<PadMoveCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- swipes

struct SwipeCase {
  const char* name;
  engine::Vec2 motion;  // from the start point (500, 240), in one move
  std::optional<std::string> command;
};

void PrintTo(const SwipeCase& c, std::ostream* out) { *out << c.name; }

class HudSwipe : public Hud, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(HudSwipe, TheSectorOfTheDirectionPicksTheStrike) {
  const SwipeCase& c = GetParam();
  touchDown(0, 500, 240);
  // With a single move, the motion of the event and the distance from the start are the same; the
  // next test separates them.
  touchMove(0, 500 + c.motion.x, 240 + c.motion.y);
  EXPECT_EQ(takeCalls(), c.command ? Calls{*c.command} : Calls{});
  EXPECT_EQ(marker()->getPosition(), engine::Vec2(500, 240) + c.motion);
}

// The sectors are 90 degrees wide around the axes, and the exact diagonals belong to none. The 150
// degree row is 2 / -3.46, inside left; (-3.5, -20) lies near -100 degrees, so it is down despite
// its drift to the left. The short rows bracket the least motion: 1.4 is too little and 1.5 is
// enough, unlike on the pad, where exactly 1.5 does nothing.
INSTANTIATE_TEST_SUITE_P(
    Sectors, HudSwipe,
    ::testing::Values(SwipeCase{"Right", {20, 0}, "strikeRight"}, SwipeCase{"Left", {-20, 0}, "strikeLeft"},
                      SwipeCase{"Up", {0, 20}, "strikeUp"}, SwipeCase{"Down", {0, -20}, "strikeDown"},
                      SwipeCase{"Exactly45", {10, 10}, std::nullopt},
                      SwipeCase{"Exactly135", {-10, 10}, std::nullopt},
                      SwipeCase{"ExactlyMinus45", {10, -10}, std::nullopt},
                      SwipeCase{"ExactlyMinus135", {-10, -10}, std::nullopt},
                      SwipeCase{"UpLeftAt150WithTwoPixelsLeft", {-3.4641016f, 2}, "strikeLeft"},
                      SwipeCase{"RightButTooShort", {1.4f, 0}, std::nullopt},
                      SwipeCase{"DownAtMinus100", {-3.5f, -20}, "strikeDown"},
                      SwipeCase{"StraightLeftIs180", {-1.5f, 0}, "strikeLeft"}),
    [](const ::testing::TestParamInfo<SwipeCase>& info) { return std::string(info.param.name); });

TEST_F(Hud, TheMotionOfEachEventMustReachTheSectorsDirection) {
  touchDown(0, 500, 240);
  touchMove(0, 540, 240);
  // Seen from the start this is (39, 20), about 27 degrees and still in the right sector, but the
  // event itself moved by (-1, 20). It gives no strike; the next one moves by +21 and does. Hence
  // two strikes from three moves.
  touchMove(0, 539, 260);  // still right of the start, but moving left and up
  touchMove(0, 560, 260);
  EXPECT_EQ(takeCalls(), (Calls{"strikeRight", "strikeRight"}));
}

TEST_F(Hud, ATapAttacksAndASwipeOnlyReArmsOnRelease) {
  tap(500, 240);
  // No strike was sent before the release, so this command alone stands for the tap.
  EXPECT_EQ(takeCalls(), Calls{"strikeEnded"});
  EXPECT_FALSE(marker()->isVisible());
  // The release puts both the marker and the start point back to the origin, so nothing of this
  // touch is left for the next one.
  EXPECT_EQ(marker()->getPosition(), engine::Vec2());
  EXPECT_EQ(hud()->getTouchBeganPoint(), engine::Vec2());
  EXPECT_EQ(sparkles(), 2);  // at the start and at the release point

  touchDown(0, 500, 240);
  touchMove(0, 500, 280);
  touchUp(0, 500, 280);
  // A swipe ends with the same command as a tap; it is the strike before it that tells them apart.
  EXPECT_EQ(takeCalls(), (Calls{"strikeUp", "strikeEnded"}));
}

TEST_F(Hud, APadReleaseStopsTheWalkAndHidesTheKnob) {
  touchDown(0, 60, 240);
  touchMove(0, 70, 240);
  touchUp(0, 320, 240);  // released outside the pad: no ripple there
  // The touch belongs to the pad because it began there, so a release at 320, in the action area,
  // still ends the walk and sends no strike.
  EXPECT_EQ(takeCalls(), (Calls{"moveLeftBegan", "moveLeftMoved", "moveEnded"}));
  EXPECT_FALSE(knob()->isVisible());
  EXPECT_EQ(knob()->getPosition(), engine::Vec2());
  // The ripple of the press.
  EXPECT_EQ(ripples(), 1);

  touchDown(0, 60, 240);
  touchCancel(0, 60, 240);  // a cancel ends the touch as a release does
  EXPECT_EQ(takeCalls(), (Calls{"moveLeftBegan", "moveEnded"}));
  // The earlier one, plus one for this press and one for the cancel at 60, which lies inside the
  // pad.
  EXPECT_EQ(ripples(), 3);
}

TEST_F(Hud, ASecondFingerOnTheActionAreaDoesNothing) {
  touchDown(0, 60, 240);
  // Clears the walk command of the first finger, so whatever is recorded from here on would come
  // from the second.
  takeCalls();
  const int before = sparkles();
  touchDown(1, 500, 240);
  touchMove(1, 560, 240);
  touchUp(1, 560, 240);
  EXPECT_TRUE(takeCalls().empty());
  EXPECT_EQ(sparkles(), before);
  // The second finger must not overwrite the first one's start point, from which directions are
  // measured.
  EXPECT_EQ(hud()->getTouchBeganPoint(), engine::Vec2(60, 240));
}

TEST_F(Hud, SparklesFollowTheFingerAtMostEvery200Ms) {
  touchDown(0, 500, 240);
  ASSERT_EQ(sparkles(), 1);
  // Time moves by the clock alone, without a frame, so the sparkles already made do not age away
  // during the count.
  clock().advanceMicros(199000);
  touchMove(0, 500, 250);
  EXPECT_EQ(sparkles(), 1);
  clock().advanceMicros(1000);
  // Exactly 200,000 microseconds after the first sparkle, which is enough. The interval then
  // starts again, so another 199,000 bring none.
  touchMove(0, 500, 260);
  EXPECT_EQ(sparkles(), 2);
  clock().advanceMicros(199000);
  touchMove(0, 500, 270);
  EXPECT_EQ(sparkles(), 2);
}

// ---------------------------------------------------------------- buttons, bars, counters

TEST_F(Hud, SkillButtonsSendTheSlotsOfTheShownPage) {
  std::vector<int> slots;
  // The slots arrive through this callback and not through the recorded commands, so the two can
  // be checked apart.
  hud()->setImpactCall([&slots](int slot) { slots.push_back(slot); });
  // An icon that is missing counts as not shown, just like a hidden one.
  const auto iconShown = [this](const char* button, int tag) {
    const engine::Node* icon = widget(hud(), button)->getChildByTag(tag);
    return icon != nullptr && icon->isVisible();
  };
  // Tags 40 to 42 are the icons of page 0 and 43 to 45 those of page 1, in the order Button_6,
  // Button_5, Button_4.
  EXPECT_TRUE(iconShown("Button_6", 40) && iconShown("Button_5", 41) && iconShown("Button_4", 42));
  EXPECT_FALSE(iconShown("Button_6", 43) || iconShown("Button_5", 44) || iconShown("Button_4", 45));
  press("Button_6");
  press("Button_5");
  press("Button_4");
  // Turns the page. It sends no slot of its own, which the list at the end confirms.
  press("Button_7");
  EXPECT_EQ(hud()->getImpactPage(), 1);
  EXPECT_TRUE(iconShown("Button_6", 43) && iconShown("Button_5", 44) && iconShown("Button_4", 45));
  EXPECT_FALSE(iconShown("Button_6", 40) || iconShown("Button_5", 41) || iconShown("Button_4", 42));
  // The slot is three times the page plus the button's place: Button_5 on page 1 gives 3 + 1 = 4.
  press("Button_6");
  press("Button_5");
  press("Button_4");
  press("Button_7");
  EXPECT_EQ(hud()->getImpactPage(), 0);
  EXPECT_TRUE(iconShown("Button_6", 40));
  press("Button_6");
  EXPECT_EQ(slots, (std::vector<int>{0, 1, 2, 3, 4, 5, 0}));
  EXPECT_TRUE(takeCalls().empty());  // the buttons take their touches from the pad and the area
  EXPECT_FLOAT_EQ(widget(hud(), "Button_6")->getScale(), GameControlUILayer::RELEASE_SCALE_2);
}

TEST_F(Hud, TheStaffFightersIconsAreItsOwnSkills) {
  // Set before the room is entered again, because the room from SetUp was built for the former
  // hero.
  Global::getInstance()->currentHeroIndex = 1;
  enterStageRoom(0);
  const auto* icon = dynamic_cast<const engine::Sprite*>(widget(hud(), "Button_6")->getChildByTag(40));
  ASSERT_NE(icon, nullptr);
  ASSERT_NE(icon->getTexture(), nullptr);
  EXPECT_EQ(icon->getTexture()->getName(), "sk120001.png");
}

TEST_F(Hud, PotionAndTransformationButtonsStayHiddenBesideTheirFives) {
  for (const char* name : {"Button_1", "Button_2", "Button_3"}) EXPECT_FALSE(widget(hud(), name)->isVisible()) << name;
  for (const char* name : {"atlasLabel_0", "atlasLabel_1", "atlasLabel_2"}) {
    EXPECT_EQ(dynamic_cast<engine::AtlasLabelWidget*>(widget(hud(), name))->getString(), "5") << name;
  }
  // Half a second of frames, in case a refresh would bring the buttons back.
  step(30);
  EXPECT_FALSE(widget(hud(), "Button_1")->isVisible());
}

TEST_F(Hud, PotionCountsDoNotFloatWithoutTheirHiddenButtons) {
  // Uses shown and not isVisible, since a label may be hidden through a parent while its own flag
  // is still set.
  EXPECT_FALSE(shown(widget(hud(), "atlasLabel_0")));
  EXPECT_FALSE(shown(widget(hud(), "atlasLabel_1")));
  EXPECT_TRUE(shown(widget(hud(), "atlasLabel_2"))) << "the count of the mark's slot stays";
}

TEST_F(Hud, BossBarsAreNotDrawnWithoutABoss) {
  // One frame, so the refresh has run before the bars are judged.
  step();
  for (const char* name : {"Image_5", "progressBar_3", "progressBar_4"}) EXPECT_FALSE(shown(widget(hud(), name))) << name;
}

TEST_F(Hud, ComboDisplayDoesNotCoverTheGoldAndBoxCounters) {
  world()->appendComboDigitalEffect(1);
  const engine::Node* display = world()->getChildByTag(GameLayer::COMBO_TAG);
  ASSERT_NE(display, nullptr);
  const engine::Node* background = display->getChildByTag(GameLayer::COMBO_BACKGROUND_TAG);
  ASSERT_NE(background, nullptr);
  // The display and the counters have different parents, so they can be compared only as boxes on
  // the screen.
  const engine::Rect combo = screenBox(background);
  for (const char* name : {"Image_6", "atlasLabel_3", "Image_7", "atlasLabel_4"}) {
    EXPECT_FALSE(combo.intersectsRect(screenBox(widget(hud(), name)))) << name;
  }
}

// The lasting mark once held a 48-pixel pose at scale 2, a large spark over its 40 x 40 slot.
TEST_F(Hud, SuperAttackMarkStaysWithinItsSlot) {
  const engine::Widget* slot = widget(hud(), "image_4");
  ASSERT_NE(slot, nullptr);
  const engine::Rect box = screenBox(slot);
  const engine::Vec2 low = box.origin;
  const engine::Vec2 high(box.getMaxX(), box.getMaxY());
  // The steps add up, so the mark is looked at after 1, 21, 61, 141 and 341 frames, in different
  // poses of its animation.
  for (int frames : {1, 20, 40, 80, 200}) {
    step(frames);
    engine::DrawList list;
    // Collects what the slot and everything under it really draw, with scale and offset applied; a
    // node's content size would not show an oversized pose.
    engine::SceneDrawer::collect(slot, list);
    // Without the mark in the list, the loop below would pass on the slot alone.
    ASSERT_GE(list.size(), 2u) << "the slot and its mark";
    for (const engine::DrawCommand& drawn : list.commands()) {
      const engine::DrawBounds bounds = drawn.transform.boundsOfBox(drawn.width, drawn.height);
      // One pixel of slack on each side.
      EXPECT_GE(bounds.minX, low.x - 1) << drawn.text;
      EXPECT_GE(bounds.minY, low.y - 1) << drawn.text;
      EXPECT_LE(bounds.maxX, high.x + 1) << drawn.text;
      EXPECT_LE(bounds.maxY, high.y + 1) << drawn.text;
    }
  }
}

TEST_F(Hud, BarsAndCountersFollowTheStageEveryFrame) {
  Global* global = Global::getInstance();
  EXPECT_EQ(dynamic_cast<engine::Text*>(widget(hud(), "label_0"))->getString(),
            std::to_string(global->heroProperty1->getCurrentLevel()));
  EXPECT_FALSE(widget(hud(), "Image_5")->isVisible());  // no boss in this room
  global->shownGold = 1234;
  global->shownBoxes = 3;
  // The counters are refreshed by the frame, not by writing the fields.
  step();
  EXPECT_EQ(dynamic_cast<engine::AtlasLabelWidget*>(widget(hud(), "atlasLabel_3"))->getString(), "1234");
  EXPECT_EQ(dynamic_cast<engine::AtlasLabelWidget*>(widget(hud(), "atlasLabel_4"))->getString(), "3");
  Property& lead = *global->heroProperty1;
  const auto* hpBar = dynamic_cast<engine::LoadingBar*>(widget(hud(), "progressBar_0"));
  // The bar shows its share by cutting its picture, so the width of the texture rectangle is what
  // is seen. Comparing it as well as the percentage catches a bar whose value moves but whose
  // picture does not.
  const auto shownWidth = [hpBar] { return hpBar->getPicture()->getTextureRect().size.width; };
  EXPECT_FLOAT_EQ(hpBar->getPercent(),
                  static_cast<float>(lead.getCurrentHp()) * 100.0f / static_cast<float>(lead.getMaxHp()));
  // A bar left alone while the points stay put still follows them once they move.
  step(3);
  lead.subHp(lead.getMaxHp() / 2);
  step();
  const float share = static_cast<float>(lead.getCurrentHp()) / static_cast<float>(lead.getMaxHp());
  // Makes sure the loss took effect; at a full bar the checks below could pass without any
  // refresh.
  EXPECT_LT(share, 1.0f);
  EXPECT_FLOAT_EQ(hpBar->getPercent(), share * 100.0f);
  ASSERT_NE(hpBar->getPicture()->getTexture(), nullptr);
  // A picture 200 wide would show 100 at a share of 0.5.
  EXPECT_FLOAT_EQ(shownWidth(), hpBar->getPicture()->getTexture()->getContentSize().width * share);
}

TEST_F(Hud, BarsTakenOutOfTheLayoutLeaveTheOthersFollowing) {
  // The HUD keeps the widgets it refreshes from its build on: one taken away meanwhile must not
  // be written through a stale pointer (the sanitizers catch that), nor stop the others.
  widget(hud(), "progressBar_0")->removeFromParent();
  widget(hud(), "atlasLabel_3")->removeFromParent();
  Global* global = Global::getInstance();
  global->shownBoxes = 7;
  // Two refreshes run with both widgets gone.
  step(2);
  EXPECT_EQ(dynamic_cast<engine::AtlasLabelWidget*>(widget(hud(), "atlasLabel_4"))->getString(), "7");
  const Property& lead = *global->heroProperty1;
  // Checks a second kind of widget: the MP bar must still follow although the HP bar beside it is
  // gone.
  EXPECT_FLOAT_EQ(dynamic_cast<engine::LoadingBar*>(widget(hud(), "progressBar_1"))->getPercent(),
                  static_cast<float>(lead.getCurrentMp()) * 100.0f / static_cast<float>(lead.getMaxMp()));
}

TEST_F(Hud, CollectedPickUpsFlyToTheCountersPictures) {
  const Global* global = Global::getInstance();
  const engine::Size size = hud()->getLayout()->getContentSize();
  const engine::Widget* coin = widget(hud(), "Image_6");
  const engine::Widget* box = widget(hud(), "Image_7");
  // The targets are kept as fractions of the layout's size, not as pixels: a picture at x 200 in a
  // layout 800 wide gives 0.25.
  EXPECT_EQ(global->smallStarTarget, engine::Vec2(coin->getPositionX() / size.width, coin->getPositionY() / size.height));
  EXPECT_EQ(global->compactTarget, engine::Vec2(box->getPositionX() / size.width, box->getPositionY() / size.height));
}

// ---------------------------------------------------------------- prompts

TEST_F(Hud, PromptsComeWithOneButtonAndGoWithIt) {
  // The prompts are made per ladder, so two ladders give 400 and 401, 500 and 501, and no 402.
  // They exist from the start, hidden.
  const int ladders = world()->getCurrentMapLadderCount();
  ASSERT_EQ(ladders, 2);
  for (int tag : {300, 400, 401, 500, 501}) {
    ASSERT_NE(hud()->getChildByTag(tag), nullptr) << tag;
    EXPECT_FALSE(hud()->getChildByTag(tag)->isVisible()) << tag;
  }
  EXPECT_EQ(hud()->getChildByTag(402), nullptr);
  hud()->appendMoveButtonEffect(2, 1, engine::Vec2(200, 100));
  // A repeated call for the same prompt moves it to the new point and must not add a second
  // button.
  hud()->appendMoveButtonEffect(2, 1, engine::Vec2(210, 100));
  EXPECT_TRUE(hud()->getChildByTag(501)->isVisible());
  // Type 2 with index 1 has its prompt at tag 501 and its button at 551.
  EXPECT_EQ(hudChildren(551), 1);
  EXPECT_EQ(hud()->getChildByTag(501)->getPosition(), engine::Vec2(210, 100));
  hud()->updateMoveButtonEffectPosition(2, 1, engine::Vec2(220, 110));
  // The button must move along with its prompt, or the touch area would stay behind.
  EXPECT_EQ(hud()->getChildByTag(551)->getPosition(), engine::Vec2(220, 110));
  hud()->removeMoveButtonEffect(2, 1);
  // A second removal finds nothing and must do no harm. The prompt is hidden and kept for the next
  // time, while its button is taken out.
  hud()->removeMoveButtonEffect(2, 1);
  EXPECT_FALSE(hud()->getChildByTag(501)->isVisible());
  EXPECT_EQ(hud()->getChildByTag(551), nullptr);
}

TEST_F(Hud, TheExitButtonHopsToTheNextRoomWithTheCountedTotals) {
  Global* global = Global::getInstance();
  // The shown counts lag behind the stage's own, 90 against 96 gold and 1 against 2 boxes. Leaving
  // the room must bring them level, so nothing is lost in the hop.
  global->stageGold = 96;
  global->shownGold = 90;
  global->stageBoxes = 2;
  global->shownBoxes = 1;
  hud()->appendMoveButtonEffect(0, -1, engine::Vec2(600, 300));
  touchDown(1, 600, 300);  // the exit acts on press
  // The room index and the totals change during the press itself; the new scene runs only after
  // the next frame.
  EXPECT_EQ(global->roomIndex, 1);
  EXPECT_EQ(global->shownGold, 96);
  EXPECT_EQ(global->shownBoxes, 2);
  step();
  EXPECT_NE(dynamic_cast<TestScene*>(director().getRunningScene()), nullptr);
}

TEST_F(Hud, TheLadderButtonPutsTheLeadAtTheOtherEnd) {
  // Read before the press, as the expected end point of the climb.
  const engine::Vec2 upper = world()->getGameMap()->getChildByTag(GameLayer::LADDER_UP_FIRST_TAG)->getPosition();
  hud()->appendMoveButtonEffect(1, 0, engine::Vec2(600, 300));
  touchDown(1, 600, 300);
  EXPECT_EQ(leadNode()->getPosition(), upper);
  // The prompt goes with the press, before the finger is lifted.
  EXPECT_FALSE(hud()->getChildByTag(400)->isVisible());
  touchUp(1, 600, 300);
  // The finger comes up at x 600, in the action area, after the button was used. That release must
  // not count as a tap there, which would send strikeEnded.
  EXPECT_EQ(takeCalls(), Calls{});
}

}  // namespace
