// The content must hold what the status nodes name: the hit-stop "at_slow" with "Animation1"
// played once (its end wakes the fight), every aura of "bufflist", the status marks of "debuff"
// with the flame and the ice mark played once (their ends remove them), and the transformation
// backdrop's picture.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/armature/ArmatureReader.h"
#include "engine/validate/AssetValidator.h"
#include "hero/AtSlow.h"
#include "hero/Buff.h"
#include "hero/Debuff.h"
#include "hero/HeroBunshinBackgroundLayer.h"
#include "support/AssetRootScope.h"

namespace {

const engine::AnimationData* findAnimation(const engine::ArmatureData& armature, const std::string& name) {
  for (const engine::AnimationData& animation : armature.animations) {
    if (animation.name == name) return &animation;
  }
  return nullptr;
}

bool playsOnce(const std::string& armatureName, const std::string& animationName) {
  auto armatures = engine::ArmatureReader::readFile(armatureName + ".ExportJson");
  if (!armatures || armatures->empty()) return false;
  const engine::AnimationData* animation = findAnimation(*armatures->front(), animationName);
  return animation != nullptr && !animation->loop;
}

TEST(StatusAssetNames, StatusArmaturesHoldEveryAnimationTheNodesPlay) {
  testsupport::AssetRootScope assets(KIVOTRA_ASSETS_DIR);
  engine::AssetValidator validator;
  validator.requireAnimation("at_slow.ExportJson", AtSlow::ARMATURE_NAME, AtSlow::ANIMATION);
  for (const char* aura : Buff::buffActionName) validator.requireAnimation("bufflist.ExportJson", Buff::ARMATURE_NAME, aura);
  for (const char* mark : Debuff::debuffActionName) {
    validator.requireAnimation("debuff.ExportJson", Debuff::ARMATURE_NAME, mark);
  }
  validator.requireFile(HeroBunshinBackgroundLayer::PICTURE);
  const std::vector<std::string> problems = validator.validate();
  EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);

  EXPECT_TRUE(playsOnce(AtSlow::ARMATURE_NAME, AtSlow::ANIMATION));
  EXPECT_TRUE(playsOnce(Debuff::ARMATURE_NAME, Debuff::debuffActionName[DEBUFF_BURN]));
  EXPECT_TRUE(playsOnce(Debuff::ARMATURE_NAME, Debuff::debuffActionName[DEBUFF_FREEZE]));
}

}  // namespace
