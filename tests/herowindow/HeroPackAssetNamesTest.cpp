// The content must hold every layout, widget, tag, armature, bone and animation the hero window
// looks up.

#include <gtest/gtest.h>

#include <string>

#include "battle/effects/UIEffect.h"
#include "engine/platform/FileUtils.h"
#include "engine/validate/AssetValidator.h"
#include "front/town/NpcHero.h"
#include "herowindow/HeroPack.h"

namespace {

using engine::WidgetKind;

std::string numbered(const char* stem, int number) { return stem + std::to_string(number); }

// Both ends are included: 8 to 11 requires four widgets, stem8 through stem11. No tag is checked,
// so buttons whose tag matters need their own call.
void requireNumbered(engine::AssetValidator& validator, const char* file, const char* stem, int first, int last,
                     WidgetKind kind) {
  for (int n = first; n <= last; ++n) validator.requireWidget(file, numbered(stem, n), kind);
}

// Gathers all requirements first and checks them in one go at the end, so a single run lists every
// missing name.
TEST(HeroPackAssetNames, EveryNameTheHeroWindowUsesIsInTheContent) {
  engine::FileUtils::getInstance().setAssetRoot(KIVOTRA_ASSETS_DIR);
  engine::AssetValidator validator;

  const char* main = HeroPack::MAIN_FILE;
  // The index is the number in the button's name: Button_2 must carry tag 38. The tags have gaps
  // (37 and 40 are absent), so they are listed and not calculated. If MAIN_BUTTONS grows without a
  // new entry here, the added places are filled with 0 and the check asks for tag 0.
  const int mainTags[HeroPack::MAIN_BUTTONS] = {35, 36, 38, 39, 41, 43, 45, 47, 48, 49, 50, 51, 52, 53};
  for (int i = 0; i < HeroPack::MAIN_BUTTONS; ++i) {
    validator.requireWidget(main, numbered("Button_", i), WidgetKind::Button, mainTags[i]);
  }
  requireNumbered(validator, main, "image_", 8, 11, WidgetKind::Image);
  // "Image_" and "image_" are different stems, so both ranges are needed.
  requireNumbered(validator, main, "Image_", 0, 3, WidgetKind::Image);
  validator.requireWidget(main, HeroPack::STONE_BAR, WidgetKind::Image);
  for (const char* digits : {"atlasLabel_0", "atlasLabel_1", "AtlasLabel_0", "AtlasLabel_1"}) {
    validator.requireWidget(main, digits, WidgetKind::AtlasLabel);
  }
  validator.requireWidget(main, "textField_0", WidgetKind::TextField);
  validator.requireWidget(main, "textField_1", WidgetKind::TextField);

  validator.requireWidget(HeroPack::CARDS_FILE, "Image_1", WidgetKind::Image);
  requireNumbered(validator, HeroPack::CARDS_FILE, "image_", 7, 10, WidgetKind::Image);
  validator.requireWidget(HeroPack::CARDS_FILE, "atlasLabel_0", WidgetKind::AtlasLabel);

  validator.requireWidget(HeroPack::ATTRIBUTES_FILE, "ScrollView_0", WidgetKind::ScrollView);
  requireNumbered(validator, HeroPack::ATTRIBUTES_FILE, "image_", 9, 10, WidgetKind::Image);
  requireNumbered(validator, HeroPack::ATTRIBUTES_FILE, "label_", 0, 34, WidgetKind::Text);

  const char* skills = HeroPack::SKILLS_FILE;
  validator.requireWidget(skills, "PagetView_0", WidgetKind::PageView);
  validator.requireWidget(skills, "atlasLabel_0", WidgetKind::AtlasLabel);
  for (int s = 0; s < HeroPack::SKILL_COUNT; ++s) {
    const int page = s / HeroPack::SKILLS_PER_PAGE;
    const int place = s % HeroPack::SKILLS_PER_PAGE;
    // Each skill takes a block of seven pictures, of which the second is not required: skill 1
    // needs subimage_7 and subimage_9 to subimage_13, but not subimage_8.
    for (int k : {0, 2, 3, 4, 5, 6}) validator.requireWidget(skills, numbered("subimage_", 7 * s + k), WidgetKind::Image);
    // Three labels per skill: skill 2 needs sublabel_6 to sublabel_8.
    requireNumbered(validator, skills, "sublabel_", 3 * s, 3 * s + 2, WidgetKind::Text);
    validator.requireWidget(skills, numbered("subatlasLabel_", s), WidgetKind::AtlasLabel);
    // Select and upgrade buttons share one number series, while their tags start from separate
    // bases and use the same page and place. With three skills to a page, skill 4 is place 1 of
    // page 1: its select button is 6 + 1 = subButton_7 and its upgrade button is 4 + 3 + 3 =
    // subButton_10.
    validator.requireWidget(skills, numbered("subButton_", 6 * page + place), WidgetKind::Button,
                            HeroPack::SELECT_TAG_BASE + HeroPack::TAGS_PER_PAGE * page + place);
    validator.requireWidget(skills, numbered("subButton_", s + 3 * page + 3), WidgetKind::Button,
                            HeroPack::UPGRADE_TAG_BASE + HeroPack::TAGS_PER_PAGE * page + place);
  }
  requireNumbered(validator, skills, "image_", 9, 12, WidgetKind::Image);
  requireNumbered(validator, skills, "Image_", 1, 3, WidgetKind::Image);
  requireNumbered(validator, skills, "label_", 0, 5, WidgetKind::Text);

  const char* list = HeroPack::LIST_FILE;
  validator.requireWidget(list, "listView_0", WidgetKind::ListView);
  validator.requireWidget(list, "Button_0", WidgetKind::Button, HeroPack::LIST_CLOSE_TAG);
  validator.requireWidget(list, "button_0", WidgetKind::Button, HeroPack::LIST_CONFIRM_TAG);
  // Required by name alone, unlike the two buttons above, whose tags are checked as well.
  validator.requireWidget(list, "subButton_0", WidgetKind::Button);
  for (const char* image : {"Image_0", "subimage_0", "subimage_13", "subimage_3", "image_3"}) {
    validator.requireWidget(list, image, WidgetKind::Image);
  }
  // The same numbers, 8 to 12, occur under both stems; they are separate widgets.
  requireNumbered(validator, list, "subimage_", 8, 12, WidgetKind::Image);
  requireNumbered(validator, list, "image_", 8, 12, WidgetKind::Image);
  validator.requireWidget(list, "sublabel_0", WidgetKind::Text);
  validator.requireWidget(list, "label_0", WidgetKind::Text);
  requireNumbered(validator, list, "label_", 3, 13, WidgetKind::Text);

  // Only the one animation picked by STAR_EFFECT_INDEX is required, not the whole table of marks.
  validator.requireAnimation(HeroPack::EFFECT_ARMATURE_FILE, HeroPack::EFFECT_ARMATURE,
                             UIEffect::MARK_ANIMATIONS[HeroPack::STAR_EFFECT_INDEX]);
  for (int kind = 0; kind < 2; ++kind) {
    // The armature's name is also its file name without the ending, so one string serves for both.
    const std::string name = NpcHero::armatureName(kind);
    for (const char* animation : previewActionName[static_cast<size_t>(kind)]) {
      validator.requireAnimation(name + ".ExportJson", name, animation);
    }
    // The weapon bones depend on the hero kind; the hat bones below are one list required of both
    // armatures.
    for (const char* bone : NpcHero::weaponBones(kind)) validator.requireBone(name + ".ExportJson", name, bone);
    for (const char* bone : NpcHero::HAT_BONES) validator.requireBone(name + ".ExportJson", name, bone);
  }

  // On failure the printed list holds all problems found.
  std::vector<std::string> problems = validator.validate();
  EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
}

}  // namespace
