#pragma once
// What the world-map windows do alike with the widgets of their layouts: find a widget by its
// numbered name, wire a button to the window's handler with the engine's press zoom off, and
// show or hide a widget together with its touch switch. A missing widget is not logged: the
// windows' walks over numbered buttons end at the first one missing by design.

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Widget.h"

class MenuWidgets {
 public:
  MenuWidgets() = delete;

  // The first widget of that name under root (root included), or null; a null root finds none.
  static engine::Widget* find(engine::Node* root, const std::string& name);
  // The same for the name made of the format and the number ("Button_%d", 3).
  static engine::Widget* find(engine::Node* root, const char* format, int number);
  // The widget when it is a button, else null.
  static engine::Button* button(engine::Node* root, const char* format, int number);
  static engine::Button* button(engine::Node* root, const std::string& name);

  // The handler and the press zoom off; nothing for a null button.
  static void wire(engine::Button* button, const engine::Widget::TouchEventCallback& handler);
  // Visibility and touch switch together; nothing for a null widget.
  static void setShownAndTouchable(engine::Widget* widget, bool on);
  static void setShown(engine::Node* node, bool shown);
};
