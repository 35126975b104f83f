/*
 * Reads a layout's JSON into a WidgetDesc tree by recursive descent. readWidget takes the kind
 * first, then the keys shared by the kinds, then the kind's own, and last the nested widgets, for
 * which readList calls it again one level deeper. The readers return false at the first failure
 * and pass that straight up, so later keys are not looked at. Both entry points hand readDocument
 * to JsonFields, which supplies the description to fill.
 */
#include "engine/ui/LayoutReader.h"

#include "engine/content/JsonFields.h"

namespace engine {
namespace {

// Larger digit cells than this are a typing error, not a picture.
constexpr float MAX_CELL = 4096;

bool isContainer(WidgetKind kind) {
  return kind == WidgetKind::Panel || kind == WidgetKind::ListView || kind == WidgetKind::ScrollView ||
         kind == WidgetKind::PageView;
}

// Loads the current values first, so a key that writes nothing leaves a and b as they were;
// neither changes when the read fails.
bool readPair(JsonFields& fields, const char* key, float& a, float& b) {
  float v[2] = {a, b};
  if (!fields.getFloats(key, v, 2)) return false;
  a = v[0];
  b = v[1];
  return true;
}

// desc.kind must be set already, as the anchor and touch defaults depend on it.
bool readCommon(JsonFields& f, WidgetDesc& desc) {
  if (!readPair(f, "pos", desc.x, desc.y) || !readPair(f, "size", desc.width, desc.height)) return false;
  if (desc.width < 0 || desc.height < 0) return f.fail("size", "negative size");
  // Set before the key is read, so an "anchor" in the file still wins.
  if (isContainer(desc.kind)) desc.anchorX = desc.anchorY = 0;
  if (!readPair(f, "anchor", desc.anchorX, desc.anchorY)) return false;
  float scale = 1;
  if (!f.getFloat("scale", scale)) return false;
  // Fills both axes before scaleX and scaleY are read: scale 2 with scaleX 3 gives 3 by 2.
  desc.scaleX = desc.scaleY = scale;
  // Buttons and the views that scroll take touches unless the file says otherwise.
  desc.touch = desc.kind == WidgetKind::Button || desc.kind == WidgetKind::ListView || desc.kind == WidgetKind::ScrollView ||
               desc.kind == WidgetKind::PageView;
  if (!f.getFloat("scaleX", desc.scaleX) || !f.getFloat("scaleY", desc.scaleY) || !f.getFloat("rotation", desc.rotation) ||
      !f.getString("name", desc.name) || !f.getInt("tag", desc.tag) || !f.getInt("z", desc.z) ||
      !f.getBool("visible", desc.visible) || !f.getInt("opacity", desc.opacity) || !f.getBool("cascade", desc.cascade) ||
      !f.getBool("touch", desc.touch)) {
    return false;
  }
  if (desc.opacity < 0 || desc.opacity > 255) return f.fail("opacity", "expected 0..255");
  return true;
}

bool readColor(JsonFields& f, int* color) {
  float v[3];
  // v has no values yet, so an absent key must leave here, with color untouched.
  if (!f.has("color")) return true;
  if (!f.getFloats("color", v, 3)) return false;
  for (int i = 0; i < 3; ++i) {
    if (v[i] < 0 || v[i] > 255) return f.fail("color", "expected [r, g, b] in 0..255");
    // Drops the fraction: 127.9 becomes 127, while 255.5 was refused above.
    color[i] = static_cast<int>(v[i]);
  }
  return true;
}

bool readDirection(JsonFields& f, WidgetDirection& direction) {
  std::string name;
  if (!f.getString("direction", name)) return false;
  // An empty name, even one written out in the file, means vertical.
  if (name.empty() || name == "vertical") {
    direction = WidgetDirection::Vertical;
  } else if (name == "horizontal") {
    direction = WidgetDirection::Horizontal;
  } else {
    return f.fail("direction", "expected \"vertical\" or \"horizontal\"");
  }
  return true;
}

bool readText(JsonFields& f, WidgetDesc& desc) {
  if (!f.getString("text", desc.text) || !f.getString("font", desc.font) || !f.getFloat("fontSize", desc.fontSize) ||
      !readColor(f, desc.color)) {
    return false;
  }
  if (desc.fontSize <= 0) return f.fail("fontSize", "expected a positive size");
  return true;
}

bool readKindKeys(JsonFields& f, WidgetDesc& desc) {
  switch (desc.kind) {
    case WidgetKind::Panel:
      return true;
    case WidgetKind::Button:
      return f.getString("normal", desc.normal) && f.getString("pressed", desc.pressed) &&
             f.getString("disabled", desc.disabled) && f.getBool("zoom", desc.zoom) && readText(f, desc);
    case WidgetKind::Image:
      if (!f.getString("image", desc.image)) return false;
      if (f.has("rect")) {
        if (!f.getFloats("rect", desc.rect, 4)) return false;
        // Only the size is tested; the first two numbers may be negative.
        if (desc.rect[2] < 0 || desc.rect[3] < 0) return f.fail("rect", "negative size");
        desc.hasRect = true;
      }
      return true;
    case WidgetKind::Text:
      return readText(f, desc);
    case WidgetKind::TextField:
      return readText(f, desc) && f.getString("placeholder", desc.placeholder);
    case WidgetKind::AtlasLabel: {
      // Left without values because the read below requires the key and fails if it is missing.
      float cell[2];
      if (!f.getString("text", desc.text) || !f.getString("strip", desc.strip, true) ||
          !f.getFloats("cell", cell, 2, true) || !f.getString("first", desc.first)) {
        return false;
      }
      // Written as a negated range so that NaN, which fails each comparison, is refused too. The
      // bounds also keep the casts below in range and their results at 1 or more: 0.5 would have
      // become 0.
      if (!(cell[0] >= 1 && cell[1] >= 1 && cell[0] <= MAX_CELL && cell[1] <= MAX_CELL)) {
        return f.fail("cell", "expected a cell size in 1.." + std::to_string(static_cast<int>(MAX_CELL)));
      }
      // Counts bytes, so a character that takes several in UTF-8 is refused.
      if (desc.first.size() != 1) return f.fail("first", "expected one character");
      desc.cellWidth = static_cast<int>(cell[0]);
      desc.cellHeight = static_cast<int>(cell[1]);
      return true;
    }
    case WidgetKind::BitmapLabel:
      return f.getString("text", desc.text) && f.getString("fnt", desc.fnt, true);
    case WidgetKind::LoadingBar:
      if (!f.getString("image", desc.image) || !f.getFloat("percent", desc.percent)) return false;
      if (desc.percent < 0 || desc.percent > 100) return f.fail("percent", "expected 0..100");
      return true;
    case WidgetKind::ListView:
      if (!f.getFloat("margin", desc.margin)) return false;
      if (desc.margin < 0) return f.fail("margin", "negative margin");
      return readDirection(f, desc.direction) && f.getBool("bounce", desc.bounce);
    case WidgetKind::ScrollView:
      if (!readPair(f, "inner", desc.innerWidth, desc.innerHeight)) return false;
      if (desc.innerWidth < 0 || desc.innerHeight < 0) return f.fail("inner", "negative size");
      return readDirection(f, desc.direction) && f.getBool("bounce", desc.bounce);
    case WidgetKind::PageView:
      return true;
  }
  return true;
}

// Declared ahead because readList and readWidget call each other.
bool readWidget(JsonFields f, WidgetDesc& desc, int depth);

bool readList(JsonFields& f, const char* key, std::vector<WidgetDesc>& out, int depth) {
  const rapidjson::Value* list = f.getArray(key);
  // No array is fine if the key is just absent; failed() tells that from an error.
  if (!list) return !f.failed();
  // Sized once up front, so the reference to out[i] stays valid while its subtree is read.
  out.resize(list->Size());
  for (rapidjson::SizeType i = 0; i < list->Size(); ++i) {
    if (!readWidget(f.nested((*list)[i], JsonFields::indexPath(f.childPath(key), i)), out[i], depth + 1)) return false;
  }
  return true;
}

bool readWidget(JsonFields f, WidgetDesc& desc, int depth) {
  if (!f.isObject()) return f.fail("", "expected a widget object");
  // The root has depth 0, so depth 64 still passes and 65 is refused, which bounds the recursion.
  if (depth > LayoutReader::MAX_DEPTH) return f.fail("", "widgets nested too deeply");
  std::string kindName;
  if (!f.getString("kind", kindName, true)) return false;
  std::optional<WidgetKind> kind = widgetKindFromName(kindName);
  if (!kind) return f.fail("kind", "unknown widget kind \"" + kindName + "\"");
  desc.kind = *kind;
  if (!readCommon(f, desc) || !readKindKeys(f, desc) || !readList(f, "children", desc.children, depth)) return false;
  // Items and pages share desc.items; only the key differs.
  if (desc.kind == WidgetKind::ListView) return readList(f, "items", desc.items, depth);
  if (desc.kind == WidgetKind::PageView) return readList(f, "pages", desc.items, depth);
  return true;
}

void readDocument(JsonFields& top, WidgetDesc& root) {
  if (const rapidjson::Value* value = top.getObject("root", true)) {
    JsonFields fields = top.nested(*value, "root");
    // The root's kind is tested only after a successful read, so a failure further down is not
    // followed by a second report.
    if (readWidget(fields, root, 0) && root.kind != WidgetKind::Panel) fields.fail("kind", "the root must be a Panel");
  }
}

}  // namespace

std::optional<WidgetDesc> LayoutReader::readFile(const std::string& file) {
  return JsonFields::readFile<WidgetDesc>(file, readDocument);
}

std::optional<WidgetDesc> LayoutReader::readText(const std::string& text, const std::string& file) {
  return JsonFields::readText<WidgetDesc>(text, file, readDocument);
}

}  // namespace engine
