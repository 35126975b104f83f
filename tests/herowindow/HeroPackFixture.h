#pragma once
// Headless hero-window tests: the menu fixture with the committed tables loaded, GameData built
// from a save that holds no goods, a currency bar on the host, the hero window hung as the side
// menu hangs it, and helpers to tap its buttons and read back what it shows and saves.

#include <string>

#include "data/Global.h"
#include "data/Property.h"
#include "front/MenuFixture.h"
#include "front/menus/GemMenuLayer.h"
#include "herowindow/HeroPack.h"

namespace herotest {

class HeroPackFixture : public fronttest::MenuFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  static Property* hero(int kind) {
    return kind == 0 ? Global::getInstance()->heroProperty1 : Global::getInstance()->heroProperty2;
  }
  // A value of the hero's save record.
  static const rapidjson::Value& savedHero(int kind, const char* key) { return (*hero(kind)->getSaveRecord())[key]; }

  HeroPack* openWindow();
  engine::Node* mainLayout() const { return window_->getChildByTag(HeroPack::MAIN_TAG); }
  engine::Node* list() const { return window_->getChildByTag(HeroPack::LIST_TAG); }
  // A tap in the middle of the button with that tag below root, then the animations' time.
  void press(engine::Node* root, int tag);
  void openTab(int tabTag) { press(mainLayout(), tabTag); }
  // A slot button (1..6) opens the list.
  void openSlot(int slot) { press(mainLayout(), HeroPack::FIRST_SLOT_TAG + slot - 1); }
  // The row's button of row `row` of the open list.
  engine::Widget* rowButton(int row) const;
  int rowCount() const;
  void tapRow(int row);
  void confirm() { press(list(), HeroPack::LIST_CONFIRM_TAG); }
  int savedGemCount(int id) const;
  bool savedPieceVisible(int id, int markID) const;

  GemMenuLayer* bar_ = nullptr;
  HeroPack* window_ = nullptr;
};

}  // namespace herotest
