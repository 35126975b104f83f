// The help, settings and about layers: each is made with the engine's layer set-up and nothing
// of its own.

#include <gtest/gtest.h>

#include "front/FrontFixture.h"
#include "front/title/AboutLayer.h"
#include "front/title/HelpLayer.h"
#include "front/title/SettingLayer.h"

namespace {

template <class T>
class PlaceholderLayersTest : public fronttest::FrontFixture {};

using PlaceholderLayers = ::testing::Types<HelpLayer, SettingLayer, AboutLayer>;
TYPED_TEST_SUITE(PlaceholderLayersTest, PlaceholderLayers);

TYPED_TEST(PlaceholderLayersTest, IsAnEmptyLayerTheSizeOfTheWindow) {
  TypeParam* layer = TypeParam::create();
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(layer->getContentSize(), engine::Size(800, 480));
  EXPECT_EQ(layer->getChildrenCount(), 0u);
}

}  // namespace
