// Damage numbers and the combo counter, as the battle world's services show them (stage 1-1,
// normal room 1).

#include <gtest/gtest.h>

#include "battle/BattleFixture.h"
#include "battle/effects/DigitalEffect.h"
#include "battle/world/GameLayer.h"
#include "battle/world/GameScene.h"
#include "data/Global.h"
#include "engine/base/WeakRef.h"
#include "engine/label/AtlasLabel.h"
#include "support/AssetsWithout.h"

namespace {

using battletest::BattleFixture;

// Every test here starts in a plain room and moves time with step, which counts frames: 60 of them
// make one second, so step(6) is 0.1 s. Nothing changes on screen between steps, so checks placed
// straight after a call see just what that call did.
class Numbers : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    enterPlainRoom(0, 0);
    // A fatal assertion inside a helper returns from that helper alone. This check carries such a
    // failure into SetUp, and GoogleTest then skips the test body.
    ASSERT_FALSE(HasFatalFailure());
  }
  // Looks the number up anew on each call, since a later combo has another display. Gives null
  // while no combo is running.
  DigitalEffect* comboNumber() const {
    engine::Node* display = world()->getComboDisplay();
    return display ? dynamic_cast<DigitalEffect*>(display->getChildByTag(GameLayer::COMBO_NUMBER_TAG)) : nullptr;
  }
  static engine::AtlasLabel* label(engine::Node* number, int tag) {
    return dynamic_cast<engine::AtlasLabel*>(number->getChildByTag(tag));
  }
};

TEST_F(Numbers, DamageNumberStandsAboveTheBodyPopsArcsAndGoesAfterOneSecond) {
  world()->appendDigitalEffect(0, 1234, 0, engine::Rect(0, 0, 60, 100), engine::Vec2(300, 40));
  auto* number = dynamic_cast<DigitalEffect*>(world()->getChildByTag(GameLayer::DIGITAL_TAG));
  ASSERT_NE(number, nullptr);
  // The body is 100 high and the point lies at y 40, so the number stands 125 above the point, at
  // 165; x is unchanged.
  EXPECT_EQ(number->getPosition(), engine::Vec2(300, 165));
  EXPECT_EQ(number->getLocalZOrder(), GameLayer::EFFECT_Z);
  ASSERT_EQ(number->getChildren().size(), 1u);
  auto* digits = dynamic_cast<engine::AtlasLabel*>(number->getChildren().at(0));
  ASSERT_NE(digits, nullptr);
  EXPECT_EQ(digits->getString(), "1234");
  // Four digits in cells 39 wide make 156 by 46.
  EXPECT_EQ(digits->getContentSize(), engine::Size(4 * 39, 46));
  // The number removes itself, so a plain pointer would dangle; the weak reference turns false
  // instead.
  engine::WeakRef<engine::Node> ref(number);
  step(6);
  EXPECT_FLOAT_EQ(digits->getScale(), 1.5f);
  step(6);
  EXPECT_FLOAT_EQ(digits->getScale(), 0.75f);
  step(6);
  EXPECT_FLOAT_EQ(digits->getScale(), 1.0f);
  EXPECT_EQ(digits->getOpacity(), 255);
  step(27);  // 0.75 s: the middle of the arc, fading
  // The digits move inside the number, whose own place is fixed. Halfway along they are at 25 of
  // the 50 checked at frame 59, with about half of the opacity 255.
  EXPECT_NEAR(digits->getPosition().x, 25, 0.5);
  EXPECT_NEAR(digits->getPosition().y, 113.75, 0.5);
  EXPECT_NEAR(digits->getOpacity(), 128, 2);
  step(14);
  // Alive at frame 59 and gone at frame 60: the two checks hold the lifetime to a single frame.
  // The digits die with their parent, so they are read before the last step.
  EXPECT_TRUE(ref);
  EXPECT_NEAR(digits->getPosition().x, 50, 0.5);
  step(1);
  EXPECT_FALSE(ref);
}

TEST_F(Numbers, SideOneArcsToTheLeft) {
  DigitalEffect* number = DigitalEffect::createDigitalEffect(0, 7, 1);
  world()->addChild(number);
  engine::Node* digits = number->getChildren().at(0);
  // Frame 45 is the sample taken for side 0 above: same height, x mirrored from 25 to -25.
  step(45);
  EXPECT_NEAR(digits->getPosition().x, -25, 0.5);
  EXPECT_NEAR(digits->getPosition().y, 113.75, 0.5);
}

TEST_F(Numbers, WrongTypeForTheFormGivesAnEmptyNode) {
  // The form with a side refuses type 1 and the form without one refuses type 0. Both still return
  // a node, which merely has no children.
  EXPECT_TRUE(DigitalEffect::createDigitalEffect(1, 5, 0)->getChildren().empty());
  EXPECT_TRUE(DigitalEffect::createDigitalEffect(0, 5)->getChildren().empty());
  EXPECT_EQ(DigitalEffect::digitText(-42), "42");
}

