// The content must hold every layout widget and armature animation that the battle world names,
// from the constants it uses; the banners whose completion moves the room flow on must play
// once. The room maps are checked with the stage table that names them (tests/data).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/world/GameLayer.h"
#include "engine/armature/ArmatureReader.h"
#include "engine/validate/AssetValidator.h"
#include "support/AssetRootScope.h"

namespace {

struct Banner {
  const char* file;
  const char* armature;
  const char* animation;
};

const std::vector<Banner>& banners() {
  static const std::vector<Banner> all = {
      {"uef03.ExportJson", GameLayer::START_BANNER_ARMATURE, GameLayer::GAME_START_ANIMATION},
      {"uef03.ExportJson", GameLayer::START_BANNER_ARMATURE, GameLayer::GAME_CLEAR_ANIMATION},
      {"uef04.ExportJson", GameLayer::BOSS_BANNER_ARMATURE, GameLayer::BOSS_APPEAR_ANIMATION},
      {"uef04.ExportJson", GameLayer::BOSS_BANNER_ARMATURE, GameLayer::RARE_BOSS_APPEAR_ANIMATION},
      {"rarebossappear.ExportJson", GameLayer::HIDDEN_BOSS_ARMATURE, GameLayer::HIDDEN_BOSS_ANIMATION},
  };
  return all;
}

TEST(BattleAssetNames, BossPanelAndBannersHoldWhatTheBattleNames) {
  testsupport::AssetRootScope assets(KIVOTRA_ASSETS_DIR);
  engine::AssetValidator validator;
  validator.requireWidget(GameLayer::BOSS_PANEL_LAYOUT, GameLayer::BOSS_TITLE_LABEL, engine::WidgetKind::Text);
  validator.requireWidget(GameLayer::BOSS_PANEL_LAYOUT, GameLayer::BOSS_NAME_LABEL, engine::WidgetKind::Text);
  for (const Banner& banner : banners()) validator.requireAnimation(banner.file, banner.armature, banner.animation);
  std::vector<std::string> problems = validator.validate();
  EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
}

TEST(BattleAssetNames, BannersPlayOnce) {
  testsupport::AssetRootScope assets(KIVOTRA_ASSETS_DIR);
  for (const Banner& banner : banners()) {
    SCOPED_TRACE(std::string(banner.armature) + " " + banner.animation);
    auto armatures = engine::ArmatureReader::readFile(banner.file);
    ASSERT_TRUE(armatures);
    bool found = false;
    for (const engine::ArmatureDataPtr& armature : *armatures) {
      if (armature->name != banner.armature) continue;
      for (const engine::AnimationData& animation : armature->animations) {
        if (animation.name != banner.animation) continue;
        found = true;
        EXPECT_FALSE(animation.loop);
      }
    }
    EXPECT_TRUE(found);
  }
}

}  // namespace
