/*
 * Checks how GameData::initVector() turns the save and the data tables into the lists in memory,
 * and what clearVector() takes away again. Tests that need a particular save take the new-game
 * text, edit it as a string and hand it to restartWithSave(), then compare the rebuilt lists with
 * the document. The expected ids, amounts and list positions therefore depend on the new-game save
 * and on the tables the fixture loads. Several tests also check the log, since entries that are
 * skipped or merged are reported there.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "InventoryFixture.h"
#include "data/DataBase.h"
#include "data/GameData.h"
#include "data/Global.h"
#include "data/Property.h"
#include "data/WorldMapLoad.h"

namespace {

using inventorytest::InventoryFixture;

class GameDataBuild : public InventoryFixture {
 protected:
  // The new-game save with one part of it replaced.
  std::string newGameWith(const std::string& from, const std::string& to) {
    std::string text = DataBase::getInstance()->serialize();
    // Only the first match is replaced. If the text is missing, the test is marked failed and the
    // unedited save is returned, so the caller still gets a valid document.
    size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
  }
};

TEST_F(GameDataBuild, ANewGameHoldsTheStartingGoodsSkillsAndStages) {
  const GameData* data = GameData::getInstance();
  EXPECT_TRUE(data->isLoaded);
  ASSERT_EQ(data->equipList.size(), 2u);
  EXPECT_FALSE(data->equipList.at(0)->getVisible());
  ASSERT_EQ(data->itemList.size(), 3u);
  EXPECT_EQ(data->itemList.at(2)->getID(), 1010);
  EXPECT_EQ(data->itemList.at(2)->getNum(), 5);
  EXPECT_TRUE(data->gemList.empty());
  EXPECT_TRUE(data->chipList.empty());
  const Property* hero = Global::getInstance()->heroProperty1;
  ASSERT_EQ(data->hero1SkillList.size(), 12u);
  ASSERT_EQ(data->hero2SkillList.size(), 12u);
  for (int i = 0; i < 12; ++i) {
    // List position and the hero's skill index run in parallel: entry i is the skill that
    // getSkillID(i) names, and it starts at level 1.
    EXPECT_EQ(data->hero1SkillList.at(static_cast<size_t>(i))->getID(), hero->getSkillID(i));
    EXPECT_EQ(data->hero1SkillList.at(static_cast<size_t>(i))->getLv(), 1);
  }
  const WorldMapLoad& stages = *WorldMapLoad::getInstance();
  ASSERT_EQ(data->stageList.size(), stages.size());
  // Stages are matched by position, so the list must keep the order of the world map table.
  for (size_t i = 0; i < stages.size(); ++i) {
    EXPECT_EQ(data->stageList.at(i)->getSceneID(), stages.at(i)->sceneId);
    EXPECT_EQ(data->stageList.at(i)->getStageID(), stages.at(i)->stageId);
    EXPECT_EQ(data->stageList.at(i)->getDifficulty(), stages.at(i)->difficulty);
  }
  expectSaveInStep();
}

TEST_F(GameDataBuild, ASecondBuildChangesNothing) {
  GameData* data = GameData::getInstance();
  data->battleItemList.pushBack(Item::create(1004));
  // With the file gone, its absence after the next initVector() shows that a build on loaded data
  // returns true without saving.
  std::filesystem::remove(writable_.file("myDB.json"));
  EXPECT_TRUE(data->initVector());
  EXPECT_FALSE(std::filesystem::exists(writable_.file("myDB.json")));
  EXPECT_EQ(data->equipList.size(), 2u);
  EXPECT_EQ(data->itemList.size(), 3u);
  EXPECT_EQ(data->hero1SkillList.size(), 12u);

  data->clearVector();
  EXPECT_FALSE(data->isLoaded);
  EXPECT_TRUE(data->equipList.empty());
  EXPECT_TRUE(data->stageList.empty());
  // The battle items are not part of what clearVector() empties, so the one item pushed above
  // survives.
  EXPECT_EQ(data->battleItemList.size(), 1u);
  EXPECT_TRUE(data->initVector());
  EXPECT_EQ(data->itemList.size(), 3u);
}

TEST_F(GameDataBuild, SavedLevelsAndAmountsAreRestored) {
  // 110005 is the skill at index 4 of the first hero's list, so the edited level 7 must turn up
  // there.
  restartWithSave(newGameWith("[110005,1]", "[110005,7]"));
  EXPECT_EQ(GameData::getInstance()->hero1SkillList.at(4)->getLv(), 7);
  expectSaveInStep();
}

// Ids the tables no longer have are skipped with a log line and stay in the save untouched.
TEST_F(GameDataBuild, UnknownIdsAreSkippedAndKept) {
  std::string save = newGameWith(R"("ID":11001,"markID":0)", R"("ID":77777,"markID":0)");
  // The counts 8, 14, 15 and 10 are the lengths of the texts searched for and must change with
  // them. These edits have no check of their own: if a text is not found, replace() throws
  // std::out_of_range.
  save.replace(save.find("[1002,5]"), 8, "[424242,5]");
  save.replace(save.find(R"("gemVector":[])"), 14, R"("gemVector":[[434343,1],[9001,2]])");
  save.replace(save.find(R"("chipVector":[])"), 15, R"("chipVector":[[444444,3]])");
  save.replace(save.find("[120012,1]"), 10, "[129999,4]");
  restartWithSave(save);

  const GameData* data = GameData::getInstance();
  ASSERT_EQ(data->equipList.size(), 1u);
  EXPECT_EQ(data->equipList.at(0)->getID(), 10001);
  // Three starting stacks minus the unknown 424242, which took the place of 1002, leave 1001 and
  // 1010.
  EXPECT_EQ(data->itemList.size(), 2u);
  ASSERT_EQ(data->gemList.size(), 1u);
  EXPECT_EQ(data->gemList.at(0)->getNum(), 2);
  EXPECT_TRUE(data->chipList.empty());
  // 120012 has no saved level any more and keeps level 1.
  EXPECT_EQ(data->hero2SkillList.at(11)->getID(), 120012);
  EXPECT_EQ(data->hero2SkillList.at(11)->getLv(), 1);
  for (const char* id : {"77777", "424242", "434343", "444444", "129999"}) {
    EXPECT_TRUE(logs_.contains(id)) << id;
    EXPECT_NE(writable_.read("myDB.json").find(id), std::string::npos) << id;
  }
  // The whole text must match, so the build may neither drop the unknown entries nor add one for
  // 120012, although that skill is in memory at level 1.
  EXPECT_EQ(DataBase::getInstance()->serialize(), save);
}

// The save is brought in step with what memory can hold: a second entry of an id is folded into
// the first, and a count above the stock is written back capped.
TEST_F(GameDataBuild, StacksTheSaveCannotMeanAreMendedInIt) {
  std::string save = newGameWith("[[1001,5],[1002,5],[1010,5]]", "[[1001,5],[1002,500],[1001,4],[1010,5]]");
  restartWithSave(save);
  const GameData* data = GameData::getInstance();
  ASSERT_EQ(data->itemList.size(), 3u);
  // The two entries of 1001 add up to 5 + 4 = 9 at the first one's position, while 500 of 1002 is
  // cut to its stock of 99. Four saved entries become three.
  EXPECT_EQ(data->itemList.at(0)->getNum(), 9);
  EXPECT_EQ(data->itemList.at(1)->getNum(), 99);
  const rapidjson::Value& items = gamedata()["itemVector"];
  ASSERT_EQ(items.Size(), 3u);
  EXPECT_EQ(items[0][1].GetInt(), 9);
  EXPECT_EQ(items[1][1].GetInt(), 99);
  EXPECT_TRUE(logs_.contains("twice"));
  expectSaveInStep();
}

TEST_F(GameDataBuild, AHeroWithoutARecordBuildsNoSkills) {
  GameData* data = GameData::getInstance();
  data->clearVector();
  Property* saved = Global::getInstance()->heroProperty2;
  Property unbound;
  Global::getInstance()->heroProperty2 = &unbound;
  EXPECT_TRUE(data->initVector());
  // The shared pointer goes back before the checks, because unbound is a local and the pointer
  // would dangle once the test returns.
  Global::getInstance()->heroProperty2 = saved;
  EXPECT_EQ(data->hero1SkillList.size(), 12u);
  // One hero without a record does not fail the build: initVector() still returns true and the
  // other hero's twelve skills are there.
  EXPECT_TRUE(data->hero2SkillList.empty());
  EXPECT_TRUE(logs_.contains("hero2ndSkillVector"));
}

}  // namespace
