// The hero armatures must hold what the hero looks up, from the code's own tables: every state's
// animation, the bones, the skins in display order, the frame events in the animations that
// carry them (each once, so that the steps add up to their distances), play-once animations
// wherever a completion moves the state machine on, and one weapon drawn at a time.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "data/SharedConstants.h"
#include "engine/armature/ArmatureReader.h"
#include "engine/platform/Log.h"
#include "engine/validate/AssetValidator.h"
#include "hero/Hero.h"
#include "support/AssetRootScope.h"

namespace {

// Checks the armature files of the two hero kinds against the tables the hero's code works from.
// The expectations are kept per kind, and the kind, 0 or 1, is the index into them throughout. The
// first test hands names to the validator and judges its list of problems, while the others load
// an armature and walk its animations themselves. File names here carry no directory, so each test
// opens an asset root scope before it reads anything.
struct HeroArmature {
  const char* file;
  const char* name;
  std::vector<const char*> bones;
  std::vector<const char*> weaponBones;
};

// The position in this list is the hero kind, so the rows must keep their order. The weapon bones
// repeat names from the bone list, because only the bone list is required by name in the first
// test.
const std::vector<HeroArmature>& heroArmatures() {
  static const std::vector<HeroArmature> all = {
      {"h00_0.ExportJson", "h00_0", {"block", "hit1", "0", "0_1", "1", "2", "3"}, {"1", "2", "3"}},
      {"h01_0.ExportJson", "h01_0", {"block", "hit1", "0", "0_1", "1", "2"}, {"1", "2"}},
  };
  return all;
}

// Numbering starts at 0: a count of 3 gives prefix0, prefix1 and prefix2. Callers pass the size of
// a step table, so adding a step to the table makes the tests expect one more event.
std::vector<std::string> numbered(const char* prefix, size_t count) {
  std::vector<std::string> names;
  for (size_t i = 0; i < count; ++i) names.push_back(engine::formatString("%s%zu", prefix, i));
  return names;
}

// Animation -> the events the hero acts on in it.
std::map<std::string, std::vector<std::string>> heroEvents(int kind) {
  std::map<std::string, std::vector<std::string>> events;
  if (kind == 0) {
    events["11_attack1"] = {Hero::ATTACK_OFFSET_EVENTS[0]};
    events["13_attack2"] = {Hero::ATTACK_OFFSET_EVENTS[1]};
    events["15_attack3"] = {Hero::ATTACK_OFFSET_EVENTS[2]};
    events["17_strike1"] = numbered(Hero::STRIKE1_OFFSET_PREFIX, Hero::strike1StepTable.size());
    events["19_strike2"] = numbered(Hero::STRIKE2_OFFSET_PREFIX, Hero::strike2StepTable.size());
    events["20_stpass2"] = numbered(Hero::STPASS2_OFFSET_PREFIX, Hero::stpass2StepTable.size());
    events["21_strike3"] = {Hero::STRIKE3_OFFSET_EVENT};
    events["30_impact4"] = {frameEventName[Hero::EVENT_H1_IMPACT4]};
    return events;
  }
  // Reached for kind 1 alone, since the branch above returns.
  events["5_jumpd"] = {frameEventName[Hero::EVENT_H2_JUMPD]};
  events["13_attack2"] = {frameEventName[Hero::EVENT_H2_ATTACK2]};
  events["19_strike2"] = numbered(Hero::STRIKE2_OFFSET_PREFIX, Hero::liftStepTable.size());
  // The numbered steps and this single event share one animation. Both must be in the list,
  // because the comparison with the animation's events is exact.
  events["19_strike2"].push_back(frameEventName[Hero::EVENT_H2_STRIKE2]);
  events["26_impact2"] = numbered(Hero::IMPACT2_OFFSET_PREFIX, Hero::impact2LiftStepTable.size());
  events["26_impact2"].push_back(frameEventName[Hero::EVENT_H2_IMPACT2]);
  events["28_impact3"] = {frameEventName[Hero::EVENT_H2_IMPACT3]};
  events["32_impact5"] = {frameEventName[Hero::EVENT_H2_IMPACT5]};
  return events;
}

// The pointer leads into the armature's own animation list, so the caller must keep the armature
// alive while using it. An unknown name gives null.
const engine::AnimationData* findAnimation(const engine::ArmatureData& armature, const std::string& name) {
  const int index = armature.findAnimation(name);
  return index < 0 ? nullptr : &armature.animations[static_cast<size_t>(index)];
}

engine::ArmatureDataPtr readHero(int kind) {
  const HeroArmature& hero = heroArmatures()[static_cast<size_t>(kind)];
  auto armatures = engine::ArmatureReader::readFile(hero.file);
  if (!armatures) return nullptr;
  // A file can hold several armatures, so the one with the expected name is picked. A failed read
  // and a missing name both end in null, which the callers assert on before dereferencing.
  for (const engine::ArmatureDataPtr& armature : *armatures) {
    if (armature->name == hero.name) return armature;
  }
  return nullptr;
}

TEST(HeroAssetNames, ArmaturesHoldEveryStateBoneAndSkin) {
  testsupport::AssetRootScope assets(KIVOTRA_ASSETS_DIR);
  // One validator collects the requirements of both kinds and is asked once at the end, so a
  // single failure prints all the problems found.
  engine::AssetValidator validator;
  for (int kind = 0; kind <= 1; ++kind) {
    const HeroArmature& hero = heroArmatures()[static_cast<size_t>(kind)];
    for (int state = 0; state < HERO_STATE_COUNT; ++state) {
      const char* animation =
          kind == 0 ? heroActionName[static_cast<size_t>(state)] : hero2ndActionName[static_cast<size_t>(state)];
      validator.requireAnimation(hero.file, hero.name, animation);
    }
    for (const char* bone : hero.bones) validator.requireBone(hero.file, hero.name, bone);
    // The animation name goes unused here: this asks only that the armature has the event. Which
    // animation carries it is settled by the next test.
    for (const auto& [animation, names] : heroEvents(kind)) {
      for (const std::string& event : names) validator.requireEvent(hero.file, hero.name, event);
    }
  }
  const std::vector<std::string> problems = validator.validate();
  EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
}

TEST(HeroAssetNames, EachEventLiesOnceInTheAnimationThatCarriesIt) {
  testsupport::AssetRootScope assets(KIVOTRA_ASSETS_DIR);
  for (int kind = 0; kind <= 1; ++kind) {
    engine::ArmatureDataPtr armature = readHero(kind);
    ASSERT_NE(armature, nullptr) << kind;
    for (const auto& [animationName, names] : heroEvents(kind)) {
      const engine::AnimationData* animation = findAnimation(*armature, animationName);
      ASSERT_NE(animation, nullptr) << animationName;
      std::vector<std::string> carried;
      for (const engine::FrameEventData& event : animation->events) carried.push_back(event.name);
      // Both lists are sorted because the order of events does not matter here, but their number
      // does. An event carried twice, or one the table does not list, makes the vectors differ.
      std::sort(carried.begin(), carried.end());
      std::vector<std::string> wanted = names;
      std::sort(wanted.begin(), wanted.end());
      EXPECT_EQ(carried, wanted) << armature->name << " " << animationName;
    }
  }
}

TEST(HeroAssetNames, CompletionsThatMoveTheMachineOnPlayOnce) {
  testsupport::AssetRootScope assets(KIVOTRA_ASSETS_DIR);
  for (int kind = 0; kind <= 1; ++kind) {
    engine::ArmatureDataPtr armature = readHero(kind);
    ASSERT_NE(armature, nullptr) << kind;
    // States before hsLanding are left out, so whether their animations loop is not checked.
    for (int state = hsLanding; state < HERO_STATE_COUNT; ++state) {
      const char* name =
          kind == 0 ? heroActionName[static_cast<size_t>(state)] : hero2ndActionName[static_cast<size_t>(state)];
      const engine::AnimationData* animation = findAnimation(*armature, name);
      ASSERT_NE(animation, nullptr) << name;
      // The staff fighter's bolt chain lasts as long as its attack repeats.
      const bool repeats = kind == 1 && state == hsAttack2;
      // The comparison works in both directions: the one repeating animation must loop, and the
      // others must not.
      EXPECT_EQ(animation->loop, repeats) << armature->name << " " << name;
    }
  }
}

// The bone's box at a frame of the animation: its last key up to that frame, else its own box.
engine::BoneBox boxAtFrame(const engine::ArmatureData& armature, const engine::AnimationData& animation,
                           const std::string& bone, int frame) {
  const int index = armature.findBone(bone);
  if (index < 0) return engine::BoneBox();
  engine::BoneBox box = armature.bones[static_cast<size_t>(index)].box;
  if (const engine::BoneBoxTrack* track = animation.findTrack(bone)) {
    for (const engine::BoxKey& key : track->keys) {
      // There is no break, so the last matching key wins, which relies on keys in ascending frame
      // order. With keys at 0, 5 and 12, frame 7 gets the box of key 5.
      if (key.frame <= frame) box = key.box;
    }
  }
  return box;
}

// Every weapon bone carries the equipped weapon's skin, so a second bone with a box at the same
// frame draws a second weapon in the fighter's hands.
TEST(HeroAssetNames, OneWeaponIsDrawnAtEveryFrame) {
  testsupport::AssetRootScope assets(KIVOTRA_ASSETS_DIR);
  for (int kind = 0; kind <= 1; ++kind) {
    engine::ArmatureDataPtr armature = readHero(kind);
    ASSERT_NE(armature, nullptr) << kind;
    const HeroArmature& hero = heroArmatures()[static_cast<size_t>(kind)];
    for (const engine::AnimationData& animation : armature->animations) {
      for (int frame = 0; frame < animation.frames; ++frame) {
        int drawn = 0;
        for (const char* bone : hero.weaponBones) {
          // A zero box means that the bone shows nothing at this frame.
          if (!boxAtFrame(*armature, animation, bone, frame).isZero()) ++drawn;
        }
        // Exactly one is required, so a frame with empty hands fails as well as one with two
        // weapons.
        EXPECT_EQ(drawn, 1) << armature->name << " " << animation.name << " frame " << frame;
      }
    }
  }
}

}  // namespace