TEST_F(Numbers, ThreeHitsReadOneTwoThreeAndTheEndFadesTheDisplayAway) {
  world()->updateTotalCombo();
  engine::Node* display = world()->getComboDisplay();
  ASSERT_NE(display, nullptr);
  EXPECT_EQ(display->getTag(), GameLayer::COMBO_TAG);
  EXPECT_EQ(display->getLocalZOrder(), GameLayer::COMBO_Z);
  // With the 800 by 480 view this is (670, 400).
  EXPECT_EQ(display->getPosition(), engine::Vec2(800 - 220 / 2 - 20, 480 - 80));
  DigitalEffect* number = comboNumber();
  ASSERT_NE(number, nullptr);
  // The large digits for 0.1 s, then the small ones.
  EXPECT_TRUE(label(number, DigitalEffect::COMBO_POP_TAG)->isVisible());
  EXPECT_FALSE(label(number, DigitalEffect::COMBO_REST_TAG)->isVisible());
  EXPECT_EQ(label(number, DigitalEffect::COMBO_POP_TAG)->getString(), "1");
  // One frame more than the 0.1 s, which is six frames.
  step(7);
  EXPECT_FALSE(label(number, DigitalEffect::COMBO_POP_TAG)->isVisible());
  EXPECT_TRUE(label(number, DigitalEffect::COMBO_REST_TAG)->isVisible());
  // Two hits with no frame between them: the display is reused and the small label already reads
  // 3.
  world()->updateTotalCombo();
  world()->updateTotalCombo();
  EXPECT_EQ(world()->getComboDisplay(), display);
  EXPECT_EQ(label(number, DigitalEffect::COMBO_REST_TAG)->getString(), "3");
  EXPECT_EQ(world()->getTotalCombo(), 3);

  engine::WeakRef<engine::Node> ref(display);
  // The count and the world's pointer are cleared at once, while the node itself lives on until
  // its fade is over.
  world()->appendComboDigitalEffectEnd();
  EXPECT_EQ(world()->getTotalCombo(), 0);
  EXPECT_EQ(world()->getComboDisplay(), nullptr);
  step(13);
  EXPECT_FALSE(ref);
  world()->updateTotalCombo();
  ASSERT_NE(world()->getComboDisplay(), nullptr);
  EXPECT_EQ(label(comboNumber(), DigitalEffect::COMBO_POP_TAG)->getString(), "1");
}

TEST_F(Numbers, TwoEndsWithinTheFadeLeaveTheNextHitsDisplayAlone) {
  world()->updateTotalCombo();
  engine::WeakRef<engine::Node> first(world()->getComboDisplay());
  world()->appendComboDigitalEffectEnd();
  step(3);
  world()->updateTotalCombo();  // a hit during the fade starts a display of its own
  engine::WeakRef<engine::Node> second(world()->getComboDisplay());
  ASSERT_TRUE(second);
  EXPECT_NE(second.get(), first.get());
  world()->appendComboDigitalEffectEnd();
  world()->appendComboDigitalEffectEnd();  // nothing more to end
  // Twelve frames after the first end and nine after the second, so one display is gone and the
  // other still fading. Four more make thirteen for the second.
  step(9);
  EXPECT_FALSE(first);
  EXPECT_TRUE(second);
  step(4);
  EXPECT_FALSE(second);
  EXPECT_EQ(world()->getChildByTag(GameLayer::COMBO_TAG), nullptr);
}

TEST_F(Numbers, ComboWithoutItsWordStillCountsAndTellsOfTheMissingPictureOnce) {
  testsupport::AssetsWithout noWord(KIVOTRA_ASSETS_DIR, {GameLayer::COMBO_WORD});
  // The display is built twice without the word, yet the log line may appear once. Reading 2 in
  // both rounds also shows that the count restarts.
  for (int combo = 0; combo < 2; ++combo) {
    world()->updateTotalCombo();
    world()->updateTotalCombo();
    engine::Node* display = world()->getComboDisplay();
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->getChildByTag(GameLayer::COMBO_WORD_TAG), nullptr);
    EXPECT_NE(display->getChildByTag(GameLayer::COMBO_BACKGROUND_TAG), nullptr);
    EXPECT_EQ(label(comboNumber(), DigitalEffect::COMBO_POP_TAG)->getString(), "2");
    world()->appendComboDigitalEffectEnd();
    step(13);
  }
  EXPECT_EQ(logs_.count("no combo picture comboword.png"), 1u);
}

TEST_F(Numbers, UpdatesCloserThanThePopShowTheSmallDigitsAfterTheFirstDelay) {
  DigitalEffect* number = DigitalEffect::createDigitalEffect(1, 1);
  world()->addChild(number);
  step(7);
  number->updateComboDigital(2);
  step(3);
  number->updateComboDigital(3);
  EXPECT_EQ(label(number, DigitalEffect::COMBO_POP_TAG)->getString(), "3");
  EXPECT_TRUE(label(number, DigitalEffect::COMBO_POP_TAG)->isVisible());
  // Frame 14 is seven frames after the update to 2 but four after the update to 3. The small
  // digits already show, so the second update does not restart the running delay.
  step(4);  // 0.1 s after the first update
  EXPECT_TRUE(label(number, DigitalEffect::COMBO_REST_TAG)->isVisible());
  EXPECT_FALSE(label(number, DigitalEffect::COMBO_POP_TAG)->isVisible());
}

}  // namespace
