#pragma once
// Headless bag tests: the menu fixture (window host, new-game save in a fresh folder, button
// sound) with the committed tables loaded and GameData built from a save that holds no goods, a
// currency bar on the host, and helpers to fill the bag, open it, tap its cells, panels and
// dialogs and read back what they show.

#include <string>

#include "bag/Backpack.h"
#include "front/MenuFixture.h"
#include "front/menus/GemMenuLayer.h"

namespace bagtest {

class BagFixture : public fronttest::MenuFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Through GameData, so that the save follows.
  Equip* holdPiece(int equipId);
  void holdItem(int id, int count);
  void holdGem(int id, int count);
  void holding(int gold, int diamonds);

  // The bag hung on the host as the side menu hangs it, its opening settled.
  Backpack* openBag();
  // The bag's grid list, and the icon of a cell found by row and running index.
  static engine::ListView* grid(Backpack* bag);
  static engine::Widget* cell(Backpack* bag, int row, int runningIndex);
  // Cells in the grid, rows in the grid, and list items.
  static int cellCount(Backpack* bag);
  static int rowCount(Backpack* bag);
  // Taps a cell as the player does: its release reaches the bag's cell handler.
  void tapCell(Backpack* bag, int row, int runningIndex);
  // Taps the window's tab button of tab 0..4 and lets its release animation end.
  void tapTab(Backpack* bag, int tab);

  static engine::Node* panel(Backpack* bag) { return bag->getChildByTag(Backpack::PANEL_TAG); }
  engine::Node* dialog(int tag) const { return host()->getChildByTag(tag); }
  // A tap in the middle of the widget, then the release animation's time.
  void tapAndSettle(const engine::Widget* widget);

  GemMenuLayer* bar_ = nullptr;
};

}  // namespace bagtest
