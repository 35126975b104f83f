/*
 * Loads a JSON layout that holds every widget kind and checks the live widget tree built from it.
 * The tests look widgets up by name below the loaded root, then check their properties, the
 * independence of separate loads, and deep cloning. The root is not added to the scene, so in the
 * one test that taps, the touch can reach only the cloned item placed there.
 */
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/ui/AtlasLabelWidget.h"
#include "engine/ui/BitmapLabelWidget.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "engine/ui/WidgetTestFixture.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

const std::string LAYOUT = std::string(KIVOTRA_TESTDATA_DIR) + "/engine/ui/every_kind.json";

class LayoutLoaderTest : public testsupport::WidgetTestFixture {
 protected:
  Panel* load() {
    testsupport::LogCapture logs;  // the fixture's fonts are not there
    return LayoutLoader::createFromFile(LAYOUT);
  }
};

// Yields null both when the name is absent and when the widget is of another kind, so a non-null
// result also proves the type.
template <typename T>
T* find(Node* root, const std::string& name) {
  return dynamic_cast<T*>(Widget::findByName(root, name));
}

}  // namespace

TEST_F(LayoutLoaderTest, BuildsEveryKindWithItsKeys) {
  Panel* root = load();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->getContentSize(), Size(800, 480));
  EXPECT_TRUE(root->isTouchEnabled());
  EXPECT_EQ(root->getOpacity(), 200);
  EXPECT_FALSE(root->isCascadeOpacityEnabled());

  auto* button = find<Button>(root, "Button_0");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->getTag(), 6);
  EXPECT_EQ(button->getContentSize(), Size(96, 96));
  EXPECT_FLOAT_EQ(button->getScale(), 0.5f);
  EXPECT_FALSE(button->isPressedActionEnabled());
  EXPECT_EQ(button->getTitleText(), "OK");
  EXPECT_EQ(button->getLocalZOrder(), 3);

  auto* image = find<ImageView>(root, "Image_0");
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->getContentSize(), Size(32, 16));  // the sub-rectangle
  EXPECT_FALSE(image->isVisible());
  EXPECT_EQ(image->getScaleX(), -1);

  // The text is compared byte for byte, so any re-encoding on the way through the loader would
  // show up here.
  EXPECT_EQ(find<Text>(root, "Label_0")->getString(), "\xe6\x97\xa5\xe6\x9c\xac");
  EXPECT_EQ(find<Text>(root, "Label_0")->getTextColor(), Color3B(255, 128, 0));
  EXPECT_EQ(find<TextField>(root, "TextField_0")->getString(), "");
  EXPECT_EQ(find<TextField>(root, "TextField_0")->getLabel()->getString(), "name");  // the placeholder shows
  auto* atlas = find<AtlasLabelWidget>(root, "atlasLabel_0");
  ASSERT_NE(atlas, nullptr);
  // The size follows the text at 16 per character cell: 48 is three cells, and the one-character
  // string set next shrinks it to 16 while the height stays 20.
  EXPECT_EQ(atlas->getContentSize(), Size(48, 20));
  atlas->setString("7");
  EXPECT_EQ(atlas->getContentSize(), Size(16, 20));
  EXPECT_NE(find<BitmapLabelWidget>(root, "bitmap_0"), nullptr);
  auto* bar = find<LoadingBar>(root, "bar_0");
  ASSERT_NE(bar, nullptr);
  EXPECT_FLOAT_EQ(bar->getPercent(), 40);
  EXPECT_EQ(bar->getContentSize(), Size(200, 10));
  // The visible part is the bar's width times the percentage: 200 x 40 / 100 = 80. Values outside
  // 0..100 are clamped, so 150 becomes 100 and -3 leaves a width of 0.
  EXPECT_EQ(bar->getPicture()->getTextureRect(), Rect(0, 0, 80, 10));  // filled from the left
  EXPECT_EQ(bar->getPicture()->getPosition(), Vec2());
  bar->setPercent(150);
  EXPECT_FLOAT_EQ(bar->getPercent(), 100);
  bar->setPercent(-3);
  EXPECT_EQ(bar->getPicture()->getTextureRect().size.width, 0);
  auto* list = find<ListView>(root, "listView_0");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->getDirection(), ScrollView::Direction::HORIZONTAL);
  EXPECT_EQ(list->getItems().size(), 1u);
  ASSERT_NE(list->getItemModel(), nullptr);
  EXPECT_EQ(list->getItemModel()->getName(), "item");
  EXPECT_EQ(find<PageView>(root, "pages_0")->getPages().size(), 2u);
}

