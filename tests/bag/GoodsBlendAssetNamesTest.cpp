// The content must hold every layout, widget, tag and picture the crafting window and its recipe
// view look up, and a frame for every chip the window shows.

#include <gtest/gtest.h>

#include <string>

#include "bag/GoodsBlend.h"
#include "data/ChipLoad.h"
#include "data/TownDataStartup.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/validate/AssetValidator.h"

namespace {

using engine::WidgetKind;

// The format must hold exactly one integer placeholder. "Button_%d" with 2 gives "Button_2", and
// "u%04d.png" with 7 gives "u0007.png", padded to four digits.
std::string numbered(const char* format, int number) { return engine::formatString(format, number); }

TEST(GoodsBlendAssetNames, EveryNameTheCraftingWindowUsesIsInTheContent) {
  engine::FileUtils::getInstance().setAssetRoot(KIVOTRA_ASSETS_DIR);
  TownDataStartup::loadTables();
  engine::AssetValidator validator;
  const char* window = GoodsBlend::WINDOW_FILE;
  for (int tab = 0; tab < 4; ++tab) {
    validator.requireWidget(window, numbered("Button_%d", tab), WidgetKind::Button,
                            GoodsBlend::TAB_BUTTON_TAGS[static_cast<size_t>(tab)]);
    validator.requireWidget(window, numbered("Image_%d", GoodsBlend::FIRST_TAB_MARK + tab), WidgetKind::Image);
  }
  // The tabs take Button_0 to Button_3, so the close button is the next number.
  validator.requireWidget(window, "Button_4", WidgetKind::Button, GoodsBlend::CLOSE_TAG);
  validator.requireWidget(window, GoodsBlend::GRID_LIST, WidgetKind::ListView);

  const char* panel = GoodsBlend::PANEL_FILE;
  validator.requireWidget(panel, "Button_0", WidgetKind::Button, GoodsBlend::PANEL_SELL_TAG);
  validator.requireWidget(panel, "Button_1", WidgetKind::Button, GoodsBlend::PANEL_CRAFT_TAG);
  validator.requireWidget(panel, GoodsBlend::NO_RECIPE_COVER, WidgetKind::Image);
  for (int label : {0, 3, 4}) validator.requireWidget(panel, numbered("label_%d", label), WidgetKind::Text);

  const char* view = GoodsBlend::RECIPE_FILE;
  validator.requireWidget(view, "Button_0", WidgetKind::Button, GoodsBlend::RECIPE_CLOSE_TAG);
  // Names differ by case alone: "Button_0" closes the view and "button_0" crafts. The same holds
  // for "subLabel_" and "sublabel_" below, so changing a letter's case asks for another widget.
  validator.requireWidget(view, "button_0", WidgetKind::Button, GoodsBlend::RECIPE_CRAFT_TAG);
  validator.requireWidget(view, "button_1", WidgetKind::Button, GoodsBlend::ADD_ONE_TAG);
  // Level k has the breadcrumb subButton_k and the image numbered k + 4, so level 0 goes with
  // image_4.
  for (int k = 0; k < GoodsBlend::LEVELS; ++k) {
    validator.requireWidget(view, numbered("subButton_%d", k), WidgetKind::Button, GoodsBlend::BREADCRUMB_TAGS[static_cast<size_t>(k)]);
    validator.requireWidget(view, numbered("image_%d", k + 4), WidgetKind::Image);
  }
  // The view has three ingredient places and three source places. Ingredients take subButton_4 to
  // subButton_6 and sources subButton_7 to subButton_9, following on from the breadcrumbs.
  for (int k = 0; k < 3; ++k) {
    validator.requireWidget(view, numbered("subButton_%d", 4 + k), WidgetKind::Button, GoodsBlend::INGREDIENT_TAGS[static_cast<size_t>(k)]);
    validator.requireWidget(view, numbered("subButton_%d", 7 + k), WidgetKind::Button, GoodsBlend::SOURCE_TAGS[static_cast<size_t>(k)]);
    validator.requireWidget(view, numbered("subLabel_%d", k), WidgetKind::Text);
    // Source labels use even numbers: sublabel_0, sublabel_2 and sublabel_4.
    validator.requireWidget(view, numbered("sublabel_%d", 2 * k), WidgetKind::Text);
    // The marks come three to a source with a stride of four: 14 to 16, 18 to 20 and 22 to 24.
    // Numbers 17 and 21 are not asked for.
    for (int m = 0; m < 3; ++m) validator.requireWidget(view, numbered("subimage_%d", 14 + 4 * k + m), WidgetKind::Image);
  }
  // These are subimage_0 to subimage_13, which end just below the first source mark.
  for (int n = 0; n < 14; ++n) validator.requireWidget(view, numbered("subimage_%d", n), WidgetKind::Image);
  for (const char* name : {"image_10", "image_11", "subImage_0", "subImage_1"}) validator.requireWidget(view, name, WidgetKind::Image);
  for (const char* name : {"subTextField_0", "subTextField_1"}) validator.requireWidget(view, name, WidgetKind::TextField);
  validator.requireWidget(view, "atlasLabel_0", WidgetKind::AtlasLabel);
  for (const char* name : {"panel_0", "panel_1"}) validator.requireWidget(view, name, WidgetKind::Panel);

  validator.requireFile(GoodsBlend::PLAIN_HIGHLIGHT);
  validator.requireFile(GoodsBlend::RECIPE_HIGHLIGHT);
  validator.requireFile(GoodsBlend::CRAFTABLE_MARK);
  validator.requireFile(numbered("u%04d.png", GoodsBlend::RECIPE_FRAME_BASE));
  // One request is made for each chip record, so a new row in the table is covered without a
  // change here.
  for (const auto& chip : *ChipLoad::getInstance()) {
    validator.requireFile(GoodsBlend::goodsFramePicture(3, chip->id));
  }

  // The problem list is printed whole on failure, which names what the layouts lack.
  std::vector<std::string> problems = validator.validate();
  EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
}

}  // namespace
