/*
 * Shows its text through a BitmapFontLabel child that is built anew whenever the font is set. Text
 * and font may come in either order, since the text is stored until a label exists.
 */
#include "engine/ui/BitmapLabelWidget.h"

namespace engine {

BitmapLabelWidget* BitmapLabelWidget::create() {
  BitmapLabelWidget* widget = new BitmapLabelWidget();
  return autoreleasedOrNull(widget, widget->init());
}

void BitmapLabelWidget::setFntFile(const std::string& fntFile) {
  fnt_ = fntFile;
  rebuild();
}

void BitmapLabelWidget::setString(const std::string& text) {
  text_ = text;
  if (label_) {
    label_->setString(text);
    if (!hasCustomSize()) adaptContentSize(label_->getContentSize());
    label_->setPosition(getContentSize().width / 2, getContentSize().height / 2);
  }
}

void BitmapLabelWidget::rebuild() {
  if (label_) label_->removeFromParent();
  label_ = fnt_.empty() ? nullptr : BitmapFontLabel::create(text_, fnt_);
  if (label_) {
    label_->setAnchorPoint(Vec2(0.5f, 0.5f));
    addChild(label_.get(), -1);
  }
  // Sizes and centres the new label; without one it changes nothing.
  setString(text_);
}

void BitmapLabelWidget::copySpecialProperties(const Widget* source) {
  const auto* widget = static_cast<const BitmapLabelWidget*>(source);
  // Set before the font, so the label is built with the final text.
  text_ = widget->text_;
  setFntFile(widget->fnt_);
}

}  // namespace engine
