// The content must hold every layout widget, armature animation, bone and picture that the battle
// world and its effects name, from the constants they use; the effects whose completion moves
// the room flow on or removes them must play once, and the effect armatures hold their
// animations in the index order they are asked for by. The room maps are checked with the stage
// table that names them (tests/data).

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "battle/effects/BossDieEffect.h"
#include "battle/effects/DigitalEffect.h"
#include "battle/effects/RareBossAppear.h"
#include "battle/effects/UIEffect.h"
#include "battle/world/GameLayer.h"
#include "engine/armature/ArmatureReader.h"
#include "engine/platform/Log.h"
#include "engine/scene/TextureInfoCache.h"
#include "engine/validate/AssetValidator.h"
#include "support/AssetRootScope.h"

namespace {

struct EffectSet {
  int type;
  std::span<const char* const> animations;
  // Indexes whose completion ends the effect.
  std::vector<int> playOnce;
};

const std::vector<EffectSet>& effectSets() {
  static const std::vector<EffectSet> all = {
      {UIEffect::TYPE_MARK, UIEffect::MARK_ANIMATIONS, {0, 1, 3}},
      {UIEffect::TYPE_PICKUP, UIEffect::PICKUP_ANIMATIONS, {}},
      {UIEffect::TYPE_BANNER, UIEffect::BANNER_ANIMATIONS, {0, 1}},
      {UIEffect::TYPE_BOSS_BANNER, UIEffect::BOSS_BANNER_ANIMATIONS, {0, 1}},
  };
  return all;
}

std::string armatureOf(int type) { return engine::formatString(UIEffect::ARMATURE_FORMAT, type); }

const engine::AnimationData* findAnimation(const std::string& armatureName, const std::string& animation,
                                           std::vector<std::string>* order = nullptr) {
  static std::vector<engine::ArmatureDataPtr> keep;
  auto armatures = engine::ArmatureReader::readFile(armatureName + ".ExportJson");
  if (!armatures) return nullptr;
  for (const engine::ArmatureDataPtr& armature : *armatures) {
    if (armature->name != armatureName) continue;
    keep.push_back(armature);
    const engine::AnimationData* found = nullptr;
    for (const engine::AnimationData& entry : armature->animations) {
      if (order != nullptr) order->push_back(entry.name);
      if (entry.name == animation) found = &entry;
    }
    return found;
  }
  return nullptr;
}

TEST(BattleAssetNames, BossPanelEffectsAndPicturesHoldWhatTheBattleNames) {
  testsupport::AssetRootScope assets(KIVOTRA_ASSETS_DIR);
  engine::AssetValidator validator;
  validator.requireWidget(GameLayer::BOSS_PANEL_LAYOUT, GameLayer::BOSS_TITLE_LABEL, engine::WidgetKind::Text);
  validator.requireWidget(GameLayer::BOSS_PANEL_LAYOUT, GameLayer::BOSS_NAME_LABEL, engine::WidgetKind::Text);
  for (const EffectSet& set : effectSets()) {
    const std::string armature = armatureOf(set.type);
    for (const char* animation : set.animations) validator.requireAnimation(armature + ".ExportJson", armature, animation);
  }
  validator.requireBone("uef02.ExportJson", "uef02", UIEffect::BLOCK_BONE);
  validator.requireAnimation("bossdie.ExportJson", BossDieEffect::ARMATURE_NAME, BossDieEffect::ANIMATION);
  validator.requireAnimation("rarebossappear.ExportJson", RareBossAppear::ARMATURE_NAME, RareBossAppear::ANIMATION);
  for (const char* picture : {GameLayer::COMBO_BACKGROUND, GameLayer::COMBO_WORD, DigitalEffect::HIT_STRIP,
                              DigitalEffect::COMBO_POP_STRIP, DigitalEffect::COMBO_REST_STRIP}) {
    validator.requireFile(picture);
  }
  std::vector<std::string> problems = validator.validate();
  EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
}

TEST(BattleAssetNames, EffectArmaturesHoldTheirAnimationsInIndexOrderAndThoseThatEndPlayOnce) {
  testsupport::AssetRootScope assets(KIVOTRA_ASSETS_DIR);
  for (const EffectSet& set : effectSets()) {
    const std::string armature = armatureOf(set.type);
    SCOPED_TRACE(armature);
    std::vector<std::string> order;
    ASSERT_NE(findAnimation(armature, set.animations[0], &order), nullptr);
    EXPECT_EQ(order, std::vector<std::string>(set.animations.begin(), set.animations.end()));
    for (int index : set.playOnce) {
      const engine::AnimationData* animation = findAnimation(armature, set.animations[static_cast<size_t>(index)]);
      ASSERT_NE(animation, nullptr);
      EXPECT_FALSE(animation->loop) << animation->name;
    }
  }
  for (const auto& [armature, animation] : {std::pair{BossDieEffect::ARMATURE_NAME, BossDieEffect::ANIMATION},
                                            std::pair{RareBossAppear::ARMATURE_NAME, RareBossAppear::ANIMATION}}) {
    const engine::AnimationData* found = findAnimation(armature, animation);
    ASSERT_NE(found, nullptr) << armature;
    EXPECT_FALSE(found->loop) << armature;
  }
}

TEST(BattleAssetNames, DigitStripsHoldTenCellsOfTheirSize) {
  testsupport::AssetRootScope assets(KIVOTRA_ASSETS_DIR);
  struct Strip {
    const char* file;
    int cellWidth;
    int cellHeight;
  };
  for (const Strip& strip : {Strip{DigitalEffect::HIT_STRIP, DigitalEffect::HIT_CELL_WIDTH, DigitalEffect::HIT_CELL_HEIGHT},
                             Strip{DigitalEffect::COMBO_POP_STRIP, DigitalEffect::COMBO_POP_CELL_WIDTH,
                                   DigitalEffect::COMBO_POP_CELL_HEIGHT},
                             Strip{DigitalEffect::COMBO_REST_STRIP, DigitalEffect::COMBO_REST_CELL_WIDTH,
                                   DigitalEffect::COMBO_REST_CELL_HEIGHT}}) {
    const engine::Texture* texture = engine::TextureInfoCache::getInstance().getTexture(strip.file);
    ASSERT_NE(texture, nullptr) << strip.file;
    EXPECT_EQ(texture->getContentSize(), engine::Size(10.0f * strip.cellWidth, static_cast<float>(strip.cellHeight)))
        << strip.file;
  }
}

}  // namespace
