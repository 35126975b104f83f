/*
 * Translates widget kinds to and from their layout file names through one table, and searches a
 * description tree by name or tag. The pointers returned point into that tree and last only as
 * long as it does.
 */
#include "engine/ui/WidgetDesc.h"

#include <array>
#include <utility>

namespace engine {
namespace {

// The count must equal the number of rows: a spare row would hold a null name, which
// widgetKindFromName would compare against.
constexpr std::array<std::pair<WidgetKind, const char*>, 11> KIND_NAMES = {{
    {WidgetKind::Panel, "Panel"},
    {WidgetKind::Button, "Button"},
    {WidgetKind::Image, "Image"},
    {WidgetKind::Text, "Text"},
    {WidgetKind::TextField, "TextField"},
    {WidgetKind::AtlasLabel, "AtlasLabel"},
    {WidgetKind::BitmapLabel, "BitmapLabel"},
    {WidgetKind::LoadingBar, "LoadingBar"},
    {WidgetKind::ListView, "ListView"},
    {WidgetKind::ScrollView, "ScrollView"},
    {WidgetKind::PageView, "PageView"},
}};

template <typename Match>
const WidgetDesc* findFirst(const WidgetDesc& desc, const Match& match) {
  if (match(desc)) return &desc;
  // Children come before items, so if both hold a match, the one under the children wins.
  for (const std::vector<WidgetDesc>* list : {&desc.children, &desc.items}) {
    for (const WidgetDesc& child : *list) {
      if (const WidgetDesc* found = findFirst(child, match)) return found;
    }
  }
  return nullptr;
}

}  // namespace

std::optional<WidgetKind> widgetKindFromName(const std::string& name) {
  for (const auto& [kind, kindName] : KIND_NAMES) {
    if (name == kindName) return kind;
  }
  return std::nullopt;
}

const char* widgetKindName(WidgetKind kind) {
  for (const auto& [known, kindName] : KIND_NAMES) {
    if (known == kind) return kindName;
  }
  return "?";
}

const WidgetDesc* WidgetDesc::findByName(const std::string& widgetName) const {
  return findFirst(*this, [&](const WidgetDesc& d) { return d.name == widgetName; });
}

const WidgetDesc* WidgetDesc::findByTag(int widgetTag) const {
  return findFirst(*this, [&](const WidgetDesc& d) { return d.tag == widgetTag; });
}

}  // namespace engine
