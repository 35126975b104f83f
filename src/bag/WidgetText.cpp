/*
 * Looks a widget up by name under the root and writes the text through whichever of three label
 * classes it proves to be. The casts are tried in turn; a null lookup fails them all, so it ends
 * in false without a check.
 */
#include "bag/WidgetText.h"

#include "engine/ui/AtlasLabelWidget.h"
#include "engine/ui/BitmapLabelWidget.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

bool WidgetText::set(engine::Node* root, const std::string& name, const std::string& text) {
  if (root == nullptr) return false;
  engine::Widget* widget = engine::Widget::findByName(root, name);
  if (auto* label = dynamic_cast<engine::Text*>(widget)) {
    label->setString(text);
    return true;
  }
  if (auto* digits = dynamic_cast<engine::AtlasLabelWidget*>(widget)) {
    digits->setString(text);
    return true;
  }
  if (auto* bitmap = dynamic_cast<engine::BitmapLabelWidget*>(widget)) {
    bitmap->setString(text);
    return true;
  }
  return false;
}

bool WidgetText::setNumber(engine::Node* root, const std::string& name, int value) {
  return set(root, name, std::to_string(value));
}
