// The attributes page and the equipment list: what fits each slot, the worn piece first, the row
// selection, the level requirement, and the equip transaction with what it saves.

#include <gtest/gtest.h>

#include "data/DataBase.h"
#include "data/GameData.h"
#include "data/GoodsType.h"
#include "data/TownDataStartup.h"
#include "herowindow/HeroPackFixture.h"
#include "support/GameCollections.h"

namespace {

using herotest::HeroPackFixture;

constexpr int SWORD_1 = 10001;   // weapon of hero kind 0, use level 1
constexpr int SWORD_10 = 10002;  // use level 10
constexpr int STAFF_1 = 11001;   // weapon of hero kind 1
constexpr int HAT_1 = 20001;
constexpr int RUBY = 9001;   // stock 99
constexpr int TOPAZ = 9006;

// Pieces and gems go straight into GameData, and the tests then work through the window as a
// player would: open a slot, tap a row, confirm. Results are read both from the hero in memory and
// from the save, since the equip step has to change the two together.
class HeroPackEquipTest : public HeroPackFixture {
 protected:
  Equip* holdPiece(int id) { return GameData::getInstance()->addEquip(id); }
  void holdGem(int id, int count) { GameData::getInstance()->addGoods(GOODS_TYPE_GEM, id, count); }
  // Returns null when no stack has that id. A stack emptied to 0 is still found, which the tests
  // below rely on.
  static Gem* gem(int id) {
    for (Gem* stack : GameData::getInstance()->gemList) {
      if (stack->getID() == id) return stack;
    }
    return nullptr;
  }
  // Opens the slot's list, picks the row and confirms.
  void equipFromRow(int slot, int row) {
    // Window slots count from 1 but rows from 0. When the slot is filled, row 0 is the worn piece,
    // so a replacement starts at row 1.
    openSlot(slot);
    tapRow(row);
    confirm();
  }
};

// Expected texts are built from the hero's own property and not from fixed numbers, so a change in
// the tables does not break the test.
TEST_F(HeroPackEquipTest, TheAttributesPageShowsTheHerosStatistics) {
  openWindow();
  openTab(HeroPack::ATTRIBUTES_TAB_TAG);
  engine::Node* page = window_->getChildByTag(HeroPack::ATTRIBUTES_TAG);
  ASSERT_NE(page, nullptr);
  const Property* sword = hero(0);
  EXPECT_EQ(label(page, "label_0"), sword->getDisc());
  EXPECT_EQ(label(page, "label_2"), std::to_string(sword->getMaxHp()));
  EXPECT_EQ(label(page, "label_14"), std::to_string(sword->getAtk()));
  EXPECT_EQ(label(page, "label_16"), std::to_string(sword->getCrit()) + "%");
  EXPECT_EQ(label(page, "label_22"), std::to_string(sword->getArmor()) + "%");
  EXPECT_EQ(label(page, "label_34"), std::to_string(sword->getMAvd()));
  EXPECT_EQ(label(page, "label_1"), "生命");  // captions stay
}

TEST_F(HeroPackEquipTest, EachSlotListsOnlyWhatFitsIt) {
  holdPiece(SWORD_1);
  holdPiece(STAFF_1);
  holdPiece(HAT_1);
  holdGem(RUBY, 1);
  openWindow();
  struct Case {
    int slot;
    int rows;
  };
  // Slot 1 gives one row although a sword and a staff are held, because the staff is for the other
  // hero kind. Slot 2 takes the hat, slot 3 finds nothing and slot 4 the ruby. Image_0 must be
  // hidden for the empty list.
  for (const Case& c : {Case{1, 1}, Case{2, 1}, Case{3, 0}, Case{4, 1}}) {
    openSlot(c.slot);
    EXPECT_EQ(rowCount(), c.rows) << "slot " << c.slot;
    EXPECT_EQ(shown(list(), "Image_0"), c.rows > 0) << "slot " << c.slot;
    press(list(), HeroPack::LIST_CLOSE_TAG);
    EXPECT_EQ(list(), nullptr);
  }
  // After the switch the same slot has to offer the staff in place of the sword.
  press(mainLayout(), HeroPack::SWITCH_TAG);
  openSlot(1);
  ASSERT_EQ(rowCount(), 1);
  EXPECT_EQ(window_->getSelectedGoodsID(), STAFF_1);
}

TEST_F(HeroPackEquipTest, ARowTapSelectsThatRowBeforeItsButtonActs) {
  holdPiece(SWORD_1);
  holdPiece(SWORD_10);
  openWindow();
  openSlot(1);
  ASSERT_EQ(rowCount(), 2);
  // Row 0 is highlighted from the start, so tapping row 1 is what shows that the selection really
  // moves.
  EXPECT_EQ(window_->getListHighlightedIndex(), 0);
  tapRow(1);
  EXPECT_EQ(window_->getListSelectedIndex(), 1);
  EXPECT_EQ(window_->getListHighlightedIndex(), 1);
  EXPECT_EQ(window_->getSelectedGoodsID(), SWORD_10);
  EXPECT_TRUE(shown(list(), "label_12"));
  EXPECT_EQ(label(list(), "label_12"), "需要主角等级 10");
  EXPECT_FALSE(shown(list(), "label_11"));
  // Too low a level: the confirm button does not react.
  confirm();
  EXPECT_NE(list(), nullptr);
  EXPECT_EQ(hero(0)->getEquip(0), nullptr);
}

TEST_F(HeroPackEquipTest, EquippingAPieceSavesTheSlotAndItsWornState) {
  // Two pieces of the same id, so only the mark ID tells them apart; a slot saved by id alone
  // could not say which one is worn.
  Equip* first = holdPiece(SWORD_1);
  Equip* second = holdPiece(SWORD_1);
  openWindow();
  equipFromRow(1, 0);
  EXPECT_EQ(list(), nullptr);
  // The window's slot 1 is index 0 in the hero and in the saved arrays.
  EXPECT_EQ(hero(0)->getEquip(0), first);
  EXPECT_EQ(savedHero(0, "equipIDArray")[0].GetInt(), SWORD_1);
  EXPECT_EQ(savedHero(0, "equipMarkIDArray")[0].GetInt(), first->getMarkID());
  // A worn piece is saved as not visible, which keeps it from being offered as free.
  EXPECT_FALSE(savedPieceVisible(SWORD_1, first->getMarkID()));
  EXPECT_NE(tagged(mainLayout(), HeroPack::FIRST_SLOT_TAG)->getChildByTag(HeroPack::SLOT_FRAME_TAG), nullptr);

  // Reopened: the worn piece first, then the other; confirming the worn one changes nothing.
  openSlot(1);
  ASSERT_EQ(rowCount(), 2);
  EXPECT_EQ(window_->getSelectedMarkID(), first->getMarkID());
  confirm();
  // The list staying open is the sign of refusal; a successful confirm closes it.
  EXPECT_NE(list(), nullptr);

  // Replacing it lists the first piece again.
  tapRow(1);
  confirm();
  EXPECT_EQ(hero(0)->getEquip(0), second);
  EXPECT_TRUE(savedPieceVisible(SWORD_1, first->getMarkID()));
  EXPECT_FALSE(savedPieceVisible(SWORD_1, second->getMarkID()));
  // The flag is checked in memory too, as the open game reads the piece and not the save.
  EXPECT_TRUE(first->getVisible());
}

TEST_F(HeroPackEquipTest, AHatWornInAnOlderSaveThatCallsItFreeIsNotOfferedToTheOtherHero) {
  Equip* hat = holdPiece(HAT_1);
  const int markID = hat->getMarkID();
  // Writes the slot without touching the piece, so the save holds a hat that is both worn and
  // visible. Index 1 is the window's slot 2.
  hero(0)->updateEquip(1, HAT_1, markID);  // an older run wrote the slot but left the piece listed
  ASSERT_TRUE(savedPieceVisible(HAT_1, markID));
  testsupport::dropGameCollections();
  // The startup has to mend the flag while it rebuilds the collections; without that, the other
  // hero would see one row below.
  ASSERT_TRUE(TownDataStartup::run());
  EXPECT_FALSE(savedPieceVisible(HAT_1, markID));
  openWindow();
  press(mainLayout(), HeroPack::SWITCH_TAG);
  openSlot(2);
  EXPECT_EQ(rowCount(), 0);
}

TEST_F(HeroPackEquipTest, GemSwapsMoveOneGemBetweenTheStacksAndSaveBoth) {
  holdGem(RUBY, 2);
  holdGem(TOPAZ, 1);
  openWindow();
  equipFromRow(4, 0);
  EXPECT_EQ(hero(0)->getGem(0), gem(RUBY));
  // Wearing a gem takes it out of its stack: two rubies become one in the stack and one on the
  // hero.
  EXPECT_EQ(gem(RUBY)->getNum(), 1);
  EXPECT_EQ(savedGemCount(RUBY), 1);
  EXPECT_EQ(savedHero(0, "gemIDArray")[0].GetInt(), RUBY);

  // The worn gem is row 0; confirming it again is refused.
  openSlot(4);
  EXPECT_EQ(window_->getSelectedGoodsID(), RUBY);
  confirm();
  EXPECT_NE(list(), nullptr);
  EXPECT_EQ(gem(RUBY)->getNum(), 1);

  tapRow(1);
  confirm();
  EXPECT_EQ(hero(0)->getGem(0), gem(TOPAZ));
  // The swap returns the ruby and takes the topaz: ruby goes from 1 to 2, topaz from 1 to 0. In
  // both cases stack plus worn gem gives the same sum as before.
  EXPECT_EQ(gem(RUBY)->getNum(), 2);
  EXPECT_EQ(gem(TOPAZ)->getNum(), 0);
  EXPECT_EQ(savedGemCount(RUBY), 2);
  EXPECT_EQ(savedGemCount(TOPAZ), 0);
  EXPECT_EQ(savedHero(0, "gemIDArray")[0].GetInt(), TOPAZ);

  // An emptied stack still comes first in its own slot's list.
  openSlot(4);
  EXPECT_EQ(window_->getSelectedGoodsID(), TOPAZ);
}

TEST_F(HeroPackEquipTest, TheLastGemOfAStackStaysWornAfterARestart) {
  holdGem(RUBY, 1);
  const int pow = hero(0)->getPow();
  openWindow();
  equipFromRow(4, 0);
  ASSERT_EQ(gem(RUBY)->getNum(), 0);
  // Power with the gem on, kept to compare after the restart.
  const int worn = hero(0)->getPow();
  ASSERT_GT(worn, pow);

  testsupport::dropGameCollections();
  DataBase::getInstance()->initDB();
  ASSERT_TRUE(TownDataStartup::run());
  ASSERT_NE(hero(0)->getGem(0), nullptr);
  // The stack is at 0 and has no entry in the save, so the worn gem must be brought back from the
  // hero's slot.
  EXPECT_EQ(hero(0)->getGem(0)->getID(), RUBY);
  EXPECT_EQ(gem(RUBY)->getNum(), 0);
  // Equal power shows that the gem's bonus is neither lost nor added twice by the reload.
  EXPECT_EQ(hero(0)->getPow(), worn);
  // The save keeps no entry for the empty stack, as before.
  for (const auto& entry : (*DataBase::getInstance())["gamedata"]["gemVector"].GetArray()) {
    EXPECT_NE(entry[0].GetInt(), RUBY);
  }
}

TEST_F(HeroPackEquipTest, AGemSwapIntoAFullStackIsRefused) {
  holdGem(RUBY, 1);
  holdGem(TOPAZ, 1);
  openWindow();
  equipFromRow(4, 0);
  ASSERT_EQ(hero(0)->getGem(0), gem(RUBY));
  // Wearing the only ruby left the stack at 0, so adding 99 fills it exactly. Taking the worn ruby
  // off would make it the hundredth, so the swap must be refused as a whole: the topaz stays in
  // its stack and the slot keeps the ruby.
  holdGem(RUBY, 99);
  ASSERT_EQ(gem(RUBY)->getNum(), 99);
  openSlot(4);
  tapRow(1);
  ASSERT_EQ(window_->getSelectedGoodsID(), TOPAZ);
  confirm();
  EXPECT_NE(list(), nullptr);
  EXPECT_EQ(hero(0)->getGem(0), gem(RUBY));
  EXPECT_EQ(gem(TOPAZ)->getNum(), 1);
  EXPECT_EQ(savedHero(0, "gemIDArray")[0].GetInt(), RUBY);
}

TEST_F(HeroPackEquipTest, TheLevelPipsShowOnePipAndTheMarkAtLevelFive) {
  Equip* piece = holdPiece(SWORD_1);
  // The level is set before the window opens, so the list is built with it.
  piece->setLv(5);
  openWindow();
  openSlot(1);
  for (const char* name : {"image_3", "image_12"}) EXPECT_TRUE(shown(list(), name)) << name;
  for (const char* name : {"image_8", "image_11"}) EXPECT_FALSE(shown(list(), name)) << name;
}

}  // namespace
