#pragma once
// Builds widget trees from layout files. Every load reads the file again and gives a tree of
// its own; the caller adds it to the scene.

#include <string>

#include "engine/ui/Panel.h"
#include "engine/ui/WidgetDesc.h"

namespace engine {

class LayoutLoader {
 public:
  // The root panel (auto-released), or null (logged) for a missing or invalid file.
  static Panel* createFromFile(const std::string& file);
  // One widget and its subtree; children of scroll, list and page views go into their inner
  // container, list items become items (the first also the list's model), pages pages.
  static Widget* createWidget(const WidgetDesc& desc);
};

}  // namespace engine
