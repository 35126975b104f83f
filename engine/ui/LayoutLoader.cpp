/*
 * Turns a layout description into a tree of widgets. createFromFile has the file read into
 * WidgetDesc values, and createWidget walks them recursively. For each one createKind makes the
 * widget with its kind's own settings, then the common properties are applied, and last the
 * children and items are built and attached.
 */
#include "engine/ui/LayoutLoader.h"

#include "engine/ui/AtlasLabelWidget.h"
#include "engine/ui/BitmapLabelWidget.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/PageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"

namespace engine {
namespace {

// The parts must already lie within 0 to 255, since the casts do not clamp.
Color3B colorOf(const WidgetDesc& desc) {
  return Color3B(static_cast<uint8_t>(desc.color[0]), static_cast<uint8_t>(desc.color[1]),
                 static_cast<uint8_t>(desc.color[2]));
}

void applyText(Text* text, const WidgetDesc& desc) {
  text->setFontName(desc.font);
  text->setFontSize(desc.fontSize);
  text->setTextColor(colorOf(desc));
}

// Every direction other than Horizontal counts as vertical.
ScrollView::Direction directionOf(const WidgetDesc& desc) {
  return desc.direction == WidgetDirection::Horizontal ? ScrollView::Direction::HORIZONTAL
                                                       : ScrollView::Direction::VERTICAL;
}

// The widget of the kind with its kind keys applied.
Widget* createKind(const WidgetDesc& desc) {
  switch (desc.kind) {
    case WidgetKind::Panel:
      return Panel::create();
    case WidgetKind::Button: {
      // Without a normal picture the pressed and disabled ones are not loaded either.
      Button* button = desc.normal.empty() ? Button::create() : Button::create(desc.normal, desc.pressed, desc.disabled);
      button->setPressedActionEnabled(desc.zoom);
      // An empty text calls no title setter, so such a button gets no title label at all.
      if (!desc.text.empty()) {
        button->setTitleText(desc.text);
        button->setTitleFontName(desc.font);
        button->setTitleFontSize(desc.fontSize);
        button->setTitleColor(colorOf(desc));
      }
      return button;
    }
    case WidgetKind::Image: {
      ImageView* image = desc.image.empty() ? ImageView::create() : ImageView::create(desc.image);
      // Comes after create, because loading a file clears the rectangle.
      if (desc.hasRect) image->setTextureRect(Rect(desc.rect[0], desc.rect[1], desc.rect[2], desc.rect[3]));
      return image;
    }
    case WidgetKind::Text: {
      Text* text = Text::create();
      applyText(text, desc);
      text->setString(desc.text);
      return text;
    }
    case WidgetKind::TextField: {
      TextField* field = TextField::create();
      applyText(field, desc);
      field->setPlaceHolder(desc.placeholder);
      field->setString(desc.text);
      return field;
    }
    case WidgetKind::AtlasLabel: {
      AtlasLabelWidget* label = AtlasLabelWidget::create();
      label->setProperty(desc.text, desc.strip, desc.cellWidth, desc.cellHeight, desc.first[0]);
      return label;
    }
    case WidgetKind::BitmapLabel: {
      BitmapLabelWidget* label = BitmapLabelWidget::create();
      // The text goes in before the font, so the label is built once with its final text.
      label->setString(desc.text);
      label->setFntFile(desc.fnt);
      return label;
    }
    case WidgetKind::LoadingBar:
      return desc.image.empty() ? LoadingBar::create() : LoadingBar::create(desc.image, desc.percent);
    case WidgetKind::ListView: {
      ListView* list = ListView::create();
      list->setDirection(directionOf(desc));
      list->setBounceEnabled(desc.bounce);
      list->setItemsMargin(desc.margin);
      return list;
    }
    case WidgetKind::ScrollView: {
      ScrollView* scroll = ScrollView::create();
      scroll->setDirection(directionOf(desc));
      scroll->setBounceEnabled(desc.bounce);
      return scroll;
    }
    case WidgetKind::PageView:
      return PageView::create();
  }
  // Reached for a kind that no case handles; createWidget passes the null on.
  return nullptr;
}

}  // namespace

Panel* LayoutLoader::createFromFile(const std::string& file) {
  std::optional<WidgetDesc> root = LayoutReader::readFile(file);
  if (!root) return nullptr;
  // The cast is unchecked, so the root's kind must be one whose widget is a Panel.
  return static_cast<Panel*>(createWidget(*root));
}

Widget* LayoutLoader::createWidget(const WidgetDesc& desc) {
  Widget* widget = createKind(desc);
  if (!widget) return nullptr;
  widget->setName(desc.name);
  widget->setTag(desc.tag);
  widget->setAnchorPoint(Vec2(desc.anchorX, desc.anchorY));
  // With neither side above zero the widget keeps the size it got from its content. One side is
  // enough to set both: 300 by 0 gives a height of 0.
  if (desc.width > 0 || desc.height > 0) widget->setContentSize(Size(desc.width, desc.height));
  widget->setPosition(desc.x, desc.y);
  widget->setScaleX(desc.scaleX);
  widget->setScaleY(desc.scaleY);
  widget->setRotation(desc.rotation);
  widget->setLocalZOrder(desc.z);
  widget->setVisible(desc.visible);
  widget->setOpacity(static_cast<uint8_t>(desc.opacity));
  widget->setCascadeOpacityEnabled(desc.cascade);
  widget->setCascadeColorEnabled(desc.cascade);
  // Replaces the kind's own default, such as the touch that Button::init turns on.
  widget->setTouchEnabled(desc.touch);

  // The cast also matches widgets derived from ScrollView, while the inner size is taken from the
  // description for the plain ScrollView kind alone.
  auto* scroll = dynamic_cast<ScrollView*>(widget);
  if (scroll && desc.kind == WidgetKind::ScrollView) scroll->setInnerContainerSize(Size(desc.innerWidth, desc.innerHeight));
  // Children of a scrolling widget go into its inner container, so that they move with the
  // content.
  Node* childParent = scroll ? static_cast<Node*>(scroll->getInnerContainer()) : widget;
  for (const WidgetDesc& childDesc : desc.children) {
    // A child that could not be made is left out and its siblings are still added.
    if (Widget* child = createWidget(childDesc)) childParent->addChild(child, childDesc.z, childDesc.tag);
  }
  // Items are kept apart from children and go in through the list's or the page view's own call,
  // in the order of the description.
  if (auto* list = dynamic_cast<ListView*>(widget)) {
    for (const WidgetDesc& itemDesc : desc.items) list->pushBackCustomItem(createWidget(itemDesc));
    // The first item also serves as the list's model; an empty list gets none.
    if (list->getItem(0)) list->setItemModel(list->getItem(0));
  } else if (auto* pages = dynamic_cast<PageView*>(widget)) {
    for (const WidgetDesc& pageDesc : desc.items) pages->addPage(createWidget(pageDesc));
  }
  return widget;
}

}  // namespace engine
