// The content must hold every layout, widget, tag, armature, movement and picture that the prize
// draws look up.

#include <gtest/gtest.h>

#include <string>

#include "data/GemLoad.h"
#include "data/RecordLookup.h"
#include "data/TownDataStartup.h"
#include "engine/platform/FileUtils.h"
#include "engine/validate/AssetValidator.h"
#include "herowindow/LotteryAward.h"
#include "herowindow/LotteryDraw.h"
#include "herowindow/LotteryOne.h"
#include "herowindow/LotteryTen.h"

namespace {

using engine::WidgetKind;

// Joins stem and number without padding: "image_" and 3 give "image_3".
std::string numbered(const char* stem, int number) { return stem + std::to_string(number); }

// The require calls only collect what is needed; validate() at the end checks it all and returns
// the problems as a list, so one run reports every missing name together. Only a prize without a
// gem record stops the test early.
TEST(DrawsAssetNames, EveryNameTheDrawsUseIsInTheContent) {
  engine::FileUtils::getInstance().setAssetRoot(KIVOTRA_ASSETS_DIR);
  // Must come after the asset root is set and before the prize loop, which looks gems up in the
  // loaded tables.
  TownDataStartup::loadTables();
  engine::AssetValidator validator;

  const char* award = LotteryAward::LAYOUT_FILE;
  // Buttons are required with their tag as well as their name, so a layout that keeps the name but
  // renumbers the tag fails too. Case counts: "Button_0" and "button_0" are two widgets with
  // different tags.
  validator.requireWidget(award, "Button_0", WidgetKind::Button, LotteryAward::CLOSE_TAG);
  validator.requireWidget(award, "Button_1", WidgetKind::Button, LotteryAward::TAB_0_TAG);
  validator.requireWidget(award, "Button_2", WidgetKind::Button, LotteryAward::TAB_1_TAG);
  validator.requireWidget(award, "button_0", WidgetKind::Button, LotteryAward::GEMS_10_TAG);
  validator.requireWidget(award, "button_1", WidgetKind::Button, LotteryAward::GEMS_1_TAG);
  validator.requireWidget(award, "button_2", WidgetKind::Button, LotteryAward::MONEY_10_TAG);
  validator.requireWidget(award, "Panel_1", WidgetKind::Panel);
  for (int n = 0; n < 3; ++n) validator.requireWidget(award, numbered("atlasLabel_", n), WidgetKind::AtlasLabel);
  for (int n = 0; n < 6; ++n) validator.requireWidget(award, numbered("image_", n), WidgetKind::Image);
  for (const char* file : {LotteryAward::DIAMOND_CHEST_FILE, LotteryAward::GOLD_CHEST_FILE}) validator.requireFile(file);
  validator.requireAnimation(LotteryAward::DIAMOND_CHEST_FILE, LotteryAward::DIAMOND_CHEST, LotteryAward::CHEST_MOVEMENT);
  validator.requireAnimation(LotteryAward::GOLD_CHEST_FILE, LotteryAward::GOLD_CHEST, LotteryAward::CHEST_MOVEMENT);
  validator.requireAnimation(LotteryTen::EFFECT_FILE, LotteryTen::EFFECT_ARMATURE, LotteryTen::COMMON_MOVEMENT);
  validator.requireAnimation(LotteryTen::EFFECT_FILE, LotteryTen::EFFECT_ARMATURE, LotteryTen::RARE_MOVEMENT);

  const char* ten = LotteryTen::LAYOUT_FILE;
  validator.requireWidget(ten, "Button_0", WidgetKind::Button, LotteryTen::SKIP_TAG);
  validator.requireWidget(ten, "Button_1", WidgetKind::Button, LotteryTen::AGAIN_DIAMOND_TAG);
  validator.requireWidget(ten, "Button_2", WidgetKind::Button, LotteryTen::AGAIN_GOLD_TAG);
  validator.requireWidget(ten, "Button_3", WidgetKind::Button, LotteryTen::CLOSE_TAG);
  // Each slot owns one container, two pictures and one label. The pictures are numbered in threes
  // and the first of each three is not asked for: slot 2 needs image_7, image_8 and label_2, but
  // not image_6.
  for (int slot = 0; slot < LOTTERY_TEN_SLOTS; ++slot) {
    validator.requireWidget(ten, numbered("Image_", LotteryTen::FIRST_SLOT_CONTAINER + slot), WidgetKind::Image);
    validator.requireWidget(ten, numbered("image_", 3 * slot + 1), WidgetKind::Image);
    validator.requireWidget(ten, numbered("image_", 3 * slot + 2), WidgetKind::Image);
    validator.requireWidget(ten, numbered("label_", slot), WidgetKind::Text);
  }
  // These pictures belong to no slot, so the loop above does not reach them by its slot numbering
  // and they are named singly.
  for (const char* name : {"Image_13", "image_31", "image_32"}) validator.requireWidget(ten, name, WidgetKind::Image);
  for (const char* name : {"atlasLabel_0", "atlasLabel_1"}) validator.requireWidget(ten, name, WidgetKind::AtlasLabel);

  const char* one = LotteryOne::LAYOUT_FILE;
  validator.requireWidget(one, "Button_0", WidgetKind::Button, LotteryOne::CLOSE_TAG);
  validator.requireWidget(one, "Button_1", WidgetKind::Button, LotteryOne::CLOSE_TAG_2);
  for (const char* name : {"image_1", "image_2"}) validator.requireWidget(one, name, WidgetKind::Image);
  validator.requireWidget(one, "label_0", WidgetKind::Text);

  // Every prize's icon and every grade frame a draw can show.
  for (const LotteryGradePool& pool : lotteryGradePools) {
    // Walks the pools themselves, so a prize added to a pool is checked here without a change to
    // the test.
    for (int row = 0; row < pool.size; ++row) {
      const LotteryPoolRow& prize = pool.rows[static_cast<size_t>(row)];
      const GemBase* gem = findRecordById(*GemLoad::getInstance(), prize.goodsId);
      // Has to be an ASSERT: the next line reads the gem's icon, and a null gem would crash the
      // run instead of naming the missing id.
      ASSERT_NE(gem, nullptr) << "no gem " << prize.goodsId;
      validator.requireFile(gem->iconId);
    }
  }
  // Only the grade changes from pass to pass; the other two values just fill the draw. Grades run
  // from 0 to DRAW_GRADES - 1.
  for (int grade = 0; grade < DRAW_GRADES; ++grade) validator.requireFile(LotteryDraw::frameImage({1, 9001, grade}));

  // An empty list means all was found; otherwise the whole list is printed with the failure.
  std::vector<std::string> problems = validator.validate();
  EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
}

}  // namespace
