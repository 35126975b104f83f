// The combat effects: the animation each variant plays, the spark sizes, which effects remove
// themselves and when, and the two turning rules.

#include <gtest/gtest.h>

#include <algorithm>

#include "enemy/Effect.h"
#include "engine/armature/ArmatureDataCache.h"
#include "engine/scene/Scene.h"
#include "support/AssetRootScope.h"
#include "support/HeadlessFixture.h"

namespace {

// Creates effects by id and variant, puts them on a headless scene and checks what they play, how
// large they are, how they turn and when they leave. The tests rely on the constructor having put
// the armature files in the shared cache, since creation gives null without them. Scripted random
// values have to be pushed before the call that draws them, and the tests let time pass with
// step().
class EffectTest : public testsupport::HeadlessFixture {
 protected:
  EffectTest() {
    for (const char* file : {"ef01.ExportJson", "ef02.ExportJson", "ef03.ExportJson", "ef04.ExportJson", "ef05.ExportJson"})
      engine::ArmatureDataCache::getInstance().addArmatureFile(file);
  }
  Effect* add(EFFECT_ID id, int variant) {
    Effect* effect = Effect::createEffect(id, variant);
    if (effect != nullptr) scene()->addChild(effect);
    return effect;
  }
  // Compares addresses and never reads through the pointer, so it can be asked about an effect
  // that has already removed itself.
  bool onScene(const Effect* effect) const {
    const auto& children = scene()->getChildren();
    return std::find(children.begin(), children.end(), effect) != children.end();
  }

  // Members are initialised before the constructor body runs, so the asset root is in place by the
  // time the armature files are added.
  testsupport::AssetRootScope assets_{KIVOTRA_ASSETS_DIR};
};

TEST_F(EffectTest, EachVariantPlaysItsAnimation) {
  struct Case {
    EFFECT_ID id;
    int variant;
    const char* animation;
  };
  for (const Case& c : {Case{EFFECT_HIT, 0, "normal"}, Case{EFFECT_HIT, 3, "critical2"}, Case{EFFECT_CIRCLE, 0, "circle"},
                        Case{EFFECT_BURST, 1, "ef03_2"}, Case{EFFECT_SPEED_LINE, 2, "central"},
                        Case{EFFECT_TRANSFORM, 0, "ef05"}}) {
    SCOPED_TRACE(c.animation);
    Effect* effect = add(c.id, c.variant);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->getArmature()->getAnimation()->getCurrentMovementID(), c.animation);
  }
}

TEST_F(EffectTest, UnknownEffectsAndMissingArmaturesGiveNull) {
  EXPECT_EQ(Effect::createEffect(EFFECT_HIT, 4), nullptr);
  EXPECT_EQ(Effect::createEffect(EFFECT_CIRCLE, -1), nullptr);
  EXPECT_EQ(Effect::createEffect(static_cast<EFFECT_ID>(6), 0), nullptr);
  // The cache outlives the test, so the removal does too; the constructor adds the file back for
  // the next test.
  engine::ArmatureDataCache::getInstance().removeArmatureFile("ef03.ExportJson");
  EXPECT_EQ(Effect::createEffect(EFFECT_BURST, 0), nullptr);
}

TEST_F(EffectTest, SparksDrawTheirSizeFromTheirHalfOfTheTable) {
  // Random 7 picks index 1 of a half, 12 index 0.
  random().push(7);
  // Values come out in the order pushed, 7 for variant 0 and 12 for variant 1, so the two
  // creations below can't change places.
  random().push(12);
  EXPECT_FLOAT_EQ(add(EFFECT_HIT, 0)->getArmature()->getScaleX(), 2.1f);
  EXPECT_FLOAT_EQ(add(EFFECT_HIT, 1)->getArmature()->getScaleX(), 3.0f);
  EXPECT_FLOAT_EQ(add(EFFECT_HIT, 2)->getArmature()->getScaleX(), 1.0f);
  EXPECT_FLOAT_EQ(add(EFFECT_CIRCLE, 0)->getArmature()->getScaleX(), 0.5f);
}

TEST_F(EffectTest, OneShotsGoAtTheirEndTheTransformationStays) {
  Effect* hit = add(EFFECT_HIT, 2);
  Effect* circle = add(EFFECT_CIRCLE, 0);
  Effect* burst = add(EFFECT_BURST, 0);
  Effect* light = add(EFFECT_TRANSFORM, 0);
  step(10);
  EXPECT_TRUE(onScene(hit) && onScene(circle) && onScene(burst));
  step(30);
  EXPECT_FALSE(onScene(hit));
  EXPECT_FALSE(onScene(circle));
  EXPECT_FALSE(onScene(burst));
  step(600);
  EXPECT_TRUE(onScene(light));
}

TEST_F(EffectTest, SpeedLineShowsForItsFixedTimeWhateverItsAnimation) {
  Effect* line = add(EFFECT_SPEED_LINE, 0);
  EXPECT_EQ(line->getArmature()->getOpacity(), 0);
  step(30);
  EXPECT_EQ(line->getArmature()->getOpacity(), 255);
  step(11);
  // After 41 steps the line is still up and after 43 it is gone, so it leaves at step 42 or 43.
  EXPECT_TRUE(onScene(line));
  step(2);
  EXPECT_FALSE(onScene(line));
}

TEST_F(EffectTest, TurningRules) {
  Effect* spark = add(EFFECT_HIT, 2);
  spark->setEffect01RotationMode(1);
  EXPECT_FLOAT_EQ(spark->getRotation(), 0);
  EXPECT_EQ(random().pending(), 0u);
  random().push(360);  // getRandom(0, 360) can give 360, the same as 0
  spark->setEffect01RotationMode(0);
  EXPECT_FLOAT_EQ(spark->getRotation(), 360);

  struct Case {
    int type, direction;
    float scaleX, rotation;
  };
  // Types 1 and 2 tilt by the same 8 in opposite senses; direction 0 mirrors types 0 to 2 but not
  // type 3.
  for (const Case& c : {Case{0, 0, -1, 0}, Case{1, 0, -1, -8}, Case{1, 1, 1, 8}, Case{2, 0, -1, 8}, Case{2, 1, 1, -8},
                        Case{3, 0, 1, 0}}) {
    SCOPED_TRACE(testing::Message() << c.type << " " << c.direction);
    Effect* line = add(EFFECT_SPEED_LINE, 1);
    line->setEffect04RotationMode(c.type, c.direction);
    EXPECT_FLOAT_EQ(line->getScaleX(), c.scaleX);
    EXPECT_FLOAT_EQ(line->getRotation(), c.rotation);
  }
}

}  // namespace
