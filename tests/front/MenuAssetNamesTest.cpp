// The content must hold every layout, widget and tag the town's menus look up, taken from the
// same tables the menus use.

#include <gtest/gtest.h>

#include "engine/platform/FileUtils.h"
#include "engine/validate/AssetValidator.h"
#include "front/GemMenuLayer.h"
#include "front/GemsWindow.h"
#include "front/MoneyWindow.h"

namespace {

using engine::WidgetKind;

void requireOfferWindow(engine::AssetValidator& validator, const char* file, const std::vector<int>& offerTags) {
  validator.requireWidget(file, OfferWindow::BUTTON_NAMES[0], WidgetKind::Button, OfferWindow::CLOSE_BUTTON_TAG);
  for (size_t i = 0; i < offerTags.size(); ++i) {
    validator.requireWidget(file, OfferWindow::BUTTON_NAMES[i + 1], WidgetKind::Button, offerTags[i]);
  }
}

TEST(MenuAssetNames, EveryNameTheMenusUseIsInTheContent) {
  engine::FileUtils::getInstance().setAssetRoot(KIVOTRA_ASSETS_DIR);
  engine::AssetValidator validator;

  validator.requireWidget(GemMenuLayer::LAYOUT_FILE, GemMenuLayer::DIAMOND_BUTTON, WidgetKind::Button,
                          GemMenuLayer::DIAMOND_BUTTON_TAG);
  validator.requireWidget(GemMenuLayer::LAYOUT_FILE, GemMenuLayer::GOLD_BUTTON, WidgetKind::Button, GemMenuLayer::GOLD_BUTTON_TAG);
  validator.requireWidget(GemMenuLayer::LAYOUT_FILE, GemMenuLayer::DIAMOND_LABEL, WidgetKind::AtlasLabel);
  validator.requireWidget(GemMenuLayer::LAYOUT_FILE, GemMenuLayer::GOLD_LABEL, WidgetKind::AtlasLabel);

  std::vector<int> moneyTags, gemsTags;
  for (const MoneyOffer& offer : MoneyWindowOffers) moneyTags.push_back(offer.buttonTag);
  for (const GemsOffer& offer : GemsWindowOffers) gemsTags.push_back(offer.buttonTag);
  requireOfferWindow(validator, MoneyWindow::LAYOUT_FILE, moneyTags);
  requireOfferWindow(validator, GemsWindow::LAYOUT_FILE, gemsTags);

  std::vector<std::string> problems = validator.validate();
  EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
}

}  // namespace
