/*
 * Gives stage tests a known set of tables in place of the real assets. SetUp writes the files,
 * points the asset root at them, loads the three shared loaders and installs the scripted random
 * source; TearDown undoes this. A test pushes its draws first and then calls the code that rolls.
 */
#pragma once
// Small "dungeons.json", "drop.json" and "worldmap.json" tables in a temporary asset folder,
// loaded for one test and unloaded after it, and a scripted random source for the rolls.

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "data/DataTestSupport.h"
#include "data/DropLoad.h"
#include "data/DungeonsLoad.h"
#include "data/WorldMapLoad.h"
#include "engine/platform/Platform.h"
#include "support/TempDir.h"

// The loaders are shared by the whole process, so what this fixture loads has to be cleared again,
// or a later test would find these small tables still loaded.
class StageTablesFixture : public ::testing::Test {
 protected:
  // Chapter 1 stage 2 at hell, three rooms; chapter 1 stage 3 at normal with no box chance.
  static constexpr const char* DUNGEONS = R"([
    {"sceneId":1,"stageId":2,"stageType":4,"difficulty":3,"room":3,"zoom":150,"isHide":1,"rewardGold":500,
     "rewardExp":80,"drop":"{201,202,203,204}","isBox":"{40,70,90,100}",
     "roomState":"[{map0101}],[{map0102},{map0103}],[{map0104}]","roomType":"{0,1,2}","enemyTotal":"{3,4,1}",
     "enemyArray":"[{1,5,1},{2,3,1}],[{3,6,2}],[{-1,0,0}]","boss":"{0,1,3}","rareBoss":"{0,2,4}"},
    {"sceneId":1,"stageId":3,"stageType":1,"difficulty":1,"room":2,"zoom":100,"isHide":0,"rewardGold":100,
     "rewardExp":10,"drop":"{201,201,201,201}","isBox":"{0,0,0,0}","roomState":"[{map0105}],[{map0106}]",
     "roomType":"{0,2}","enemyTotal":"{2,1}","enemyArray":"[{1,2,1}],[{-1,0,0}]","boss":"{0,1,1}","rareBoss":"{0,1,1}"},
    {"sceneId":1,"stageId":4,"stageType":1,"difficulty":1,"room":1,"zoom":100,"isHide":0,"rewardGold":100,
     "rewardExp":10,"drop":"{201,202,203,204}","isBox":"{10,20,30,40}","roomState":"[{map0107}]",
     "roomType":"{2}","enemyTotal":"{1}","enemyArray":"[{-1,0,0}]","boss":"{0,1,1}","rareBoss":"{0,1,1}"}
  ])";
  // Covers the edge cases of a drop list: 201 has two entries, 202 is empty, and 203 has entries
  // whose last number is zero. Id 204 is named by the dungeon rows but has no row here.
  static constexpr const char* DROPS = R"([
    {"id":201,"drop":"{1,9001,100},{2,1001,300}"},
    {"id":202,"drop":""},
    {"id":203,"drop":"{1,9001,0},{2,1001,0}"}
  ])";
  // Has a row for stage 2 only, so stages 3 and 4 exist in the dungeon table without a world map
  // entry.
  static constexpr const char* WORLD_MAP = R"([
    {"sceneId":1,"stageId":2,"name":"Mossy Gate","stageType":4,"difficulty":3,"level":12,"capacity":900,
     "scaleX":120,"scaleY":210,"reward":"{3,5001},{1,9002},{-1,0}","type":5}
  ])";

  void SetUp() override {
    assets_.write("data/dungeons.json", DUNGEONS);
    assets_.write("data/drop.json", DROPS);
    assets_.write("data/worldmap.json", WORLD_MAP);
    assetRoot_.emplace(assets_.path());
    // Tables left loaded by an earlier test must go first, because a loader that already holds
    // records keeps them and does not read the new file.
    unload();
    // If a load fails, the assertion ends SetUp and the test body is skipped, but TearDown still
    // runs.
    ASSERT_TRUE(DungeonsLoad::getInstance()->loadJson());
    ASSERT_TRUE(DropLoad::getInstance()->loadJson());
    ASSERT_TRUE(WorldMapLoad::getInstance()->loadJson());
    engine::Platform::setRandom(random_);
  }

  void TearDown() override {
    engine::Platform::setRandom(nullptr);
    unload();
    assetRoot_.reset();
  }

  // The next draws of the random source, in order.
  void draws(std::initializer_list<uint32_t> values) {
    for (uint32_t value : values) random_->push(value);
  }

  std::shared_ptr<engine::ScriptedRandom> random_ = std::make_shared<engine::ScriptedRandom>();

 private:
  static void unload() {
    DungeonsLoad::getInstance()->clearJson();
    DropLoad::getInstance()->clearJson();
    WorldMapLoad::getInstance()->clearJson();
  }

  // Declared before the scope that uses its path, so the folder is destroyed after it.
  testsupport::TempDir assets_;
  // Optional, so that the scope can begin once the files are written and end in TearDown.
  std::optional<datatest::AssetRootScope> assetRoot_;
};
