/*
 * Keeps the real text apart from what the label shows, so getString stays empty while the
 * placeholder is visible.
 */
#include "engine/ui/TextField.h"

namespace engine {

TextField* TextField::create() {
  TextField* field = new TextField();
  return autoreleasedOrNull(field, field->init());
}

void TextField::setString(const std::string& text) {
  text_ = text;
  refresh();
}

void TextField::setPlaceHolder(const std::string& placeholder) {
  placeholder_ = placeholder;
  refresh();
}

void TextField::copySpecialProperties(const Widget* source) {
  Text::copySpecialProperties(source);
  const auto* field = static_cast<const TextField*>(source);
  // Stored directly: the setString below refreshes the label with both strings.
  placeholder_ = field->placeholder_;
  setString(field->text_);
}

}  // namespace engine
