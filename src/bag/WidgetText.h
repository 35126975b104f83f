#pragma once
// Writing a text into a named label of a layout tree, whatever kind of label the layout gives it
// (system-font text or text field, digit strip, bitmap font). The bag, crafting, hero and draw
// windows fill their panels and dialogs with it.

#include <string>

#include "engine/scene/Node.h"

class WidgetText {
 public:
  WidgetText() = delete;

  // False (quietly) when root holds no label of that name: a window short of a label still
  // works, showing less.
  static bool set(engine::Node* root, const std::string& name, const std::string& text);
  static bool setNumber(engine::Node* root, const std::string& name, int value);
};
