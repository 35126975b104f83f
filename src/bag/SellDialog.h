#pragma once
// The quantity dialog "u14_1.json" in which a count of one good is chosen and sold: back, a
// caption button that does nothing, sell, minus, plus and all. The window that opens it hangs it
// on the window host under its own tag, fills it and handles its buttons itself; this class holds
// what they share: the layout's names, the count steps and the filling.

#include <array>
#include <cstdint>
#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"

class GameUI;

class SellDialog {
 public:
  SellDialog() = delete;

  static constexpr const char* LAYOUT_FILE = "u14_1.json";
  static constexpr std::array<const char*, 6> BUTTON_NAMES = {"Button_0", "Button_1", "Button_2",
                                                             "Button_3", "Button_4", "Button_5"};
  static constexpr int BACK_TAG = 0;
  static constexpr int NO_ACTION_TAG = 1;
  static constexpr int SELL_TAG = 23;
  static constexpr int MINUS_TAG = 25;
  static constexpr int PLUS_TAG = 27;
  static constexpr int ALL_TAG = 29;
  static constexpr const char* NAME_LABEL = "label_0";
  static constexpr const char* OWNED_LABEL = "label_3";
  static constexpr const char* UNIT_PRICE_LABEL = "label_5";
  static constexpr const char* TOTAL_PRICE_LABEL = "label_8";
  static constexpr const char* COUNT_DIGITS = "atlasLabel_0";
  static constexpr const char* OWNED_DIGITS = "atlasLabel_1";
  // The good's pictures, in dialog space.
  static constexpr float PICTURE_X = 315;
  static constexpr float PICTURE_Y = 360;
  static constexpr int FRAME_PICTURE_TAG = 99;
  static constexpr int ICON_PICTURE_TAG = 100;
  static constexpr uint8_t SHADE_OPACITY = 220;

  // What the dialog shows of the good and the chosen count.
  struct Content {
    std::string name;
    std::string framePicture;
    std::string iconPicture;
    int owned = 0;
    int unitPrice = 0;
    int count = 0;
  };

  // Loads the dialog and hangs it on the host at z and tag `tag`, unless a child holds that tag
  // already. The new dialog, or null (the layout did not load, or the tag was taken).
  static engine::Node* open(GameUI* host, int tag);
  // Every button gets the handler and its press zoom off. False at the first button missing
  // (logged), the later ones staying unwired.
  static bool wire(engine::Node* dialog, const engine::Widget::TouchEventCallback& handler);
  // The dark full-window backdrop under the dialog's widgets (z -1), once per dialog.
  static void addShade(engine::Node* dialog, int shadeTag, uint8_t opacity = SHADE_OPACITY);
  // The good's frame and icon pictures once per dialog, then the texts and digits.
  static void fill(engine::Node* dialog, const Content& content);

  // The count after minus: one less while at least 2.
  static int minus(int count);
  // After plus: one more while below the owned count (a count below 0 stays).
  static int plus(int count, int owned);
  // After all: the owned count when there is any, else unchanged.
  static int all(int count, int owned);
  // The step of the minus, plus or all button with that tag applied to count; false for the
  // other buttons.
  static bool stepCount(int tag, int& count, int owned);
};
