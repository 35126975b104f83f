#pragma once
// Layout trees of the menu windows: loading a layout file and finding its widgets by name with
// their kind. A widget that is missing or of another kind is logged with the layout's name, so
// a content fault shows in the log rather than as a silent dead button.

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"

class MenuLayout {
 public:
  MenuLayout() = delete;

  // A new tree of the file (auto-released), or null (logged by the loader).
  static engine::Panel* load(const std::string& file);

  // The first widget of that name under root (case-sensitive, depth-first) when it is a T; null
  // (logged, naming `file`) when it is missing or of another kind. A null root gives null
  // quietly: the missing layout was logged when it failed to load.
  template <class T>
  static T* find(engine::Node* root, const std::string& name, const char* file) {
    if (root == nullptr) return nullptr;
    auto* widget = dynamic_cast<T*>(engine::Widget::findByName(root, name));
    if (widget == nullptr) logMissing(file, name);
    return widget;
  }
  static engine::Button* button(engine::Node* root, const std::string& name, const char* file) {
    return find<engine::Button>(root, name, file);
  }

 private:
  static void logMissing(const char* file, const std::string& name);
};
