// The content must hold every armature, animation, bone, picture and decor node that the title,
// the hero introduction, the town and the walking figures name, from the tables those classes use.

#include <gtest/gtest.h>

#include <string>

#include "data/SharedConstants.h"
#include "engine/platform/FileUtils.h"
#include "engine/validate/AssetValidator.h"
#include "front/title/CoverScene.h"
#include "front/title/OpeningEffect.h"
#include "front/title/PlayerScene.h"
#include "front/town/NightSceneryLayer.h"
#include "front/town/NpcHero.h"
#include "front/town/TownScenery.h"

namespace {

TEST(TitleTownAssetNames, EveryNameTheTitleTownAndFiguresUseIsInTheContent) {
  engine::FileUtils::getInstance().setAssetRoot(KIVOTRA_ASSETS_DIR);
  engine::AssetValidator validator;
  // All opening animations must belong to one armature in one file, so a single name missing there
  // is enough to fail.
  for (const char* animation : openingActionName) {
    validator.requireAnimation(CoverScene::OPENING_ARMATURE_FILE, OpeningEffect::ARMATURE_NAME, animation);
  }
  for (const char* file : TownScenery::FIGURE_ARMATURE_FILES) validator.requireFile(file);
  // Hero kinds are 0 and 1. The file name is derived from the armature name, so renaming an
  // armature means renaming its .ExportJson file as well.
  for (int heroID = 0; heroID < 2; ++heroID) {
    const std::string name = NpcHero::armatureName(heroID);
    const std::string file = name + ".ExportJson";
    for (int state : {NpcHero::STATE_STAND, NpcHero::STATE_MOVE}) {
      // The state constant doubles as the index into the hero's action table, so the order of
      // heroActionName and hero2ndActionName has to follow STATE_STAND and STATE_MOVE.
      validator.requireAnimation(file, name, heroID == 0 ? heroActionName[state] : hero2ndActionName[state]);
    }
    // The block bone and the hat bones are the same names for both heroes, while the weapon bones
    // depend on heroID. Each set is checked in that hero's own armature.
    validator.requireBone(file, name, NpcHero::BLOCK_BONE);
    for (const char* bone : NpcHero::HAT_BONES) validator.requireBone(file, name, bone);
    for (const char* bone : NpcHero::weaponBones(heroID)) validator.requireBone(file, name, bone);
  }
  // The weapon pictures are plain files, checked for existence without tying them to a hero or a
  // bone.
  for (size_t i = 0; i < weaponImage10.size(); ++i) validator.requireFile(weaponImage10[i]);
  for (size_t i = 0; i < weaponImage11.size(); ++i) validator.requireFile(weaponImage11[i]);
  for (size_t i = 0; i < weaponImage20.size(); ++i) validator.requireFile(weaponImage20[i]);
  for (size_t i = 0; i < weaponImage20b.size(); ++i) validator.requireFile(weaponImage20b[i]);
  for (const char* picture : PlayerScene::PICTURES) validator.requireFile(picture);
  // The night decor of the town map carries the stars.
  for (int tag : NightSceneryLayer::STAR_TAGS) validator.requireDecorNode("map0002.json", tag, true);
  // Nothing above is asserted on its own; the collected problems are printed in full when the list
  // isn't empty.
  std::vector<std::string> problems = validator.validate();
  EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
}

}  // namespace
