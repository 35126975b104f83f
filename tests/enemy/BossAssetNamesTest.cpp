// The content must hold what the boss names: the armature of every "enemyboss.json" row and every
// boss armature the battle world loads into a room, each with the
// 19 state animations (played once but walking and falling, since the AI counts or waits for
// their ends), its three boxes, the strikes on its attacks, the dash steps of "attack2" and the
// knock-back steps of its reactions.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/BossLoad.h"
#include "battle/world/GameLayer.h"
#include "data/SharedConstants.h"
#include "enemy/Boss.h"
#include "enemy/Enemy.h"
#include "engine/armature/ArmatureReader.h"
#include "engine/validate/AssetValidator.h"
#include "support/AssetRootScope.h"

namespace {

// Counts exact name matches, so callers can tell a missing event from a duplicated one.
size_t countEvents(const engine::AnimationData& animation, const std::string& name) {
  size_t count = 0;
  for (const engine::FrameEventData& event : animation.events) count += event.name == name ? 1 : 0;
  return count;
}

TEST(BossAssetNames, BossArmaturesHoldTheirAnimationsBoxesAndEvents) {
  testsupport::AssetRootScope assets(KIVOTRA_ASSETS_DIR);
  BossLoad::getInstance()->loadJson();
  // The set merges names found both in the table and in the battle world's list, so each armature
  // is checked once.
  std::set<std::string> names;
  for (const auto& record : *BossLoad::getInstance()) names.insert(record->jason);
  // An empty set would let every loop below pass without checking anything.
  ASSERT_FALSE(names.empty());
  const std::string extension = ".ExportJson";
  for (const std::string file : GameLayer::BOSS_AND_BOX_FILES) {
    if (file.rfind("box", 0) == 0) continue;
    // Cuts the extension off: "eb01.ExportJson" has 15 characters, less 11 leaves "eb01". Entries
    // that are not boxes must therefore end in it.
    names.insert(file.substr(0, file.size() - extension.size()));
  }
  // The validator gathers all requirements first and reports every problem together.
  engine::AssetValidator validator;
  for (const std::string& name : names) {
    const std::string file = name + ".ExportJson";
    for (const char* animation : bossActionName) validator.requireAnimation(file, name, animation);
    for (const char* bone : {"block", "ignore", "hit"}) validator.requireBone(file, name, bone);
  }
  std::vector<std::string> problems = validator.validate();
  EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);

  struct Reaction {
    const char* animation;
    const char* prefix;
    size_t steps;
  };
  // Step counts come from the knock-back tables the game uses, so lengthening one demands a new
  // event in the matching animation.
  const Reaction reactions[] = {{"normal", Enemy::NORMAL_OFFSET_EVENT, bossKnockbackNormal.size()},
                                {"blast", Enemy::BLAST_OFFSET_EVENT, bossKnockbackBlast.size()},
                                {"highblast", Enemy::HIGHBLAST_OFFSET_EVENT, bossKnockbackHighblast.size()},
                                {"pursuit", Enemy::PURSUIT_OFFSET_EVENT, bossKnockbackPursuit.size()}};
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    auto armatures = engine::ArmatureReader::readFile(name + ".ExportJson");
    ASSERT_TRUE(armatures && !armatures->empty());
    const engine::ArmatureData& armature = *armatures->front();
    // A missing animation is recorded as a failure and the first one is returned in its place, so
    // the remaining checks still run.
    auto find = [&](const std::string& action) -> const engine::AnimationData& {
      for (const engine::AnimationData& animation : armature.animations) {
        if (animation.name == action) return animation;
      }
      ADD_FAILURE() << "no animation " << action;
      return armature.animations.front();
    };
    for (const char* state : bossActionName) {
      const std::string action = state;
      EXPECT_EQ(find(action).loop, action == "move" || action == "flydown") << action;
    }
    size_t knockbackEvents = 0;
    for (const Reaction& reaction : reactions) {
      for (size_t step = 0; step < reaction.steps; ++step) {
        // Steps are numbered from 0 and the number is part of the event name; each must occur
        // exactly once.
        const std::string event = reaction.prefix + std::to_string(step);
        EXPECT_EQ(countEvents(find(reaction.animation), event), 1u) << event;
        ++knockbackEvents;
      }
    }
    // Counts the steps checked, not the events found. It catches a shortened knock-back table,
    // which would otherwise just mean fewer checks.
    EXPECT_EQ(knockbackEvents, 28u);
    // Dash steps share one event name without a number, so their total is compared instead.
    EXPECT_EQ(countEvents(find("attack2"), attackOffsetEventName), static_cast<size_t>(Boss::DASH_STEPS));
    for (const char* attack : {"attack1", "attack2", "attack4", "attack5", "attack"})
      EXPECT_EQ(countEvents(find(attack), attackRectName[0]), 1u) << attack;
    // These two attacks strike with the second rectangle name; the ones above use the first.
    for (const char* attack : {"attack3", "attack6"}) EXPECT_EQ(countEvents(find(attack), attackRectName[1]), 1u) << attack;
  }
}

}  // namespace
