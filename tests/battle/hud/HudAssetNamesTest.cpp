// The content must hold what the HUD, its prompts, the exits and the treasure boxes name, from
// the constants the code uses: every widget of "bui00_1.json" with its button tag (mind "image_4"
// and "Image_5"), the prompt and exit animations with the bone "block", the boxes' "stand" and
// play-once "box", the potion and prompt pictures and the skill icons of both heroes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/hud/GameControlUILayer.h"
#include "battle/hud/MoveButtonEffect.h"
#include "battle/world/Box.h"
#include "battle/world/Exit.h"
#include "data/SharedConstants.h"
#include "data/RecordLookup.h"
#include "data/SkillLoad.h"
#include "engine/armature/ArmatureReader.h"
#include "engine/validate/AssetValidator.h"
#include "support/AssetRootScope.h"

namespace {

using engine::WidgetKind;

// Gathers its requirements first and checks them in one validate() call, so a failure prints the
// whole returned list of problems instead of stopping at the first one.
TEST(HudAssetNames, TheHudLayoutHoldsEveryWidgetAndButtonTag) {
  // Declared before the validator, so it is destroyed after it and the asset root scope covers the
  // whole test.
  testsupport::AssetRootScope assets(KIVOTRA_ASSETS_DIR);
  engine::AssetValidator validator;
  const char* layout = GameControlUILayer::LAYOUT_FILE;
  // The position in this array is the number in the widget's name: tags[0], PAUSE_BUTTON, belongs
  // to "Button_0" and tags[7], CHANGE_IMPACT_BUTTON, to "Button_7". The order therefore matters,
  // and the array must have at least BUTTON_COUNT entries or the loop below reads past its end.
  const int tags[] = {GameControlUILayer::PAUSE_BUTTON,      GameControlUILayer::HP_BUTTON,
                      GameControlUILayer::MP_BUTTON,         GameControlUILayer::HENSHIN_BUTTON,
                      GameControlUILayer::IMPACT_3RD_BUTTON, GameControlUILayer::IMPACT_2ND_BUTTON,
                      GameControlUILayer::IMPACT_1ST_BUTTON, GameControlUILayer::CHANGE_IMPACT_BUTTON};
  for (int i = 0; i < GameControlUILayer::BUTTON_COUNT; ++i) {
    validator.requireWidget(layout, "Button_" + std::to_string(i), WidgetKind::Button, tags[i]);
  }
  validator.requireWidget(layout, "label_0", WidgetKind::Text);
  for (int i = 0; i < 5; ++i) {
    validator.requireWidget(layout, "progressBar_" + std::to_string(i), WidgetKind::LoadingBar);
    validator.requireWidget(layout, "atlasLabel_" + std::to_string(i), WidgetKind::AtlasLabel);
  }
  for (const char* picture : {"image_4", "Image_5", "Image_6", "Image_7"}) {
    validator.requireWidget(layout, picture, WidgetKind::Image);
  }
  for (const char* file : {GameControlUILayer::HP_POTION_PICTURE, GameControlUILayer::MP_POTION_PICTURE,
                           GameControlUILayer::PROMPT_BUTTON_PICTURE}) {
    validator.requireFile(file);
  }
  std::vector<std::string> problems = validator.validate();
  EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
}

TEST(HudAssetNames, SkillIconsOfBothHeroesExist) {
  testsupport::AssetRootScope assets(KIVOTRA_ASSETS_DIR);
  // The lookups below search the records this call loads, so the test stops here if loading fails.
  ASSERT_TRUE(SkillLoad::getInstance()->loadJson());
  engine::AssetValidator validator;
  for (int kind = 0; kind < 2; ++kind) {
    // Each hero has two pages of skills with consecutive ids, starting at that hero's
    // FIRST_SKILL_ID. With 4 skills a page, n would run from 0 to 7.
    for (int n = 0; n < 2 * GameControlUILayer::SKILLS_PER_PAGE; ++n) {
      const SkillBase* skill = findRecordById(*SkillLoad::getInstance(), GameControlUILayer::FIRST_SKILL_ID[kind] + n);
      // Must be fatal, because the next line dereferences the record. The message gives the hero
      // index and the offset of the missing id.
      ASSERT_NE(skill, nullptr) << kind << " " << n;
      validator.requireFile(skill->iconId);
    }
  }
  std::vector<std::string> problems = validator.validate();
  EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
}

// True only when the file can be read and the named armature holds the animation with its loop
// flag off. An unreadable file or a missing name also gives false, so a failure here does not by
// itself mean that the animation loops.
bool playsOnce(const char* file, const char* armature, const char* animation) {
  auto armatures = engine::ArmatureReader::readFile(file);
  if (!armatures) return false;
  for (const engine::ArmatureDataPtr& data : *armatures) {
    if (data->name != armature) continue;
    for (const engine::AnimationData& played : data->animations) {
      if (played.name == animation) return !played.loop;
    }
  }
  return false;
}

TEST(HudAssetNames, PromptsExitsAndBoxesHoldTheirAnimationsAndBones) {
  testsupport::AssetRootScope assets(KIVOTRA_ASSETS_DIR);
  engine::AssetValidator validator;
  for (const char* animation : MoveButtonActionName) {
    validator.requireAnimation(MoveButtonEffect::ARMATURE_FILE, MoveButtonEffect::ARMATURE_NAME, animation);
  }
  for (const char* animation : Exit::EXIT_ACTION_NAME) {
    validator.requireAnimation(Exit::ARMATURE_FILE, Exit::ARMATURE_NAME, animation);
  }
  validator.requireBone(Exit::ARMATURE_FILE, Exit::ARMATURE_NAME, Exit::BLOCK_BONE);
  // Each entry serves as both file stem and armature name: the armature X is looked for in
  // "X.ExportJson".
  for (const char* box : Box::BOX_ARMATURES) {
    const std::string file = std::string(box) + ".ExportJson";
    validator.requireAnimation(file, box, boxActionName[0]);
    validator.requireAnimation(file, box, boxActionName[1]);
    validator.requireBone(file, box, Box::BLOCK_BONE);
    // Only the first action must not loop; the second just has to exist. A failed expectation lets
    // the remaining boxes be checked too.
    EXPECT_TRUE(playsOnce(file.c_str(), box, boxActionName[0])) << box;
  }
  std::vector<std::string> problems = validator.validate();
  EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
}

}  // namespace
