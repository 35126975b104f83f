/*
 * Shows its text through an AtlasLabel child. setProperty replaces that label and setString
 * changes its text; both end in fitLabel, which sizes the widget and centres the label. The
 * arguments are stored so that a clone can build a label of its own.
 */
#include "engine/ui/AtlasLabelWidget.h"

namespace engine {

AtlasLabelWidget* AtlasLabelWidget::create() {
  AtlasLabelWidget* widget = new AtlasLabelWidget();
  return autoreleasedOrNull(widget, widget->init());
}

void AtlasLabelWidget::setProperty(const std::string& text, const std::string& stripFile, int cellWidth, int cellHeight,
                                   char firstChar) {
  text_ = text;
  strip_ = stripFile;
  cellWidth_ = cellWidth;
  cellHeight_ = cellHeight;
  first_ = firstChar;
  if (label_) label_->removeFromParent();
  label_ = AtlasLabel::create(text, stripFile, cellWidth, cellHeight, firstChar);
  if (label_) addChild(label_.get(), -1);
  fitLabel();
}

void AtlasLabelWidget::setString(const std::string& text) {
  // Stored even without a label, so getString and clones still have it.
  text_ = text;
  if (label_) label_->setString(text);
  fitLabel();
}

void AtlasLabelWidget::fitLabel() {
  if (!label_) return;
  // The size comes first, because the centre below is taken from it.
  if (!hasCustomSize()) adaptContentSize(label_->getContentSize());
  label_->setAnchorPoint(Vec2(0.5f, 0.5f));
  label_->setPosition(getContentSize().width / 2, getContentSize().height / 2);
}

void AtlasLabelWidget::copySpecialProperties(const Widget* source) {
  const auto* widget = static_cast<const AtlasLabelWidget*>(source);
  setProperty(widget->text_, widget->strip_, widget->cellWidth_, widget->cellHeight_, widget->first_);
}

}  // namespace engine
