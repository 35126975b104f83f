/*
 * Checks adding and removing single pieces of equipment. A piece is identified by its id together
 * with its markID, so several pieces of one id can be held side by side. The tests compare the
 * ordered list of these pairs with what is expected and call expectSaveInStep() to see that the
 * save followed. Calls that must have no effect are checked against the serialized document from
 * before.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <utility>
#include <vector>

#include "InventoryFixture.h"
#include "data/DataBase.h"
#include "data/GameData.h"

namespace {

using inventorytest::InventoryFixture;

// The starting pieces, markID 0 each, not listed.
constexpr int SWORD = 10001;
constexpr int STAFF = 11001;

class GameDataEquip : public InventoryFixture {
 protected:
  using Identity = std::pair<int, int>;
  // Returns the pairs in list order, so comparing them checks the positions of the pieces as well
  // as their identity.
  std::vector<Identity> held() const {
    std::vector<Identity> pieces;
    for (const Equip* piece : GameData::getInstance()->equipList) {
      pieces.emplace_back(piece->getID(), piece->getMarkID());
    }
    return pieces;
  }
};

TEST_F(GameDataEquip, NewPiecesCountMarkIDsFromOneBesideTheStartingPiece) {
  GameData* data = GameData::getInstance();
  EXPECT_EQ(held(), (std::vector<Identity>{{SWORD, 0}, {STAFF, 0}}));
  EXPECT_EQ(data->addEquip(SWORD)->getMarkID(), 1);
  EXPECT_EQ(data->addEquip(SWORD)->getMarkID(), 2);
  // Each id counts for itself: the staff gets markID 1 although swords 1 and 2 were added before
  // it.
  EXPECT_EQ(data->addEquip(STAFF)->getMarkID(), 1);
  Equip* added = data->equipList.back();
  EXPECT_TRUE(added->getVisible());
  EXPECT_EQ(added->getLv(), 0);
  EXPECT_EQ(added->getNum(), 1);
  EXPECT_EQ(held(), (std::vector<Identity>{{SWORD, 0}, {STAFF, 0}, {SWORD, 1}, {SWORD, 2}, {STAFF, 1}}));
  // Index 4 is the fifth entry, at the same position as the new staff in equipList.
  const rapidjson::Value& entry = gamedata()["equipVector"][4];
  EXPECT_EQ(entry["ID"].GetInt(), STAFF);
  EXPECT_EQ(entry["markID"].GetInt(), 1);
  EXPECT_TRUE(entry["isVisible"].GetBool());
  EXPECT_TRUE(entry["effectDisc"].IsInt());
  expectSaveInStep();

  // The next markID is one above the highest held, not a count of the pieces.
  ASSERT_TRUE(data->removeEquip(SWORD, 1));
  // Swords 0 and 2 are left, so the next is 2 + 1 = 3. Counting the two pieces would give 2 and
  // repeat a markID already held.
  EXPECT_EQ(data->addEquip(SWORD)->getMarkID(), 3);
  expectSaveInStep();
}

TEST_F(GameDataEquip, ARestartRestoresThePiecesInTheirPlaces) {
  GameData* data = GameData::getInstance();
  data->addEquip(SWORD);
  data->addEquip(STAFF);
  data->addEquip(SWORD);
  const std::vector<Identity> before = held();
  restart();
  // Both ids and markIDs must come back in the old order: 10001 with 0, 1 and 2, and 11001 with 0
  // and 1.
  EXPECT_EQ(held(), before);
  EXPECT_FALSE(data->equipList.at(0)->getVisible());
  EXPECT_TRUE(data->equipList.at(2)->getVisible());
  expectSaveInStep();
}

TEST_F(GameDataEquip, RemovingByMarkIDTakesThatPieceAndItsEntry) {
  GameData* data = GameData::getInstance();
  data->addEquip(SWORD);
  data->addEquip(SWORD);
  EXPECT_TRUE(data->removeEquip(SWORD, 2));
  EXPECT_EQ(held(), (std::vector<Identity>{{SWORD, 0}, {STAFF, 0}, {SWORD, 1}}));
  expectSaveInStep();
}

TEST_F(GameDataEquip, RemovingWithMinusOneTakesTheLowestMarkID) {
  GameData* data = GameData::getInstance();
  data->addEquip(SWORD);
  data->addEquip(SWORD);
  // -1 stands for "whichever is lowest": the three calls in this test take swords 0, 1 and 2 in
  // turn, the starting piece included.
  EXPECT_TRUE(data->removeEquip(SWORD, -1));
  EXPECT_EQ(held(), (std::vector<Identity>{{STAFF, 0}, {SWORD, 1}, {SWORD, 2}}));
  expectSaveInStep();
  EXPECT_TRUE(data->removeEquip(SWORD, -1));
  EXPECT_TRUE(data->removeEquip(SWORD, -1));
  EXPECT_EQ(held(), (std::vector<Identity>{{STAFF, 0}}));
  expectSaveInStep();
}

TEST_F(GameDataEquip, RemovingWhatIsNotHeldChangesNothingAndSavesNothing) {
  GameData* data = GameData::getInstance();
  data->addEquip(SWORD);
  const std::string before = DataBase::getInstance()->serialize();
  // A save made by one of the failing calls would create the file again, which the check below
  // would notice.
  std::filesystem::remove(writable_.file("myDB.json"));
  EXPECT_FALSE(data->removeEquip(SWORD, 5));
  // Only -1 works as a wildcard; -2 is looked up like an ordinary markID and matches nothing.
  EXPECT_FALSE(data->removeEquip(SWORD, -2));
  EXPECT_FALSE(data->removeEquip(20001, -1));
  EXPECT_FALSE(std::filesystem::exists(writable_.file("myDB.json")));
  EXPECT_EQ(DataBase::getInstance()->serialize(), before);
  EXPECT_EQ(data->equipList.size(), 3u);
}

TEST_F(GameDataEquip, AddingAnUnknownIdChangesNothing) {
  GameData* data = GameData::getInstance();
  const std::string before = DataBase::getInstance()->serialize();
  EXPECT_EQ(data->addEquip(424242), nullptr);
  EXPECT_EQ(data->equipList.size(), 2u);
  EXPECT_EQ(DataBase::getInstance()->serialize(), before);
  EXPECT_TRUE(logs_.contains("424242"));
}

}  // namespace
