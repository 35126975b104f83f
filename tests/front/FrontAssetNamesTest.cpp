// The content must hold every file, armature, animation, layer and decor file that the front-end
// classes name, taken from the same tables the classes use.

#include <gtest/gtest.h>

#include "engine/platform/FileUtils.h"
#include "engine/validate/AssetValidator.h"
#include "front/FadeTips.h"
#include "front/SlidingEffect.h"

namespace {

TEST(FrontAssetNames, EveryNameTheFrontEndUsesIsInTheContent) {
  engine::FileUtils::getInstance().setAssetRoot(KIVOTRA_ASSETS_DIR);
  engine::AssetValidator validator;
  validator.requireFile(FadeTips::PICTURE);
  for (const char* animation : SlidingEffectActionName) {
    validator.requireAnimation(SlidingEffect::ARMATURE_FILE, SlidingEffect::ARMATURE_NAME, animation);
  }
  std::vector<std::string> problems = validator.validate();
  EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
}

}  // namespace
