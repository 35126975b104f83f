// The content must hold every file, armature, animation, layer and decor file that the front-end
// classes name, taken from the same tables the classes use.

#include <gtest/gtest.h>

#include "engine/platform/FileUtils.h"
#include "engine/validate/AssetValidator.h"
#include "front/common/FadeTips.h"
#include "front/common/GameMap.h"
#include "front/common/SlidingEffect.h"
#include "front/town/Firefly.h"

namespace {

TEST(FrontAssetNames, EveryNameTheFrontEndUsesIsInTheContent) {
  engine::FileUtils::getInstance().setAssetRoot(KIVOTRA_ASSETS_DIR);
  engine::AssetValidator validator;
  validator.requireFile(FadeTips::PICTURE);
  for (const char* animation : SlidingEffectActionName) {
    validator.requireAnimation(SlidingEffect::ARMATURE_FILE, SlidingEffect::ARMATURE_NAME, animation);
  }
  for (const char* animation : Firefly::ANIMATION_NAMES) {
    validator.requireAnimation(Firefly::ARMATURE_FILE, Firefly::ARMATURE_NAME, animation);
  }
  const std::string townMap = std::string(GameMap::TOWN_MAP_NAME) + ".tmx";
  validator.requireMap(townMap);
  for (const char* layer : {GameMap::BASE_LAYER_NAME, GameMap::LADDER_LAYER_NAME, GameMap::BLOCK_LAYER_NAME}) {
    validator.requireLayer(townMap, layer);
  }
  for (bool night : {false, true}) validator.requireFile(GameMap::decorFileName(0, 1, night));
  std::vector<std::string> problems = validator.validate();
  EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
}

}  // namespace
