// The content must hold what the monsters and the combat effects name: every armature of
// "enemy.json" with the twelve state animations, played once since the monster counts their
// completions, its three boxes, the strike events on its attacks and the knock-back steps on its
// reactions; the five effect armatures with each variant's animation; the HP bar pictures.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "data/EnemyLoad.h"
#include "data/SharedConstants.h"
#include "enemy/Bullet.h"
#include "enemy/Effect.h"
#include "enemy/Enemy.h"
#include "engine/armature/ArmatureReader.h"
#include "engine/validate/AssetValidator.h"
#include "support/AssetRootScope.h"

namespace {

// One knock-back reaction and the frame events it needs. The step count is the size of the
// knock-back table itself, so a longer table makes this test ask the content for more events.
struct Reaction {
  const char* animation;
  const char* prefix;
  size_t steps;
};
const Reaction REACTIONS[] = {
    {"normal", Enemy::NORMAL_OFFSET_EVENT, enemyKnockbackNormal.size()},
    {"blast", Enemy::BLAST_OFFSET_EVENT, enemyKnockbackBlast.size()},
    {"highblast", Enemy::HIGHBLAST_OFFSET_EVENT, enemyKnockbackHighblast.size()},
    {"pursuit", Enemy::PURSUIT_OFFSET_EVENT, enemyKnockbackPursuit.size()},
};

// Collects the distinct armature names. The set folds records that share an armature into one
// entry, so each file is checked once. The table must be loaded first, since the loop walks its
// records.
std::set<std::string> monsterArmatures() {
  EnemyLoad::getInstance()->loadJson();
  std::set<std::string> names;
  for (const auto& record : *EnemyLoad::getInstance()) names.insert(record->jason);
  return names;
}

// Returns a pointer into the armature's own list, valid only while that armature lives, or nullptr
// when no animation has the name.
const engine::AnimationData* findAnimation(const engine::ArmatureData& armature, const std::string& name) {
  for (const engine::AnimationData& animation : armature.animations) {
    if (animation.name == name) return &animation;
  }
  return nullptr;
}

// Compares whole names, so an animation that carries only "attack_rect2" does not count as holding
// "attack_rect".
bool hasEvent(const engine::AnimationData& animation, const std::string& name) {
  for (const engine::FrameEventData& event : animation.events) {
    if (event.name == name) return true;
  }
  return false;
}

TEST(EnemyAssetNames, MonsterArmaturesHoldTheirAnimationsBoxesAndEvents) {
  testsupport::AssetRootScope assets(KIVOTRA_ASSETS_DIR);
  const std::set<std::string> names = monsterArmatures();
  // The exact count also guards the loops below: with an empty table they would run zero times and
  // the test would pass without checking anything.
  ASSERT_EQ(names.size(), 10u);
  engine::AssetValidator validator;
  for (const std::string& name : names) {
    const std::string file = name + ".ExportJson";
    for (const char* animation : enemyActionName) validator.requireAnimation(file, name, animation);
    for (const char* bone : {"block", "ignore", "hit"}) validator.requireBone(file, name, bone);
  }
  std::vector<std::string> problems = validator.validate();
  // This is an EXPECT, so a problem listed here does not stop the closer look at loops and events
  // below.
  EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);

  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    auto armatures = engine::ArmatureReader::readFile(name + ".ExportJson");
    ASSERT_TRUE(armatures && !armatures->empty());
    const engine::ArmatureData& armature = *armatures->front();
    for (const char* state : enemyActionName) {
      const engine::AnimationData* animation = findAnimation(armature, state);
      // The later lookups in this test dereference findAnimation's result unchecked. They rely on
      // this assertion, and on their animation names being among enemyActionName.
      ASSERT_NE(animation, nullptr);
      EXPECT_FALSE(animation->loop) << state;
    }
    for (const char* attack : {"attack", "bullet"}) {
      for (const char* event : attackRectName) EXPECT_TRUE(hasEvent(*findAnimation(armature, attack), event)) << attack << " " << event;
    }
    for (const Reaction& reaction : REACTIONS) {
      for (size_t step = 0; step < reaction.steps; ++step) {
        // Steps count from 0: a table of three rows asks for the prefix followed by 0, 1 and 2.
        const std::string event = reaction.prefix + std::to_string(step);
        EXPECT_TRUE(hasEvent(*findAnimation(armature, reaction.animation), event)) << event;
      }
    }
  }
}

