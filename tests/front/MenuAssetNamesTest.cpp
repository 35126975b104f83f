// The content must hold every layout, widget and tag the town's menus look up, taken from the
// same tables the menus use.

#include <gtest/gtest.h>

#include "engine/platform/FileUtils.h"
#include "engine/validate/AssetValidator.h"
#include "front/menus/GemMenuLayer.h"
#include "front/menus/GemsWindow.h"
#include "front/menus/HeroMenuLayer.h"
#include "front/menus/MoneyWindow.h"
#include "front/menus/SystemButtonMenuLayer.h"

namespace {

using engine::WidgetKind;

// Offer windows share one layout convention: BUTTON_NAMES[0] is the close button, and offer i sits
// one place later. With two offers, offerTags[0] is checked on BUTTON_NAMES[1] and offerTags[1] on
// BUTTON_NAMES[2]. offerTags must therefore be in the order of the names and hold at least one
// entry fewer than BUTTON_NAMES, or the index runs past its end.
void requireOfferWindow(engine::AssetValidator& validator, const char* file, const std::vector<int>& offerTags) {
  validator.requireWidget(file, OfferWindow::BUTTON_NAMES[0], WidgetKind::Button, OfferWindow::CLOSE_BUTTON_TAG);
  for (size_t i = 0; i < offerTags.size(); ++i) {
    validator.requireWidget(file, OfferWindow::BUTTON_NAMES[i + 1], WidgetKind::Button, offerTags[i]);
  }
}

// The require calls only state what is wanted; the verdict is read once, from validate() at the
// end, so one run can list several wrong names together.
TEST(MenuAssetNames, EveryNameTheMenusUseIsInTheContent) {
  engine::FileUtils::getInstance().setAssetRoot(KIVOTRA_ASSETS_DIR);
  engine::AssetValidator validator;

  validator.requireWidget(GemMenuLayer::LAYOUT_FILE, GemMenuLayer::DIAMOND_BUTTON, WidgetKind::Button,
                          GemMenuLayer::DIAMOND_BUTTON_TAG);
  validator.requireWidget(GemMenuLayer::LAYOUT_FILE, GemMenuLayer::GOLD_BUTTON, WidgetKind::Button, GemMenuLayer::GOLD_BUTTON_TAG);
  // The two labels are asked for by name and kind, with no tag argument, unlike the buttons above
  // them.
  validator.requireWidget(GemMenuLayer::LAYOUT_FILE, GemMenuLayer::DIAMOND_LABEL, WidgetKind::AtlasLabel);
  validator.requireWidget(GemMenuLayer::LAYOUT_FILE, GemMenuLayer::GOLD_LABEL, WidgetKind::AtlasLabel);

  // Tags are collected in table order because requireOfferWindow pairs them with button names by
  // position. Reordering an offer table without its layout names makes this test fail.
  std::vector<int> moneyTags, gemsTags;
  for (const MoneyOffer& offer : MoneyWindowOffers) moneyTags.push_back(offer.buttonTag);
  for (const GemsOffer& offer : GemsWindowOffers) gemsTags.push_back(offer.buttonTag);
  requireOfferWindow(validator, MoneyWindow::LAYOUT_FILE, moneyTags);
  requireOfferWindow(validator, GemsWindow::LAYOUT_FILE, gemsTags);

  // The menu bar: every button is looked up by name; the two shown ones act by their tags.
  for (int index = 0; index < SystemButtonMenuLayer::BUTTON_COUNT; ++index) {
    validator.requireWidget(SystemButtonMenuLayer::LAYOUT_FILE, "Button_" + std::to_string(index), WidgetKind::Button);
  }
  // These two buttons already passed through the loop above, which asked for name and kind alone.
  // They are required again with the tag, so a right name carrying a wrong tag is still reported.
  validator.requireWidget(SystemButtonMenuLayer::LAYOUT_FILE, "Button_" + std::to_string(SystemButtonMenuLayer::SHOWN_BUTTONS[0]),
                          WidgetKind::Button, SystemButtonMenuLayer::WORLD_MAP_TAG);
  validator.requireWidget(SystemButtonMenuLayer::LAYOUT_FILE, "Button_" + std::to_string(SystemButtonMenuLayer::SHOWN_BUTTONS[1]),
                          WidgetKind::Button, SystemButtonMenuLayer::LOTTERY_TAG);

  validator.requireWidget(HeroMenuLayer::LAYOUT_FILE, HeroMenuLayer::UNFOLD_BUTTON, WidgetKind::Button, HeroMenuLayer::UNFOLD_TAG);
  validator.requireWidget(HeroMenuLayer::LAYOUT_FILE, HeroMenuLayer::FOLD_BUTTON, WidgetKind::Button, HeroMenuLayer::FOLD_TAG);
  validator.requireWidget(HeroMenuLayer::LAYOUT_FILE, HeroMenuLayer::PANEL_IMAGE, WidgetKind::Image);
  for (const SideMenuWindowButton& button : SideMenuWindowButtons) {
    validator.requireWidget(HeroMenuLayer::LAYOUT_FILE, button.name, WidgetKind::Button);
  }
  // Entries are required by tag alone, since the check takes just the entry's buttonTag; the
  // window buttons above are the reverse, name and kind without a tag.
  for (const SideMenuWindowEntry& entry : SideMenuWindowEntries) validator.requireTag(HeroMenuLayer::LAYOUT_FILE, entry.buttonTag);
  validator.requireWidget(HeroMenuLayer::COVER_FILE, HeroMenuLayer::COVER_IMAGE, WidgetKind::Image);
  validator.requireWidget(HeroMenuLayer::OVERLAY_FILE, HeroMenuLayer::OVERLAY_BUTTON, WidgetKind::Button,
                          HeroMenuLayer::OVERLAY_BUTTON_TAG);

  std::vector<std::string> problems = validator.validate();
  EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
}

}  // namespace
