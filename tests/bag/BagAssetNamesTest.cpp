// The content must hold every layout, widget, tag, font, effect and picture the bag looks up, and a
// picture for every "iconId" that a record of the goods and skill tables names.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "bag/Backpack.h"
#include "bag/GoodsGrid.h"
#include "bag/SellDialog.h"
#include "battle/effects/UIEffect.h"
#include "data/ChipLoad.h"
#include "data/EquipLoad.h"
#include "data/GemLoad.h"
#include "data/ItemLoad.h"
#include "data/SkillLoad.h"
#include "data/TownDataStartup.h"
#include "engine/platform/FileUtils.h"
#include "engine/validate/AssetValidator.h"

namespace {

using engine::WidgetKind;

// Appends the number in plain decimal without padding, so numbered("Button_", 3) gives "Button_3".
// std::to_string supplies the std::string that makes the + a concatenation instead of pointer
// arithmetic on stem.
std::string numbered(const char* stem, int number) { return stem + std::to_string(number); }

// The equipment panel and the strengthening layout carry the same star names, so one helper asks
// for them in either file, as images without a tag.
void requireStars(engine::AssetValidator& validator, const char* file) {
  for (const char* star : Backpack::SMALL_STARS) validator.requireWidget(file, star, WidgetKind::Image);
  validator.requireWidget(file, Backpack::BIG_STAR, WidgetKind::Image);
}

// Both bounds are included: 3 and 12 ask for the ten texts label_3 to label_12, and equal bounds
// such as 0 and 0 ask for a single label.
void requireLabels(engine::AssetValidator& validator, const char* file, int first, int last) {
  for (int n = first; n <= last; ++n) validator.requireWidget(file, numbered("label_", n), WidgetKind::Text);
}

// The pictures named by a table; the grades of the goods that the bag frames.
template <class Load, bool framed>
void requireIcons(engine::AssetValidator& validator, std::set<int>& grades) {
  // The table singleton must be loaded before this runs. An empty table adds no requirement and
  // raises no error here.
  for (const auto& row : *Load::getInstance()) {
    validator.requireFile(row->iconId);
    // With framed false the statement is discarded at compile time, so grades stays untouched and
    // the row type need not have a grade. The set folds repeated grades into one entry.
    if constexpr (framed) grades.insert(row->grade);
  }
}

// The requirements are gathered through one validator and judged by a single validate() at the
// end, so one run can report several missing names together.
TEST(BagAssetNames, EveryNameTheBagUsesIsInTheContent) {
  // The root comes first because the tables are read through FileUtils, which needs to know where
  // the content lies.
  engine::FileUtils::getInstance().setAssetRoot(KIVOTRA_ASSETS_DIR);
  TownDataStartup::loadTables();
  engine::AssetValidator validator;

  // Tab t pairs the button "Button_t" with entry t of TAB_BUTTON_TAGS and with the mark image
  // numbered FIRST_TAB_MARK + t, so the tag array has to stay in tab order.
  for (int tab = 0; tab < Backpack::TAB_BUTTONS; ++tab) {
    validator.requireWidget(Backpack::WINDOW_FILE, numbered("Button_", tab), WidgetKind::Button,
                            Backpack::TAB_BUTTON_TAGS[static_cast<size_t>(tab)]);
    validator.requireWidget(Backpack::WINDOW_FILE, numbered("Image_", Backpack::FIRST_TAB_MARK + tab), WidgetKind::Image);
  }
  // The close button carries on the numbering of the tab buttons 0 to 4, but its tag comes from a
  // constant of its own.
  validator.requireWidget(Backpack::WINDOW_FILE, "Button_5", WidgetKind::Button, Backpack::CLOSE_TAG);
  validator.requireWidget(Backpack::GRID_FILE, Backpack::GRID_LIST, WidgetKind::ListView);

  validator.requireWidget(Backpack::EQUIP_PANEL_FILE, "Button_0", WidgetKind::Button, Backpack::EQUIP_SELL_TAG);
  validator.requireWidget(Backpack::EQUIP_PANEL_FILE, "Button_1", WidgetKind::Button, Backpack::EQUIP_INTENSIFY_TAG);
  // The numbering has a gap: label_0 and label_3 to label_12 are needed, while label_1 and label_2
  // are not asked for.
  requireLabels(validator, Backpack::EQUIP_PANEL_FILE, 3, 12);
  requireLabels(validator, Backpack::EQUIP_PANEL_FILE, 0, 0);
  requireStars(validator, Backpack::EQUIP_PANEL_FILE);

  validator.requireWidget(Backpack::ITEM_PANEL_FILE, "Button_0", WidgetKind::Button, Backpack::ITEM_SELL_TAG);
  validator.requireWidget(Backpack::ITEM_PANEL_FILE, "Button_1", WidgetKind::Button, Backpack::ITEM_USE_TAG);
  validator.requireWidget(Backpack::ITEM_PANEL_FILE, Backpack::ITEM_UNUSABLE_MARK, WidgetKind::Image);
  requireLabels(validator, Backpack::ITEM_PANEL_FILE, 3, 4);
  requireLabels(validator, Backpack::ITEM_PANEL_FILE, 0, 0);

  validator.requireWidget(Backpack::GEM_PANEL_FILE, "Button_0", WidgetKind::Button, Backpack::GEM_SELL_TAG);
  requireLabels(validator, Backpack::GEM_PANEL_FILE, 3, 10);
  requireLabels(validator, Backpack::GEM_PANEL_FILE, 0, 0);

  // Here tags and names are required separately, unlike in the panels above, where requireWidget
  // ties a button's name to its tag.
  for (int tag : {SellDialog::BACK_TAG, SellDialog::NO_ACTION_TAG, SellDialog::SELL_TAG, SellDialog::MINUS_TAG,
                  SellDialog::PLUS_TAG, SellDialog::ALL_TAG}) {
    validator.requireTag(SellDialog::LAYOUT_FILE, tag);
  }
  for (const char* name : SellDialog::BUTTON_NAMES) validator.requireWidget(SellDialog::LAYOUT_FILE, name, WidgetKind::Button);
  for (const char* name : {SellDialog::NAME_LABEL, SellDialog::OWNED_LABEL, SellDialog::UNIT_PRICE_LABEL, SellDialog::TOTAL_PRICE_LABEL}) {
    validator.requireWidget(SellDialog::LAYOUT_FILE, name, WidgetKind::Text);
  }
  // The two digit fields are atlas labels, a different widget kind from the texts above, so they
  // cannot join that loop.
  validator.requireWidget(SellDialog::LAYOUT_FILE, SellDialog::COUNT_DIGITS, WidgetKind::AtlasLabel);
  validator.requireWidget(SellDialog::LAYOUT_FILE, SellDialog::OWNED_DIGITS, WidgetKind::AtlasLabel);

  validator.requireWidget(Backpack::INTENSIFY_FILE, "Button_0", WidgetKind::Button, Backpack::INTENSIFY_BACK_TAG);
  validator.requireWidget(Backpack::INTENSIFY_FILE, "Button_1", WidgetKind::Button, Backpack::INTENSIFY_NO_ACTION_TAG);
  validator.requireWidget(Backpack::INTENSIFY_FILE, "Button_2", WidgetKind::Button, Backpack::INTENSIFY_RAISE_TAG);
  for (const char* name : {Backpack::DIAMOND_ICON, Backpack::GOLD_ICON, Backpack::TOP_LEVEL_MARK, Backpack::LEVEL_MARK}) {
    validator.requireWidget(Backpack::INTENSIFY_FILE, name, WidgetKind::Image);
  }
  validator.requireWidget(Backpack::INTENSIFY_FILE, Backpack::LEVEL_DIGITS, WidgetKind::AtlasLabel);
  validator.requireWidget(Backpack::INTENSIFY_FILE, Backpack::PRICE_LABEL, WidgetKind::Text);
  // Two labels belong to one preview pair and the numbering starts at 0, hence the last number 2 *
  // pairs - 1: three pairs would need label_0 to label_5.
  requireLabels(validator, Backpack::INTENSIFY_FILE, 0, 2 * Backpack::PREVIEW_PAIRS - 1);
  requireStars(validator, Backpack::INTENSIFY_FILE);

  // The two star effects pick their animation by index from the same UIEffect list, and both must
  // exist in the one armature "uef01".
  validator.requireAnimation(Backpack::EFFECT_ARMATURE_FILE, "uef01", UIEffect::MARK_ANIMATIONS[Backpack::BIG_STAR_EFFECT_INDEX]);
  validator.requireAnimation(Backpack::EFFECT_ARMATURE_FILE, "uef01", UIEffect::MARK_ANIMATIONS[Backpack::SMALL_STAR_EFFECT_INDEX]);
  validator.requireFile(GoodsGrid::COUNT_FONT);
  validator.requireFile("u0202.png");
  validator.requireFile(GoodsGrid::HIGHLIGHT_PICTURE);

  // Filled by the three framed tables below. Chips and skills pass false, so their icons are
  // checked but their grades ask for no frame.
  std::set<int> grades;
  requireIcons<EquipLoad, true>(validator, grades);
  requireIcons<ItemLoad, true>(validator, grades);
  requireIcons<GemLoad, true>(validator, grades);
  requireIcons<ChipLoad, false>(validator, grades);
  requireIcons<SkillLoad, false>(validator, grades);
  // Without this, tables that yielded no grade would let the frame loop below pass without
  // checking a single picture.
  ASSERT_FALSE(grades.empty());
  for (int grade : grades) validator.requireFile(GoodsGrid::framePicture(grade));

  std::vector<std::string> problems = validator.validate();
  EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
}

}  // namespace
