#pragma once
// The goods grid of the bag and the windows built like it: cells of a frame picture by grade with
// the goods' icon on it, four to a row. Each row is a panel added to the list view's inner
// container (which stacks such children from the top), and one empty list item per row gives
// the list its scroll length. A cell is found again from its icon: the icon's z order is its row
// (the row panel's tag) and its tag the running index (the frame's tag and its own).

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Widget.h"

// One good of the walk, shown or not: a good that is not shown takes no cell but still counts in
// the running index.
struct GoodsGridEntry {
  bool shown = false;
  int grade = 0;
  std::string iconId;
  int count = 0;
  bool countLabel = false;
};

// How a window that frames its goods otherwise draws a cell (the crafting window's chips).
struct GoodsGridLook {
  // Empty for the frame by grade.
  std::string framePicture;
  // A picture on the icon (tag MARK_TAG, where a wide count sits), or empty for none.
  std::string markPicture;
};

class GoodsGrid {
 public:
  GoodsGrid() = delete;

  static constexpr int COLUMNS = 4;
  static constexpr int FRAME_PICTURE_BASE = 186;
  static constexpr const char* HIGHLIGHT_PICTURE = "u0191.png";
  static constexpr const char* COUNT_FONT = "u0202.fnt";
  static constexpr float COUNT_SCALE = 0.5f;
  // Children of an icon.
  static constexpr int HIGHLIGHT_TAG = 0;
  static constexpr int COUNT_LABEL_TAG = 1;
  static constexpr int MARK_TAG = 3;

  // "u%04d.png" numbered FRAME_PICTURE_BASE + grade.
  static std::string framePicture(int grade);

  // Adds the cells of the shown goods in rows to the list and one default item per row; the
  // icons get onIconTouch. With logRows, the touch-debug lines of each cell's row and of each
  // full row. Returns the number of rows.
  static int build(engine::ListView* list, const std::vector<GoodsGridEntry>& goods,
                   const engine::Widget::TouchEventCallback& onIconTouch, bool logRows = false);
  // The same with a look per good (none past the end of looks) and each row's list item sized
  // like spacerPicture.
  static int build(engine::ListView* list, const std::vector<GoodsGridEntry>& goods,
                   const std::vector<GoodsGridLook>& looks, const engine::Widget::TouchEventCallback& onIconTouch,
                   bool logRows, const std::string& spacerPicture);

  // The icon of the cell with that running index in that row, or null.
  static engine::Widget* findIcon(engine::ListView* list, int row, int runningIndex);
  // The count label of a cell's icon shows the count; nothing when the icon has none.
  static void showCount(engine::Node* icon, int count);
  // The highlight over the icon, replacing one it has.
  static void highlight(engine::Node* icon, const std::string& picture = HIGHLIGHT_PICTURE);
  static void removeHighlight(engine::Node* icon);
};
