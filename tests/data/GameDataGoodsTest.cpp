/*
 * Checks stacked goods, meaning items, gems and chips, as addGoods() and removeGoods() change
 * them. Each change has to reach both the list in memory and the matching array in the save, where
 * a stack is an [id, amount] pair. The two differ at zero, where the stack stays in the list but
 * its entry leaves the save. The tests also cover the stock limit, refused calls, and the lookups
 * of names, icons and grades.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "InventoryFixture.h"
#include "data/ChipLoad.h"
#include "data/DataBase.h"
#include "data/EquipLoad.h"
#include "data/GameData.h"
#include "data/GemLoad.h"
#include "data/GoodsType.h"
#include "data/ItemLoad.h"

namespace {

using inventorytest::InventoryFixture;

constexpr int HP_POTION = 1001;  // five held in a new game, "stock" 99
constexpr int BATTLE_ITEM = 1004;
constexpr int RUBY = 9001;  // "stock" 99

class GameDataGoods : public InventoryFixture {
 protected:
  // Gives nullptr when the id has no stack. The tests use the result unchecked where a stack must
  // exist, and check it where its presence is the question.
  Item* item(int id) {
    for (Item* stack : GameData::getInstance()->itemList) {
      if (stack->getID() == id) return stack;
    }
    return nullptr;
  }
  Gem* gem(int id) {
    for (Gem* stack : GameData::getInstance()->gemList) {
      if (stack->getID() == id) return stack;
    }
    return nullptr;
  }
  // Deletes the save file, so that a test can see whether an operation saved.
  void forgetFile() { std::filesystem::remove(writable_.file("myDB.json")); }
  bool fileWritten() const { return std::filesystem::exists(writable_.file("myDB.json")); }
};

TEST_F(GameDataGoods, AddingToAHeldStackUpdatesItsEntry) {
  GameData::getInstance()->addGoods(GOODS_TYPE_ITEM, HP_POTION, 3);
  // The new game's 5 potions plus 3 make 8, and the entry keeps its place at index 0.
  EXPECT_EQ(item(HP_POTION)->getNum(), 8);
  EXPECT_EQ(gamedata()["itemVector"][0][0].GetInt(), HP_POTION);
  EXPECT_EQ(gamedata()["itemVector"][0][1].GetInt(), 8);
  EXPECT_EQ(gamedata()["itemVector"].Size(), 3u);
  expectSaveInStep();
}

TEST_F(GameDataGoods, AddingANewIdAppendsTheStackAndItsEntry) {
  GameData* data = GameData::getInstance();
  data->addGoods(GOODS_TYPE_ITEM, BATTLE_ITEM, 3);
  ASSERT_EQ(data->itemList.size(), 4u);
  EXPECT_EQ(data->itemList.back()->getID(), BATTLE_ITEM);
  EXPECT_EQ(data->itemList.back()->getNum(), 3);
  const rapidjson::Value& last = gamedata()["itemVector"][3];
  EXPECT_EQ(last[0].GetInt(), BATTLE_ITEM);
  EXPECT_EQ(last[1].GetInt(), 3);
  expectSaveInStep();

  data->addGoods(GOODS_TYPE_GEM, RUBY, 2);
  data->addGoods(GOODS_TYPE_CHIP, 5001, 7);
  EXPECT_EQ(gem(RUBY)->getNum(), 2);
  EXPECT_EQ(data->chipList.at(0)->getNum(), 7);
  expectSaveInStep();
}

TEST_F(GameDataGoods, StacksStopAtTheRecordsStock) {
  GameData* data = GameData::getInstance();
  // 5 + 200 = 205 is cut to the stock of 99. The gem case below starts from no stack, so the limit
  // holds for a first addition too.
  data->addGoods(GOODS_TYPE_ITEM, HP_POTION, 200);
  EXPECT_EQ(item(HP_POTION)->getNum(), 99);
  data->addGoods(GOODS_TYPE_GEM, RUBY, 150);
  EXPECT_EQ(gem(RUBY)->getNum(), 99);
  expectSaveInStep();
}

// Down to zero the stack stays listed while its entry goes; back from zero the entry returns.
TEST_F(GameDataGoods, AStackUsedUpLosesItsEntryAndComesBack) {
  GameData* data = GameData::getInstance();
  data->addGoods(GOODS_TYPE_GEM, RUBY, 3);
  // Removing 5 from a stack of 3 ends at 0, not at -2.
  data->removeGoods(GOODS_TYPE_GEM, RUBY, 5);
  ASSERT_NE(gem(RUBY), nullptr);
  EXPECT_EQ(gem(RUBY)->getNum(), 0);
  EXPECT_EQ(gamedata()["gemVector"].Size(), 0u);
  expectSaveInStep();

  data->addGoods(GOODS_TYPE_GEM, RUBY, 2);
  // The size stays 1 because the emptied stack is filled again; a second stack for the same id
  // would make it 2.
  EXPECT_EQ(data->gemList.size(), 1u);
  EXPECT_EQ(gem(RUBY)->getNum(), 2);
  ASSERT_EQ(gamedata()["gemVector"].Size(), 1u);
  EXPECT_EQ(gamedata()["gemVector"][0][1].GetInt(), 2);
  expectSaveInStep();

  data->removeGoods(GOODS_TYPE_ITEM, HP_POTION, 2);
  EXPECT_EQ(item(HP_POTION)->getNum(), 3);
  EXPECT_EQ(gamedata()["itemVector"][0][1].GetInt(), 3);
  expectSaveInStep();
}

TEST_F(GameDataGoods, WhatCannotBeHeldChangesNothingAndSavesNothing) {
  GameData* data = GameData::getInstance();
  const std::string before = DataBase::getInstance()->serialize();
  forgetFile();
  // Five refusals, each for its own reason: equipment is not stacked goods, 4 is no goods type,
  // the id is in no item table, no ruby is held, and -1 is no goods type.
  data->addGoods(GOODS_TYPE_EQUIP, 10001, 1);
  data->addGoods(4, HP_POTION, 1);
  data->addGoods(GOODS_TYPE_ITEM, 424242, 1);
  data->removeGoods(GOODS_TYPE_GEM, RUBY, 1);
  data->removeGoods(-1, HP_POTION, 1);
  EXPECT_FALSE(fileWritten());
  EXPECT_EQ(DataBase::getInstance()->serialize(), before);
  EXPECT_EQ(data->itemList.size(), 3u);
  EXPECT_TRUE(logs_.contains("424242"));
  EXPECT_TRUE(logs_.contains("goods type 4"));
}

// A save whose stack member is not an array keeps its value; memory still changes and the rest
// of the document is still written.
TEST_F(GameDataGoods, AStackMemberThatIsNotAnArrayIsLeftAlone) {
  GameData* data = GameData::getInstance();
  // Turns the array into a number in the live document, which later calls then have to work
  // around.
  gamedata()["gemVector"].SetInt(0);
  data->setGold(5);
  // setGold() has just saved, so the file is deleted here to show that addGoods() writes it by
  // itself.
  forgetFile();
  data->addGoods(GOODS_TYPE_GEM, RUBY, 2);
  EXPECT_EQ(gem(RUBY)->getNum(), 2);
  EXPECT_TRUE(gamedata()["gemVector"].IsInt());
  EXPECT_TRUE(fileWritten());
  data->removeGoods(GOODS_TYPE_GEM, RUBY, 1);
  EXPECT_EQ(gem(RUBY)->getNum(), 1);
  EXPECT_TRUE(gamedata()["gemVector"].IsInt());
  // The file was deleted after the gold changed, so finding 1000 + 5 = 1005 in it shows that the
  // later saves wrote the whole document.
  EXPECT_EQ(savedFile()["gamedata"]["currentGold"].GetInt(), 1005);
}

TEST_F(GameDataGoods, BadgeCountIsTheStarStoneStack) {
  GameData* data = GameData::getInstance();
  EXPECT_EQ(data->getCurrentBadge(), 0);
  data->addGoods(GOODS_TYPE_ITEM, BADGE_ITEM_ID, 7);
  EXPECT_EQ(data->getCurrentBadge(), 7);
  data->removeGoods(GOODS_TYPE_ITEM, BADGE_ITEM_ID, 7);
  EXPECT_EQ(data->getCurrentBadge(), 0);
}

TEST_F(GameDataGoods, GoodsNamesIconsAndGradesComeFromTheKindsTable) {
  const GameData* data = GameData::getInstance();
  // Ids and expected texts are read from the loaded rows, so the test relies on these positions
  // existing but not on particular names or icons.
  const EquipBase* sword = EquipLoad::getInstance()->at(1);
  const GemBase* ruby = GemLoad::getInstance()->at(2);
  const ItemBase* potion = ItemLoad::getInstance()->at(0);
  EXPECT_EQ(data->getGoodsName(GOODS_TYPE_EQUIP, sword->id), sword->name);
  EXPECT_EQ(data->getGoodsIconID(GOODS_TYPE_GEM, ruby->id), ruby->iconId);
  EXPECT_EQ(data->getGoodsGrade(GOODS_TYPE_GEM, ruby->id), ruby->grade);
  EXPECT_EQ(data->getGoodsName(GOODS_TYPE_ITEM, potion->id), potion->name);
  const ChipBase* feather = ChipLoad::getInstance()->at(0);
  EXPECT_EQ(data->getGoodsName(GOODS_TYPE_CHIP, feather->id), feather->name);
  // The id of one kind names nothing in another.
  EXPECT_EQ(data->getGoodsName(GOODS_TYPE_CHIP, potion->id), "");
  EXPECT_EQ(data->getGoodsName(4, potion->id), "");
  EXPECT_EQ(data->getGoodsIconID(-1, ruby->id), "");
  // An id that is not found gives grade 0, as a missing name or icon gives an empty text.
  EXPECT_EQ(data->getGoodsGrade(GOODS_TYPE_ITEM, 424242), 0);
}

}  // namespace
