/*
 * Keeps a system font label as a child and holds the widget's size and the label's position in
 * step with it. setString and setFontSize both end in fitLabel.
 */
#include "engine/ui/Text.h"

namespace engine {

Text* Text::create() {
  Text* text = new Text();
  return autoreleasedOrNull(text, text->init());
}

Text* Text::create(const std::string& text, const std::string& font, float fontSize) {
  Text* widget = create();
  if (!widget) return nullptr;
  widget->setFontName(font);
  widget->setFontSize(fontSize);
  widget->setString(text);
  return widget;
}

bool Text::init() {
  if (!Widget::init()) return false;
  label_ = SystemFontLabel::create("", "", 20);
  addChild(label_.get(), -1);
  fitLabel();
  return true;
}

void Text::setString(const std::string& text) { showText(text); }
const std::string& Text::getString() const { return label_->getString(); }

void Text::showText(const std::string& text) {
  label_->setString(text);
  fitLabel();
}

void Text::setFontName(const std::string& font) { label_->setFontName(font); }

void Text::setFontSize(float size) {
  label_->setFontSize(size);
  fitLabel();
}

void Text::setTextColor(const Color3B& color) { label_->setColor(color); }

void Text::fitLabel() {
  // Goes through adaptContentSize because setContentSize would mark the size as custom, and the
  // widget would then stop following later texts.
  if (!hasCustomSize()) adaptContentSize(label_->getContentSize());
  const Size size = getContentSize();
  label_->setPosition(size.width / 2, size.height / 2);
}

void Text::copySpecialProperties(const Widget* source) {
  const auto* text = static_cast<const Text*>(source);
  setFontName(text->getFontName());
  setFontSize(text->getFontSize());
  setTextColor(text->getTextColor());
  // Takes the string from the label, since a subclass's getString may report something other than
  // what is shown; showText likewise bypasses its setString.
  showText(text->label_->getString());
}

}  // namespace engine
