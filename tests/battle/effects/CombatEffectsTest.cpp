// The combat-effect services with recording effects in the places of the monster subsystem's:
// where hits, dust and speed lines go, the spawn puff of the refills, and the four timed sparks
// of the sword hero's screen-wide skill (stage 1-1, normal room 1, zoom 1, view at the origin).

#include <gtest/gtest.h>

#include <vector>

#include "battle/BattleFixture.h"
#include "battle/effects/CombatEffect.h"
#include "battle/world/GameLayer.h"
#include "data/Global.h"

namespace {

using battletest::BattleFixture;

// Stands in for a real effect and records what the world asks of it. Both rotation setters add to
// `turns`, so its length also tells how often a rotation was set. `facing` starts at -1, which
// lets a test tell a passed 0 from no call at all.
class RecordedEffect : public CombatEffect {
 public:
  static RecordedEffect* create(int id, int variant) {
    auto* effect = new RecordedEffect();
    effect->id = id;
    effect->variant = variant;
    effect->init();
    effect->autorelease();
    return effect;
  }
  void setEffect01RotationMode(int mode) override { turns.push_back(mode); }
  void setEffect04RotationMode(int mode, int facing) override {
    turns.push_back(mode);
    this->facing = facing;
  }
  int id = 0;
  int variant = 0;
  int facing = -1;
  std::vector<int> turns;

 private:
  RecordedEffect() = default;
};

class CombatEffects : public BattleFixture {
 protected:
  // The factory goes in before the room is entered, so effects made during entry are recorded ones
  // too; clearing `made_` at the end lets each test count from zero. The hooks need the world,
  // which exists only once the room has been entered.
  void SetUp() override {
    BattleFixture::SetUp();
    GameLayer::setEffectFactory([this](int id, int variant) {
      RecordedEffect* effect = RecordedEffect::create(id, variant);
      made_.push_back(effect);
      return effect;
    });
    enterPlainRoom(0, 0);
    // The asserts inside enterPlainRoom return only from that method, so its failure has to be
    // picked up here before world() is used.
    ASSERT_FALSE(HasFatalFailure());
    GameLayer::LeadHeroHooks hooks;
    hooks.hitAllEnemies = [this] { ++screenWideHits_; };
    world()->setLeadHeroHooks(hooks);
    made_.clear();
  }
  void TearDown() override {
    // The factory's lambda holds this fixture, so it is removed before the rest is torn down.
    GameLayer::setEffectFactory(nullptr);
    BattleFixture::TearDown();
  }
  // The sparks: the centre lines (4, 2) made so far.
  int sparks() const {
    int count = 0;
    for (const RecordedEffect* effect : made_) count += effect->id == 4 && effect->variant == 2 ? 1 : 0;
    return count;
  }