TEST_F(LayoutLoaderTest, FindByNameIsRecursiveAndCaseSensitive) {
  Panel* root = load();
  ASSERT_NE(root, nullptr);
  // The fixture holds two widgets whose names differ only in the case of the first letter; their
  // different tags show which one was found.
  EXPECT_EQ(Widget::findByName(root, "Image_0")->getTag(), -1);
  EXPECT_EQ(Widget::findByName(root, "image_0")->getTag(), 7);
  EXPECT_EQ(Widget::findByName(root, "IMAGE_0"), nullptr);
  EXPECT_NE(find<Button>(root, "Button_9"), nullptr);  // inside a list item
  EXPECT_NE(find<Text>(root, "deep_0"), nullptr);      // inside a scroll view's container
  EXPECT_EQ(Widget::findByTag(root, 9)->getName(), "Button_9");
}

TEST_F(LayoutLoaderTest, EveryLoadIsIndependent) {
  Panel* first = load();
  Panel* second = load();
  ASSERT_TRUE(first && second);
  // If loads shared widgets through a cache, the second tree would show 99 here instead of 6.
  Widget::findByName(first, "Button_0")->setTag(99);
  EXPECT_EQ(Widget::findByName(second, "Button_0")->getTag(), 6);

  testsupport::LogCapture logs;
  EXPECT_EQ(LayoutLoader::createFromFile("u99_9.json"), nullptr);
  EXPECT_TRUE(logs.contains("u99_9.json: file not found"));
}

TEST_F(LayoutLoaderTest, DeepCloneCopiesTheSubtreeAndHandler) {
  Panel* root = load();
  ASSERT_NE(root, nullptr);
  auto* item = find<Panel>(root, "item");
  int taps = 0;
  Widget::findByName(item, "Button_9")->addTouchEventListener([&](Ref*, TouchEventType type) {
    // The comparison adds 1 for ENDED and 0 for the other phases, so a complete tap counts once.
    taps += type == TouchEventType::ENDED;
  });
  Widget* copy = item->clone();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->getParent(), nullptr);
  auto* copiedButton = find<Button>(copy, "Button_9");
  ASSERT_NE(copiedButton, nullptr);
  EXPECT_NE(copiedButton, Widget::findByName(item, "Button_9"));
  EXPECT_EQ(copiedButton->getTag(), 9);
  copiedButton->setTag(42);
  EXPECT_EQ(Widget::findByName(item, "Button_9")->getTag(), 9);

  testsupport::LogCapture logs;  // the copy looks for the same missing font
  Widget* wholeCopy = root->clone();
  EXPECT_EQ(find<Text>(wholeCopy, "deep_0")->getString(), "inside");
  EXPECT_EQ(find<ListView>(wholeCopy, "listView_0")->getItems().size(), 1u);
  EXPECT_EQ(find<ImageView>(wholeCopy, "Image_0")->getContentSize(), Size(32, 16));

  // The button is moved to the copy's origin, which lies at (300, 300), and given a size of its
  // own so that the tap lands on it. The listener was added to the original before cloning, so a
  // count of 1 shows that the handler was copied too.
  scene()->addChild(copy);
  copy->setPosition(300, 300);
  copiedButton->setContentSize(Size(40, 40));
  copiedButton->setPosition(0, 0);
  tap(300, 300);
  EXPECT_EQ(taps, 1);
}
