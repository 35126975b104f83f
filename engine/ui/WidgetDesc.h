#pragma once
// Plain description of one widget of a layout file ("uNN_M.json") and its subtree, as the layout
// reader validated it. Widget objects are built from it; the asset validator reads it directly.

#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class WidgetKind {
  Panel,
  Button,
  Image,
  Text,
  TextField,
  AtlasLabel,
  BitmapLabel,
  LoadingBar,
  ListView,
  ScrollView,
  PageView,
};

// The kind's name in layout files ("Panel", "Button", ...); nullopt for an unknown name.
std::optional<WidgetKind> widgetKindFromName(const std::string& name);
const char* widgetKindName(WidgetKind kind);

enum class WidgetDirection { Vertical, Horizontal };

struct WidgetDesc {
  WidgetKind kind = WidgetKind::Panel;
  // Common keys.
  std::string name;
  int tag = -1;
  float x = 0, y = 0;
  float width = 0, height = 0;
  float anchorX = 0.5f, anchorY = 0.5f;  // containers default to their lower-left corner
  float scaleX = 1, scaleY = 1;
  float rotation = 0;  // degrees, clockwise
  int z = 0;
  bool visible = true;
  int opacity = 255;
  bool cascade = true;
  bool touch = false;  // buttons and scrolling views default to true

  // Kind keys (only those of the widget's kind are read).
  std::string normal, pressed, disabled;  // Button images
  bool zoom = true;                       // Button press zoom
  std::string image;                      // Image, LoadingBar
  bool hasRect = false;                   // Image: texture sub-rectangle
  float rect[4] = {0, 0, 0, 0};
  std::string text;                       // Button, Text, TextField, AtlasLabel, BitmapLabel
  std::string placeholder;                // TextField
  std::string font;                       // Button, Text, TextField: system font name
  float fontSize = 20;
  int color[3] = {255, 255, 255};
  std::string strip;                      // AtlasLabel: digit strip image
  int cellWidth = 0, cellHeight = 0;
  std::string first = "0";                // AtlasLabel: character of the strip's first cell
  std::string fnt;                        // BitmapLabel font file
  float percent = 100;                    // LoadingBar, 0..100
  WidgetDirection direction = WidgetDirection::Vertical;  // ListView, ScrollView
  float margin = 0;                       // ListView item spacing
  bool bounce = false;                    // ListView, ScrollView
  float innerWidth = 0, innerHeight = 0;  // ScrollView inner container (0: the view's size)

  std::vector<WidgetDesc> children;
  std::vector<WidgetDesc> items;  // ListView items (item 0 is the template) or PageView pages

  // Depth-first, first match, case-sensitive; searches children, items and pages.
  const WidgetDesc* findByName(const std::string& widgetName) const;
  const WidgetDesc* findByTag(int widgetTag) const;
};

}  // namespace engine