  std::vector<RecordedEffect*> made_;
  int screenWideHits_ = 0;
};

// A hit by lead 0 expects slash variant 0, or 1 when big, and one rotation of mode 0. Lead 1
// expects variants 2 and 3, and its empty `slashTurns` means that no rotation may be set.
struct HitCase {
  int lead;
  bool big;
  int slashVariant;
  std::vector<int> slashTurns;
};

class HitMarks : public CombatEffects, public ::testing::WithParamInterface<HitCase> {};

TEST_P(HitMarks, CircleAndSlashStandAtARandomPointOfTheArea) {
  Global::getInstance()->currentHeroIndex = GetParam().lead;
  // The two queued numbers are wrapped to the area's size: 25 in a width of 20 leaves 5, and 7 in
  // a height of 30 stays 7. Added to (300, 40), that gives the (305, 47) expected for both
  // effects.
  random().push(25);
  random().push(7);
  world()->appendHitEffect(GetParam().big, engine::Rect(0, 0, 20, 30), engine::Vec2(300, 40));
  ASSERT_EQ(made_.size(), 2u);
  EXPECT_EQ(made_[0]->id, 2);
  EXPECT_EQ(made_[0]->getTag(), GameLayer::CIRCLE_TAG);
  EXPECT_EQ(made_[1]->id, 1);
  EXPECT_EQ(made_[1]->variant, GetParam().slashVariant);
  EXPECT_EQ(made_[1]->getTag(), GameLayer::SLASH_TAG);
  EXPECT_EQ(made_[1]->turns, GetParam().slashTurns);
  for (const RecordedEffect* effect : made_) {
    EXPECT_EQ(effect->getPosition(), engine::Vec2(305, 47));
    EXPECT_EQ(effect->getParent(), world());
  }
}

INSTANTIATE_TEST_SUITE_P(ByLead, HitMarks,
                         ::testing::Values(HitCase{0, false, 0, {0}}, HitCase{0, true, 1, {0}},
                                           HitCase{1, false, 2, {}}, HitCase{1, true, 3, {}}));

TEST_F(CombatEffects, HitOnABodyUnderOnePointHasNoOffset) {
  random().push(25);
  random().push(7);
  // A width of 0.5 and a height of 0 both hold zero whole points, so there is no range to wrap a
  // number into. The queued 25 and 7 must leave the position unchanged.
  world()->appendHitEffect(false, engine::Rect(0, 0, 0.5f, 0), engine::Vec2(300, 40));
  ASSERT_FALSE(made_.empty());
  EXPECT_EQ(made_[0]->getPosition(), engine::Vec2(300, 40));
}

TEST_F(CombatEffects, DustAndSpeedLines) {
  world()->appendJumpEffect(engine::Vec2(120, 64));
  // The 2 and the 0 are expected back as rotation mode and facing. No position is passed, yet the
  // line must stand at (400, 240).
  world()->appendSpeedLineEffect04(1, 2, 0);
  ASSERT_EQ(made_.size(), 2u);
  EXPECT_EQ(made_[0]->getTag(), GameLayer::JUMP_DUST_TAG);
  EXPECT_EQ(made_[0]->getPosition(), engine::Vec2(120, 64));
  EXPECT_EQ(made_[1]->id, 4);
  EXPECT_EQ(made_[1]->getPosition(), engine::Vec2(400, 240));
  EXPECT_EQ(made_[1]->turns, std::vector<int>{2});
  EXPECT_EQ(made_[1]->facing, 0);
}

TEST_F(CombatEffects, RefillsComeWithASpawnPuff) {
  killMonsters();
  step();
  int puffs = 0;
  // SetUp emptied `made_`, so any puff counted here (id 3, variant 1) was made after the monsters
  // were killed.
  for (const RecordedEffect* effect : made_) puffs += effect->id == 3 && effect->variant == 1 ? 1 : 0;
  EXPECT_GT(puffs, 0);
}

TEST_F(CombatEffects, ScreenWideSkillShowsExactlyFourSparks100MsApartAndHitsOnceWithTheLast) {
  world()->appendImpactHitEffectInit();
  EXPECT_NE(world()->getChildByTag(GameLayer::IMPACT_DARK_TAG), nullptr);
  step();
  EXPECT_EQ(sparks(), 1);
  // Each further spark 100 ms (six frames) after the one before.
  for (int spark = 2; spark <= 4; ++spark) {
    // Five steps show that the spark does not come early, and the sixth brings it. Counted from
    // the start, the four sparks fall on frames 1, 7, 13 and 19.
    step(5);
    EXPECT_EQ(sparks(), spark - 1);
    step();
    EXPECT_EQ(sparks(), spark);
  }
  EXPECT_EQ(screenWideHits_, 1);
  EXPECT_FALSE(world()->getImpactActive());
  // Thirty frames are 0.5 s, long enough for a fifth spark or a second hit to show and for the
  // dark layer's fade to end.
  step(30);
  EXPECT_EQ(sparks(), 4);
  EXPECT_EQ(screenWideHits_, 1);
  EXPECT_EQ(world()->getChildByTag(GameLayer::IMPACT_DARK_TAG), nullptr);  // faded and gone after 0.4 s
}

TEST_F(CombatEffects, NoSparksRunWithTheStaffHeroInTheLead) {
  Global::getInstance()->currentHeroIndex = 1;
  world()->appendImpactHitEffectInit();
  // Sixty frames are well past the 19 that the four sparks take with the other hero in the lead.
  step(60);
  EXPECT_EQ(sparks(), 0);
  EXPECT_EQ(screenWideHits_, 0);
}

}  // namespace