TEST(EnemyAssetNames, EffectArmaturesAndHpBarPictures) {
  testsupport::AssetRootScope assets(KIVOTRA_ASSETS_DIR);
  engine::AssetValidator validator;
  // The ids must stay consecutive for this loop, and below 10 for the name: id 3 gives "ef03",
  // while 10 would give "ef010".
  for (int id = EFFECT_HIT; id <= EFFECT_TRANSFORM; ++id) {
    const std::string name = "ef0" + std::to_string(id);
    // The table of variants has no stored length here. The first nullptr from actionName ends the
    // walk, so an id without a variant 0 would require no animation at all.
    for (int variant = 0; Effect::actionName(id, variant) != nullptr; ++variant)
      validator.requireAnimation(name + ".ExportJson", name, Effect::actionName(id, variant));
  }
  validator.requireFile(Enemy::HP_BAR_PICTURE);
  validator.requireFile(Enemy::HP_BAR_FRAME_PICTURE);
  std::vector<std::string> problems = validator.validate();
  EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);

  // The one-shot effects remove themselves at their end, so they must play once.
  for (int id : {EFFECT_HIT, EFFECT_CIRCLE, EFFECT_BURST}) {
    const std::string name = "ef0" + std::to_string(id);
    auto armatures = engine::ArmatureReader::readFile(name + ".ExportJson");
    ASSERT_TRUE(armatures && !armatures->empty());
    // Checks every animation the armature holds, not only the ones actionName lists.
    for (const engine::AnimationData& animation : armatures->front()->animations) EXPECT_FALSE(animation.loop) << name;
  }
}

// The attack armatures: every animation of each hero kind's table, played once but for the bolt
// chain and the meteor, the hit boxes, and the events the objects act on.
TEST(EnemyAssetNames, AttackArmaturesHoldTheirAnimationsBoxesAndEvents) {
  testsupport::AssetRootScope assets(KIVOTRA_ASSETS_DIR);
  // What one attack armature must hold. An action listed in loops has to repeat, and one left out
  // of it has to play once.
  struct Armature {
    const char* name;
    std::vector<std::string> actions;
    std::set<std::string> loops;
  };
  // Copies a name table into a vector of strings, so that tables of different lengths fit the same
  // field.
  const auto names = [](auto table) { return std::vector<std::string>(table.begin(), table.end()); };
  const Armature armatures[] = {
      {"h00_1", names(hero1BulletActionName), {}},
      {"h01_1", names(hero2BulletActionName), {"attack1_6", "impact3_3"}},
      {"h01_2", names(hero2BulletActionName), {"attack1_6", "impact3_3"}},
  };
  engine::AssetValidator validator;
  for (const Armature& a : armatures) {
    const std::string file = std::string(a.name) + ".ExportJson";
    for (const std::string& action : a.actions) validator.requireAnimation(file, a.name, action);
    for (const char* bone : {"hit1", "hit2"}) validator.requireBone(file, a.name, bone);
  }
  std::vector<std::string> problems = validator.validate();
  EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);

  // Events are pooled over all the armatures, so the checks at the end ask that at least one
  // animation somewhere carries each event, not that each armature does.
  std::set<std::string> events;
  for (const Armature& a : armatures) {
    SCOPED_TRACE(a.name);
    auto read = engine::ArmatureReader::readFile(std::string(a.name) + ".ExportJson");
    ASSERT_TRUE(read && !read->empty());
    for (const std::string& action : a.actions) {
      const engine::AnimationData* animation = findAnimation(*read->front(), action);
      ASSERT_NE(animation, nullptr) << action;
      // The comparison works both ways. "attack1_6" of "h01_1" must loop, and an unlisted action
      // that loops fails just as a listed one that does not.
      EXPECT_EQ(animation->loop, a.loops.count(action) == 1) << action;
      for (const engine::FrameEventData& event : animation->events) events.insert(event.name);
    }
  }
  // The file is read again because the data from the loop above is gone once its iteration ends.
  auto staff = engine::ArmatureReader::readFile("h01_1.ExportJson");
  ASSERT_TRUE(staff && !staff->empty());
  const engine::AnimationData* wave = findAnimation(*staff->front(), "impact1_2");
  ASSERT_NE(wave, nullptr);
  for (size_t step = 0; step < Bullet::IMPACT1_STEPS; ++step) {
    EXPECT_TRUE(hasEvent(*wave, Bullet::IMPACT1_STEP_PREFIX + std::to_string(step))) << step;
  }
  // Every hit event, the hit-stop and shakes, and the lightning fan are carried by some animation.
  for (size_t i = 0; i < 10; ++i) EXPECT_EQ(events.count(frameEventName[i]), 1u) << frameEventName[i];
  // A set holds a name at most once, so a count of 1 means present, however many animations carry
  // the event.
  for (const char* event : {"at_slow", "at_shake", "at_alwaysshake", "at_bullet_h2_impact6"}) {
    EXPECT_EQ(events.count(event), 1u) << event;
  }
}

}  // namespace
